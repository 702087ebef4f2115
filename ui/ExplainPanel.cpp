/*
 * Turns a TDutyExplanation into what a reader sees and hears. Text helpers format clock values,
 * leg counts, refusals and each limit step in Czech or English, and TimelineView paints the duty
 * on a time axis. ExplainPanel lays out the timeline above two labels. ExplainPanel::showDuty
 * stores the input and the explanation, then render pushes them into the three children;
 * setLanguage re-renders only once a duty has been stored. Every text goes through Pick, so any
 * language value other than LanguageEnglish gives Czech. TimelineView keeps its own copy of the
 * explanation and draws nothing until setDuty has given it one.
 */
#include "ui/ExplainPanel.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdlib>

namespace kelvane {
namespace {

QString Pick(std::int32_t language, const char* czech, const char* english)
{
    return QString::fromUtf8(language == LanguageEnglish ? english : czech);
}

QString Clock(std::int32_t minutes)
{
    return QString::fromStdString(FormatClock(minutes));
}

// hh:mm of a clock value counted from midnight of the start day.
QString TimeOfDay(std::int64_t clock)
{
    // Wraps into one day in both directions: C++ % keeps the sign of the dividend, so adding 1440
    // and taking % again maps -30 to 1410 (23:30) and 1500 to 60 (01:00).
    const std::int64_t inDay = ((clock % 1440) + 1440) % 1440;
    return QStringLiteral("%1:%2")
        .arg(inDay / 60, 2, 10, QLatin1Char('0'))
        .arg(inDay % 60, 2, 10, QLatin1Char('0'));
}

QString LegsText(std::int32_t legs, std::int32_t language)
{
    static const char* const czech[] = {"",           "",           "",          "tři legy",
                                        "čtyři legy", "pět legů",   "šest legů", "sedm legů",
                                        "osm legů",   "devět legů", "deset legů"};
    static const char* const english[] = {"",           "",          "",         "three legs",
                                          "four legs",  "five legs", "six legs", "seven legs",
                                          "eight legs", "nine legs", "ten legs"};
    // Only 3 to 10 are looked up in the tables, so their empty first three entries are never read;
    // 11 legs gives "11" followed by the word for legs.
    if (legs >= 3 && legs <= 10)
        return Pick(language, czech[legs], english[legs]);
    // Typed values outside the list count as six legs or more.
    return QString::number(legs) + Pick(language, " legů", " legs");
}

QString RefusalText(TNoticeKind notice, std::int32_t language)
{
    // Any notice kind not listed here falls back to the bare refusal phrase, with no reason.
    switch (notice) {
    case nkExtensionSixLegs:
        return Pick(language, "prodloužení zamítnuto: 6 a více legů",
                    "extension refused: 6 or more legs");
    case nkExtensionWoclFiveLegs:
        return Pick(language, "prodloužení zamítnuto: WOCL a 5 legů",
                    "extension refused: WOCL and 5 legs");
    case nkExtensionWoclThreeFourLegs:
        return Pick(language, "prodloužení zamítnuto: WOCL přes 2 h",
                    "extension refused: WOCL over 2 h");
    default:
        return Pick(language, "prodloužení zamítnuto", "extension refused");
    }
}

QString Signed(std::int32_t minutes)
{
    // The magnitude is taken in 64 bits because the absolute value of INT32_MIN does not fit an
    // int32, then capped at INT32_MAX for Clock; e.g. -90 gives "-" followed by Clock(90).
    const std::int64_t magnitude = std::llabs(static_cast<long long>(minutes));
    return (minutes < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
           Clock(static_cast<std::int32_t>(std::min<std::int64_t>(magnitude, INT32_MAX)));
}

// The view shows at most three days; typed times further apart are not drawn.
constexpr std::int64_t LongestView = 3 * 1440;

} // namespace

QString ClockText(const TClockTime& time, std::int32_t language)
{
    // Day counts whole days after the start day: 0 adds nothing, 1 adds the next-day note, 2 or
    // more the in-N-days note, so Day 2 at 03:15 reads "03:15 (in 2 days)"; a negative Day adds
    // nothing.
    QString text = QStringLiteral("%1:%2")
                       .arg(time.Hour, 2, 10, QLatin1Char('0'))
                       .arg(time.Minute, 2, 10, QLatin1Char('0'));
    if (time.Day == 1)
        text += Pick(language, " (další den)", " (next day)");
    else if (time.Day > 1)
        text += Pick(language, " (za %1 dny)", " (in %1 days)").arg(time.Day);
    return text;
}

QString LimitStepText(const TLimitStep& step, std::int32_t language)
{
    // The crew steps and the unplanned basic step begin with "=" because they replace the limit
    // with Limit. Every other kind is a signed change of Minutes followed by its reason, and the
    // night cap also names the capped value.
    switch (step.Kind) {
    case lsBasic:
        return Clock(step.Limit) + Pick(language, " základní limit", " basic limit");
    case lsLegs:
        return Signed(step.Minutes) + QLatin1Char(' ') + LegsText(step.Legs, language);
    case lsWoclStartInside:
        return Signed(step.Minutes) + Pick(language, " začátek ve WOCL", " start inside the WOCL");
    case lsWoclEndInside:
        return Signed(step.Minutes) + Pick(language, " konec ve WOCL", " end inside the WOCL");
    case lsWoclEncompassing:
        return Signed(step.Minutes) +
               Pick(language, " služba přes celé WOCL", " duty encompasses the WOCL");
    case lsPlannedGranted:
        return Signed(step.Minutes) +
               Pick(language, " plánované prodloužení", " planned extension");
    case lsPlannedRefused:
        return Signed(step.Minutes) + QLatin1Char(' ') + RefusalText(step.RefusedBy, language);
    case lsNightCap:
        return Signed(step.Minutes) + Pick(language, " noční strop ", " night cap ") +
               Clock(step.Limit);
    case lsAugmentedCrew:
        return QStringLiteral("= ") + Clock(step.Limit) +
               Pick(language, " zesílená posádka", " augmented crew");
    case lsDoubledCrew:
        return QStringLiteral("= ") + Clock(step.Limit) +
               Pick(language, " zdvojená posádka", " doubled crew");
    case lsUnplannedBasic:
        return QStringLiteral("= ") + Clock(step.Limit) +
               Pick(language, " neplánované: ", " unplanned: ") + Clock(step.Base) +
               QStringLiteral(" + 2 : 0");
    case lsUnplannedCrew:
        return Signed(step.Minutes) +
               Pick(language, " neplánované prodloužení", " unplanned extension");
    }
    // Reached only for a Kind value outside the enumerators handled above, which yields an empty
    // line.
    return {};
}

// ---- TimelineView -------------------------------------------------------------

TimelineView::TimelineView(QWidget* parent) : QWidget(parent)
{
    // A translucent background lets the parent show through wherever paintEvent leaves pixels
    // unpainted, which is everywhere while no duty is set.
    setAttribute(Qt::WA_TranslucentBackground);
}

void TimelineView::clear()
{
    // Dropping the explanation makes paintEvent return at once, so the repaint scheduled by update
    // leaves the area blank.
    duty_.reset();
    description_.clear();
    update();
}

void TimelineView::setDuty(const TDutyExplanation& duty, bool splitDuty, std::int32_t language)
{
    // The explanation is copied into duty_, so the view does not depend on the caller's object;
    // split_ is read again by paintEvent.
    duty_ = duty;
    split_ = splitDuty;
    language_ = language;

    const TDutyExplanation& d = *duty_;
    const auto dash = QStringLiteral("\u2013");
    // Every time goes through TimeOfDay, so a part ending after midnight shows only its hour of
    // day, e.g. Start 1320 and End 1500 read 22:00–01:00. The limit end is Start plus
    // MaxFlightDuty, added in 64 bits.
    QString text = Pick(language, "FDP ", "FDP ") + TimeOfDay(d.Start) + dash + TimeOfDay(d.End);
    if (split_)
        text += Pick(language, ", přestávka ", ", break ") + TimeOfDay(d.End) + dash +
                TimeOfDay(d.SecondStart) + Pick(language, ", druhá část ", ", second part ") +
                TimeOfDay(d.SecondStart) + dash + TimeOfDay(d.SecondEnd);
    text += Pick(language, ", limit končí v ", ", the limit ends at ") +
            TimeOfDay(std::int64_t{d.Start} + d.Result.MaxFlightDuty);
    text += Pick(language, ", nejpozdější legální konec ", ", latest legal end ") +
            (d.LatestLegalEnd ? ClockText(*d.LatestLegalEnd, language)
                              : Pick(language, "žádný", "none"));
    text += QLatin1Char('.');
    description_ = text;
    // The same sentence becomes the accessible description, so assistive tools get the picture in
    // words.
    setAccessibleDescription(description_);
    update();
}

void TimelineView::paintEvent(QPaintEvent*)
{
    // Nothing is painted before setDuty or after clear.
    if (!duty_)
        return;
    const TDutyExplanation& d = *duty_;
    const std::int64_t start = d.Start;
    // The axis must reach the furthest of the first end, the limit end, the second part's end and
    // the latest legal end, so every mark falls inside it.
    std::int64_t last = std::max<std::int64_t>(d.End, start + d.Result.MaxFlightDuty);
    if (split_)
        last = std::max<std::int64_t>(last, d.SecondEnd);
    if (d.LatestLegalEnd)
        last = std::max<std::int64_t>(last, d.LatestLegalEnd->Clock);
    // Rounds an hour before the start down to a whole hour, also below zero. Start 485 (08:05)
    // gives 425 and then 420 (07:00). Start 30 gives -30 and then -60, because the double modulo
    // turns -30 into 30 before it is subtracted.
    const std::int64_t from = (start - 60) - (((start - 60) % 60) + 60) % 60; // a whole hour
    const std::int64_t to = last + 60;
    // The check comes before the painter is created, so such input leaves the view blank.
    if (to - from > LongestView || d.End < start)
        return; // typed times beyond a picture's reach

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const int left = 1, right = width() - 2;
    // Pixels per minute across the inner width, one pixel in from each edge, and x rounds to the
    // nearest pixel; e.g. a 321 px view and a 780-minute span give 318 / 780, about 0.41 px per
    // minute.
    const double scale = double(right - left) / double(to - from);
    auto x = [&](std::int64_t clock) { return left + int(double(clock - from) * scale + 0.5); };
    const int tickY = 13, barTop = 18, barBottom = 32, bottom = height() - 1;

    // WOCL, 02:00 to 05:59, on every day the view crosses.
    const QColor wocl(120, 110, 170, 60);
    // from / 1440 truncates toward zero, so the loop starts one day earlier to cover a negative
    // from. 120 and 360 are 02:00 and 06:00 of that day, and each band is clipped to from..to and
    // skipped when nothing is left.
    for (std::int64_t day = (from / 1440) - 1; day * 1440 <= to; ++day) {
        const std::int64_t a = std::max(from, day * 1440 + 120);
        const std::int64_t b = std::min(to, day * 1440 + 360);
        if (a >= b)
            continue;
        p.fillRect(QRect(QPoint(x(a), tickY), QPoint(x(b), bottom)), wocl);
        const QString name = QStringLiteral("WOCL");
        // The word is drawn only when it fits inside the band with 2 px to spare.
        if (fontMetrics().horizontalAdvance(name) + 2 <= x(b) - x(a)) {
            p.setPen(QColor(90, 80, 140));
            p.drawText(QRect(QPoint(x(a), barBottom + 1), QPoint(x(b), bottom)), Qt::AlignCenter,
                       name);
        }
    }

    // Hour ticks, a label every few hours so that the labels keep apart.
    p.setPen(QColor(80, 80, 80));
    p.drawLine(left, tickY, right, tickY);
    const double hourWidth = 60.0 * scale;
    // Labels every n-th hour of day, with n chosen so that labelled ticks lie about 18 px or more
    // apart. At 10 px per hour, int(1.8) + 1 = 2, so every second hour is labelled; at 20 px per
    // hour n is 1.
    const int every = std::max(1, int(18.0 / hourWidth) + 1);
    for (std::int64_t hour = from; hour <= to; hour += 60) {
        const int hx = x(hour);
        // Hour of day of the tick, wrapped like TimeOfDay so that negative clocks also give 0 to
        // 23; because from is a whole hour, every tick falls on one.
        const std::int64_t hourOfDay = (((hour / 60) % 24) + 24) % 24;
        const bool labelled = hourOfDay % every == 0;
        p.drawLine(hx, tickY - (labelled ? 4 : 2), hx, tickY);
        // A label that would not fit whole is left out.
        if (labelled && hx - 7 >= 0 && hx + 7 <= width())
            p.drawText(QRect(hx - 10, 0, 20, tickY - 3), Qt::AlignCenter,
                       QStringLiteral("%1").arg(hourOfDay, 2, 10, QLatin1Char('0')));
    }

    // The FDP: legal part solid green, beyond the limit red and hatched.
    const QColor legal(46, 139, 79), illegal(200, 16, 46);
    auto bar = [&](std::int64_t a, std::int64_t b, std::int64_t limitEnd) {
        // An empty or reversed span still leaves a one-pixel green mark at its start.
        if (b <= a) {
            p.fillRect(QRect(x(a), barTop, 1, barBottom - barTop), legal);
            return;
        }
        // The limit end is clamped into the span: green up to it, red and hatched after it.
        // Example: a 480, b 1320 and limit end 1260 give green 08:00–21:00 and red 21:00–22:00; a
        // limit end past b keeps the whole bar green.
        const std::int64_t split = std::clamp(limitEnd, a, b);
        if (split > a)
            p.fillRect(QRect(QPoint(x(a), barTop), QPoint(x(split), barBottom)), legal);
        if (b > split) {
            const QRect over(QPoint(x(split), barTop), QPoint(x(b), barBottom));
            p.fillRect(over, illegal.lighter(150));
            p.fillRect(over, QBrush(illegal, Qt::BDiagPattern));
            p.setPen(illegal);
            p.drawRect(over.adjusted(0, 0, -1, -1));
        }
    };
    bar(start, d.End, start + d.Result.MaxFlightDuty);
    if (split_) {
        // The break, from 30 minutes after the first part to the second
        // part's start: an outline only.
        p.setPen(QPen(QColor(90, 90, 90), 1, Qt::DashLine));
        p.drawRect(QRect(QPoint(x(d.End), barTop + 3), QPoint(x(d.SecondStart), barBottom - 3)));
        // The second part: over the 12 hours in total from where the total
        // passes 12 hours.
        const std::int64_t overTotal = std::int64_t{d.Result.SplitFlightDuty} - 720;
        bar(d.SecondStart, d.SecondEnd, overTotal > 0 ? d.SecondEnd - overTotal : d.SecondEnd);
    }

    // The latest legal end: a dark line and a triangle above the bar.
    if (d.LatestLegalEnd) {
        const int mx = x(d.LatestLegalEnd->Clock);
        const QColor marker(20, 40, 110);
        p.setPen(QPen(marker, 2));
        p.drawLine(mx, tickY + 1, mx, barBottom + 3);
        QPainterPath triangle;
        triangle.moveTo(mx - 4, tickY + 1);
        triangle.lineTo(mx + 4, tickY + 1);
        triangle.lineTo(mx, tickY + 6);
        triangle.closeSubpath();
        // Antialiasing is switched on only here, after every line and rectangle has been drawn
        // crisp, so only the triangle is smoothed.
        p.setRenderHint(QPainter::Antialiasing, true);
        p.fillPath(triangle, marker);
    }
}

// ---- ExplainPanel ---------------------------------------------------------------

ExplainPanel::ExplainPanel(QWidget* parent)
    : QWidget(parent), timeline_(new TimelineView(this)), buildUp_(new QLabel(this)),
      latest_(new QLabel(this))
{
    timeline_->setObjectName(QStringLiteral("timeline"));
    buildUp_->setObjectName(QStringLiteral("buildUp"));
    latest_->setObjectName(QStringLiteral("latest"));
    buildUp_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    latest_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    latest_->setWordWrap(true);
    for (QLabel* label : {buildUp_, latest_})
        label->setTextInteractionFlags(Qt::NoTextInteraction);
    hide();
}

void ExplainPanel::showDuty(const TDutyInput& input, const TDutyExplanation& explanation,
                            std::int32_t language)
{
    // Input and explanation are stored together. render, buildUpLines and latestLines rely on this
    // when they dereference input_ once explanation_ holds a value.
    input_ = input;
    explanation_ = explanation;
    language_ = language;
    render();
    show();
}

void ExplainPanel::setLanguage(std::int32_t language)
{
    language_ = language;
    // Before the first showDuty there is nothing to rewrite, and render would dereference empty
    // optionals.
    if (explanation_)
        render();
}

QStringList ExplainPanel::buildUpLines() const
{
    QStringList lines;
    if (!explanation_)
        return lines;
    for (const TLimitStep& step : explanation_->LimitSteps)
        lines << LimitStepText(step, language_);
    // The total line always follows the steps, so the list holds "= " and the maximum FDP even
    // when there are no steps; a split duty adds the fixed 12-hour total after it.
    lines << QStringLiteral("= ") + Clock(explanation_->Result.MaxFlightDuty);
    if (input_->SplitDuty)
        lines << QStringLiteral("12:00") +
                     Pick(language_, " celkem za dělenou službu", " in total for the split duty");
    return lines;
}

QStringList ExplainPanel::latestLines() const
{
    QStringList lines;
    if (!explanation_)
        return lines;
    const TDutyExplanation& e = *explanation_;
    auto line = [&](const char* czech, const char* english, const std::optional<TClockTime>& t) {
        lines << Pick(language_, czech, english) + QLatin1Char(' ') +
                     (t ? ClockText(*t, language_) : Pick(language_, "žádný", "none"));
    };
    // A split duty reports three times and an ordinary duty one latest end; a missing time reads
    // as the word for none.
    if (input_->SplitDuty) {
        line("Nejpozdější konec 1. části:", "Latest end of the 1st part:", e.LatestLegalEnd);
        line("Nejdřívější odlet 2. části:", "Earliest 2nd departure:", e.EarliestSecondDeparture);
        line("Nejpozdější konec 2. části:", "Latest end of the 2nd part:", e.LatestSecondEnd);
    } else {
        line("Nejpozdější legální konec:", "Latest legal end:", e.LatestLegalEnd);
    }
    return lines;
}

void ExplainPanel::render()
{
    // Children are placed from the panel's size at this call: the 48 px timeline on top, then from
    // y 52 the 180 px build-up column and, after a 6 px gap, the latest times across the rest of
    // the width.
    const int w = width();
    timeline_->setGeometry(0, 0, w, 48);
    timeline_->setDuty(*explanation_, input_->SplitDuty, language_);
    timeline_->setAccessibleName(Pick(language_, "Časová osa služby", "Duty timeline"));

    const QStringList steps = buildUpLines();
    buildUp_->setText(steps.join(QLatin1Char('\n')));
    // The accessible name joins the steps with semicolons instead of line breaks, so a screen
    // reader reads the build-up as one phrase.
    buildUp_->setAccessibleName(
        Pick(language_, "Výpočet maximální FDP: ", "How the maximum FDP is built: ") +
        steps.join(QStringLiteral("; ")));
    const int buildUpWidth = 180;
    buildUp_->setGeometry(0, 52, buildUpWidth, height() - 52);

    const QStringList times = latestLines();
    latest_->setText(times.join(QLatin1Char('\n')));
    latest_->setAccessibleName(times.join(QStringLiteral("; ")));
    latest_->setGeometry(buildUpWidth + 6, 52, w - buildUpWidth - 6, height() - 52);
}

} // namespace kelvane
