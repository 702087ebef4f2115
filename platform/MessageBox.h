#pragma once

#include <QString>
#include <QStringView>

#include <functional>

class QWidget;

namespace kelvane {

// Every message box of the program goes through ShowMessage.
//
// A box is modal, centred on the screen, has no icon, word-wraps its text and
// has one "OK" button that is both the default and the escape button. Its
// title is ApplicationTitle().
void ShowMessage(QWidget* parent, const QString& text);

// The title of the message boxes: the program file's name without its folder
// and without everything from its first '.', every character after the
// first in lower case ("/opt/KELVANE.bin" gives "Kelvane").
QString TitleFromProgramPath(QStringView path);
QString ApplicationTitle();

// Tests install a hook to record (or answer) boxes instead of showing them.
// While a hook is set, ShowMessage calls it with the title and text and
// shows nothing. Pass an empty function to show real boxes again.
using MessageHook = std::function<void(const QString& title, const QString& text)>;
void SetMessageHook(MessageHook hook);

} // namespace kelvane
