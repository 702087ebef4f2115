#pragma once

#include "rules/DutyRules.h"

#include <QWidget>

#include <cstdint>
#include <optional>

class QLabel;

namespace kelvane {

// The duty as a picture: hour ticks from the start of duty, the FDP as a bar
// (first part, break and second part for a split duty), the WOCL shaded on
// every day the duty crosses, and a marker at the latest legal end. The part
// of the FDP beyond the limit is hatched as well as red.
class TimelineView : public QWidget {
    Q_OBJECT
public:
    explicit TimelineView(QWidget* parent = nullptr);

    void setDuty(const TDutyExplanation& duty, bool splitDuty, std::int32_t language);
    void clear();

    // What the picture shows, in words: its text alternative.
    QString description() const { return description_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<TDutyExplanation> duty_;
    bool split_ = false;
    std::int32_t language_ = LanguageCzech;
    QString description_;
};

// Why the results are what they are: the timeline, the build-up of the
// maximum FDP line by line, and the latest legal end (for a split duty also
// the earliest second departure and the latest end of the second part).
// Shows nothing before the first computation; keeps the last one until the
// next, and rewrites it in the other language when the language changes.
class ExplainPanel : public QWidget {
    Q_OBJECT
public:
    explicit ExplainPanel(QWidget* parent = nullptr);

    void showDuty(const TDutyInput& input, const TDutyExplanation& explanation,
                  std::int32_t language);
    void setLanguage(std::int32_t language);
    bool hasDuty() const noexcept { return explanation_.has_value(); }
    // The computation shown, if any.
    const std::optional<TDutyInput>& input() const noexcept { return input_; }
    const std::optional<TDutyExplanation>& explanation() const noexcept { return explanation_; }

    // The build-up as the panel shows it, one line each, ending "= h : m".
    QStringList buildUpLines() const;
    // The latest times as the panel shows them, one line each.
    QStringList latestLines() const;

private:
    void render();

    std::optional<TDutyInput> input_;
    std::optional<TDutyExplanation> explanation_;
    std::int32_t language_ = LanguageCzech;

    TimelineView* timeline_;
    QLabel* buildUp_;
    QLabel* latest_;
};

// hh:mm of a time found by a search, with "(next day)" when it falls there.
QString ClockText(const TClockTime& time, std::int32_t language);

// One line of the build-up: signed change (or the new value) and its reason.
QString LimitStepText(const TLimitStep& step, std::int32_t language);

} // namespace kelvane
