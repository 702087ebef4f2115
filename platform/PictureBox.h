#pragma once

#include <QImage>
#include <QWidget>

namespace kelvane {

// The picture control: draws its picture unscaled from the top-left corner,
// clipped to the control. An empty picture draws nothing. Clicking it raises
// clicked().
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    const QImage& picture() const noexcept { return picture_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

} // namespace kelvane
