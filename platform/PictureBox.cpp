/*
 * Draws the held picture unscaled from the top-left corner and raises clicked() on a left-button
 * release inside the control. It also gives the control to assistive technology through a factory
 * that the first constructor installs. The accessible interface reads isClickable() once, when it
 * is created, to choose its role, and again on every query for its actions, so its press action
 * reaches click().
 */
#include "platform/PictureBox.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

namespace kelvane {
namespace {

class PictureBoxAccessible : public QAccessibleWidget {
public:
    explicit PictureBoxAccessible(PictureBox* box)
        : QAccessibleWidget(box, box->isClickable() ? QAccessible::Button : QAccessible::Graphic)
    {
    }

    QStringList actionNames() const override
    {
        if (box()->isClickable())
            return {pressAction()};
        return QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && box()->isClickable())
            box()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    PictureBox* box() const { return static_cast<PictureBox*>(widget()); }
};

QAccessibleInterface* PictureBoxFactory(const QString& className, QObject* object)
{
    // The class name is matched as the meta-object gives it, namespace included; any other class
    // gets null, so other factories or Qt's default handle it.
    if (className == QLatin1String("kelvane::PictureBox") && object && object->isWidgetType())
        return new PictureBoxAccessible(static_cast<PictureBox*>(object));
    return nullptr;
}

} // namespace

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
    // The function-local static runs the lambda only on the first PictureBox built, so the factory
    // is installed a single time however many boxes exist.
    static const bool installed = [] {
        QAccessible::installFactory(PictureBoxFactory);
        return true;
    }();
    (void)installed;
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
