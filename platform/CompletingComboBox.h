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
};

} // namespace kelvane
