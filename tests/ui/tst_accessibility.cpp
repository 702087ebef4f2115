// The main window as assistive technology sees it: names and roles in both
// languages, the verdict announced, and a whole duty entered and computed
// from the keyboard alone.

#include "platform/Accessibility.h"
#include "platform/CompletingComboBox.h"
#include "platform/MessageBox.h"
#include "ui/Unit1.h"
#include "tests/ui/FormFixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QtTest>

#include <memory>

using namespace kelvane;

namespace {

// Kept at namespace scope so the captureless announce hook in initTestCase can append to it; init
// clears it, so each test sees only what its own actions announced.
QStringList alerts; // objects announced, by name

} // namespace

// QTest runs initTestCase once, then init, one test slot and cleanup for each test, so every test
// starts from a freshly opened window.
class TestAccessibility : public QObject, FormFixture {
    Q_OBJECT

private:
    // Returns the accessibility interface instead of the widget. A misspelt or renamed control
    // stops the run through qFatal rather than leaving a null interface to be used.
    QAccessibleInterface* a11y(const char* name) const
    {
        QWidget* widget = form->findChild<QWidget*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control named %s", name);
        return QAccessible::queryAccessibleInterface(widget);
    }
    QString nameOf(const char* control) const { return a11y(control)->text(QAccessible::Name); }

    // Keys to whatever has the focus, as a keyboard user types them.
    static void keys(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    static void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Keys go to the widget that holds focus, so the tests follow the window's real tab order
        // rather than aiming at a chosen control.
        QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    }
    static QString focused() { return QApplication::focusWidget()->objectName(); }

    // Enters departure 07:00 and end of duty 15:00, which is legal at the home base, then presses
    // Compute with Space. The window then shows a start of 6 : 0 and a total of 9 : 0, as the
    // Czech rows expect.
    void computeLegalDuty()
    {
        for (auto [box, text] : {std::pair{"ComboBox1", "7"},
                                 {"ComboBox2", "0"},
                                 {"ComboBox3", "15"},
                                 {"ComboBox4", "0"}})
            form->findChild<QComboBox*>(box)->setEditText(QString::fromLatin1(text));
        // Focus and Space, not a click, so the press goes through the same keyboard path a screen
        // reader user takes.
        form->findChild<QWidget*>("check")->setFocus();
        key(Qt::Key_Space);
    }

private slots:
    void initTestCase()
    {
        // Installed once for the whole run. Each announcement is recorded by the announcing
        // object's name.
        SetAnnounceHook([](QObject* source) { alerts << source->objectName(); });
    }

    void init()
    {
        alerts.clear();
        QVERIFY(openForm());
    }

    void cleanup() { closeForm(); }

    void names_and_roles_in_both_languages()
    {
        struct Row {
            const char* control;
            QAccessible::Role role;
            QString czech;
            QString english;
        };
        // Each row gives a control, its expected role and its accessible name in each language.
        // For result labels the name carries the caption and the current value together.
        const std::vector<Row> rows{
            {"ComboBox1", QAccessible::ComboBox, "Odlet – hodina", "Departure – hour"},
            {"ComboBox2", QAccessible::ComboBox, "Odlet – minuta", "Departure – minute"},
            {"ComboBox3", QAccessible::ComboBox, "Konec Flight Duty – hodina",
             "End of Flight Duty – hour"},
            {"ComboBox6", QAccessible::ComboBox, "Počátek (Flight) Duty – minuta",
             "Start of (Flight) Duty – minute"},
            {"ComboBox9", QAccessible::ComboBox, "Konec druhé části dělené služby – hodina",
             "End of the second part of split duty – hour"},
            {"legs", QAccessible::ComboBox, "Počet legů", "Number of legs"},
            {"check", QAccessible::Button, "Spočítat", "Compute"},
            {"CheckBox2", QAccessible::CheckBox, "Plánované prodloužení FDP",
             "Planned extension of FDP"},
            {"RadioButton2", QAccessible::RadioButton, "Jsem mimo mou bázi",
             "I am outside my base"},
            {"RadioGroup2_item1", QAccessible::RadioButton, "Zesílená posádka", "Augmented crew"},
            {"Label7", QAccessible::StaticText, "Celková doba Flight Duty: 9 : 0",
             "Total Flight Duty time: ???"},
            {"Label14", QAccessible::StaticText,
             "Maximální délka Flight Duty pro toto trasování: 13 : 0",
             "Maximal lenght of Flight Duty for this routing: ???"},
            {"Label11", QAccessible::StaticText,
             "Po službě musí následovat odpočinek v délce pokud následující let začíná na mé bázi: "
             "12:00",
             "Rest to follow after this duty if the following duty beggins at my home base: ???"},
            {"Label3", QAccessible::StaticText, "Počátek (Flight) Duty: 6 : 0",
             "Start of (Flight) Duty: hours : minutes"},
            {"fajfka", QAccessible::Graphic, "Let je možné vykonat", "Routing is legal"},
            {"krizek", QAccessible::Graphic, "Let NENÍ možné vykonat", "Routing is illegal"},
            {"flag_uk", QAccessible::Button, "Angličtina", "English"},
            {"flag_cz", QAccessible::Button, "Čeština", "Czech"},
        };
        // Czech, after a computation; English, after the switch (which
        // clears the times and keeps the results until the next one, so the
        // result labels of a fresh English window read "???").
        computeLegalDuty();
        // The departure time is entered again, and ComboBox1Change is called by name through the
        // meta-object system. Its handler then runs as it would after a user edit, and Label3
        // holds the start time 6 : 0 that its Czech row expects.
        form->findChild<QComboBox*>("ComboBox1")->setEditText("7");
        form->findChild<QComboBox*>("ComboBox2")->setEditText("0");
        QMetaObject::invokeMethod(form.get(), "ComboBox1Change");
        for (const Row& row : rows) {
            QCOMPARE(a11y(row.control)->role(), row.role);
            QCOMPARE(nameOf(row.control), row.czech);
        }
        // A new window replaces the computed one, so the English names are checked on a window
        // that has never computed. The message hook set by openForm stays installed until cleanup.
        form.reset(new TForm1);
        form->show();
        // Checked first so that a flag not exposed as actionable fails this check instead of being
        // dereferenced.
        QVERIFY(a11y("flag_uk")->actionInterface());
        a11y("flag_uk")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Language 2 is the value the form reports after the English flag is pressed.
        QCOMPARE(form->currentLanguage(), 2);
        for (const Row& row : rows)
            QCOMPARE(nameOf(row.control), row.english);
    }

    void every_input_and_result_has_a_name()
    {
        // The first pass, with the empty string, checks Czech. The second presses the English flag
        // and checks the same tree again.
        for (const char* english : {"", "en"}) {
            if (*english)
                a11y("flag_uk")->actionInterface()->doAction(
                    QAccessibleActionInterface::pressAction());
            QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
            // Breadth-first walk of the whole accessibility tree: each node's children are queued
            // before its own role is checked.
            QList<QAccessibleInterface*> pending{window};
            int inputs = 0;
            while (!pending.isEmpty()) {
                QAccessibleInterface* node = pending.takeFirst();
                for (int i = 0; i < node->childCount(); ++i)
                    pending << node->child(i);
                const QAccessible::Role role = node->role();
                if (role == QAccessible::ComboBox || role == QAccessible::CheckBox ||
                    role == QAccessible::RadioButton || role == QAccessible::Button) {
                    // On failure the object name is printed, so the unnamed control can be found.
                    QVERIFY2(!node->text(QAccessible::Name).trimmed().isEmpty(),
                             qPrintable(node->object()->objectName()));
                    ++inputs;
                }
            }
            // A lower bound, so controls added later do not break the test, while a control
            // dropping out of the tree does.
            QVERIFY(inputs >= 22); // 11 boxes, 3 + 3 options, 3 check boxes, compute, 2 flags
        }
    }

    void split_mode_renames_the_end_fields()
    {
        // Ticking CheckBox1 switches to split duty, which must also change the accessible name of
        // the end-of-duty minute box.
        form->findChild<QAbstractButton*>("CheckBox1")->click();
        QCOMPARE(nameOf("ComboBox4"), QStringLiteral("Konec 1.části Flt Duty – minuta"));
    }

    void verdict_is_announced()
    {
        computeLegalDuty();
        // Exactly one announcement per computation, from the verdict label, however many result
        // labels changed.
        QCOMPARE(alerts, QStringList{"Label15"});
        QCOMPARE(a11y("Label15")->text(QAccessible::Name), QStringLiteral("Let je možné vykonat"));
    }

    // The whole duty from the keyboard: options with the arrow keys, times
    // typed into the boxes, boxes ticked with Space, Compute pressed with Space.
    void duty_from_the_keyboard_alone()
    {
        form->findChild<QWidget*>("RadioButton1")->setFocus();
        // In the radio group, Down moves both the selection and the focus to the next option.
        key(Qt::Key_Down); // away from base
        QCOMPARE(focused(), QStringLiteral("RadioButton2"));
        key(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("ComboBox1"));
        keys("8");
        key(Qt::Key_Tab);
        keys("0");
        // Away from base, typing 08:00 gives a start 45 minutes earlier, 7 : 15, before Compute is
        // pressed.
        QCOMPARE(form->findChild<QLabel*>("Label3")->text(), QStringLiteral("7 : 15"));
        key(Qt::Key_Tab);
        // In tab order, Compute comes right after the departure fields and before the end-of-duty
        // fields.
        QCOMPARE(focused(), QStringLiteral("check"));
        key(Qt::Key_Tab);
        keys("18");
        key(Qt::Key_Tab);
        keys("45");
        key(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("legs"));
        // Clears the leg count already in the box, so typing 3 replaces it instead of being
        // appended.
        key(Qt::Key_Backspace);
        keys("3");
        key(Qt::Key_Tab); // split duty
        key(Qt::Key_Tab); // planned extension
        // Space ticks the planned extension check box, CheckBox2.
        key(Qt::Key_Space);
        key(Qt::Key_Tab); // unplanned extension
        key(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("RadioGroup2_item0"));
        key(Qt::Key_Down); // augmented crew
        // Seven Shift+Tabs walk back through the fields to Compute, which shows that reverse tab
        // order reaches it too.
        key(Qt::Key_Tab, Qt::ShiftModifier);
        key(Qt::Key_Tab, Qt::ShiftModifier);
        key(Qt::Key_Tab, Qt::ShiftModifier);
        key(Qt::Key_Tab, Qt::ShiftModifier);
        key(Qt::Key_Tab, Qt::ShiftModifier);
        key(Qt::Key_Tab, Qt::ShiftModifier);
        key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused(), QStringLiteral("check"));
        // The only Compute press in this test; everything before it only entered values.
        key(Qt::Key_Space);

        // Away from base 08:00 (start 07:15) to 18:45 with 3 legs and an
        // augmented crew: FDP 11:30 against 16 hours, legal.
        QCOMPARE(shown, QStringList{});
        // Total 11 : 30 runs from the start at 07:15 to 18:45.
        QCOMPARE(form->findChild<QLabel*>("Label7")->text(), QStringLiteral("11 : 30"));
        QCOMPARE(form->findChild<QLabel*>("Label14")->text(), QStringLiteral("16 : 0"));
        QVERIFY(form->findChild<QWidget*>("fajfka")->isVisible());
        QVERIFY(form->findChild<QWidget*>("Label24")->isVisible());
    }
};

// Creates the application object that the window and the keyboard simulation need, then runs every
// private slot as a test.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
