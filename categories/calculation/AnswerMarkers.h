#pragma once

#include "categories/calculation/CalculationParams.h"

#include <array>
#include <vector>

namespace talvendo {

// The cells of the question grid that the set markers highlight, and the
// area whose highlight is reset before they are drawn.
struct MarkerHighlight {
    int firstRow = 0;
    int lastRow = 0;
    ColumnRange area;         // reset to the grid's colour (SR: the plain overline)
    std::vector<int> columns; // highlighted, in marker order (SR: the marked overline)
};

// The markers above the question grid, a working aid that is neither stored
// nor scored: 8 in Multiplications, 6 in Square Roots, 2L in Division, none
// in Additions. Marker i stands for a digit column of the question counted
// from the right.
class AnswerMarkers {
public:
    explicit AnswerMarkers(const CalculationParams& params);

    int count() const { return static_cast<int>(set_.size()); }
    bool isSet(int index) const;
    std::vector<int> setMarkers() const;

    // Every question shown starts with all markers clear.
    void clear();

    // ToggleMarker: 0 to count - 1 toggles that marker (a click); the
    // keyboard passes -1 (numpad *) and in Square Roots -2 (numpad /):
    //   MM -1: with marker 7 set clear the lowest set marker, else set the
    //          lowest free one (a window growing left from the units, then
    //          shrinking from the right);
    //   SR -1: set the highest free marker, -2: clear the lowest set one;
    //          nothing when there is none;
    //   MD negative: with marker 0 clear set the highest clear marker, else
    //          clear the highest set one.
    // Returns whether a marker changed.
    bool toggle(int index);

    // The question-grid cells the markers highlight now.
    MarkerHighlight highlight() const;

private:
    CalculationParams params_;
    std::vector<bool> set_;
};

// The option dots of Multiplications format 2: dots 0 to 7 under the first
// factor's digits (grid columns 1 to 8), 8 to 15 under the second's (10 to
// 17). A dot shows exactly while its digit position is marked; one pair is
// filled at a time, pairing the r-th marked digit of the first factor from
// the left with the r-th of the second from the right.
class OptionDots {
public:
    static constexpr int count = 16;

    bool isVisible(int dot) const { return dot >= 0 && dot < count && visible_[static_cast<std::size_t>(dot)]; }
    bool isFilled(int dot) const { return dot >= 0 && dot < count && filled_[static_cast<std::size_t>(dot)]; }
    std::vector<int> filledDots() const;

    // After any change of the markers: the dots of the marked positions
    // (7 - i and 15 - i for marker i) show, every dot empty.
    void follow(const AnswerMarkers& markers);
    // ShowQuestion: every dot hidden and empty.
    void hide();

    // SelectOptionDot: a visible dot 0 to 15 (a click) fills it and its
    // partner; -1 (numpad /) fills the next pair from the left, round again
    // after the last. Nothing happens without visible dots, or for a
    // hidden dot.
    void select(int index);

private:
    std::array<bool, count> visible_{};
    std::array<bool, count> filled_{};
};

} // namespace talvendo
