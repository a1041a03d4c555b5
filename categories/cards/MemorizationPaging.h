#pragma once

#include <array>
#include <vector>

namespace talvendo::cards {

// Big cards per page are 1, 2 or 3, as readCardSettings gives them.

// Pages start at positions 1, 1 + n, 1 + 2n, ...: 52, 26 or 18 pages; the
// last page of three holds position 52 and two empty places.
int pageCount(int cardsPerPage);
// The first position of the page that holds a deck position (1 to 52).
int firstCardOfPageHolding(int position, int cardsPerPage);
// The positions a page shows, one per big card; 0 for an empty place past
// position 52.
std::vector<int> pagePositions(int firstCardOfPage, int cardsPerPage);
bool previousPageExists(int firstCardOfPage, int cardsPerPage);
bool nextPageExists(int firstCardOfPage, int cardsPerPage);

// Which small cards a page change redraws: the old page's in the plain
// look (they stay opened), then the new page's in the highlighted look.
// Positions 1 to 52; both empty when nothing changed.
struct PageTurn {
    std::vector<int> unmarked;
    std::vector<int> marked;
    bool changed() const { return !marked.empty(); }
};

// What an input of the memorization window asks for.
enum class MemorizationCommand { None, PreviousPage, NextPage, AskFinish };

// The paging of the memorization window: the current page, the small cards
// opened so far, and whether the last card has been shown. Before the
// first page (at the first activation) no page is current.
class MemorizationPaging {
public:
    explicit MemorizationPaging(int cardsPerPage);

    int cardsPerPage() const { return cardsPerPage_; }
    int firstCardOfPage() const { return firstCardOfPage_; } // 0 before the first page
    std::vector<int> currentPositions() const;

    // PREVIOUS and NEXT are shown exactly while they lead somewhere, and
    // never after an early finish.
    bool previousVisible() const;
    bool nextVisible() const;

    // The first call shows page 1. Out of bounds they do nothing.
    PageTurn NextPage();
    PageTurn PrevPage();
    // Shows the page that holds the small card `index` (0 to 51), when that
    // card has been opened; unopened cards ignore clicks.
    PageTurn clickSmallCard(int index);

    // A small card is opened (face up, clickable) from the first time its
    // page is shown; the current page's cards are also highlighted.
    bool isOpened(int index) const;
    bool isOnCurrentPage(int position) const;
    bool lastCardShown() const { return lastCardShown_; }

    // Enter asks to finish once position 52 has been shown, on any page,
    // and not after the stage has finished early: a second Yes would
    // overwrite the recorded time with a later one.
    bool enterAsksFinish() const { return lastCardShown_ && !endedEarly_; }
    void finishedEarly() { endedEarly_ = true; }
    bool endedEarly() const { return endedEarly_; }

    // Keys by code (37 Left, 39 Right, 13 Enter) and mouse buttons on a big
    // card (1 left: forward, 2 right: back), each only while its way is open.
    MemorizationCommand keyCommand(int keyCode) const;
    MemorizationCommand bigCardCommand(int button) const;

private:
    PageTurn showPage(int firstCardOfPage);

    int cardsPerPage_;
    int firstCardOfPage_ = 0;
    bool lastCardShown_ = false;
    bool endedEarly_ = false;
    std::array<bool, 52> opened_{};
};

} // namespace talvendo::cards
