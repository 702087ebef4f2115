#include "platform/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace kelvane {

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
}

void PictureBox::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent* /*event*/)
{
    // Where the picture is smaller than the control the parent shows through.
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.setClipRect(rect());
    painter.drawImage(QPoint(0, 0), picture_);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a left-button release over the control: pressing here and
    // letting go elsewhere is not one.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        emit clicked();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace kelvane
