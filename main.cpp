// Kelvane: start-up. Creates the main window (which creates the hidden About
// window), shows it and runs until it is closed.

#include "ui/Unit1.h"
#include "ui/WindowFont.h"

#include <QApplication>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>

namespace {

// Without a display the toolkit would abort with a page of advice; one clear
// line serves better.
bool HasDisplay()
{
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!HasDisplay()) {
        std::fprintf(stderr,
                     "Kelvane needs a graphical display; without one, run it as: "
                     "xvfb-run -a -s '-screen 0 1920x1080x24' %s\n",
                     argc > 0 ? argv[0] : "Kelvane");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The windows' font for everything, message boxes included; it also
    // spares loading a second font family at start-up.
    QApplication::setFont(kelvane::WindowFont());
    kelvane::TForm1 form1;
    form1.show();
    return QApplication::exec();
}
