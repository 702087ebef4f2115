// How long a press of Compute takes, from the click to the new results
// painted into the window's back buffer, on the offscreen platform.
//
// A legal duty is entered and Compute pressed many times; the end of the
// duty alternates between two hours so every press changes the results and
// so has something to paint. One press is timed from the mouse click sent to
// the button until both a changed result label and the timeline of the why
// panel have had their paint events and the event loop has run once more
// (the repaint manager paints and flushes in one go). The median must stay under 2 ms in an optimised build. A build with
// sanitizers or without optimisation is several times slower for reasons
// that say nothing about the window, so there the bound is 20 ms, which still
// catches a press that does far too much (a relayout of the whole window, a
// picture decoded again, a message box).

#include "tests/ui/FormFixture.h"
#include "platform/CompletingComboBox.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <vector>

using namespace kelvane;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

#if defined(QT_NO_DEBUG) && defined(__OPTIMIZE__)
constexpr bool kOptimised = true;
#else
constexpr bool kOptimised = false;
#endif

constexpr double kBoundMs = kOptimised && !kSanitized ? 2.0 : 20.0;

// Counts paint events of one widget.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

} // namespace

class TestComputeSpeed : public QObject, public FormFixture {
    Q_OBJECT

private:
    void setText(const char* box, int value)
    {
        w<CompletingComboBox>(box)->setProgramText(QString::number(value));
    }

private slots:
    void init() { QVERIFY(openForm()); }
    void cleanup() { closeForm(); }

    void press_paints_results_within_bound()
    {
        // 07:00 to 15:00 or 16:00 at the home base, two legs, basic crew:
        // legal, no notices.
        setText("ComboBox1", 7);
        setText("ComboBox2", 0);
        setText("ComboBox3", 15);
        setText("ComboBox4", 0);
        auto* check = w<QPushButton>("check");
        auto* total = w<QLabel>("Label7");
        PaintCounter totalPainted;
        PaintCounter timelinePainted;
        total->installEventFilter(&totalPainted);
        w("timeline")->installEventFilter(&timelinePainted);

        constexpr int kWarmUp = 10;
        constexpr int kPresses = 200;
        std::vector<double> ms;
        ms.reserve(kPresses);
        for (int i = 0; i < kWarmUp + kPresses; ++i) {
            const bool late = i % 2 == 1;
            setText("ComboBox3", late ? 16 : 15);
            // Everything else that is pending is painted before the clock starts.
            form->repaint();
            QCoreApplication::processEvents();
            const int totalBefore = totalPainted.paints;
            const int timelineBefore = timelinePainted.paints;
            auto painted = [&] {
                return totalPainted.paints > totalBefore && timelinePainted.paints > timelineBefore;
            };

            QElapsedTimer clock;
            clock.start();
            QTest::mouseClick(check, Qt::LeftButton);
            while (!painted() && clock.elapsed() < 5000)
                QCoreApplication::processEvents();
            QCoreApplication::processEvents(); // the flush that follows the paint
            const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;

            QVERIFY2(painted(), "the results were never painted");
            QCOMPARE(total->text(), late ? QStringLiteral("10 : 0") : QStringLiteral("9 : 0"));
            if (i >= kWarmUp)
                ms.push_back(elapsed);
        }
        QCOMPARE(shown, QStringList{});
        QVERIFY(w("fajfka")->isVisible());

        const double median = Median(ms);
        const double slowest = *std::max_element(ms.begin(), ms.end());
        qInfo("Compute, click to results painted, %d presses: median %.3f ms, slowest %.3f ms "
              "(bound %.0f ms, %s build)",
              kPresses, median, slowest, kBoundMs,
              kOptimised && !kSanitized ? "optimised" : "sanitized or unoptimised");
        QVERIFY2(median < kBoundMs, qPrintable(QStringLiteral("median %1 ms").arg(median)));
    }
};

QTEST_MAIN(TestComputeSpeed)
#include "tst_compute_speed.moc"
