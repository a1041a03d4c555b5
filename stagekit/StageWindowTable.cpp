#include "stagekit/StageWindowTable.h"

#include "core/AppState.h"

#include <cstring>
#include <pugixml.hpp>

namespace talvendo {

const ButtonFacts* StageWindowFacts::button(const char* buttonName) const
{
    for (const ButtonFacts& b : buttons)
        if (std::strcmp(b.name, buttonName) == 0)
            return &b;
    return nullptr;
}

double settingNumber(const pugi::xml_node& settings, const char* attribute)
{
    const char* text = settings.attribute(attribute).as_string();
    while (*text == ' ' || *text == '\t')
        ++text;
    const char* start = text;
    if (*text == '+' || *text == '-')
        ++text;
    bool digits = false;
    while (*text >= '0' && *text <= '9') {
        ++text;
        digits = true;
    }
    if (*text == '.') {
        ++text;
        while (*text >= '0' && *text <= '9') {
            ++text;
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    return std::strtod(std::string(start, text).c_str(), nullptr);
}

pugi::xml_node categorySettings(CategoryId category)
{
    const AppState& s = app();
    if (!s.settingsDoc)
        return {};
    return s.settingsDoc->child("Ayarlar").child(categoryName(category));
}

namespace {

// Limits are whole seconds kept in 16 bits, as the windows store them.
int seconds(double value)
{
    return static_cast<std::int16_t>(static_cast<int>(value));
}

int fixed60(const pugi::xml_node&) { return 60; }
int fixed300(const pugi::xml_node&) { return 300; }
int fixed600(const pugi::xml_node&) { return 600; }
int fixed900(const pugi::xml_node&) { return 900; }
int fixed1200(const pugi::xml_node&) { return 1200; }
int fixed1800(const pugi::xml_node&) { return 1800; }
int minutesOfSet07(const pugi::xml_node& s) { return seconds(60 * settingNumber(s, "set07")); }
int twoMinutesPerSet07(const pugi::xml_node& s) { return seconds(120 * settingNumber(s, "set07")); }
int minutesOfSet02(const pugi::xml_node& s) { return seconds(60 * settingNumber(s, "set02")); }
int twoMinutesPerSet02(const pugi::xml_node& s) { return seconds(120 * settingNumber(s, "set02")); }

// Binary recall: 3 minutes after a 1-minute memorization, 15 after 5, and
// twice the memorization time otherwise. The two short cases match the text
// exactly as stored.
int binaryRecallLimit(const pugi::xml_node& s)
{
    const std::string text = s.attribute("set07").as_string();
    if (text == "1")
        return 180;
    if (text == "5")
        return 900;
    return twoMinutesPerSet07(s);
}

// Division: the time grows with the dividend's length, 2 x (set02 + 2) digits.
int divisionLimit(const pugi::xml_node& s)
{
    const double digits = 2 * (settingNumber(s, "set02") + 2);
    static constexpr struct {
        int digits;
        int limit;
    } limits[] = {{4, 60}, {6, 150}, {8, 240}, {10, 360}, {12, 510}, {14, 690}, {16, 900}, {18, 1140}, {20, 1410}};
    for (const auto& row : limits)
        if (digits == row.digits)
            return row.limit;
    return 0;
}

using B = ButtonFacts;
constexpr ButtonKind Std = ButtonKind::Standard;
constexpr ButtonKind Copy = ButtonKind::CopiedAtLoad;

const B back140{"btnBack", "ButtonCaption1", Std, 140, 50, false};
const B finish140{"btnFinish", "ButtonCaption5", Std, 140, 50, false};
const B finish150{"btnFinish", "ButtonCaption5", Std, 150, 50, false};
const B startRecall{"btnCevabaGec", "ButtonCaption8", Std, 500, 50, true};
const B nextArrow{"btnNext", nullptr, ButtonKind::Arrow, 60, 60, false};
const B prevArrow{"btnPrev", nullptr, ButtonKind::Arrow, 60, 60, false};

using R = StageRole;
using C = ClockKind;
using F = ClockFormat;
using L = LimitTextKind;
using D = DrawWhen;
constexpr F MS = F::MinutesSeconds;
constexpr F HMS = F::HoursMinutesSeconds;

std::vector<StageWindowFacts> buildTable()
{
    namespace Cat = Category;
    const StageId mem = Stage::Memorization;
    const StageId rec = Stage::RecallOrCompetition;
    const StageId fin = Stage::Results;
    const std::vector<B> memButtons{back140, finish140, startRecall};
    const std::vector<B> finishOnly{finish140};
    const std::vector<B> resultsButtons{finish150};
    auto results = [&](const char* name, CategoryId category, std::vector<B> buttons) {
        return StageWindowFacts{name, category, fin, R::Results, C::None, MS, L::PaddedMinutes, D::Always, nullptr,
                                nullptr, 0, 0, false, false, std::move(buttons)};
    };
    return {
        // Speed Cards: its buttons keep the captions of the moment the window loaded.
        {"frmSpeedCards_Mem", Cat::SpeedCards, mem, R::Memorization, C::Standard, MS, L::PaddedMinutes,
         D::ShowClockOrEndedEarly, "set03", fixed300, 162, 0, false, false,
         {{"btnBack", "ButtonCaption1", Copy, 140, 50, false},
          {"btnFinish", "ButtonCaption5", Copy, 140, 50, false},
          startRecall,
          {"btnNext", "ButtonCaption3", Copy, 140, 50, false},
          {"btnPrev", "ButtonCaption4", Copy, 140, 50, false}}},
        {"frmSpeedCards_Rec", Cat::SpeedCards, rec, R::Recall, C::Standard, MS, L::PaddedMinutes, D::Always, nullptr,
         fixed300, 162, 0, false, false, {{"btnFinish", "ButtonCaption5", Copy, 140, 50, false}}},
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

        {"frmFlashNumbers_Mem", Cat::FlashNumbers, mem, R::Memorization, C::FlashDigits, MS, L::PaddedMinutes,
         D::ShowClockOrEndedEarly, "set02", fixed600, 162, 0, false, false, memButtons},
        {"frmFlashNumbers_Rec", Cat::FlashNumbers, rec, R::Recall, C::Standard, MS, L::PaddedMinutes, D::Always,
         nullptr, fixed1800, 212, 0, true, false, finishOnly},
        results("frmFlashNumbers_Fin", Cat::FlashNumbers, resultsButtons),

        {"frmMentalAddition_Main", Cat::MentalAddition, rec, R::Competition, C::Standard, MS, L::PaddedMinutes,
         D::ShowClock, "set03", fixed600, 162, 140, false, true,
         {{"btnBack", "ButtonCaption1", Std, 130, 50, false}, {"btnFinish", "ButtonCaption5", Std, 130, 50, false}}},
        results("frmMentalAddition_Fin", Cat::MentalAddition, resultsButtons),

        {"frmMentalMultiplication_Main", Cat::MentalMultiplication, rec, R::Competition, C::Standard, MS,
         L::PaddedMinutes, D::ShowClock, "set03", fixed900, 162, 140, false, true,
         {{"btnBack", "ButtonCaption1", Std, 150, 50, false}, finish150}},
        results("frmMentalMultiplication_Fin", Cat::MentalMultiplication, resultsButtons),

        {"frmMentalSquareRoot_Main", Cat::MentalSquareRoot, rec, R::Competition, C::Standard, MS, L::PaddedMinutes,
         D::ShowClock, "set01", fixed900, 162, 140, false, true,
         {{"btnBack", "ButtonCaption1", Std, 150, 50, false}, finish150}},
        results("frmMentalSquareRoot_Fin", Cat::MentalSquareRoot, resultsButtons),

        {"frmCalendarDates_Main", Cat::CalendarDates, rec, R::Competition, C::Standard, MS, L::PaddedMinutes,
         D::ShowClock, "set06", fixed60, 162, 170, false, false,
         {back140, finish140, {"btnSkip", "ButtonCaption7", Std, 200, 50, false},
          {"btnDates", nullptr, ButtonKind::Weekday, 80, 50, false}}},
        results("frmCalendarDates_Fin", Cat::CalendarDates, resultsButtons),

        {"frmFlashAnzan_Main", Cat::FlashAnzan, rec, R::Competition, C::FlashAnzan, MS, L::PaddedMinutes,
         D::ShowClock, "set02", nullptr, 162, 140, false, false, {back140, finish140}},
        results("frmFlashAnzan_Fin", Cat::FlashAnzan, resultsButtons),

        {"frmSpokenNumbers_Mem", Cat::SpokenNumbers, mem, R::Memorization, C::SpokenDigits, MS, L::PaddedMinutes,
         D::ShowClockOrEndedEarly, "set02", fixed600, 162, 0, false, false, memButtons},
        {"frmSpokenNumbers_Rec", Cat::SpokenNumbers, rec, R::Recall, C::Standard, MS, L::PaddedMinutes, D::Always,
         nullptr, fixed1800, 212, 0, true, false, finishOnly},
        results("frmSpokenNumbers_Fin", Cat::SpokenNumbers, resultsButtons),

        {"frmMentalDivision_Main", Cat::MentalDivision, rec, R::Competition, C::Division, MS, L::MinutesSeconds,
         D::ShowClock, "set03", divisionLimit, 162, 140, false, true,
         {{"btnBack", "ButtonCaption1", Std, 150, 50, false}, finish150}},
        // Opened by the competition window itself, while the stage code stays 4.
        results("frmMentalDivision_Fin", Cat::MentalDivision, resultsButtons),

        {"frmNumbersAndShapes_Mem", Cat::NumbersAndShapes, mem, R::Memorization, C::NumberShapeItems, MS,
         L::PaddedMinutes, D::ShowClockOrEndedEarly, "set02", fixed600, 162, 0, false, false, memButtons},
        {"frmNumbersAndShapes_Rec", Cat::NumbersAndShapes, rec, R::Recall, C::NumberShapeQuestions, MS,
         L::PaddedMinutes, D::Always, nullptr, fixed1200, 212, 0, true, false, finishOnly},
        results("frmNumbersAndShapes_Fin", Cat::NumbersAndShapes, resultsButtons),
    };
}

} // namespace

const std::vector<StageWindowFacts>& stageWindowTable()
{
    static const std::vector<StageWindowFacts> table = buildTable();
    return table;
}

const StageWindowFacts* stageWindowFacts(const QString& name)
{
    for (const StageWindowFacts& facts : stageWindowTable())
        if (name == QLatin1String(facts.name))
            return &facts;
    return nullptr;
}

const StageWindowFacts* stageWindowFacts(CategoryId category, StageId stage)
{
    for (const StageWindowFacts& facts : stageWindowTable())
        if (facts.category == category && facts.stage == stage)
            return &facts;
    return nullptr;
}

} // namespace talvendo
