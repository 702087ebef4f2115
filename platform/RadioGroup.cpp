/*
 * Keeps the option buttons in a vector indexed by position and adds each to an exclusive
 * QButtonGroup with that same position as its id, so the group's checked id is the item index.
 * setItems rebuilds the buttons, and both it and every resize lay them out again. A toggle sets
 * the button's focus policy and emits itemIndexChanged for the button turned on.
 */
#include "platform/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace kelvane {

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent), group_(new QButtonGroup(this))
{
    group_->setExclusive(true);
    // The group is one tab stop: its selected option. The others still take
    // a click and the arrow keys.
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (QRadioButton* b = item(id))
            b->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        // The button turned off also reports through idToggled; only the one turned on emits, so
        // one change of selection gives one signal.
        if (checked)
            emit itemIndexChanged(id);
    });
}

void RadioGroup::setItems(const QStringList& items)
{
    // Destroying a button takes it out of the button group, so ids from the previous list do not
    // linger.
    for (QRadioButton* b : buttons_)
        delete b;
    buttons_.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        b->setFocusPolicy(Qt::ClickFocus);
        b->setObjectName(objectName() + QStringLiteral("_item") + QString::number(i));
        group_->addButton(b, i);
        buttons_.push_back(b);
    }
    layoutItems();
}

void RadioGroup::setItemTexts(const QStringList& texts)
{
    for (int i = 0; i < count() && i < texts.size(); ++i)
        buttons_[static_cast<std::size_t>(i)]->setText(texts[i]);
}

int RadioGroup::itemIndex() const
{
    return group_->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (QRadioButton* b = item(index))
        b->setChecked(true);
}

QRadioButton* RadioGroup::item(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return buttons_[static_cast<std::size_t>(index)];
}

void RadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    layoutItems();
}

// Options share the height inside the frame evenly, as in a dialog's option group.
void RadioGroup::layoutItems()
{
    if (buttons_.empty())
        return;
    const int top = title().isEmpty() ? 4 : fontMetrics().height();
    const int inner = height() - top - 4;
    const int n = count();
    for (int i = 0; i < n; ++i) {
        QRadioButton* b = buttons_[static_cast<std::size_t>(i)];
        // Three options in an inner height of 90 give rows at top+0, top+30 and top+60, each 30
        // high; each button is centred in its row and no taller than it.
        const int rowTop = top + inner * i / n;
        const int rowHeight = inner / n;
        const int h = std::min(b->sizeHint().height(), rowHeight);
        b->setGeometry(8, rowTop + (rowHeight - h) / 2, width() - 16, h);
    }
}

} // namespace kelvane
