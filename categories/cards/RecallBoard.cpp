/*
 * Keeps the recall board state. It tracks 52 slots, each blank, marked empty or holding a card,
 * along with the list cards not yet placed, the current slot and whether the empty button shows.
 * clickListCard, dropOnSlot and clickEmptyButton only propose a Placement. land applies a
 * Placement later and checks it again. clickSlot takes a slot back, and WriteRecallAnswers copies
 * the placed cards into cevap attributes.
 */
#include "categories/cards/RecallBoard.h"

#include "categories/cards/CardModel.h"
#include "core/CompetitionDocument.h"

#include <algorithm>
#include <cmath>

namespace talvendo::cards {

namespace {
// Slot values: -1 means blank, 0 means marked, and any other value is a card, so a card value must
// be neither.
constexpr int blank = -1;
constexpr int marked = 0;

bool isSlot(int slot)
{
    return slot >= 1 && slot <= deckSize;
}
} // namespace

RecallBoard::RecallBoard()
{
    slots_.fill(blank);
    listed_.fill(true);
}

void RecallBoard::activate()
{
    // Only the first activation picks the current slot; later activations keep it.
    if (currentSlot_ == 0)
        currentSlot_ = firstBlank();
}

SlotState RecallBoard::state(int slot) const
{
    if (!isSlot(slot))
        return SlotState::Blank;
    const int v = slots_[at(slot)];
    return v == blank ? SlotState::Blank : v == marked ? SlotState::Marked : SlotState::Card;
}

int RecallBoard::cardIn(int slot) const
{
    return state(slot) == SlotState::Card ? slots_[at(slot)] : 0;
}

QString RecallBoard::tag(int slot) const
{
    switch (state(slot)) {
    case SlotState::Blank: return {};
    case SlotState::Marked: return QStringLiteral("0");
    case SlotState::Card: return cardText(cardIn(slot));
    }
    return {};
}

bool RecallBoard::inList(int listIndex) const
{
    return listIndex >= 0 && listIndex < deckSize && listed_[static_cast<std::size_t>(listIndex)];
}

int RecallBoard::firstBlank() const
{
    for (int s = 1; s <= deckSize; ++s)
        if (slots_[at(s)] == blank)
            return s;
    return 0;
}

std::optional<Placement> RecallBoard::clickListCard(int listIndex) const
{
    // With every slot filled there is nowhere to go; a click queued behind
    // a flight may also find its card already placed.
    if (currentSlot_ == 0 || !inList(listIndex))
        return std::nullopt;
    return Placement{listIndex, currentSlot_};
}

std::optional<Placement> RecallBoard::dropOnSlot(int listIndex, int slot) const
{
    // Drops are allowed on blank and marked slots but never on a card, matching dragPointerOver.
    if (!isSlot(slot) || !inList(listIndex) || state(slot) == SlotState::Card)
        return std::nullopt;
    return Placement{listIndex, slot};
}

std::optional<Placement> RecallBoard::clickEmptyButton() const
{
    if (currentSlot_ == 0)
        return std::nullopt;
    // List index -1 stands for the empty marker.
    return Placement{-1, currentSlot_};
}

DropPointer RecallBoard::dragPointerOver(int slot) const
{
    return state(slot) == SlotState::Card ? DropPointer::NoDrop : DropPointer::Hand;
}

RecallChange RecallBoard::land(const Placement& placement)
{
    RecallChange change;
    const int slot = placement.slot;
    // Checked again because the slot may have been filled since the placement was proposed.
    if (!isSlot(slot) || state(slot) == SlotState::Card)
        return change;
    if (placement.emptyMarker()) {
        slots_[at(slot)] = marked;
    } else {
        if (!inList(placement.listIndex))
            return change;
        // The card leaves the list, so a second placement of the same list index is refused.
        listed_[static_cast<std::size_t>(placement.listIndex)] = false;
        slots_[at(slot)] = cardOfListIndex(placement.listIndex);
    }
    change.happened = true;
    change.previousCurrent = currentSlot_;

    currentSlot_ = firstBlank();
    std::vector<int> reopened;
    // With no blank left, marked slots reopen. Example: cards in 1 to 50, 51 marked, and a card
    // lands in 52. Slot 51 reopens, becomes current, and 51 and 52 are redrawn. If none were
    // marked, the board is full and the empty button hides.
    if (currentSlot_ == 0) {
        for (int s = 1; s <= deckSize; ++s)
            if (slots_[at(s)] == marked) {
                slots_[at(s)] = blank;
                reopened.push_back(s);
            }
        if (reopened.empty())
            emptyButtonVisible_ = false;
        else
            currentSlot_ = firstBlank();
    }
    change.currentSlot = currentSlot_;
    // The landed slot, and any reopened ones, in slot order.
    for (int s = 1; s <= deckSize; ++s)
        if (s == slot || std::find(reopened.begin(), reopened.end(), s) != reopened.end())
            change.redrawnSlots.push_back(s);
    return change;
}

RecallChange RecallBoard::clickSlot(int slot)
{
    RecallChange change;
    if (!isSlot(slot) || state(slot) == SlotState::Blank)
        return change;
    if (state(slot) == SlotState::Card) {
        // The card returns to the list at its own index, which is reported so the list can show it
        // again.
        const int listIndex = listIndexOfCard(cardIn(slot));
        listed_[static_cast<std::size_t>(listIndex)] = true;
        change.returnedListIndex = listIndex;
    }
    slots_[at(slot)] = blank;
    change.happened = true;
    change.redrawnSlots.push_back(slot);
    change.previousCurrent = currentSlot_;
    currentSlot_ = firstBlank();
    change.currentSlot = currentSlot_;
    // A taken-back slot may need filling again, so the empty button reappears.
    emptyButtonVisible_ = true;
    return change;
}

bool dragStarts(int buttons, double pressX, double pressY, double x, double y)
{
    // Only the left button alone counts, and movement must go strictly beyond dragThreshold on
    // either axis.
    return buttons == 1 && (std::abs(pressX - x) > dragThreshold || std::abs(pressY - y) > dragThreshold);
}

void WriteRecallAnswers(const RecallBoard& board, CompetitionDocument& doc)
{
    for (int s = 1; s <= deckSize; ++s) {
        const int card = board.cardIn(s);
        // Blank and marked slots are skipped, leaving any cevap they already have untouched.
        if (card == 0)
            continue;
        pugi::xml_node slot = doc.slot(Category::SpeedCards, s);
        pugi::xml_attribute cevap = slot.attribute("cevap");
        if (!cevap)
            cevap = slot.append_attribute("cevap");
        cevap.set_value(cardText(card).toLatin1().constData());
    }
}

} // namespace talvendo::cards
