// The "why" panel of the main window: the build-up of the limit, the latest
// legal end, the timeline and the summary to copy.

#include "platform/MessageBox.h"
#include "ui/ExplainPanel.h"
#include "ui/Unit1.h"
#include "tests/ui/FormFixture.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

using namespace kelvane;

class TestExplain : public QObject, FormFixture {
    Q_OBJECT

private:
    // Writes the number straight into the box's edit text without keystrokes, so values such as 0
    // or 23 land exactly as given.
    void set(const char* box, int value) { w<QComboBox>(box)->setEditText(QString::number(value)); }
    // Fills the departure hour and minute into ComboBox1 and ComboBox2, then the end hour and
    // minute into ComboBox3 and ComboBox4.
    void duty(int depH, int depM, int endH, int endM)
    {
        set("ComboBox1", depH);
        set("ComboBox2", depM);
        set("ComboBox3", endH);
        set("ComboBox4", endM);
    }
    // Clicks the check button; every assertion that follows reads the state this click left
    // behind.
    void compute() { w<QAbstractButton>("check")->click(); }
    QStringList buildUp() const { return w<ExplainPanel>("explain")->buildUpLines(); }

    // "hh:mm" at the end of a latest-time line, as hour and minute.
    static std::pair<int, int> TimeIn(const QString& line)
    {
        // Takes the first two-digit hh:mm pair in the line. If there is no match, both captures
        // are empty and toInt turns them into 0, so such a line reads as 00:00.
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("(\\d\\d):(\\d\\d)")).match(line);
        return {m.captured(1).toInt(), m.captured(2).toInt()};
    }

private slots:
    void init() { QVERIFY(openForm()); }

    void cleanup() { closeForm(); }

    void empty_before_the_first_computation_and_kept_after_a_failed_check()
    {
        QVERIFY(!w("explain")->isVisible());
        compute(); // placeholders fail the check
        QVERIFY(!w("explain")->isVisible());
        QCOMPARE(form->SummaryText(), QString());

        duty(7, 0, 15, 0);
        compute();
        QVERIFY(w("explain")->isVisible());
        // Keeps the build-up of a legal 7:00–15:00 duty. The end is then broken (hour 0, minute
        // "x") so that the next check fails, and the panel must still show these lines.
        const QStringList before = buildUp();
        set("ComboBox3", 0);
        w<QComboBox>("ComboBox4")->setEditText("x");
        compute();
        // The failure is the last recorded message, and the build-up read after it must equal the
        // saved lines.
        QCOMPARE(shown.last(), QStringLiteral("Chyba - špatně vyplněné časy"));
        QCOMPARE(buildUp(), before);
    }

    // Each row: a duty, the build-up the panel shows in Czech, which must end
    // at the maximum FDP the results show.
    void build_up_ends_at_the_limit_shown_data()
    {
        // Only the departure hour varies between rows; the departure minute is always 0.
        QTest::addColumn<int>("depH");
        QTest::addColumn<int>("endH");
        QTest::addColumn<int>("endM");
        QTest::addColumn<int>("legs");
        QTest::addColumn<bool>("planned");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("plain") << 7 << 15 << 0 << 2 << false
                               << QStringList{"13 : 0 základní limit", "= 13 : 0"};
        // 13 : 0 minus 1 : 0 for four legs, minus 0 : 30 for the WOCL end, plus 1 : 0 planned
        // gives 12 : 30.
        QTest::newRow("legs, WOCL end, planned")
            << 16 << 3 << 0 << 4 << true
            << QStringList{"13 : 0 základní limit", "-1 : 0 čtyři legy", "-0 : 30 konec ve WOCL",
                           "+1 : 0 plánované prodloužení", "= 12 : 30"};
        // Six legs take off 2 : 0 and the refused extension adds 0 : 0, so 13 : 0 − 2 : 0 = 11 :
        // 0.
        QTest::newRow("refused for six legs")
            << 8 << 12 << 0 << 6 << true
            << QStringList{"13 : 0 základní limit", "-2 : 0 šest legů",
                           "+0 : 0 prodloužení zamítnuto: 6 a více legů", "= 11 : 0"};
    }

    void build_up_ends_at_the_limit_shown()
    {
        QFETCH(int, depH);
        QFETCH(int, endH);
        QFETCH(int, endM);
        QFETCH(int, legs);
        QFETCH(bool, planned);
        QFETCH(QStringList, lines);
        duty(depH, 0, endH, endM);
        set("legs", legs);
        // From a fresh window, one click on CheckBox2 marks the extension as planned; rows with
        // planned false leave it untouched.
        if (planned)
            w<QAbstractButton>("CheckBox2")->click();
        compute();
        QCOMPARE(buildUp(), lines);
        // The final "= " line must match Label14 exactly, which ties the panel to the result
        // field.
        QCOMPARE(buildUp().last(), QStringLiteral("= ") + text("Label14"));
    }

    void english_switch_rewrites_the_panel()
    {
        duty(16, 0, 3, 0);
        set("legs", 4);
        compute();
        w<QWidget>("flag_uk"); // the switch keeps the computation and its panel
        // The flag's slot is invoked by name after the computation, and the panel must be
        // rewritten without a new check.
        QMetaObject::invokeMethod(form.get(), "flag_ukClick");
        // This is the second build-up row without the planned extension: 13 : 0 − 1 : 0 − 0 : 30 =
        // 11 : 30, now in English.
        QCOMPARE(buildUp(), (QStringList{"13 : 0 basic limit", "-1 : 0 four legs",
                                         "-0 : 30 end inside the WOCL", "= 11 : 30"}));
        // Both the panel's first latest line and the separate latest label switch language.
        QVERIFY(w<ExplainPanel>("explain")->latestLines().first().startsWith("Latest legal end:"));
        QVERIFY(w<QLabel>("latest")->text().startsWith("Latest legal end:"));
    }

    // The end shown as the latest legal end keeps the verdict legal; one
    // minute later it does not.
    void latest_legal_end_is_the_edge_of_legality_data()
    {
        QTest::addColumn<int>("depH");
        QTest::addColumn<int>("endH");
        QTest::addColumn<int>("legs");
        QTest::addColumn<bool>("planned");
        QTest::newRow("day duty") << 7 << 15 << 2 << false;
        // A 7:00–23:00 duty already fails as entered, so the latest end shown lies before the
        // entered end.
        QTest::newRow("illegal as entered") << 7 << 23 << 2 << false;
        QTest::newRow("overnight, end in WOCL") << 18 << 3 << 4 << false;
        QTest::newRow("planned extension") << 8 << 12 << 3 << true;
    }

    void latest_legal_end_is_the_edge_of_legality()
    {
        QFETCH(int, depH);
        QFETCH(int, endH);
        QFETCH(int, legs);
        QFETCH(bool, planned);
        duty(depH, 0, endH, 0);
        set("legs", legs);
        if (planned)
            w<QAbstractButton>("CheckBox2")->click();
        compute();
        const QString line = w<ExplainPanel>("explain")->latestLines().first();
        const auto [hour, minute] = TimeIn(line);
        // The line must carry a time; otherwise TimeIn would read 00:00 and the edge check below
        // would test nothing meaningful.
        QVERIFY2(!line.endsWith(QStringLiteral("žádný")), qPrintable(line));

        // Re-enters the same duty ending exactly at the time read, which must keep the fajfka
        // verdict.
        duty(depH, 0, hour, minute);
        compute();
        QVERIFY2(w("fajfka")->isVisible(), qPrintable(line));
        // Adds one minute, wrapped at midnight: 23:59 gives (1439 + 1) % 1440 = 0, so the end
        // becomes 0:00, while 03:00 gives 181, that is 3:01.
        const int next = (hour * 60 + minute + 1) % 1440;
        duty(depH, 0, next / 60, next % 60);
        compute();
        QVERIFY2(w("krizek")->isVisible(), qPrintable(line));
    }

    void split_duty_shows_its_three_times_and_the_total_limit()
    {
        duty(7, 0, 11, 0);
        // CheckBox1 switches on split duty; the second part is then entered as 17:00–21:00 through
        // ComboBox7 to ComboBox10.
        w<QAbstractButton>("CheckBox1")->click();
        set("ComboBox7", 17);
        set("ComboBox8", 0);
        set("ComboBox9", 21);
        set("ComboBox10", 0);
        compute();
        QCOMPARE(buildUp().last(), QStringLiteral("12:00 celkem za dělenou službu"));
        QCOMPARE(text("Label14"), QStringLiteral("12:00"));
        const QStringList latest = w<ExplainPanel>("explain")->latestLines();
        QCOMPARE(latest.size(), 3);
        // The break from the end of the first part and its half hour to the
        // second part's preparation must last 3 hours: departure 15:00 at
        // the earliest. The second part may end when the total reaches 12 hours.
        QCOMPARE(latest[1], QStringLiteral("Nejdřívější odlet 2. části: 15:00"));
        QCOMPARE(latest[2], QStringLiteral("Nejpozdější konec 2. části: 23:00"));
        // The timeline's text alternative must mention the break between the two parts.
        QVERIFY(w<TimelineView>("timeline")->description().contains(QStringLiteral("přestávka")));
    }

    void timeline_has_a_text_alternative()
    {
        // 19:00–05:00 crosses midnight; the description is expected to open one hour before
        // departure, at 18:00.
        duty(19, 0, 5, 0);
        compute();
        auto* timeline = w<TimelineView>("timeline");
        QCOMPARE(timeline->accessibleName(), QStringLiteral("Časová osa služby"));
        QCOMPARE(timeline->accessibleDescription(), timeline->description());
        QVERIFY2(timeline->description().startsWith(QStringLiteral("FDP 18:00–05:00")),
                 qPrintable(timeline->description()));
        // Drawn: the picture is not blank where the bar runs.
        const QImage picture = timeline->grab().toImage();
        // A pixel halfway across and 25 px down must be clearly green, which shows the bar was
        // actually painted there.
        QCOMPARE(picture.pixelColor(picture.width() / 2, 25).green() > 100, true);
    }

    void ctrl_c_copies_the_summary_outside_text_fields()
    {
        duty(8, 0, 20, 0);
        set("legs", 4);
        w<QAbstractButton>("CheckBox2")->click();
        compute();
        // Focus sits on a button, not a text field, so Ctrl+C copies the result summary.
        w("check")->setFocus();
        QTest::keyClick(w("check"), Qt::Key_C, Qt::ControlModifier);
        const QString summary = QGuiApplication::clipboard()->text();
        for (const QString& part :
             {QStringLiteral("Odlet: 8:00"), QStringLiteral("Počet legů: 4"),
              QStringLiteral("Celková doba Flight Duty: 13 : 0"),
              QStringLiteral("Let je možné vykonat"),
              QStringLiteral("+1 : 0 plánované prodloužení"), QStringLiteral("= 13 : 0"),
              QStringLiteral("Nejpozdější legální konec: 20:00")})
            QVERIFY2(summary.contains(part), qPrintable(part + " missing in:\n" + summary));
        // Beyond containing the listed parts, the clipboard must equal SummaryText character for
        // character.
        QCOMPARE(summary, form->SummaryText());

        // In a text field Ctrl+C copies the field's text.
        auto* box = w<QComboBox>("ComboBox1");
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClick(box->lineEdit(), Qt::Key_C, Qt::ControlModifier);
        // Only the selected hour "8" is copied; the summary does not overwrite it.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("8"));

        // The results' context menu holds the same command, in the current language.
        QMetaObject::invokeMethod(form.get(), "flag_ukClick");
        // After switching to English, the action found by name carries English text. Because it is
        // attached to GroupBox1, the results' context menu offers it.
        auto* copy = w<QAction>("copySummary");
        QCOMPARE(copy->text(), QStringLiteral("Copy summary"));
        QVERIFY(w("GroupBox1")->actions().contains(copy));
        copy->trigger();
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("Routing is legal")));
    }
};

QTEST_MAIN(TestExplain)
#include "tst_explain.moc"
