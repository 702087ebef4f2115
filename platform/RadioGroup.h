#pragma once

#include <QGroupBox>
#include <QStringList>

#include <vector>

class QButtonGroup;
class QRadioButton;

namespace kelvane {

// A framed group of mutually exclusive options, laid out one under another.
// ItemIndex is the position of the selected option, -1 when none is.
class RadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(int ItemIndex READ itemIndex WRITE setItemIndex NOTIFY itemIndexChanged)
public:
    explicit RadioGroup(QWidget* parent = nullptr);

    // Replaces the options; their buttons are named <group>_item<N>.
    void setItems(const QStringList& items);
    // Relabels the options in place: the selection stays.
    void setItemTexts(const QStringList& texts);

    int itemIndex() const;
    void setItemIndex(int index);
    QRadioButton* item(int index) const;
    int count() const noexcept { return static_cast<int>(buttons_.size()); }

signals:
    void itemIndexChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutItems();

    QButtonGroup* group_;
    std::vector<QRadioButton*> buttons_;
};

} // namespace kelvane
