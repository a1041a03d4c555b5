#pragma once

#include "platform/gui/TemplateMap.h"

#include <QImage>
#include <QSize>

namespace talvendo::cards {

struct DeckListLayout;
struct SlotFace;

// The card pictures of the Speed Cards windows, composed from pieces of the
// skin template `skin` (copied unscaled) and the card sheets. Each template
// is painted once for its size; every card picture starts from a copy of
// its template and adds a few pieces and texts, so no card is ever tiled
// piece by piece for itself.

// A framed card template of the given size: the ground, then the edge
// pieces repeated along each side while their index stays below the side's
// length over the piece's length (the last one cut at the edge), then the
// corners over them, each flush with its own corner.
QImage paintCardTemplate(const QImage& skin, const skin::FramePieces& pieces, QRgb ground, QSize size);
// The small cards of the memorization overview, plain and highlighted, and
// a card of the recall deck list.
QImage plainSmallCardTemplate(const QImage& skin, QSize size);
QImage highlightedSmallCardTemplate(const QImage& skin, QSize size);
QImage deckListCardTemplate(const QImage& skin, QSize size);
// A blank answer slot without its number: the salmon number strip of
// `numberStripWidth` pixels and the blue card area, on white.
QImage paintSlotTemplate(const QImage& skin, QSize slotSize, int numberStripWidth);
// The green number strip of the current slot (the strip's width by the
// slot's height).
QImage paintCurrentSlotStrip(const QImage& skin, QSize size);

// A small card not yet shown: its position number alone, centred in the
// 31 x 31 corner square.
QImage smallCardUnopened(const QImage& plainTemplate, int position);
// A small card face up: the position number (red on the current page),
// the suit symbol on the template's ground and the rank text.
QImage smallCardFace(const QImage& templ, const QImage& skin, int position, int card, int symbolSystem,
                     bool onCurrentPage);
// A big card: the face drawn unscaled from its card sheet over a white
// card of the given size.
QImage bigCardFace(const QImage& sheet, int card, QSize size);

// Answer slots: blank with its number; the current slot (blank, with the
// green strip); holding a card (suit symbol and rank text centred on the
// place "10" would fill); marked as left empty ("?").
QImage blankSlot(const QImage& slotTemplate, const SlotFace& face, int slot);
QImage currentSlot(const QImage& slotTemplate, const QImage& strip, const SlotFace& face, int slot);
QImage cardSlot(const QImage& slotTemplate, const QImage& skin, const SlotFace& face, int slot, int card,
                int symbolSystem);
QImage markedSlot(const QImage& slotTemplate, const SlotFace& face, int slot);

// The deck list: a card by its list index, and the "?" of the empty-card
// button.
QImage deckListFace(const QImage& listTemplate, const QImage& skin, const DeckListLayout& layout, int listIndex,
                    int symbolSystem);
QImage emptyMarkerFace(const QImage& listTemplate, const DeckListLayout& layout);

} // namespace talvendo::cards
