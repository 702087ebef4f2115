#include "platform/CompletingComboBox.h"

#include "platform/Accessibility.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace kelvane {

namespace {

// The text a key press types, or an empty string when the key edits,
// moves or is a shortcut instead.
QString TypedText(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    const QString text = event.text();
    for (const QChar c : text) {
        if (!c.isPrint())
            return {};
    }
    return text;
}

} // namespace

CompletingComboBox::CompletingComboBox(QWidget* parent)
    : QComboBox(parent)
{
    InstallComboBoxAccessibility();
    setEditable(true);
    // Enter must never append what was typed to the list.
    setInsertPolicy(QComboBox::NoInsert);
    // Completion is ours (keyPressEvent). Qt's inline completer keeps the
    // case of what was typed instead of the item's own spelling, works only
    // while the line edit has the focus, and would complete a second time.
    setCompleter(nullptr);

    // The three ways the user changes the text:
    //  - keys (typing, deleting, Backspace, arrow keys, Ctrl+V, Ctrl+Z):
    //    keyPressEvent raises userChanged() once per key, after completing;
    //  - picking an item in the list, or with the mouse wheel: activated();
    //  - edits that reach the line edit without a key event here (an input
    //    method, a drop, a middle-click paste): textEdited().
    // setEditText, setCurrentIndex and setProgramText take none of these
    // paths, so a change from the program raises nothing.
    connect(this, &QComboBox::activated, this, [this] {
        // Inside a key press QComboBox activates on arrow keys and on Enter;
        // on losing the focus it activates the item that matches the text.
        // Neither is a pick: the key press itself decides, and focus leaving
        // changes nothing the user sees.
        if (!inKeyPress_ && !inFocusOut_)
            emit userChanged();
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        if (!inKeyPress_)
            emit userChanged();
    });
}

void CompletingComboBox::setProgramText(const QString& text)
{
    setEditText(text);
}

void CompletingComboBox::keyPressEvent(QKeyEvent* event)
{
    QLineEdit* edit = lineEdit();
    if (edit == nullptr) {
        QComboBox::keyPressEvent(event);
        return;
    }

    const QString before = edit->text();
    {
        const QScopedValueRollback<bool> guard(inKeyPress_, true);
        if (!completeTyped(*event))
            QComboBox::keyPressEvent(event);
    }
    // Backspace counts even when there was nothing left to delete.
    if (event->key() == Qt::Key_Backspace || edit->text() != before)
        emit userChanged();
}

void CompletingComboBox::focusOutEvent(QFocusEvent* event)
{
    const QScopedValueRollback<bool> guard(inFocusOut_, true);
    QComboBox::focusOutEvent(event);
}

bool CompletingComboBox::completeTyped(QKeyEvent& event)
{
    QLineEdit* edit = lineEdit();
    if (edit == nullptr || edit->isReadOnly())
        return false;
    const QString typed = TypedText(event);
    if (typed.isEmpty())
        return false;

    const qsizetype start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const QString prefix = edit->text().left(start) + typed;
    for (int row = 0; row < count(); ++row) {
        const QString item = itemText(row);
        if (!item.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        // The item becomes the text and the current item, so the arrow keys
        // go on from it; the part not typed is selected, so the next
        // character replaces it.
        setCurrentIndex(row);
        edit->setText(item);
        const auto length = static_cast<int>(prefix.size());
        edit->setSelection(length, static_cast<int>(item.size()) - length);
        event.accept();
        return true;
    }
    return false; // begins no item: the line edit inserts it as typed
}

} // namespace kelvane
