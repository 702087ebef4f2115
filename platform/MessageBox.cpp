#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>
#include <QTimer>

#include <utility>

namespace kelvane {

namespace {

MessageHook& CurrentHook()
{
    static MessageHook hook;
    return hook;
}

// QDialog places a box (over its parent, or over the screen) before
// QMessageBox::showEvent gives it its final fixed size, so a plain box ends
// up about 10 px left of and 40 px above the centre. This one centres itself
// on the screen once its size is final, and once more after the window system
// has had a turn, in case the frame around it was not known yet.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        centre();
        QTimer::singleShot(0, this, [this] { centre(); });
    }

private:
    void centre()
    {
        const QScreen* where = screen();
        if (where == nullptr)
            where = QGuiApplication::primaryScreen();
        if (where == nullptr)
            return;
        // move() places a top-level window by its frame, so centre the frame.
        QRect frame = frameGeometry();
        frame.moveCenter(where->availableGeometry().center());
        move(frame.topLeft());
    }
};

} // namespace

void ShowMessage(QWidget* parent, const QString& text)
{
    // Call a copy: a hook may replace or clear itself while it runs.
    if (const MessageHook hook = CurrentHook()) {
        hook(ApplicationTitle(), text);
        return;
    }

    CentredMessageBox box(parent);
    box.setWindowTitle(ApplicationTitle());
    box.setIcon(QMessageBox::NoIcon);
    // Notice texts are plain sentences; never let a '<' turn one into markup.
    box.setTextFormat(Qt::PlainText);
    // QMessageBox wraps a long text itself when it is shown (at half the
    // screen's width, 500 px at most), so nothing is set here for that.
    box.setText(text);
    // Our own "OK" rather than QMessageBox::Ok, whose text a platform theme
    // or a translator may change.
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

QString TitleFromProgramPath(QStringView path)
{
    QStringView name = path.mid(path.lastIndexOf(u'/') + 1);
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0)
        name = name.left(dot);
    if (name.isEmpty())
        return {};
    // The first character is a whole code point, which may be a surrogate pair.
    const qsizetype first = name.size() > 1 && name[0].isHighSurrogate() && name[1].isLowSurrogate() ? 2 : 1;
    return name.left(first).toString() + name.mid(first).toString().toLower();
}

QString ApplicationTitle()
{
    QString path = QCoreApplication::applicationFilePath();
    if (path.isEmpty()) {
        const QStringList arguments = QCoreApplication::arguments();
        if (!arguments.isEmpty())
            path = arguments.first();
    }
    return TitleFromProgramPath(path);
}

void SetMessageHook(MessageHook hook)
{
    CurrentHook() = std::move(hook);
}

} // namespace kelvane
