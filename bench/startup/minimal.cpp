// The toolkit's floor for start-up time and memory: one label in a plain
// widget, shown, and nothing else. scripts/bench-startup.sh starts it in turn
// with the program and compares the two.
//
// The window has the size of the main window (889 x 492 below a menu bar of
// 18 pixels), so both have as many pixels to paint and as large a back
// buffer: a smaller floor would charge the main window for its area.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    auto* label = new QLabel(QStringLiteral("Hello"), &window);
    label->move(16, 16);
    window.resize(889, 510);
    window.show();
    return QApplication::exec();
}
