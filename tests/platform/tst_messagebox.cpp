// The one message box of the program: its title rule, the hook tests use to
// record boxes, and a real modal box closed by Enter and by Esc.
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

namespace {

// Waits (from the event loop that exec() runs) for a modal message box,
// hands it to `inspect`, then presses `key` in it. If the key does not close
// the box within a few seconds, the box is closed by force so the test fails
// instead of hanging.
class ModalBoxProbe : public QObject {
public:
    ModalBoxProbe(std::function<void(QMessageBox&)> inspect, Qt::Key key)
        : inspect_(std::move(inspect))
        , key_(key)
    {
        connect(&poll_, &QTimer::timeout, this, &ModalBoxProbe::poll);
        poll_.start(10);
        clock_.start();
    }

    bool sawBox() const { return sawBox_; }
    bool closedByKey() const { return sawBox_ && !forced_; }

private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            if (clock_.elapsed() > 5000)
                poll_.stop();
            return;
        }
        if (!sawBox_) {
            sawBox_ = true;
            // Let the deferred placement run before looking at the box.
            QTest::qWait(50);
            inspect_(*box);
            QWidget* target = box->focusWidget() != nullptr ? box->focusWidget() : box;
            QTest::keyClick(target, key_);
            clock_.restart();
            return;
        }
        if (clock_.elapsed() > 3000) {
            forced_ = true;
            poll_.stop();
            box->done(0);
        }
    }

    std::function<void(QMessageBox&)> inspect_;
    Qt::Key key_;
    QTimer poll_;
    QElapsedTimer clock_;
    bool sawBox_ = false;
    bool forced_ = false;
};

// What the box looked like, taken while it was open.
struct BoxLook {
    QString title;
    QString text;
    bool hasIcon = true;
    QStringList buttons;
    bool okIsDefault = false;
    bool okIsEscape = false;
    bool isModal = false;
    bool labelWraps = false;
    int labelLines = 0;
    int width = 0;
    QPoint centre;
};

BoxLook Look(QMessageBox& box)
{
    BoxLook look;
    look.title = box.windowTitle();
    look.text = box.text();
    look.hasIcon = box.icon() != QMessageBox::NoIcon || !box.iconPixmap().isNull();
    const QList<QAbstractButton*> buttons = box.buttons();
    for (QAbstractButton* button : buttons)
        look.buttons << button->text();
    if (buttons.size() == 1) {
        look.okIsDefault = box.defaultButton() == buttons.first();
        look.okIsEscape = box.escapeButton() == buttons.first();
    }
    look.isModal = box.isModal();
    if (const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        look.labelWraps = label->wordWrap();
        look.labelLines = label->height() / label->fontMetrics().lineSpacing();
    }
    look.width = box.frameGeometry().width();
    look.centre = box.frameGeometry().center();
    return look;
}

const QString kLongText = QStringLiteral(
    "Plánované prodloužení FDP není možné použít, pokud je počet sektorů vyšší než pět, "
    "a odpočinky před a po této službě musí být oba dále prodlouženy o dvě hodiny, "
    "anebo pouze odpočinek po této službě prodloužen o čtyři hodiny.");

} // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void title_is_the_program_file_name_with_the_rest_in_lower_case_data();
    void title_is_the_program_file_name_with_the_rest_in_lower_case();
    void application_title_comes_from_this_program_file();

    void hook_records_the_box_and_nothing_is_shown();
    void hook_may_clear_itself_while_it_runs();

    void real_box_is_a_centred_plain_box_with_one_ok_button_data();
    void real_box_is_a_centred_plain_box_with_one_ok_button();
};

void MessageBoxTest::cleanup()
{
    kelvane::SetMessageHook({});
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void MessageBoxTest::title_is_the_program_file_name_with_the_rest_in_lower_case_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");

    QTest::newRow("upper case with extension") << "/opt/KELVANE.bin" << "Kelvane";
    QTest::newRow("already title case") << "/usr/bin/Kelvane" << "Kelvane";
    QTest::newRow("first letter kept in lower case") << "/usr/bin/kelvane" << "kelvane";
    QTest::newRow("mixed case") << "/usr/bin/kElVaNe" << "kelvane";
    QTest::newRow("cut at the first dot") << "/opt/KELVANE.tar.gz" << "Kelvane";
    QTest::newRow("dot in a folder") << "/opt/v1.2/KELVANE" << "Kelvane";
    QTest::newRow("no folder") << "KELVANE.EXE" << "Kelvane";
    QTest::newRow("relative folder") << "./bin/KELVANE" << "Kelvane";
    QTest::newRow("underscore and digits") << "/t/Tst_MessageBox2" << "Tst_messagebox2";
    QTest::newRow("accented letters") << u"/opt/ÉLAN.bin"_qs << u"Élan"_qs;
    QTest::newRow("name starts with a dot") << "/opt/.kelvane" << "";
    QTest::newRow("folder only") << "/opt/kelvane/" << "";
    QTest::newRow("empty") << "" << "";
}

void MessageBoxTest::title_is_the_program_file_name_with_the_rest_in_lower_case()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(kelvane::TitleFromProgramPath(path), title);
}

void MessageBoxTest::application_title_comes_from_this_program_file()
{
    QCOMPARE(kelvane::ApplicationTitle(), QStringLiteral("tst_messagebox"));
}

void MessageBoxTest::hook_records_the_box_and_nothing_is_shown()
{
    QList<std::pair<QString, QString>> recorded;
    kelvane::SetMessageHook([&](const QString& title, const QString& text) {
        recorded.append({title, text});
        // The hook runs instead of the box, not beside it.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    });

    kelvane::ShowMessage(nullptr, QStringLiteral("Chyba - špatně vyplněné časy"));
    kelvane::ShowMessage(nullptr, QStringLiteral("second"));

    const QList<std::pair<QString, QString>> expected{
        {QStringLiteral("tst_messagebox"), QStringLiteral("Chyba - špatně vyplněné časy")},
        {QStringLiteral("tst_messagebox"), QStringLiteral("second")},
    };
    QCOMPARE(recorded, expected);
}

void MessageBoxTest::hook_may_clear_itself_while_it_runs()
{
    // A hook that answers one box and then steps aside. Its captured state
    // must outlive the call (the padding keeps it out of std::function's
    // small buffer, so a hook destroyed mid-call is a use after free that
    // the address sanitizer reports).
    int calls = 0;
    const QString padding(64, u'x');
    kelvane::SetMessageHook([&calls, padding](const QString&, const QString&) {
        kelvane::SetMessageHook({});
        calls += static_cast<int>(padding.size()) / 64;
    });
    kelvane::ShowMessage(nullptr, QStringLiteral("once"));
    QCOMPARE(calls, 1);
}

void MessageBoxTest::real_box_is_a_centred_plain_box_with_one_ok_button_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("withParent");
    QTest::newRow("over a window, closed by Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("over a window, closed by keypad Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("over a window, closed by Esc") << int(Qt::Key_Escape) << true;
    QTest::newRow("no window, closed by Enter") << int(Qt::Key_Return) << false;
    QTest::newRow("no window, closed by Esc") << int(Qt::Key_Escape) << false;
}

void MessageBoxTest::real_box_is_a_centred_plain_box_with_one_ok_button()
{
    QFETCH(int, key);
    QFETCH(bool, withParent);

    // A parent window off to one side: the box is centred on the screen,
    // not over the window.
    QWidget parent;
    parent.setGeometry(20, 30, 300, 200);
    if (withParent) {
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
    }

    BoxLook look;
    ModalBoxProbe probe([&look](QMessageBox& box) { look = Look(box); }, static_cast<Qt::Key>(key));
    kelvane::ShowMessage(withParent ? &parent : nullptr, kLongText);

    QVERIFY2(probe.sawBox(), "no modal message box was shown");
    QVERIFY2(probe.closedByKey(), "the key did not close the box");

    QCOMPARE(look.title, QStringLiteral("tst_messagebox"));
    QCOMPARE(look.text, kLongText);
    QVERIFY(look.isModal);
    QVERIFY2(!look.hasIcon, "the box shows an icon");
    QCOMPARE(look.buttons, QStringList{QStringLiteral("OK")});
    QVERIFY(look.okIsDefault);
    QVERIFY(look.okIsEscape);

    // The long text wraps onto several lines in a box narrower than the screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(look.labelWraps);
    QVERIFY2(look.labelLines >= 2, qPrintable(QString::number(look.labelLines)));
    QVERIFY2(look.width < screen.width(), qPrintable(QString::number(look.width)));

    const QPoint offset = look.centre - screen.center();
    QVERIFY2(qAbs(offset.x()) <= 2 && qAbs(offset.y()) <= 2,
        qPrintable(QStringLiteral("box centre is %1, %2 off the screen centre").arg(offset.x()).arg(offset.y())));
}

QTEST_MAIN(MessageBoxTest)
#include "tst_messagebox.moc"
