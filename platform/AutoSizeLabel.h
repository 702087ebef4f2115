#pragma once

#include <QLabel>

namespace kelvane {

// A label that sizes itself to its text, keeping its top-left corner: a
// single-line label takes the width and height of its text; a word-wrapped
// one keeps its width and grows or shrinks in height to fit the wrapped text.
class AutoSizeLabel : public QLabel {
    Q_OBJECT
public:
    explicit AutoSizeLabel(QWidget* parent = nullptr);

    // Sets the text and resizes to it.
    void setCaption(const QString& text);

    // Word wrap with a fixed width; the height follows the text.
    void setWrapWidth(int width);

protected:
    void changeEvent(QEvent* event) override; // font changes resize too

private:
    void fit();
    int wrapWidth_ = 0; // 0: single line
};

} // namespace kelvane
