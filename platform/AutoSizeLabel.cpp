#include "platform/AutoSizeLabel.h"

#include <QEvent>
#include <QFontMetrics>

namespace kelvane {

AutoSizeLabel::AutoSizeLabel(QWidget* parent)
    : QLabel(parent)
{
    // Captions are plain text: what is measured is what is drawn.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
    fit();
}

void AutoSizeLabel::setCaption(const QString& text)
{
    setText(text);
    fit();
}

void AutoSizeLabel::setWrapWidth(int width)
{
    wrapWidth_ = width > 0 ? width : 0;
    setWordWrap(wrapWidth_ > 0);
    fit();
}

void AutoSizeLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fit();
}

void AutoSizeLabel::fit()
{
    // An empty caption keeps the height of a line, as a caption of one space.
    const QString text = this->text().isEmpty() ? QStringLiteral(" ") : this->text();
    const QFontMetrics metrics = fontMetrics();
    constexpr int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;
    if (wrapWidth_ > 0) {
        // The same layout QPainter::drawText makes when the label draws the
        // text into its width.
        const QRect bounds = metrics.boundingRect(QRect(0, 0, wrapWidth_, 1 << 24), flags | Qt::TextWordWrap, text);
        resize(wrapWidth_, bounds.height());
    } else {
        resize(metrics.size(flags, text));
    }
}

} // namespace kelvane
