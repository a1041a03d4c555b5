/*
 * Implements the memorization window's paging as plain state with no widgets. Free functions do
 * the page arithmetic. MemorizationPaging keeps the current page, the opened small cards, whether
 * position 52 has been shown, and whether the stage ended early. Every page change goes through
 * showPage, which returns the small cards to redraw. keyCommand and bigCardCommand only translate
 * input into a command for the window to carry out.
 */
#include "categories/cards/MemorizationPaging.h"

#include "categories/cards/CardModel.h"

namespace talvendo::cards {

int pageCount(int cardsPerPage)
{
    // Ceiling division gives 52, 26 and 18 pages for 1, 2 and 3 cards per page.
    return (deckSize + cardsPerPage - 1) / cardsPerPage;
}

int firstCardOfPageHolding(int position, int cardsPerPage)
{
    const int index = position - 1;
    // Example with 3 per page: position 5 is index 4, so 4 - 1 + 1 = 4; position 52 gives 52.
    return index - index % cardsPerPage + 1;
}

std::vector<int> pagePositions(int firstCardOfPage, int cardsPerPage)
{
    std::vector<int> positions;
    positions.reserve(static_cast<std::size_t>(cardsPerPage));
    for (int i = 0; i < cardsPerPage; ++i) {
        const int p = firstCardOfPage + i;
        // The last page of three, starting at 52, yields 52, 0, 0.
        positions.push_back(p >= 1 && p <= deckSize ? p : 0);
    }
    return positions;
}

bool previousPageExists(int firstCardOfPage, int cardsPerPage)
{
    return firstCardOfPage - cardsPerPage >= 1;
}

bool nextPageExists(int firstCardOfPage, int cardsPerPage)
{
    // Example with 3 per page: from 49, position 52 still fits, so a next page exists; from 52
    // none does.
    return firstCardOfPage + cardsPerPage <= deckSize;
}

MemorizationPaging::MemorizationPaging(int cardsPerPage)
    : cardsPerPage_(cardsPerPage)
{
}

std::vector<int> MemorizationPaging::currentPositions() const
{
    if (firstCardOfPage_ == 0)
        return {};
    return pagePositions(firstCardOfPage_, cardsPerPage_);
}

bool MemorizationPaging::previousVisible() const
{
    return firstCardOfPage_ != 0 && !endedEarly_ && previousPageExists(firstCardOfPage_, cardsPerPage_);
}

bool MemorizationPaging::nextVisible() const
{
    return firstCardOfPage_ != 0 && !endedEarly_ && nextPageExists(firstCardOfPage_, cardsPerPage_);
}

PageTurn MemorizationPaging::showPage(int firstCardOfPage)
{
    PageTurn turn;
    // The old page is read before firstCardOfPage_ changes; on the first call it is empty.
    for (int p : currentPositions())
        if (p != 0)
            turn.unmarked.push_back(p);
    firstCardOfPage_ = firstCardOfPage;
    for (int p : currentPositions()) {
        if (p == 0)
            continue;
        // Only the page holding 52 sets lastCardShown_, which enterAsksFinish depends on.
        if (p == deckSize)
            lastCardShown_ = true;
        opened_[static_cast<std::size_t>(p - 1)] = true;
        turn.marked.push_back(p);
    }
    return turn;
}

PageTurn MemorizationPaging::NextPage()
{
    // Before any page is current, this shows page 1 without the visibility check.
    if (firstCardOfPage_ == 0)
        return showPage(1);
    if (!nextVisible())
        return {};
    return showPage(firstCardOfPage_ + cardsPerPage_);
}

PageTurn MemorizationPaging::PrevPage()
{
    if (!previousVisible())
        return {};
    return showPage(firstCardOfPage_ - cardsPerPage_);
}

PageTurn MemorizationPaging::clickSmallCard(int index)
{
    if (!isOpened(index))
        return {};
    // index is 0-based, hence index + 1 as the position.
    return showPage(firstCardOfPageHolding(index + 1, cardsPerPage_));
}

bool MemorizationPaging::isOpened(int index) const
{
    return index >= 0 && index < deckSize && opened_[static_cast<std::size_t>(index)];
}

bool MemorizationPaging::isOnCurrentPage(int position) const
{
    // The last test excludes the empty places past 52 on a final page of three.
    return firstCardOfPage_ != 0 && position >= firstCardOfPage_ && position < firstCardOfPage_ + cardsPerPage_ &&
           position <= deckSize;
}

MemorizationCommand MemorizationPaging::keyCommand(int keyCode) const
{
    switch (keyCode) {
    case 37: return previousVisible() ? MemorizationCommand::PreviousPage : MemorizationCommand::None;
    case 39: return nextVisible() ? MemorizationCommand::NextPage : MemorizationCommand::None;
    case 13: return enterAsksFinish() ? MemorizationCommand::AskFinish : MemorizationCommand::None;
    default: return MemorizationCommand::None;
    }
}

MemorizationCommand MemorizationPaging::bigCardCommand(int button) const
{
    switch (button) {
    case 1: return nextVisible() ? MemorizationCommand::NextPage : MemorizationCommand::None;
    case 2: return previousVisible() ? MemorizationCommand::PreviousPage : MemorizationCommand::None;
    default: return MemorizationCommand::None;
    }
}

} // namespace talvendo::cards
