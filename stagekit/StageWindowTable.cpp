/*
 * Builds the single table of facts for the 33 stage windows and answers lookups into it.
 * buildTable lists each row in aggregate form, giving time limits as plain functions that read the
 * category's settings element. A second pass then fills the trailing defaulted fields (time floor,
 * pacing, beep and caption settings, own-results flag) by window name. stageWindowTable builds
 * that vector once, on its first call, and keeps it for the whole run, so every pointer returned
 * by the two stageWindowFacts lookups and by StageWindowFacts::button stays valid. After
 * construction the rows are only read.
 */
#include "stagekit/StageWindowTable.h"

#include "core/CategorySettings.h"

#include <cstring>
#include <string>
#include <pugixml.hpp>

namespace talvendo {

// Linear search by exact name with strcmp, where the first match wins. The pointer it returns
// points into this row's buttons vector, so it lives as long as the row does.
const ButtonFacts* StageWindowFacts::button(const char* buttonName) const
{
    for (const ButtonFacts& b : buttons)
        if (std::strcmp(b.name, buttonName) == 0)
            return &b;
    // No button of that name in this window, for example asking any results window for "btnBack".
    return nullptr;
}

int StageWindowFacts::limitFromSettings() const
{
    // Only results windows and Flash Anzan have no rule, and they give 0 without reading any
    // settings. Otherwise the rule gets this row's category and the settings element that
    // categorySettings returns for it.
    return timeLimit ? timeLimit(category, categorySettings(category)) : 0;
}

namespace {

// Turns a constant number of seconds into a TimeLimitRule by ignoring both parameters, so
// fixed<300> yields 300 seconds whatever the settings hold.
template <int Seconds>
int fixed(CategoryId, const pugi::xml_node&)
{
    return Seconds;
}

// The memorization minutes of the digit categories (set07) and of Names and
// Faces (set02), as the settings page offers them.
int minutesOfSet07(CategoryId c, const pugi::xml_node& s) { return 60 * validatedSetting(c, s, "set07"); }
// With the setting at 10, recall gets 1200 seconds, twice the 600 of the memorization row built
// from minutesOfSet07.
int twoMinutesPerSet07(CategoryId c, const pugi::xml_node& s) { return 120 * validatedSetting(c, s, "set07"); }
int minutesOfSet02(CategoryId c, const pugi::xml_node& s) { return 60 * validatedSetting(c, s, "set02"); }
int twoMinutesPerSet02(CategoryId c, const pugi::xml_node& s) { return 120 * validatedSetting(c, s, "set02"); }

// Binary recall: 3 minutes after a 1-minute memorization, 15 after 5, and
// twice the memorization time otherwise.
int binaryRecallLimit(CategoryId c, const pugi::xml_node& s)
{
    // The setting is read once, and only the values 1 and 5 get their own limits. Any other value,
    // say 30, gives 120 x 30 = 3600 seconds.
    const int minutes = validatedSetting(c, s, "set07");
    if (minutes == 1)
        return 180;
    if (minutes == 5)
        return 900;
    return 120 * minutes;
}

// Division: the time grows with the dividend's length, 2 x (set02 + 2) digits.
int divisionLimit(CategoryId c, const pugi::xml_node& s)
{
    // Worked example: set02 = 3 gives 2 x (3 + 2) = 10 digits and so 360 seconds. set02 = 0 gives
    // the shortest row, 4 digits and 60 seconds, and set02 = 8 the longest, 20 digits and 1410
    // seconds.
    const int digits = 2 * (validatedSetting(c, s, "set02") + 2);
    static constexpr struct {
        int digits;
        int limit;
    } limits[] = {{4, 60}, {6, 150}, {8, 240}, {10, 360}, {12, 510}, {14, 690}, {16, 900}, {18, 1140}, {20, 1410}};
    // Exact match on the digit count, so a value outside the rows, such as set02 = 9 giving 22
    // digits, matches nothing.
    for (const auto& row : limits)
        if (digits == row.digits)
            return row.limit;
    // Without a matching row the limit is 0 seconds, while hasLimit stays true because the rule
    // itself is set.
    return 0;
}

using B = ButtonFacts;
// Short aliases keep the rows below compact. Copy marks the buttons whose captions are copied only
// when the window loads.
constexpr ButtonKind Std = ButtonKind::Standard;
constexpr ButtonKind Copy = ButtonKind::CopiedAtLoad;

// Shared buttons, copied by value into each row that lists them. startRecall is the only button in
// the table with hiddenAtStart set.
const B back140{"btnBack", "ButtonCaption1", Std, 140, 50, false};
const B finish140{"btnFinish", "ButtonCaption5", Std, 140, 50, false};
const B finish150{"btnFinish", "ButtonCaption5", Std, 150, 50, false};
const B startRecall{"btnCevabaGec", "ButtonCaption8", Std, 500, 50, true};
// The page arrows have a null caption key, which the header allows only for arrows and weekdays.
const B nextArrow{"btnNext", nullptr, ButtonKind::Arrow, 60, 60, false};
const B prevArrow{"btnPrev", nullptr, ButtonKind::Arrow, 60, 60, false};

using R = StageRole;
using C = ClockKind;
using F = ClockFormat;
using L = LimitTextKind;
using D = DrawWhen;
constexpr F MS = F::MinutesSeconds;
constexpr F HMS = F::HoursMinutesSeconds;

// Rows are grouped by category in the order memorization, recall or competition, results. Each
// (category, stage) pair appears in exactly one row, so the pair lookup finds at most one match.
std::vector<StageWindowFacts> buildTable()
{
    namespace Cat = Category;
    const StageId mem = Stage::Memorization;
    const StageId rec = Stage::RecallOrCompetition;
    const StageId fin = Stage::Results;
    const std::vector<B> memButtons{back140, finish140, startRecall};
    const std::vector<B> finishOnly{finish140};
    const std::vector<B> resultsButtons{finish150};
    // Every results row shares one layout: no clock, no limit, no show-clock setting, and zero
    // clock width and offset. Only the name, category and buttons vary, and the buttons are taken
    // by value and moved into the row.
    auto results = [&](const char* name, CategoryId category, std::vector<B> buttons) {
        return StageWindowFacts{name, category, fin, R::Results, C::None, MS, L::PaddedMinutes, D::Always, nullptr,
                                nullptr, 0, 0, false, false, std::move(buttons)};
    };
    // Aggregate initialisation fills the fields up to buttons in declaration order. The defaulted
    // fields after buttons keep their header defaults until the loop below changes them.
    std::vector<StageWindowFacts> table{
        // Speed Cards: its buttons keep the captions of the moment the window loaded.
        {"frmSpeedCards_Mem", Cat::SpeedCards, mem, R::Memorization, C::Standard, MS, L::PaddedMinutes,
         D::ShowClockOrEndedEarly, "set03", fixed<300>, 162, 0, false, false,
         {{"btnBack", "ButtonCaption1", Copy, 140, 50, false},
          {"btnFinish", "ButtonCaption5", Copy, 140, 50, false},
          startRecall,
          {"btnNext", "ButtonCaption3", Copy, 140, 50, false},
          {"btnPrev", "ButtonCaption4", Copy, 140, 50, false}}},
        {"frmSpeedCards_Rec", Cat::SpeedCards, rec, R::Recall, C::Standard, MS, L::PaddedMinutes, D::Always, nullptr,
         fixed<300>, 162, 0, false, false, {{"btnFinish", "ButtonCaption5", Copy, 140, 50, false}}},
        results("frmSpeedCards_Fin", Cat::SpeedCards, {{"btnFinish", "ButtonCaption5", Copy, 150, 50, false}}),

        {"frmNumberMrth_Mem", Cat::NumbersMarathon, mem, R::Memorization, C::Standard, MS, L::PlainMinutes,
         D::ShowClockOrEndedEarly, "set06", minutesOfSet07, 162, 100, false, false, memButtons},
        {"frmNumberMrth_Rec", Cat::NumbersMarathon, rec, R::Recall, C::Standard, HMS, L::HoursMinutesSeconds,
         D::Always, nullptr, twoMinutesPerSet07, 212, 100, true, false, finishOnly},
        results("frmNumberMrth_Fin", Cat::NumbersMarathon, resultsButtons),

        {"frmBinary_Mem", Cat::BinaryDigits, mem, R::Memorization, C::Standard, MS, L::PaddedMinutes,
         D::ShowClockOrEndedEarly, "set06", minutesOfSet07, 162, 100, false, false, memButtons},
        {"frmBinary_Rec", Cat::BinaryDigits, rec, R::Recall, C::Standard, HMS, L::HoursMinutesSeconds, D::Always,
         nullptr, binaryRecallLimit, 212, 100, true, false, finishOnly},
        results("frmBinary_Fin", Cat::BinaryDigits, resultsButtons),

        {"frmNamesFaces_Mem", Cat::NamesFaces, mem, R::Memorization, C::Standard, MS, L::PlainMinutes,
         D::ShowClockOrEndedEarly, "set01", minutesOfSet02, 162, 100, false, false,
         {back140, finish140, startRecall, nextArrow, prevArrow}},
        {"frmNamesFaces_Rec", Cat::NamesFaces, rec, R::Recall, C::Standard, MS, L::PlainMinutes, D::Always, nullptr,
         twoMinutesPerSet02, 162, 100, false, true, {back140, finish140, nextArrow, prevArrow}},
        results("frmNamesFaces_Fin", Cat::NamesFaces, {finish140, nextArrow, prevArrow}),

        {"frmFlashNumbers_Mem", Cat::FlashNumbers, mem, R::Memorization, C::Standard, MS, L::PaddedMinutes,
         D::ShowClockOrEndedEarly, "set02", fixed<600>, 162, 0, false, false, memButtons},
        {"frmFlashNumbers_Rec", Cat::FlashNumbers, rec, R::Recall, C::Standard, MS, L::PaddedMinutes, D::Always,
         nullptr, fixed<1800>, 212, 0, true, false, finishOnly},
        results("frmFlashNumbers_Fin", Cat::FlashNumbers, resultsButtons),

        {"frmMentalAddition_Main", Cat::MentalAddition, rec, R::Competition, C::Standard, MS, L::PaddedMinutes,
         D::ShowClock, "set03", fixed<600>, 162, 140, false, true,
         {{"btnBack", "ButtonCaption1", Std, 130, 50, false}, {"btnFinish", "ButtonCaption5", Std, 130, 50, false}}},
        results("frmMentalAddition_Fin", Cat::MentalAddition, resultsButtons),

        {"frmMentalMultiplication_Main", Cat::MentalMultiplication, rec, R::Competition, C::Standard, MS,
         L::PaddedMinutes, D::ShowClock, "set03", fixed<900>, 162, 140, false, true,
         {{"btnBack", "ButtonCaption1", Std, 150, 50, false}, finish150}},
        results("frmMentalMultiplication_Fin", Cat::MentalMultiplication, resultsButtons),

        {"frmMentalSquareRoot_Main", Cat::MentalSquareRoot, rec, R::Competition, C::Standard, MS, L::PaddedMinutes,
         D::ShowClock, "set01", fixed<900>, 162, 140, false, true,
         {{"btnBack", "ButtonCaption1", Std, 150, 50, false}, finish150}},
        results("frmMentalSquareRoot_Fin", Cat::MentalSquareRoot, resultsButtons),

        {"frmCalendarDates_Main", Cat::CalendarDates, rec, R::Competition, C::Standard, MS, L::PaddedMinutes,
         D::ShowClock, "set06", fixed<60>, 162, 170, false, false,
         {back140, finish140, {"btnSkip", "ButtonCaption7", Std, 200, 50, false},
          {"btnDates", nullptr, ButtonKind::Weekday, 80, 50, false}}},
        results("frmCalendarDates_Fin", Cat::CalendarDates, resultsButtons),

        {"frmFlashAnzan_Main", Cat::FlashAnzan, rec, R::Competition, C::Unlimited, MS, L::PaddedMinutes,
         D::ShowClock, "set02", nullptr, 162, 140, false, false, {back140, finish140}},
        results("frmFlashAnzan_Fin", Cat::FlashAnzan, resultsButtons),

        {"frmSpokenNumbers_Mem", Cat::SpokenNumbers, mem, R::Memorization, C::Standard, MS, L::PaddedMinutes,
         D::ShowClockOrEndedEarly, "set02", fixed<600>, 162, 0, false, false, memButtons},
        {"frmSpokenNumbers_Rec", Cat::SpokenNumbers, rec, R::Recall, C::Standard, MS, L::PaddedMinutes, D::Always,
         nullptr, fixed<1800>, 212, 0, true, false, finishOnly},
        results("frmSpokenNumbers_Fin", Cat::SpokenNumbers, resultsButtons),

        {"frmMentalDivision_Main", Cat::MentalDivision, rec, R::Competition, C::RemainingOrUsed, MS, L::MinutesSeconds,
         D::ShowClock, "set03", divisionLimit, 162, 140, false, true,
         {{"btnBack", "ButtonCaption1", Std, 150, 50, false}, finish150}},
        // Opened by the competition window itself, while the stage code stays 4.
        results("frmMentalDivision_Fin", Cat::MentalDivision, resultsButtons),

        {"frmNumbersAndShapes_Mem", Cat::NumbersAndShapes, mem, R::Memorization, C::Standard, MS,
         L::PaddedMinutes, D::ShowClockOrEndedEarly, "set02", fixed<600>, 162, 0, false, false, memButtons},
        {"frmNumbersAndShapes_Rec", Cat::NumbersAndShapes, rec, R::Recall, C::Standard, MS,
         L::PaddedMinutes, D::Always, nullptr, fixed<1200>, 212, 0, true, false, finishOnly},
        results("frmNumbersAndShapes_Fin", Cat::NumbersAndShapes, resultsButtons),
    };

    // Second pass over the finished rows, which sets the trailing fields by name instead of in
    // each initializer. Rows that no branch names keep the header defaults for pacing, interval,
    // beep, caption set and the two flags.
    for (StageWindowFacts& f : table) {
        // Copied into a std::string so the comparisons below compare text rather than const char*
        // addresses.
        const std::string name = f.name;
        // Recall records at least a second, except Names and Faces, whose
        // recall keeps what it measured.
        if (f.role == R::Recall && f.category != Cat::NamesFaces)
            f.timeFloor = 1.0f;
        // Each name below matches exactly one row of the table, so each branch runs once per
        // build.
        if (name == "frmFlashNumbers_Mem") {
            f.pacing = Pacing::EveryClockSecond;
            f.beepSetting = "set01";
        } else if (name == "frmSpokenNumbers_Mem") {
            f.pacing = Pacing::EveryClockSecond;
        } else if (name == "frmNumbersAndShapes_Mem") {
            // Numbers and Shapes memorization paces every 2 seconds. Under EveryInterval, step k
            // comes 2 x (k - 1) seconds after the first showing, so step 4 comes at 6 seconds.
            f.pacing = Pacing::EveryInterval;
            f.intervalSeconds = 2;
            f.beepSetting = "set01";
        } else if (name == "frmNumbersAndShapes_Rec") {
            f.pacing = Pacing::EveryInterval;
            // Recall steps come four seconds apart, so step 3 comes at 8 seconds.
            f.intervalSeconds = 4;
        } else if (name == "frmCalendarDates_Main") {
            // Calendar Dates is the only window that records the time last shown on the face and
            // that picks its weekday captions through a setting.
            f.timeFromShownFace = true;
            f.captionSetSetting = "set01";
        } else if (name == "frmMentalDivision_Main") {
            f.opensOwnResults = true;
        }
    }
    // Returned by value into the static in stageWindowTable, which is the only caller of this
    // file-local function.
    return table;
}

} // namespace

const std::vector<StageWindowFacts>& stageWindowTable()
{
    // A function-local static is initialised once, on first use, and the language runs that
    // initialisation only once even under concurrent first calls. Later calls return the same
    // vector, so pointers into it stay valid.
    static const std::vector<StageWindowFacts> table = buildTable();
    return table;
}

const StageWindowFacts* stageWindowFacts(const QString& name)
{
    // Linear scan comparing the QString with each row's Latin-1 name. An unknown name gives
    // nullptr.
    for (const StageWindowFacts& facts : stageWindowTable())
        if (name == QLatin1String(facts.name))
            return &facts;
    return nullptr;
}

const StageWindowFacts* stageWindowFacts(CategoryId category, StageId stage)
{
    // Returns the first row with both values equal, and since each pair occurs once, the row order
    // does not change the result. The Mental Division results row is found under the results
    // stage, like every other results row.
    for (const StageWindowFacts& facts : stageWindowTable())
        if (facts.category == category && facts.stage == stage)
            return &facts;
    return nullptr;
}

} // namespace talvendo
