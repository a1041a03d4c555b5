/*
 * Checks AnswerMarkers, the per-category set of answer markers, together with the OptionDots that
 * follow it. toggle with an index of 0 or more flips that marker, while -1 and -2 act as the
 * keyboard star and slash, with an effect that differs by category. setMarkers lists the set
 * markers in ascending order. highlight turns them into rows, an area and digit columns, and
 * OptionDots::follow turns them into visible dot pairs that select fills.
 */
#include "categories/calculation/AnswerMarkers.h"

#include <gtest/gtest.h>
#include <vector>

using namespace talvendo;

namespace {

// Builds the category's parameters from a default settings object with only the question format
// and digit setting changed. Digit setting 3 gives Mental Division its ten markers.
CalculationParams params(CategoryId category, int format = 1, int digitSetting = 3)
{
    CalculationSettings s;
    s.questionFormat = format;
    s.digitSetting = digitSetting;
    return calculationParams(category, s);
}

using Markers = std::vector<int>;

// The set markers after each of `presses` keyboard actions.
std::vector<Markers> press(AnswerMarkers& markers, int index, int presses)
{
    // states[i] holds the markers after press i + 1, so states[0] shows the effect of a single
    // press.
    std::vector<Markers> states;
    for (int i = 0; i < presses; ++i) {
        markers.toggle(index);
        states.push_back(markers.setMarkers());
    }
    return states;
}

} // namespace

TEST(AnswerMarkersTest, MultiplicationStarGrowsAWindowFromTheUnitsThenShrinksIt)
{
    // Eight markers: presses 1 to 8 set them from 0 upward, presses 9 to 16 clear them in the same
    // order, and press 17 starts the cycle again at marker 0.
    AnswerMarkers m(params(Category::MentalMultiplication));
    const std::vector<Markers> states = press(m, -1, 17);
    EXPECT_EQ(states[0], (Markers{0}));
    EXPECT_EQ(states[7], (Markers{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(states[8], (Markers{1, 2, 3, 4, 5, 6, 7})) << "the ninth press clears marker 0";
    EXPECT_EQ(states[14], (Markers{7}));
    EXPECT_EQ(states[15], (Markers{}));
    EXPECT_EQ(states[16], (Markers{0}));
}

TEST(AnswerMarkersTest, AClickTogglesItsOwnMarker)
{
    for (CategoryId category : {Category::MentalMultiplication, Category::MentalSquareRoot, Category::MentalDivision}) {
        SCOPED_TRACE(category);
        AnswerMarkers m(params(category));
        // toggle returns true only when the index names a marker from 0 to count() - 1, so count()
        // itself is refused.
        EXPECT_TRUE(m.toggle(3));
        EXPECT_EQ(m.setMarkers(), (Markers{3}));
        EXPECT_TRUE(m.toggle(3));
        EXPECT_EQ(m.setMarkers(), (Markers{}));
        EXPECT_FALSE(m.toggle(m.count())) << "no such marker";
    }
    // Mental Addition has no markers, so every index, negative or not, is refused.
    AnswerMarkers none(params(Category::MentalAddition));
    EXPECT_EQ(none.count(), 0);
    EXPECT_FALSE(none.toggle(-1));
    EXPECT_FALSE(none.toggle(0));
}

TEST(AnswerMarkersTest, SquareRootStarMarksFromTheLeftAndSlashTakesBackTheRightmost)
{
    struct Case {
        const char* name;
        Markers before;
        int index;
        Markers after;
    };
    // Six markers, 0 to 5. The star sets the highest clear marker and the slash clears the lowest
    // set one, so from {4, 5} a star adds 3 and a slash removes 4.
    const Case cases[] = {
        {"star from none sets marker 5 (column 2)", {}, -1, {5}},
        {"star sets the highest free", {5, 4}, -1, {3, 4, 5}},
        {"star with all set does nothing", {0, 1, 2, 3, 4, 5}, -1, {0, 1, 2, 3, 4, 5}},
        {"slash clears the lowest set", {4, 5}, -2, {5}},
        {"slash with none set does nothing", {}, -2, {}},
        {"another negative index does nothing", {2}, -3, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnswerMarkers m(params(Category::MentalSquareRoot));
        // Each case starts from a fresh object and builds its before state with plain clicks.
        for (int i : c.before)
            m.toggle(i);
        m.toggle(c.index);
        EXPECT_EQ(m.setMarkers(), c.after);
    }
}

TEST(AnswerMarkersTest, DivisionStarFillsFromTheLeftUntilMarkerZeroThenEmptiesFromTheLeft)
{
    // While marker 0 is clear, the star sets the highest clear marker, filling 9 down to 0 in ten
    // presses. Once 0 is set, the star clears the highest set marker instead, emptying 9 down to 0
    // in ten more.
    AnswerMarkers m(params(Category::MentalDivision)); // L = 5, ten markers
    ASSERT_EQ(m.count(), 10);
    const std::vector<Markers> states = press(m, -1, 21);
    EXPECT_EQ(states[0], (Markers{9}));
    EXPECT_EQ(states[9], (Markers{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(states[10], (Markers{0, 1, 2, 3, 4, 5, 6, 7, 8})) << "the 11th clears marker 9";
    EXPECT_EQ(states[18], (Markers{0}));
    EXPECT_EQ(states[19], (Markers{})) << "the 20th clears marker 0";
    EXPECT_EQ(states[20], (Markers{9})) << "the 21st sets marker 9";

    AnswerMarkers only0(params(Category::MentalDivision));
    only0.toggle(0);
    // Only marker 0 is set, so the star takes the clearing branch and removes it.
    only0.toggle(-1);
    EXPECT_EQ(only0.setMarkers(), (Markers{}));

    AnswerMarkers only3(params(Category::MentalDivision));
    only3.toggle(3);
    // Marker 0 is clear, so the star sets the highest clear marker, 9, beside the clicked 3.
    only3.toggle(-1);
    EXPECT_EQ(only3.setMarkers(), (Markers{3, 9}));
}

TEST(AnswerMarkersTest, SetMarkersHighlightTheirDigitColumns)
{
    struct Case {
        const char* name;
        CalculationParams p;
        Markers set;
        int firstRow, lastRow;
        ColumnRange area;
        std::vector<int> columns;
    };
    // Marker k maps to a column counted leftward from the area's last column: 16 - k in format 1,
    // 7 - k for Square Roots, and 10 - k or 4 - k for division. Format 2 gives each marker two
    // columns, 8 - k and 17 - k, and the columns follow the order of setMarkers.
    const Case cases[] = {
        {"MM format 1", params(Category::MentalMultiplication, 1), {0, 2}, 1, 2, {9, 16}, {16, 14}},
        {"MM format 2", params(Category::MentalMultiplication, 2), {0, 7}, 1, 1, {1, 17}, {8, 17, 1, 10}},
        {"SR", params(Category::MentalSquareRoot), {0, 5}, 1, 1, {2, 7}, {7, 2}},
        {"MD L 5", params(Category::MentalDivision), {0, 9}, 1, 4, {1, 10}, {10, 1}},
        {"MD L 2", params(Category::MentalDivision, 1, 0), {1}, 1, 4, {1, 4}, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnswerMarkers m(c.p);
        for (int i : c.set)
            m.toggle(i);
        const MarkerHighlight h = m.highlight();
        EXPECT_EQ(h.firstRow, c.firstRow);
        EXPECT_EQ(h.lastRow, c.lastRow);
        EXPECT_EQ(h.area, c.area);
        EXPECT_EQ(h.columns, c.columns);
    }
}

TEST(OptionDotsTest, MarkedPositionsShowTheirDotsAndSlashStepsThroughThePairs)
{
    // In format 2, marker k shows first-factor dot 7 - k and second-factor dot 15 - k, so markers
    // 0 to 2 show dots 5 to 7 and 13 to 15.
    AnswerMarkers m(params(Category::MentalMultiplication, 2));
    OptionDots dots;
    for (int i : {0, 1, 2})
        m.toggle(i);
    dots.follow(m);
    std::vector<int> visible;
    for (int d = 0; d < OptionDots::count; ++d)
        if (dots.isVisible(d))
            visible.push_back(d);
    EXPECT_EQ(visible, (std::vector<int>{5, 6, 7, 13, 14, 15}));
    EXPECT_TRUE(dots.filledDots().empty());

    // A -1 select steps through the pairs, matching the lowest visible first-factor dot with the
    // highest visible second-factor dot and moving inward. It wraps after the third pair.
    const std::vector<std::vector<int>> pairs{{5, 15}, {6, 14}, {7, 13}, {5, 15}, {6, 14}};
    for (const auto& pair : pairs) {
        dots.select(-1);
        EXPECT_EQ(dots.filledDots(), pair);
    }
    // Selecting a visible dot fills the pair that holds it, while a hidden dot leaves the current
    // pair filled.
    dots.select(14);
    EXPECT_EQ(dots.filledDots(), (std::vector<int>{6, 14}));
    dots.select(7);
    EXPECT_EQ(dots.filledDots(), (std::vector<int>{7, 13}));
    dots.select(2); // hidden
    EXPECT_EQ(dots.filledDots(), (std::vector<int>{7, 13}));

    // Any change of the markers empties every dot.
    m.toggle(3);
    dots.follow(m);
    EXPECT_TRUE(dots.filledDots().empty());
    // Marker 3 adds dots 7 - 3 = 4 and 15 - 3 = 12.
    EXPECT_TRUE(dots.isVisible(4));
    EXPECT_TRUE(dots.isVisible(12));
    dots.hide();
    for (int d = 0; d < OptionDots::count; ++d)
        EXPECT_FALSE(dots.isVisible(d));
}

TEST(OptionDotsTest, PairsFollowTheMarkedWindowWhereverItStands)
{
    AnswerMarkers m(params(Category::MentalMultiplication, 2));
    OptionDots dots;
    // With no visible dots, a -1 select fills nothing.
    dots.select(-1);
    EXPECT_TRUE(dots.filledDots().empty()) << "nothing without visible dots";
    for (int i : {3, 4}) // first factor dots 3, 4; second 11, 12
        m.toggle(i);
    dots.follow(m);
    // Marker 3 shows dots 4 and 12 and marker 4 shows dots 3 and 11, so the first pair, {3, 12},
    // crosses the two markers.
    dots.select(-1);
    EXPECT_EQ(dots.filledDots(), (std::vector<int>{3, 12}));
    dots.select(-1);
    EXPECT_EQ(dots.filledDots(), (std::vector<int>{4, 11}));
    // Dot 11 belongs to {4, 11} and dot 12 to {3, 12}, whichever pair was filled before.
    dots.select(11);
    EXPECT_EQ(dots.filledDots(), (std::vector<int>{4, 11}));
    dots.select(12);
    EXPECT_EQ(dots.filledDots(), (std::vector<int>{3, 12}));
}
