#pragma once

#include <QComboBox>

namespace kelvane {

// An editable drop-down box in which typing completes.
//
// After each typed character the text typed so far (the text before the
// selected part plus the new character) is looked up among the items without
// regard to case; the first item in list order that begins with it becomes
// the text, its completed remainder selected, so the next character replaces
// it ("3" gives "30" with "0" selected, then "5" gives "35"). Text that begins
// no item stays as typed. Backspace removes the selection, or else the
// character before the caret. Enter never adds an item.
//
// userChanged() is the box's change event: it is raised when the user changes
// the text (typing or deleting, a completion, picking an item with the mouse
// or the arrow keys, every Backspace), never when the program sets it.
// Once per key press, after completion, so currentText() is already final;
// a key that leaves the text as it was (caret keys, Enter, Esc) raises
// nothing, except Backspace, which always does. A pick from the list raises
// it even when the picked item is the one shown. setProgramText, setEditText,
// setCurrentIndex and the other setters raise nothing, nor does leaving the
// box. Keys must reach the box itself, as focus does (the line edit's focus
// proxy is the box); the line edit's own completer is switched off.
class CompletingComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CompletingComboBox(QWidget* parent = nullptr);

    // Sets the edit text from the program: raises no userChanged().
    void setProgramText(const QString& text);

signals:
    void userChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Completes a typed character; false when the key is not one, or when
    // the text typed so far begins no item.
    bool completeTyped(QKeyEvent& event);

    bool inKeyPress_ = false;
    bool inFocusOut_ = false;
};

} // namespace kelvane
