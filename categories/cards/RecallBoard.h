#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace talvendo {
class CompetitionDocument;
}

namespace talvendo::cards {

// An answer slot is blank, marked as left empty ("?"), or holds a card.
enum class SlotState { Blank, Marked, Card };

// A card or the empty marker on its way to a slot. The board changes only
// when the flight lands (`land`).
struct Placement {
    int listIndex = -1; // the deck-list card, or -1 for the empty marker
    int slot = 0;       // 1 to 52
    bool emptyMarker() const { return listIndex < 0; }
};

// What a landing or a click on a slot changed, for the window to redraw.
struct RecallChange {
    bool happened = false;
    std::vector<int> redrawnSlots; // slots whose picture follows their new state, in slot order
    int previousCurrent = 0;       // the slot that lost the current look, 0 for none
    int currentSlot = 0;           // the current slot afterwards, 0 for none
    int returnedListIndex = -1;    // a card back in the deck list, -1 for none
};

// Pointers over a slot while a card is dragged.
enum class DropPointer { Hand, NoDrop };

// The rebuilt deck of the recall window: 52 answer slots, the deck list
// that offers every card not in a slot, the current slot, and the
// empty-card button. A card stands in at most one slot, and in a slot
// exactly when its deck-list card is gone from the list.
class RecallBoard {
public:
    RecallBoard();

    // The first activation makes slot 1 current; before it clicks on the
    // list place nothing.
    void activate();

    SlotState state(int slot) const;
    int cardIn(int slot) const; // 0 unless the slot holds a card
    // The slot's Tag as the window keeps it: "", "0" or the card number.
    QString tag(int slot) const;
    bool inList(int listIndex) const;
    int currentSlot() const { return currentSlot_; }
    // The empty-card button is hidden only while all 52 slots hold cards.
    bool emptyButtonVisible() const { return emptyButtonVisible_; }

    // Inputs that start a flight; nothing (no flight) when ignored:
    // a list card goes to the current slot (ignored when none is current
    // or the card is no longer in the list) ...
    std::optional<Placement> clickListCard(int listIndex) const;
    // ... a dragged card to the slot it is dropped on, blank or marked,
    // whichever slot is current (a filled slot takes nothing) ...
    std::optional<Placement> dropOnSlot(int listIndex, int slot) const;
    // ... the empty marker to the current slot.
    std::optional<Placement> clickEmptyButton() const;
    DropPointer dragPointerOver(int slot) const;

    // The flight has landed: the slot takes the card or the mark, and the
    // current slot is chosen again. Marks stay while blank slots remain;
    // once the last blank slot is taken every marked slot opens again and
    // the first of them becomes current. With all 52 cards placed there is
    // no current slot and the empty-card button goes.
    RecallChange land(const Placement& placement);

    // A click on a slot: a blank one does nothing; a marked one opens; a
    // filled one gives its card back to the list. The first blank slot is
    // then current and the empty-card button is shown.
    RecallChange clickSlot(int slot);

private:
    int firstBlank() const;
    std::size_t at(int slot) const { return static_cast<std::size_t>(slot - 1); }

    // Per slot: -1 blank, 0 marked, 1 to 52 the card.
    std::array<int, 52> slots_;
    std::array<bool, 52> listed_;
    int currentSlot_ = 0;
    bool emptyButtonVisible_ = true;
};

// A press on a deck-list card becomes a drag once the left button (1, and
// only it) has moved more than 15 pixels from the press in either
// direction; 15 pixels or less stay a click.
inline constexpr double dragThreshold = 15.0;
bool dragStarts(int buttons, double pressX, double pressY, double x, double y);

// What the end of the recall writes besides the time: `cevap` of every
// slot that holds a card; blank and marked slots keep what they had (the
// shuffle emptied them).
void WriteRecallAnswers(const RecallBoard& board, CompetitionDocument& doc);

} // namespace talvendo::cards
