// The main window in-process on the offscreen platform: one fresh window per
// test, controls found by name, message boxes recorded through the hook.

#include "platform/AutoSizeLabel.h"
#include "platform/CompletingComboBox.h"
#include "platform/MessageBox.h"
#include "platform/PictureBox.h"
#include "platform/RadioGroup.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "tests/ui/FormFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace kelvane;

// Unlike the explain tests, input here goes through real key and mouse events, so completion and
// the start preview react as they would for a user. The messageShown override samples the results
// at each message.
class TestForm1 : public QObject, FormFixture {
    Q_OBJECT

private:
    // Cleared in init, so each test starts with no samples.
    QStringList resultsAtBox; // Label7 at the moment each box was shown
    // Records Label7 each time a message is shown, which lets a test tell whether results were
    // written before or after each box.
    void messageShown(const QString&) override { resultsAtBox << text("Label7"); }

    // Types as a user does: the field's text is replaced, key by key.
    void type(const char* box, const QString& keys)
    {
        auto* combo = w<CompletingComboBox>(box);
        combo->setFocus();
        // Selecting all and pressing Backspace empties the field first, so the typed keys replace
        // its text rather than append to it.
        combo->lineEdit()->selectAll();
        QTest::keyClick(combo, Qt::Key_Backspace);
        QTest::keyClicks(combo, keys);
    }
    void enter(const char* hourBox, const char* minuteBox, int hour, int minute)
    {
        type(hourBox, QString::number(hour));
        type(minuteBox, QString::number(minute));
    }
    void compute() { QTest::mouseClick(w<QPushButton>("check"), Qt::LeftButton); }
    void uk() { QTest::mouseClick(w<PictureBox>("flag_uk"), Qt::LeftButton, {}, QPoint(5, 5)); }
    void cz() { QTest::mouseClick(w<PictureBox>("flag_cz"), Qt::LeftButton, {}, QPoint(5, 5)); }
    // Reads Label7, Label9, Label14, Label11 and Label17 in that order and compares them as one
    // list, so a mismatch prints all five.
    void results(const QStringList& want)
    {
        const QStringList got{text("Label7"), text("Label9"), text("Label14"), text("Label11"),
                              text("Label17")};
        QCOMPARE(got, want);
    }

private slots:
    void init()
    {
        resultsAtBox.clear();
        QVERIFY(openForm());
    }

    void cleanup() { closeForm(); }

    void window_has_design_geometry_and_texts()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Kelvane"));
        // Pins the design sizes and positions; the logo starts at −8, −8 and is 8 px wider and
        // taller than the client area.
        QCOMPARE(form->centralWidget()->size(), QSize(889, 492));
        QCOMPARE(w("logo")->geometry(), QRect(-8, -8, 897, 500));
        QCOMPARE(w("GroupBox1")->geometry(), QRect(552, 40, 313, 233));
        QCOMPARE(w("ComboBox7")->geometry(), QRect(352, 192, 59, 21));
        // Language 1 goes with the Czech texts checked here; after the English flag the tests
        // expect 2.
        QCOMPARE(form->currentLanguage(), 1);
        QCOMPARE(w<QAction>("Npovda1")->text(), QStringLiteral("O programu"));
        QCOMPARE(w<QComboBox>("legs")->currentText(), QStringLiteral("2"));
        QCOMPARE(w<QComboBox>("legs")->count(), 10);
        QCOMPARE(w<QComboBox>("ComboBox2")->itemText(11), QStringLiteral("55"));
        QCOMPARE(w<QComboBox>("ComboBox1")->toolTip(),
                 QStringLiteral("Všechny časy v Local Time letiště odletu"));
        QCOMPARE(w<RadioGroup>("RadioGroup2")->itemIndex(), 0);
        QVERIFY(w<QRadioButton>("RadioButton1")->isChecked());
        // None of these show before split mode, positioning or any computation.
        for (const char* hidden : {"ComboBox5", "ComboBox6", "ComboBox7", "ComboBox10", "Label19",
                                   "Label22", "Label23", "Label24", "Label15", "fajfka", "krizek"})
            QVERIFY2(!visible(hidden), hidden);
        QVERIFY(!w<PictureBox>("logo")->picture().isNull());
        QCOMPARE(w<PictureBox>("flag_cz")->picture().size(), QSize(41, 27));
    }

    void fresh_compute_shows_one_message_and_keeps_results()
    {
        compute();
        QCOMPARE(shown, QStringList{QStringLiteral("Chyba - špatně vyplněné časy")});
        results({"???", "???", "???", "???", "???"});
        QVERIFY(!visible("fajfka") && !visible("krizek") && !visible("Label15"));
    }

    void typical_duty_is_legal()
    {
        enter("ComboBox1", "ComboBox2", 7, 0);
        // The preview updates while typing: departure 7:00 shows 6 : 0 before any computation.
        QCOMPARE(text("Label3"), QStringLiteral("6 : 0"));
        enter("ComboBox3", "ComboBox4", 15, 0);
        compute();
        QCOMPARE(shown, QStringList{});
        results({"9 : 0", "9 : 30", "13 : 0", "12:00", "10:00"});
        QVERIFY(visible("fajfka") && !visible("krizek"));
        QCOMPARE(text("Label15"), QStringLiteral("Let je možné vykonat"));
        QVERIFY(visible("Label15"));
        QVERIFY(!visible("Label24"));
    }

    void preview_follows_departure_and_start_option()
    {
        type("ComboBox1", "7");
        // The preview needs both fields numeric; with the minute box still on its placeholder, the
        // label keeps its placeholder too.
        QCOMPARE(text("Label3"), QStringLiteral("hodin : minut")); // minute still "minut"
        type("ComboBox2", "30");
        // With RadioButton1 the preview is one hour before departure: 7:30 gives 6:30.
        QCOMPARE(text("Label3"), QStringLiteral("6 : 30"));
        QTest::mouseClick(w<QRadioButton>("RadioButton2"), Qt::LeftButton, {}, QPoint(6, 8));
        // RadioButton2 moves it 45 minutes before departure, 6:45. With a 0:20 departure it wraps
        // back over midnight to 23:35.
        QCOMPARE(text("Label3"), QStringLiteral("6 : 45"));
        enter("ComboBox1", "ComboBox2", 0, 20);
        QCOMPARE(text("Label3"), QStringLiteral("23 : 35"));
        type("ComboBox2", "x");
        QCOMPARE(text("Label3"), QStringLiteral("23 : 35")); // kept while not a number
    }

    void typing_completes_and_backspace_changes()
    {
        // Typing "3" completes to "30"; the following "5" replaces the completed tail and yields
        // "35".
        type("ComboBox2", "3");
        QCOMPARE(w<QComboBox>("ComboBox2")->currentText(), QStringLiteral("30"));
        QTest::keyClicks(w("ComboBox2"), "5");
        QCOMPARE(w<QComboBox>("ComboBox2")->currentText(), QStringLiteral("35"));
        type("ComboBox1", "9");
        // Hour 9 with minute 35, one hour earlier, previews 8 : 35.
        QCOMPARE(text("Label3"), QStringLiteral("8 : 35"));
        QTest::keyClick(w("ComboBox1"), Qt::Key_Backspace);
        QTest::keyClick(w("ComboBox1"), Qt::Key_Backspace);
        QTest::keyClicks(w("ComboBox1"), "1");
        QCOMPARE(w<QComboBox>("ComboBox1")->currentText(), QStringLiteral("1"));
        // The hour is now 1, so the preview gives 1:35 − 1:00 = 0 : 35.
        QCOMPARE(text("Label3"), QStringLiteral("0 : 35"));
        QTest::keyClick(w("ComboBox1"), Qt::Key_Return);
        // The hour box keeps its 24 items after Enter.
        QCOMPARE(w<QComboBox>("ComboBox1")->count(), 24); // Enter adds no item
    }

    void positioning_uses_the_entered_start()
    {
        // RadioButton3 swaps the preview label for the start boxes ComboBox5 and ComboBox6, which
        // start on their placeholder.
        QTest::mouseClick(w<QRadioButton>("RadioButton3"), Qt::LeftButton, {}, QPoint(6, 8));
        QVERIFY(!visible("Label3"));
        QVERIFY(visible("ComboBox5") && visible("ComboBox6"));
        QCOMPARE(w<QComboBox>("ComboBox5")->currentText(), QStringLiteral("hodin"));
        enter("ComboBox5", "ComboBox6", 2, 0);
        enter("ComboBox3", "ComboBox4", 10, 0);
        compute(); // departure fields still "hodin"/"minut": always checked
        QCOMPARE(shown, QStringList{QStringLiteral("Chyba - špatně vyplněné časy")});
        enter("ComboBox1", "ComboBox2", 9, 0);
        compute();
        QCOMPARE(shown.size(), 1);
        // Label7 reads 8 : 0, the span from the entered 2:00 start to the 10:00 end, not from the
        // 9:00 departure.
        results({"8 : 0", "8 : 30", "11 : 0", "12:00", "10:00"});
        QTest::mouseClick(w<QRadioButton>("RadioButton1"), Qt::LeftButton, {}, QPoint(6, 8));
        QVERIFY(visible("Label3") && !visible("ComboBox5"));
        // Back on RadioButton1, the preview is rebuilt from the 9:00 departure as 8 : 0.
        QCOMPARE(text("Label3"), QStringLiteral("8 : 0"));
    }

    void split_mode_switches_controls_and_checks_only_visible_boxes()
    {
        enter("ComboBox1", "ComboBox2", 7, 0);
        enter("ComboBox3", "ComboBox4", 11, 0);
        // ComboBox7 is hidden outside split mode, so the letters typed into it must not fail the
        // check.
        type("ComboBox7", "ab"); // hidden: not checked
        compute();
        QCOMPARE(shown, QStringList{});

        w<QCheckBox>("CheckBox1")->click();
        for (const char* name : {"ComboBox7", "ComboBox8", "ComboBox9", "ComboBox10", "Label19",
                                 "Label20", "Label22", "Label23"})
            QVERIFY2(visible(name), name);
        QVERIFY(!visible("Label12"));
        QCOMPARE(text("Label4"), QStringLiteral("Konec 1.části Flt Duty"));
        // Once split mode shows the second-part boxes, their placeholders fail the check, which
        // adds one message.
        compute();
        QCOMPARE(shown.size(), 1);

        enter("ComboBox7", "ComboBox8", 17, 0);
        enter("ComboBox9", "ComboBox10", 21, 0);
        compute();
        // With the second part filled in, no further message appears.
        QCOMPARE(shown.size(), 1);
        results({"10 : 0", "15 : 30", "12:00", "15 : 30", "15 : 30"});
        QVERIFY(visible("fajfka"));

        w<QCheckBox>("CheckBox1")->click();
        QVERIFY(!visible("ComboBox7") && !visible("Label23") && visible("Label12"));
        QCOMPARE(text("Label4"), QStringLiteral("Konec Flight Duty"));
        results({"10 : 0", "15 : 30", "12:00", "15 : 30", "15 : 30"}); // never cleared
    }

    void notices_come_in_order_before_the_results()
    {
        enter("ComboBox1", "ComboBox2", 8, 0);
        enter("ComboBox3", "ComboBox4", 12, 0);
        // Six legs, a planned extension, CheckBox3 and crew option 1 together trigger three
        // notices, which must arrive in this fixed order.
        type("legs", "6");
        w<QCheckBox>("CheckBox2")->click();
        w<QCheckBox>("CheckBox3")->click();
        w<RadioGroup>("RadioGroup2")->setItemIndex(1);
        compute();
        QCOMPARE(shown,
                 (QStringList{
                     QStringLiteral("Chyba - Prodloužení FDP není povoleno pro 6 a více sektorů."),
                     QStringLiteral("Chyba - zesílená posádka nelze použít pro více než 4 sektory."),
                     QStringLiteral("Pozor - služba nesmí být naplánována s využitím neplánovaného "
                                    "prodloužení - tato možnost slouží jen pro případy nečekaných "
                                    "zpoždění")}));
        QCOMPARE(resultsAtBox, (QStringList{"???", "???", "???"}));
        QVERIFY(visible("krizek") && !visible("fajfka"));
        QCOMPARE(text("Label15"), QStringLiteral("Let NENÍ možné vykonat"));
        // Label24 appears only with an illegal verdict here; the next test expects it hidden while
        // the verdict is legal.
        QVERIFY(visible("Label24"));
        QCOMPARE(text("Label14"), QStringLiteral("19 : 0"));
    }

    void unplanned_warning_alone_keeps_the_tick()
    {
        enter("ComboBox1", "ComboBox2", 8, 0);
        enter("ComboBox3", "ComboBox4", 12, 0);
        w<QCheckBox>("CheckBox3")->click();
        compute();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].startsWith(QStringLiteral("Pozor")));
        // A warning on its own does not make the duty illegal: the tick stays and Label24 stays
        // hidden.
        QVERIFY(visible("fajfka") && !visible("krizek"));
        QVERIFY(!visible("Label24"));
    }

    void english_switch_relabels_and_clears_times()
    {
        enter("ComboBox1", "ComboBox2", 7, 0);
        enter("ComboBox3", "ComboBox4", 15, 0);
        // Computing under crew option 2 and then option 0 leaves a standard-crew computation as
        // the last one.
        w<RadioGroup>("RadioGroup2")->setItemIndex(2);
        compute();
        w<RadioGroup>("RadioGroup2")->setItemIndex(0);
        compute();
        QCOMPARE(text("Label15"), QStringLiteral("Let je možné vykonat"));

        // Crew option 1 and split mode are set before the switch, so their relabelling and kept
        // state can be checked.
        w<RadioGroup>("RadioGroup2")->setItemIndex(1);
        w<QCheckBox>("CheckBox1")->click();
        uk();
        QCOMPARE(form->currentLanguage(), 2);
        QCOMPARE(w<QPushButton>("check")->text(), QStringLiteral("Compute"));
        QCOMPARE(text("Label13"), QStringLiteral("Maximal lenght of Flight Duty for this routing:"));
        QCOMPARE(text("Label4"), QStringLiteral("End of 1st part of FDP"));
        QCOMPARE(text("Label3"), QStringLiteral("hours : minutes"));
        QCOMPARE(w<QGroupBox>("GroupBox1")->title(), QStringLiteral("Results"));
        QCOMPARE(w<RadioGroup>("RadioGroup2")->item(1)->text(), QStringLiteral("Augmented crew"));
        QCOMPARE(w<RadioGroup>("RadioGroup2")->itemIndex(), 1);
        QCOMPARE(w<QAction>("Npovda1")->text(), QStringLiteral("About"));
        // Every hour and minute box, hidden or not, is reset to its English placeholder.
        for (const char* box : {"ComboBox1", "ComboBox3", "ComboBox5", "ComboBox7", "ComboBox9"})
            QCOMPARE(w<QComboBox>(box)->currentText(), QStringLiteral("hours"));
        for (const char* box : {"ComboBox2", "ComboBox4", "ComboBox6", "ComboBox8", "ComboBox10"})
            QCOMPARE(w<QComboBox>(box)->currentText(), QStringLiteral("minutes"));
        // The tooltip and the legs count are not touched by the language switch.
        QCOMPARE(w<QComboBox>("ComboBox1")->toolTip(),
                 QStringLiteral("Všechny časy v Local Time letiště odletu"));
        QCOMPARE(w<QComboBox>("legs")->currentText(), QStringLiteral("2"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Kelvane"));
        // The verdict keeps the language of the last computation; the results stay.
        QCOMPARE(text("Label15"), QStringLiteral("Let je možné vykonat"));
        QCOMPARE(text("Label7"), QStringLiteral("9 : 0"));

        compute();
        // Because the switch cleared the times, the check fails with the English error, and the
        // failed check leaves the Czech verdict in place.
        QCOMPARE(shown, QStringList{QStringLiteral("Error - time parameters set incorrectly")});
        QCOMPARE(text("Label15"), QStringLiteral("Let je možné vykonat"));

        cz();
        // Switching back keeps split mode, since Label4 still names the first part.
        QCOMPARE(text("Label4"), QStringLiteral("Konec 1.části Flt Duty"));
        QCOMPARE(text("Label13"), QStringLiteral("Maximální délka Flight Duty pro toto trasování:"));
    }

    void czech_flag_in_czech_still_clears_times()
    {
        enter("ComboBox1", "ComboBox2", 7, 0);
        QCOMPARE(text("Label3"), QStringLiteral("6 : 0"));
        // The Czech flag clears the times even when Czech is already active, which returns the
        // preview to its placeholder.
        cz();
        QCOMPARE(w<QComboBox>("ComboBox1")->currentText(), QStringLiteral("hodin"));
        QCOMPARE(text("Label3"), QStringLiteral("hodin : minut"));
    }

    void english_compute_shows_english_verdict_and_notices()
    {
        uk();
        enter("ComboBox1", "ComboBox2", 16, 0);
        enter("ComboBox3", "ComboBox4", 3, 0);
        type("legs", "5");
        w<QCheckBox>("CheckBox2")->click();
        compute();
        // A 16:00–03:00 duty with five legs and a planned extension is refused, and the English
        // verdict and error are shown.
        QCOMPARE(shown, QStringList{QStringLiteral("Error - If FDP starts or ends during WOCL, "
                                                   "extension is not allowed for more than 4 legs")});
        QCOMPARE(text("Label15"), QStringLiteral("Routing is illegal"));
        QCOMPARE(text("Label14"), QStringLiteral("11 : 0"));
    }

    void about_window_opens_modally_in_the_current_language()
    {
        uk();
        // The About window exists but stays hidden until the menu action opens it.
        auto* about = form->aboutWindow();
        QVERIFY(about != nullptr);
        QCOMPARE(about->objectName(), QStringLiteral("Form2"));
        QVERIFY(!about->isVisible());
        bool wasModal = false;
        // The zero-delay timer fires once the modal loop started by the action runs. It records
        // whether the About window is the active modal widget, then closes it so trigger returns.
        QTimer::singleShot(0, this, [&] {
            wasModal = QApplication::activeModalWidget() == about;
            about->close();
        });
        w<QAction>("Npovda1")->trigger();
        QVERIFY(wasModal);
        QCOMPARE(about->windowTitle(), QStringLiteral("About"));
        QCOMPARE(about->findChild<QGroupBox*>("GroupBox1")->title(), QStringLiteral("About"));
        QVERIFY(about->findChild<QLabel*>("Label1")->text().startsWith(QStringLiteral("The programme")));
        // The Label3 text is kept in English to show that it stays the same after switching to
        // Czech.
        const QString author = about->findChild<QLabel*>("Label3")->text();
        // Lays the label's text out word-wrapped at its own width, then requires that it fits the
        // label and that the label ends at least 4 px inside its parent.
        auto fits = [about](const char* name) {
            const auto* label = about->findChild<QLabel*>(name);
            const QRect needed = label->fontMetrics().boundingRect(
                QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, label->text());
            return needed.width() <= label->width() && needed.height() <= label->height() &&
                   label->geometry().right() < label->parentWidget()->width() - 4;
        };
        QVERIFY(fits("Label1") && fits("Label2") && fits("Label3"));
        // The About window is relabelled while hidden, and its texts must still fit in Czech.
        cz();
        QVERIFY(fits("Label1") && fits("Label2") && fits("Label3"));
        QCOMPARE(about->windowTitle(), QStringLiteral("O programu"));
        QCOMPARE(about->findChild<QLabel*>("Label3")->text(), author);
    }

    // Tab walks the controls in design order; of the start options only the
    // checked one takes the focus, and the crew group gives it to its choice.
    void tab_order_follows_the_design()
    {
        // Focuses the named widget in the active window, then repeatedly records the focused
        // widget's name and presses Tab, for the given number of steps. It stops early if nothing
        // has focus.
        auto walk = [](const char* from, int steps) {
            QStringList order;
            QApplication::activeWindow()->findChild<QWidget*>(from)->setFocus();
            for (int i = 0; i < steps; ++i) {
                QWidget* focus = QApplication::focusWidget();
                if (!focus)
                    return order;
                order << focus->objectName();
                QTest::keyClick(focus, Qt::Key_Tab);
            }
            return order;
        };
        // Eleven distinct stops are followed by a wrap back to RadioButton1; RadioButton2,
        // RadioButton3 and the unchosen crew items are skipped.
        QCOMPARE(walk("RadioButton1", 13),
                 (QStringList{"RadioButton1", "ComboBox1", "ComboBox2", "check", "ComboBox3",
                              "ComboBox4", "legs", "CheckBox1", "CheckBox2", "CheckBox3",
                              "RadioGroup2_item0", "RadioButton1", "ComboBox1"}));

        w<QRadioButton>("RadioButton3")->click();
        w<QCheckBox>("CheckBox1")->click();
        w<RadioGroup>("RadioGroup2")->setItemIndex(2);
        // With positioning on, ComboBox5 and ComboBox6 follow the end boxes, the chosen crew item
        // 2 takes the focus and the split boxes come last.
        QCOMPARE(walk("ComboBox2", 16),
                 (QStringList{"ComboBox2", "RadioButton3", "check", "ComboBox3", "ComboBox4",
                              "ComboBox5", "ComboBox6", "legs", "CheckBox1", "CheckBox2",
                              "CheckBox3", "RadioGroup2_item2", "ComboBox7", "ComboBox8",
                              "ComboBox9", "ComboBox10"}));

        // Arrow keys move between the options of a set and check them.
        w("RadioButton3")->setFocus();
        // Up from RadioButton3 both checks and focuses RadioButton2, and the preview label comes
        // back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QVERIFY(w<QRadioButton>("RadioButton2")->isChecked());
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("RadioButton2"));
        QVERIFY(visible("Label3"));
        w("RadioGroup2_item2")->setFocus();
        // Up from crew item 2 selects index 1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(w<RadioGroup>("RadioGroup2")->itemIndex(), 1);
    }

    // Every text fits its place and no two visible controls overlap, in every
    // mode and both languages, with results and the verdict shown.
    void texts_fit_and_nothing_overlaps_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("split");
        QTest::addColumn<bool>("positioning");
        // Eight rows: both languages, with and without split mode, and with and without
        // positioning.
        for (bool english : {false, true})
            for (bool split : {false, true})
                for (bool positioning : {false, true})
                    QTest::addRow("%s%s%s", english ? "english" : "czech", split ? "_split" : "",
                                  positioning ? "_positioning" : "")
                        << english << split << positioning;
    }

    void texts_fit_and_nothing_overlaps()
    {
        QFETCH(bool, english);
        QFETCH(bool, split);
        QFETCH(bool, positioning);
        if (english)
            uk();
        if (positioning)
            w<QRadioButton>("RadioButton3")->click();
        if (split)
            w<QCheckBox>("CheckBox1")->click();
        // The widest results and verdict: an illegal duty (a planned
        // extension refused for 6 legs) with the extension's note.
        w<QCheckBox>("CheckBox2")->click();
        // Six legs with a planned extension, and 18:55 in every time box, give the illegal verdict
        // and the widest texts.
        type("legs", "6");
        for (const char* box : {"ComboBox1", "ComboBox3", "ComboBox5", "ComboBox7", "ComboBox9"})
            type(box, "18");
        for (const char* box : {"ComboBox2", "ComboBox4", "ComboBox6", "ComboBox8", "ComboBox10"})
            type(box, "55");
        compute();
        QVERIFY(visible("krizek"));

        QWidget* client = form->centralWidget();
        struct Place {
            QString name;
            QRect rect; // in the client area
            bool combo = false;
        };
        std::vector<Place> places;
        // Collects every visible, named descendant of the client area together with its extent in
        // client coordinates.
        for (QWidget* child : client->findChildren<QWidget*>()) {
            if (!child->isVisible() || child->objectName().isEmpty())
                continue;
            const QString name = child->objectName();
            // Backdrops and frames that other controls sit on, combo line edits and the spin box's
            // inner edit are skipped, because they would overlap their children or owners by
            // design.
            if (name == "logo" || name == "RadioGroup1" || name == "GroupBox1" || name == "explain" ||
                name == "RadioGroup2" || name == "qt_spinbox_lineedit" ||
                child->parentWidget() == nullptr || qobject_cast<QLineEdit*>(child))
                continue;
            // Mapping to the client area lets controls inside group boxes be compared with
            // top-level ones.
            QRect rect(child->mapTo(client, QPoint(0, 0)), child->size());
            if (auto* label = qobject_cast<QLabel*>(child)) {
                // What the text needs, laid out as the label lays it out.
                const QRect needed = label->fontMetrics().boundingRect(
                    QRect(0, 0, label->wordWrap() ? label->width() : 10000, 10000),
                    static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
                    label->text());
                QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                         qPrintable(name + " clips \"" + label->text() + "\""));
                // A label inside the results frame stays inside it.
                if (label->parentWidget()->objectName() == "GroupBox1")
                    QVERIFY2(label->geometry().right() < label->parentWidget()->width() - 4,
                             qPrintable(name + " leaves the results frame"));
                // The rectangle shrinks to the text's width, so empty space at a label's end does
                // not count as an overlap.
                rect.setWidth(needed.width());
            } else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
                // Check and radio buttons shrink to their size hint for the overlap test; push
                // buttons keep their full rectangle.
                QVERIFY2(button->sizeHint().width() <= button->width(),
                         qPrintable(name + " clips \"" + button->text() + "\""));
                if (qobject_cast<QPushButton*>(child) == nullptr)
                    rect.setWidth(button->sizeHint().width());
            } else if (auto* combo = qobject_cast<QComboBox*>(child)) {
                const QLineEdit* edit = combo->lineEdit();
                // The typed text must be at least 4 px narrower than the combo's line edit.
                QVERIFY2(edit->fontMetrics().horizontalAdvance(edit->text()) <=
                             edit->width() - 4,
                         qPrintable(name + " clips \"" + edit->text() + "\""));
            }
            places.push_back({name, rect, qobject_cast<QComboBox*>(child) != nullptr});
        }
        // Requires more than 30 controls, so that the overlap loop cannot pass by checking almost
        // nothing.
        QVERIFY(places.size() > 30);
        // The hour and minute boxes of one row share a pixel or three by
        // design; everything else keeps apart.
        for (std::size_t i = 0; i < places.size(); ++i)
            for (std::size_t j = i + 1; j < places.size(); ++j)
                QVERIFY2((places[i].combo && places[j].combo) ||
                             !places[i].rect.intersects(places[j].rect),
                         qPrintable(places[i].name + " overlaps " + places[j].name));
    }

    // A real box: closed from a timer, as a user would with Enter.
    void real_message_box_has_title_one_ok_and_text()
    {
        // An empty hook makes compute() show a real QMessageBox instead of recording the text.
        SetMessageHook({});
        QString title, body;
        int buttons = 0;
        bool iconless = false;
        // The 50 ms timer fires inside the box's modal loop started by compute(). It reads the
        // title, text, button count and icon, then presses Return to close the box.
        QTimer::singleShot(50, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            body = box->text();
            buttons = static_cast<int>(box->buttons().size());
            iconless = box->icon() == QMessageBox::NoIcon;
            QTest::keyClick(box, Qt::Key_Return);
        });
        compute();
        QCOMPARE(title, ApplicationTitle());
        QCOMPARE(body, QStringLiteral("Chyba - špatně vyplněné časy"));
        QCOMPARE(buttons, 1);
        QVERIFY(iconless);
        // Once compute() returns, no modal widget is left open.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
