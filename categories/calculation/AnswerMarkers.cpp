/*
 * Keeps the on/off state of the calculation answer markers, turns it into grid highlights and
 * drives the option dots from it. AnswerMarkers holds one flag per marker, sized from the params,
 * and toggle changes them by a click or by the rule's keyboard step. highlight maps the set
 * markers to grid columns by rule. OptionDots::follow rebuilds which dots show from setMarkers and
 * empties every dot, so it has to run after each marker change; select then fills one visible dot
 * and its partner.
 */
#include "categories/calculation/AnswerMarkers.h"

#include <algorithm>

namespace talvendo {

AnswerMarkers::AnswerMarkers(const CalculationParams& params)
    : params_(params)
    , set_(static_cast<std::size_t>(params.markerRule == MarkerRule::None ? 0 : params.markerCount), false)
{
}

bool AnswerMarkers::isSet(int index) const
{
    // An index out of range reads as clear, so the lowest and highest helpers in toggle can call
    // isSet without checks.
    return index >= 0 && index < count() && set_[static_cast<std::size_t>(index)];
}

std::vector<int> AnswerMarkers::setMarkers() const
{
    std::vector<int> result;
    for (int i = 0; i < count(); ++i)
        if (isSet(i))
            result.push_back(i);
    return result;
}

void AnswerMarkers::clear()
{
    std::fill(set_.begin(), set_.end(), false);
}

bool AnswerMarkers::toggle(int index)
{
    const int n = count();
    auto flip = [&](int i) {
        set_[static_cast<std::size_t>(i)] = !set_[static_cast<std::size_t>(i)];
        return true;
    };
    auto lowest = [&](bool state) {
        for (int i = 0; i < n; ++i)
            if (isSet(i) == state)
                return i;
        return -1;
    };
    auto highest = [&](bool state) {
        for (int i = n - 1; i >= 0; --i)
            if (isSet(i) == state)
                return i;
        return -1;
    };

    if (n == 0)
        return false;
    // A non-negative index is a click: any in-range marker flips whatever the rule, and an index
    // of count or more returns false.
    if (index >= 0)
        return index < n && flip(index);

    switch (params_.markerRule) {
    case MarkerRule::Multiplication:
        if (index != -1)
            return false;
        // The flip target is never -1 here: when marker 7 is clear it is a free marker, and when
        // it is set it is a set one. Example: from all clear, -1 sets 0, 1, … up to 7. Then it
        // clears 0, 1, … 6, and finally 7.
        return flip(isSet(n - 1) ? lowest(true) : lowest(false));
    case MarkerRule::SquareRoot: {
        // Any other negative index gives k = -1 and no change, as does a full set for -1 or an
        // empty set for -2.
        const int k = index == -1 ? highest(false) : index == -2 ? lowest(true) : -1;
        return k >= 0 && flip(k);
    }
    case MarkerRule::Division:
        // Marker 0 decides the branch; the other always exists then.
        return flip(isSet(0) ? highest(true) : highest(false));
    case MarkerRule::None:
    default:
        return false;
    }
}

MarkerHighlight AnswerMarkers::highlight() const
{
    MarkerHighlight h;
    const std::vector<int> marked = setMarkers();
    switch (params_.markerRule) {
    case MarkerRule::Multiplication:
        if (params_.oneLine) {
            h.firstRow = h.lastRow = 1;
            h.area = {1, 17};
            for (int i : marked) {
                // In the one-line form marker i lights column 8 - i under the first factor and 17
                // - i under the second. For example, marker 0 lights columns 8 and 17.
                h.columns.push_back(8 - i);
                h.columns.push_back(17 - i);
            }
        } else {
            h.firstRow = 1;
            h.lastRow = 2;
            h.area = {9, 16};
            // In the two-line form marker 0 lights column 16 and marker 7 column 9, which together
            // span the reset area 9..16.
            for (int i : marked)
                h.columns.push_back(16 - i);
        }
        break;
    case MarkerRule::SquareRoot:
        h.firstRow = h.lastRow = 1;
        h.area = {2, 7};
        // Marker i lights column 7 - i, so markers 0..5 cover columns 7 down to 2, exactly the
        // area.
        for (int i : marked)
            h.columns.push_back(7 - i);
        break;
    case MarkerRule::Division: {
        // Two columns per factor digit. With factorDigits 3, n = 6 and marker k lights column 6 -
        // k, inside area 1..6.
        const int n = 2 * params_.factorDigits;
        h.firstRow = 1;
        h.lastRow = 4;
        h.area = {1, n};
        for (int k : marked)
            h.columns.push_back(n - k);
        break;
    }
    case MarkerRule::None:
    default:
        break;
    }
    return h;
}

std::vector<int> OptionDots::filledDots() const
{
    std::vector<int> result;
    for (int i = 0; i < count; ++i)
        if (isFilled(i))
            result.push_back(i);
    return result;
}

void OptionDots::follow(const AnswerMarkers& markers)
{
    visible_.fill(false);
    filled_.fill(false);
    for (int i : markers.setMarkers()) {
        // Only markers 0 to 7 have dots; higher indices are skipped.
        if (i < 0 || i > 7)
            continue;
        visible_[static_cast<std::size_t>(7 - i)] = true;
        visible_[static_cast<std::size_t>(15 - i)] = true;
    }
}

void OptionDots::hide()
{
    visible_.fill(false);
    filled_.fill(false);
}

void OptionDots::select(int index)
{
    auto firstVisible = [&](int from, int to, int step) {
        for (int i = from; i != to + step; i += step)
            if (isVisible(i))
                return i;
        return -1;
    };
    const int a = firstVisible(0, 7, 1);  // lowest visible of the first factor
    const int b = firstVisible(15, 8, -1); // highest visible of the second

    // t is the rightmost visible dot of the first factor and f the leftmost filled one. When
    // nothing is filled, or f is already t, the choice wraps to a; otherwise it takes the next
    // visible dot after f. Example: with 5, 6 and 7 visible, filled 6 moves to 7 and filled 7 goes
    // back to 5.
    if (index == -1) {
        const int t = firstVisible(7, 0, -1);
        if (t < 0)
            return;
        int f = -1;
        for (int i = 0; i <= 7; ++i)
            if (isVisible(i) && isFilled(i)) {
                f = i;
                break;
            }
        if (f == t || f < 0)
            index = a;
        else
            index = firstVisible(f + 1, 7, 1);
    } else if (!isVisible(index)) {
        // A hidden dot cannot be clicked; its partner could not be found.
        return;
    }

    filled_.fill(false);
    filled_[static_cast<std::size_t>(index)] = true;

    // The partner: the r-th visible dot from the other factor's far end.
    int r = 0;
    int partner = -1;
    // r is the click's rank among visible first-factor dots counted from a. The partner is the
    // r-th visible dot counting down from 15. Example: with 5, 6, 7 and 8, 9, 10 visible, index 6
    // gives r = 2 and partner 9.
    if (index <= 7) {
        for (int i = a; i <= index; ++i)
            r += isVisible(i) ? 1 : 0;
        for (int i = 15; i >= 8 && partner < 0; --i)
            if (isVisible(i) && --r == 0)
                partner = i;
    } else {
        // Here the rank is counted from the clicked dot up to b, and the partner is the r-th
        // visible dot from 0 upward. With the same dots, index 9 gives r = 2 and partner 6.
        for (int i = index; i <= b; ++i)
            r += isVisible(i) ? 1 : 0;
        for (int i = 0; i <= 7 && partner < 0; ++i)
            if (isVisible(i) && --r == 0)
                partner = i;
    }
    // follow always shows one dot per factor for each marker, so both sides have the same number
    // of visible dots and the r-th partner exists.
    if (partner >= 0)
        filled_[static_cast<std::size_t>(partner)] = true;
}

} // namespace talvendo
