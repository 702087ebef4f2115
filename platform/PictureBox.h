#pragma once

#include <QImage>
#include <QWidget>

namespace kelvane {

// The picture control: draws its picture unscaled from the top-left corner,
// clipped to the control. An empty picture draws nothing. Clicking it raises
// clicked().
//
// To assistive technology it is a graphic, or a button with a press action
// once setClickable(true) says that clicking it does something.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    const QImage& picture() const noexcept { return picture_; }

    void setClickable(bool clickable) noexcept { clickable_ = clickable; }
    bool isClickable() const noexcept { return clickable_; }
    // What a press from the keyboard or assistive technology does.
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    bool clickable_ = false;
};

} // namespace kelvane
