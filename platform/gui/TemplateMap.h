#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QSize>

#include <array>

// The map of the skin template `pSablon`: every rectangle that a window
// copies from it, by name, with the colours of the surfaces the pieces land
// on, and the sizes and grounds of the program's other small pictures.
//
// The template picture is drawn from this map (tools/skin) and the windows
// copy from it by the same names, so a piece cannot drift between the art
// and the code that uses it. Every copy is an opaque, unscaled copy: a
// piece's own background pixels always show.
namespace talvendo::skin {

// The template is exactly this size: pieces at its right and bottom edges
// are addressed from its width and height.
inline constexpr int templateWidth = 1280;
inline constexpr int templateHeight = 800;

// ---- Colours of the surfaces pieces are drawn on --------------------------

// Background of the main window and of every stage window.
inline constexpr QRgb windowGround = 0xFFC5D6ED; // RGB(197,214,237)
// The stage clock box `picTime`, which lies over the clock panel's middle.
inline constexpr QRgb clockPlate = 0xFFD7E5F8; // RGB(215,229,248)
// Interiors of the Speed Cards card templates.
inline constexpr QRgb plainSmallCardGround = 0xFFF2FEEA; // RGB(242,254,234)
inline constexpr QRgb highlightedSmallCardGround = 0xFFF3EE6B; // RGB(243,238,107)
inline constexpr QRgb deckListCardGround = 0xFFFFFFFF;
// The blue card area of an answer slot: a card's suit symbol is copied onto
// it, so its symbol cells are painted on exactly this colour.
inline constexpr QRgb slotCardAreaGround = 0xFFBAD3F7; // RGB(186,211,247)
// The settings grid, where the symbol-system and question-format pictures stand.
inline constexpr QRgb settingsGridGround = windowGround;
// Result cells holding a tick or a suit picture.
inline constexpr QRgb resultCellGround = 0xFFE5EFFB; // RGB(229,239,251)
inline constexpr QRgb multiplicationResultCellGround = 0xFFE5F0FB; // RGB(229,240,251)
// Square-root overview blocks, plain and current.
inline constexpr QRgb rootBlockGround = 0xFFD7E5F8; // RGB(215,229,248)
inline constexpr QRgb currentRootBlockGround = 0xFFE5F980; // RGB(229,249,128)
// The question grid of Mental Square Roots: its digit cells, and a digit
// cell whose position is marked.
inline constexpr QRgb rootQuestionCellGround = 0xFFFFFFFF;
inline constexpr QRgb markedDigitCellGround = 0xFFD7E5F8; // RGB(215,229,248)
// The marker boxes of the calculation windows.
inline constexpr QRgb markerBoxGround = 0xFFE5F980; // RGB(229,249,128)

// ---- Main-window pieces --------------------------------------------------

inline constexpr QRect mainTopLeft{0, 0, 50, 50};
inline constexpr QRect mainBandTile{220, 0, 10, 97}; // tiled every 10 px
inline constexpr QRect mainTopRight{templateWidth - 30, 0, 30, 60};
inline constexpr QRect categoryTopLeft{195, 97, 195, 97};
inline constexpr QRect categoryBandTile{400, 97, 10, 97}; // tiled every 10 px
inline constexpr QRect categoryTopRight{422, 97, 30, 97};
// The main-menu emblem; also shown by Spoken Numbers on its own ground, so
// it carries a framed face of its own.
inline constexpr QRect banner{68, 241, 392, 214};
// Background of the category-button panel, tiled every 10 px.
inline constexpr QRect buttonPanelStrip{30, 260, 10, 380};

// Window buttons: 17 by 15 glyphs, one column per button and one row per look.
enum class WindowButton { Backdrop, Minimise, Close };
enum class WindowButtonLook { Normal, MouseOver, Pressed };
inline constexpr std::array<int, 3> windowGlyphColumns{89, 106, 157};
inline constexpr std::array<int, 3> windowGlyphRows{179, 194, 209};
constexpr QRect windowGlyph(WindowButton button, WindowButtonLook look)
{
    return {windowGlyphColumns[static_cast<int>(button)], windowGlyphRows[static_cast<int>(look)], 17, 15};
}
// The third window button, never active: one picture for the whole run.
inline constexpr QRect inactiveWindowGlyph{174, 179, 17, 15};

// ---- Pieces shared by the main window and the stage windows ---------------

inline constexpr QRect bottomBandTile{50, templateHeight - 20, 10, 20}; // tiled every 10 px
inline constexpr QRect leftEdgeTile{0, 260, 20, 10}; // tiled every 10 px down
inline constexpr QRect rightEdgeTile{templateWidth - 20, 260, 20, 10};
inline constexpr QRect bottomLeftCorner{0, templateHeight - 40, 40, 40};
inline constexpr QRect bottomRightCorner{templateWidth - 40, templateHeight - 40, 40, 40};

// Button strips, 50 rows each: a 20-pixel left cap, a 10-pixel middle tile
// repeated across the button and a 20-pixel right cap.
enum class ButtonLook { Normal, MouseOver, Pressed, Inactive };
constexpr int buttonRowTop(ButtonLook look)
{
    switch (look) {
    case ButtonLook::Normal: return 593;
    case ButtonLook::MouseOver: return 643;
    case ButtonLook::Pressed: return 693;
    case ButtonLook::Inactive: return 543;
    }
    return 593;
}
inline constexpr int buttonHeight = 50;
constexpr QRect buttonLeftCap(ButtonLook look) { return {68, buttonRowTop(look), 20, buttonHeight}; }
constexpr QRect buttonMiddleTile(ButtonLook look) { return {90, buttonRowTop(look), 10, buttonHeight}; }
constexpr QRect buttonRightCap(ButtonLook look) { return {228, buttonRowTop(look), 20, buttonHeight}; }

// ---- Stage-window pieces ---------------------------------------------------

// The stage window sits 25 pixels below the main window's top, so its band
// is the category band seen from that row on.
inline constexpr QRect stageBandTile{400, 122, 10, 35};
inline constexpr QRect stageTopLeft{195, 122, 200, 72};
inline constexpr QRect stageTopRight{422, 122, 30, 46};

// The clock panel: a 57-row tab of two caps around 2-pixel middle strips.
inline constexpr QRect clockLeftCap{474, 97, 69, 57};
inline constexpr QRect clockMiddleStrip{545, 97, 2, 57};
inline constexpr QRect clockRightCap{610, 97, 69, 57};

// The skin frame: a sunken 4-pixel band from the sample frame whose outer
// edge runs from (544, 282) to (659, 368).
inline constexpr QRect frameSample{544, 282, 116, 87};
inline constexpr QRect frameCornerTopLeft{544, 282, 10, 10};
inline constexpr QRect frameCornerTopRight{650, 282, 10, 10};
inline constexpr QRect frameCornerBottomLeft{544, 359, 10, 10};
inline constexpr QRect frameCornerBottomRight{650, 359, 10, 10};
inline constexpr QRect frameTileTop{562, 282, 4, 4};
inline constexpr QRect frameTileBottom{562, 365, 4, 4};
inline constexpr QRect frameTileLeft{544, 303, 4, 4};
inline constexpr QRect frameTileRight{656, 303, 4, 4};

// One flat block in the window ground, for painting a frame away.
inline constexpr QRect plainBlock{65, 65, 10, 10};

// ---- Names-and-Faces pieces -------------------------------------------------

enum class ArrowLook { Normal, MouseOver, Pressed, Passive };
enum class Arrow { Next, Previous };
constexpr QRect arrowTile(Arrow arrow, ArrowLook look)
{
    return {740 + 60 * static_cast<int>(look), arrow == Arrow::Next ? 569 : 629, 60, 60};
}
inline constexpr QRect pageBarLeftCap{650, 693, 79, 76};
inline constexpr QRect pageBarMiddleStrip{750, 693, 2, 76};
inline constexpr QRect pageBarRightCap{797, 693, 79, 76};

// ---- Speed Cards pieces ------------------------------------------------------

// Suit symbols, 36 by 36, in four rows of grounds: the plain and the
// highlighted small card, an answer slot's card area and a deck-list card.
enum class Suit { Hearts, Diamonds, Spades, Clubs };
enum class SuitGround { PlainSmallCard, HighlightedSmallCard, AnswerSlot, DeckList };
constexpr QRect suitSymbol(SuitGround ground, Suit suit)
{
    // Side by side in the order spades, hearts, diamonds, clubs.
    const int order = suit == Suit::Spades ? 0 : suit == Suit::Hearts ? 1 : suit == Suit::Diamonds ? 2 : 3;
    const bool slotBlock = ground == SuitGround::AnswerSlot || ground == SuitGround::DeckList;
    const bool upperRow = ground == SuitGround::HighlightedSmallCard || ground == SuitGround::DeckList;
    return {(slotBlock ? 596 : 452) + 36 * order, upperRow ? 557 : 593, 36, 36};
}
constexpr QRgb suitGroundColour(SuitGround ground)
{
    switch (ground) {
    case SuitGround::PlainSmallCard: return plainSmallCardGround;
    case SuitGround::HighlightedSmallCard: return highlightedSmallCardGround;
    case SuitGround::AnswerSlot: return slotCardAreaGround;
    case SuitGround::DeckList: return deckListCardGround;
    }
    return windowGround;
}

// A framed card picture: edge tiles repeated along each side, corners last.
struct FramePieces {
    QRect top, bottom, left, right;
    QRect topLeft, topRight, bottomLeft, bottomRight;
};

// Small cards: edges of 2 (top), 6 (bottom), 3 (left) and 6 (right) pixels;
// the 31 by 31 top-left corner holds the position number.
inline constexpr QRect plainSmallCardSample{451, 642, 97, 97};
inline constexpr FramePieces plainSmallCard{
    {490, 642, 10, 2}, {490, 733, 10, 6}, {451, 680, 3, 10}, {542, 680, 6, 10},
    {451, 642, 31, 31}, {538, 642, 10, 10}, {451, 729, 10, 10}, {538, 729, 10, 10}};
inline constexpr QRect highlightedSmallCardSample{549, 642, 97, 97};
inline constexpr FramePieces highlightedSmallCard{
    {588, 642, 10, 2}, {588, 733, 10, 6}, {549, 680, 3, 10}, {640, 680, 6, 10},
    {549, 642, 31, 31}, {636, 642, 10, 10}, {549, 729, 10, 10}, {636, 729, 10, 10}};

// Deck-list card: 30-row top and bottom bands (slices of one vertical
// profile), 10-pixel sides.
inline constexpr QRect deckListCardSample{523, 425, 133, 49};
inline constexpr FramePieces deckListCard{
    {548, 425, 2, 30}, {548, 444, 2, 30}, {523, 444, 10, 2}, {646, 444, 10, 2},
    {523, 425, 10, 10}, {646, 425, 10, 10}, {523, 464, 10, 10}, {646, 464, 10, 10}};

// Answer slot: the salmon number strip and the blue card area (which has no
// left edge), together one 154 by 52 sample; and the green strip of the
// current slot.
inline constexpr QRect answerSlotSample{523, 493, 154, 52};
inline constexpr FramePieces slotStrip{
    {548, 493, 2, 30}, {548, 515, 2, 30}, {523, 514, 10, 2}, {566, 514, 10, 2},
    {523, 493, 15, 15}, {566, 493, 10, 10}, {523, 530, 15, 15}, {566, 535, 10, 10}};
struct CardAreaPieces {
    QRect top, bottom, right, topRight, bottomRight;
};
inline constexpr CardAreaPieces slotCardArea{
    {579, 493, 2, 30}, {579, 515, 2, 30}, {667, 514, 10, 2}, {662, 493, 15, 15}, {662, 530, 15, 15}};
inline constexpr QRect currentSlotStripSample{678, 493, 53, 52};
inline constexpr FramePieces currentSlotStrip{
    {703, 493, 2, 30}, {703, 515, 2, 30}, {678, 514, 10, 2}, {721, 514, 10, 2},
    {678, 493, 15, 15}, {721, 493, 10, 10}, {678, 530, 15, 15}, {721, 535, 10, 10}};

// ---- The whole map, for review and checks ------------------------------------

// How a piece is repeated when it is drawn: once, or as tiles along x or y.
enum class Repeat { Once, AlongX, AlongY };

struct TemplatePiece {
    const char* label; // short mark for the overlay, as "B6 N left"
    const char* name;
    QRect rect;
    Repeat repeat = Repeat::Once;
};

inline constexpr TemplatePiece templatePieces[] = {
    {"A1", "main-menu top-left corner", mainTopLeft},
    {"A2", "main-menu top band tile", mainBandTile, Repeat::AlongX},
    {"A3", "main-menu top-right corner", mainTopRight},
    {"A4", "category top-left piece", categoryTopLeft},
    {"A5", "category top band tile", categoryBandTile, Repeat::AlongX},
    {"A6", "category top-right piece", categoryTopRight},
    {"A7", "main-menu banner", banner},
    {"A8", "category-button panel strip", buttonPanelStrip, Repeat::AlongX},
    {"A9 bN", "backdrop glyph, normal", windowGlyph(WindowButton::Backdrop, WindowButtonLook::Normal)},
    {"A9 mN", "minimise glyph, normal", windowGlyph(WindowButton::Minimise, WindowButtonLook::Normal)},
    {"A9 cN", "close glyph, normal", windowGlyph(WindowButton::Close, WindowButtonLook::Normal)},
    {"A9 bH", "backdrop glyph, mouse over", windowGlyph(WindowButton::Backdrop, WindowButtonLook::MouseOver)},
    {"A9 mH", "minimise glyph, mouse over", windowGlyph(WindowButton::Minimise, WindowButtonLook::MouseOver)},
    {"A9 cH", "close glyph, mouse over", windowGlyph(WindowButton::Close, WindowButtonLook::MouseOver)},
    {"A9 bP", "backdrop glyph, pressed", windowGlyph(WindowButton::Backdrop, WindowButtonLook::Pressed)},
    {"A9 mP", "minimise glyph, pressed", windowGlyph(WindowButton::Minimise, WindowButtonLook::Pressed)},
    {"A9 cP", "close glyph, pressed", windowGlyph(WindowButton::Close, WindowButtonLook::Pressed)},
    {"A10", "inactive window-button glyph", inactiveWindowGlyph},
    {"A11 L", "inactive button, left cap", buttonLeftCap(ButtonLook::Inactive)},
    {"A11 M", "inactive button, middle tile", buttonMiddleTile(ButtonLook::Inactive), Repeat::AlongX},
    {"A11 R", "inactive button, right cap", buttonRightCap(ButtonLook::Inactive)},
    {"B1", "bottom band tile", bottomBandTile, Repeat::AlongX},
    {"B2", "left edge tile", leftEdgeTile, Repeat::AlongY},
    {"B3", "right edge tile", rightEdgeTile, Repeat::AlongY},
    {"B4", "bottom-left corner", bottomLeftCorner},
    {"B5", "bottom-right corner", bottomRightCorner},
    {"B6 N L", "normal button, left cap", buttonLeftCap(ButtonLook::Normal)},
    {"B6 N M", "normal button, middle tile", buttonMiddleTile(ButtonLook::Normal), Repeat::AlongX},
    {"B6 N R", "normal button, right cap", buttonRightCap(ButtonLook::Normal)},
    {"B6 H L", "mouse-over button, left cap", buttonLeftCap(ButtonLook::MouseOver)},
    {"B6 H M", "mouse-over button, middle tile", buttonMiddleTile(ButtonLook::MouseOver), Repeat::AlongX},
    {"B6 H R", "mouse-over button, right cap", buttonRightCap(ButtonLook::MouseOver)},
    {"B6 P L", "pressed button, left cap", buttonLeftCap(ButtonLook::Pressed)},
    {"B6 P M", "pressed button, middle tile", buttonMiddleTile(ButtonLook::Pressed), Repeat::AlongX},
    {"B6 P R", "pressed button, right cap", buttonRightCap(ButtonLook::Pressed)},
    {"C1", "stage top band tile", stageBandTile, Repeat::AlongX},
    {"C2", "stage top-left corner", stageTopLeft},
    {"C3", "stage top-right corner", stageTopRight},
    {"C4", "clock panel, left cap", clockLeftCap},
    {"C5", "clock panel, middle strip", clockMiddleStrip, Repeat::AlongX},
    {"C6", "clock panel, right cap", clockRightCap},
    {"C7 TL", "skin frame, top-left corner", frameCornerTopLeft},
    {"C7 TR", "skin frame, top-right corner", frameCornerTopRight},
    {"C7 BL", "skin frame, bottom-left corner", frameCornerBottomLeft},
    {"C7 BR", "skin frame, bottom-right corner", frameCornerBottomRight},
    {"C8 T", "skin frame, top tile", frameTileTop, Repeat::AlongX},
    {"C8 B", "skin frame, bottom tile", frameTileBottom, Repeat::AlongX},
    {"C8 L", "skin frame, left tile", frameTileLeft, Repeat::AlongY},
    {"C8 R", "skin frame, right tile", frameTileRight, Repeat::AlongY},
    {"C9", "plain block", plainBlock},
    {"D1 N>", "next arrow, normal", arrowTile(Arrow::Next, ArrowLook::Normal)},
    {"D1 H>", "next arrow, mouse over", arrowTile(Arrow::Next, ArrowLook::MouseOver)},
    {"D1 P>", "next arrow, pressed", arrowTile(Arrow::Next, ArrowLook::Pressed)},
    {"D1 Pas>", "next arrow, passive", arrowTile(Arrow::Next, ArrowLook::Passive)},
    {"D1 N<", "previous arrow, normal", arrowTile(Arrow::Previous, ArrowLook::Normal)},
    {"D1 H<", "previous arrow, mouse over", arrowTile(Arrow::Previous, ArrowLook::MouseOver)},
    {"D1 P<", "previous arrow, pressed", arrowTile(Arrow::Previous, ArrowLook::Pressed)},
    {"D1 Pas<", "previous arrow, passive", arrowTile(Arrow::Previous, ArrowLook::Passive)},
    {"D2", "page bar, left cap", pageBarLeftCap},
    {"D3", "page bar, middle strip", pageBarMiddleStrip, Repeat::AlongX},
    {"D4", "page bar, right cap", pageBarRightCap},
    {"E1 sp", "spades on plain small card", suitSymbol(SuitGround::PlainSmallCard, Suit::Spades)},
    {"E1 he", "hearts on plain small card", suitSymbol(SuitGround::PlainSmallCard, Suit::Hearts)},
    {"E1 di", "diamonds on plain small card", suitSymbol(SuitGround::PlainSmallCard, Suit::Diamonds)},
    {"E1 cl", "clubs on plain small card", suitSymbol(SuitGround::PlainSmallCard, Suit::Clubs)},
    {"E1 sp", "spades on highlighted small card", suitSymbol(SuitGround::HighlightedSmallCard, Suit::Spades)},
    {"E1 he", "hearts on highlighted small card", suitSymbol(SuitGround::HighlightedSmallCard, Suit::Hearts)},
    {"E1 di", "diamonds on highlighted small card", suitSymbol(SuitGround::HighlightedSmallCard, Suit::Diamonds)},
    {"E1 cl", "clubs on highlighted small card", suitSymbol(SuitGround::HighlightedSmallCard, Suit::Clubs)},
    {"E1 sp", "spades in an answer slot", suitSymbol(SuitGround::AnswerSlot, Suit::Spades)},
    {"E1 he", "hearts in an answer slot", suitSymbol(SuitGround::AnswerSlot, Suit::Hearts)},
    {"E1 di", "diamonds in an answer slot", suitSymbol(SuitGround::AnswerSlot, Suit::Diamonds)},
    {"E1 cl", "clubs in an answer slot", suitSymbol(SuitGround::AnswerSlot, Suit::Clubs)},
    {"E1 sp", "spades on a deck-list card", suitSymbol(SuitGround::DeckList, Suit::Spades)},
    {"E1 he", "hearts on a deck-list card", suitSymbol(SuitGround::DeckList, Suit::Hearts)},
    {"E1 di", "diamonds on a deck-list card", suitSymbol(SuitGround::DeckList, Suit::Diamonds)},
    {"E1 cl", "clubs on a deck-list card", suitSymbol(SuitGround::DeckList, Suit::Clubs)},
    {"E2 T", "plain small card, top tile", plainSmallCard.top, Repeat::AlongX},
    {"E2 B", "plain small card, bottom tile", plainSmallCard.bottom, Repeat::AlongX},
    {"E2 L", "plain small card, left tile", plainSmallCard.left, Repeat::AlongY},
    {"E2 R", "plain small card, right tile", plainSmallCard.right, Repeat::AlongY},
    {"E2 TL", "plain small card, number corner", plainSmallCard.topLeft},
    {"E2 TR", "plain small card, top-right corner", plainSmallCard.topRight},
    {"E2 BL", "plain small card, bottom-left corner", plainSmallCard.bottomLeft},
    {"E2 BR", "plain small card, bottom-right corner", plainSmallCard.bottomRight},
    {"E3 T", "highlighted small card, top tile", highlightedSmallCard.top, Repeat::AlongX},
    {"E3 B", "highlighted small card, bottom tile", highlightedSmallCard.bottom, Repeat::AlongX},
    {"E3 L", "highlighted small card, left tile", highlightedSmallCard.left, Repeat::AlongY},
    {"E3 R", "highlighted small card, right tile", highlightedSmallCard.right, Repeat::AlongY},
    {"E3 TL", "highlighted small card, number corner", highlightedSmallCard.topLeft},
    {"E3 TR", "highlighted small card, top-right corner", highlightedSmallCard.topRight},
    {"E3 BL", "highlighted small card, bottom-left corner", highlightedSmallCard.bottomLeft},
    {"E3 BR", "highlighted small card, bottom-right corner", highlightedSmallCard.bottomRight},
    {"E4 T", "deck-list card, top band", deckListCard.top, Repeat::AlongX},
    {"E4 B", "deck-list card, bottom band", deckListCard.bottom, Repeat::AlongX},
    {"E4 L", "deck-list card, left edge", deckListCard.left, Repeat::AlongY},
    {"E4 R", "deck-list card, right edge", deckListCard.right, Repeat::AlongY},
    {"E4 TL", "deck-list card, top-left corner", deckListCard.topLeft},
    {"E4 TR", "deck-list card, top-right corner", deckListCard.topRight},
    {"E4 BL", "deck-list card, bottom-left corner", deckListCard.bottomLeft},
    {"E4 BR", "deck-list card, bottom-right corner", deckListCard.bottomRight},
    {"E5 T", "slot number strip, top band", slotStrip.top, Repeat::AlongX},
    {"E5 B", "slot number strip, bottom band", slotStrip.bottom, Repeat::AlongX},
    {"E5 L", "slot number strip, left edge", slotStrip.left, Repeat::AlongY},
    {"E5 R", "slot number strip, right edge", slotStrip.right, Repeat::AlongY},
    {"E5 TL", "slot number strip, top-left corner", slotStrip.topLeft},
    {"E5 TR", "slot number strip, top-right corner", slotStrip.topRight},
    {"E5 BL", "slot number strip, bottom-left corner", slotStrip.bottomLeft},
    {"E5 BR", "slot number strip, bottom-right corner", slotStrip.bottomRight},
    {"E6 T", "slot card area, top band", slotCardArea.top, Repeat::AlongX},
    {"E6 B", "slot card area, bottom band", slotCardArea.bottom, Repeat::AlongX},
    {"E6 R", "slot card area, right edge", slotCardArea.right, Repeat::AlongY},
    {"E6 TR", "slot card area, top-right corner", slotCardArea.topRight},
    {"E6 BR", "slot card area, bottom-right corner", slotCardArea.bottomRight},
    {"E7 T", "current-slot strip, top band", currentSlotStrip.top, Repeat::AlongX},
    {"E7 B", "current-slot strip, bottom band", currentSlotStrip.bottom, Repeat::AlongX},
    {"E7 L", "current-slot strip, left edge", currentSlotStrip.left, Repeat::AlongY},
    {"E7 R", "current-slot strip, right edge", currentSlotStrip.right, Repeat::AlongY},
    {"E7 TL", "current-slot strip, top-left corner", currentSlotStrip.topLeft},
    {"E7 TR", "current-slot strip, top-right corner", currentSlotStrip.topRight},
    {"E7 BL", "current-slot strip, bottom-left corner", currentSlotStrip.bottomLeft},
    {"E7 BR", "current-slot strip, bottom-right corner", currentSlotStrip.bottomRight},
};

// ---- Other pictures the program carries -------------------------------------

// The small pictures, each held by a hidden picture box named as here and
// stored as ":/skin/<name>.png", painted on the ground it lands on.
struct PictureSpec {
    const char* name;
    int width;
    int height;
    QRgb ground;
};

inline constexpr PictureSpec smallPictures[] = {
    // Speed Cards settings: the two card symbol systems, plain (B) and chosen (D).
    {"imgKart1B", 166, 45, settingsGridGround},
    {"imgKart1D", 166, 45, settingsGridGround},
    {"imgKart2B", 166, 45, settingsGridGround},
    {"imgKart2D", 166, 45, settingsGridGround},
    // Mental Multiplications settings: the two question formats.
    {"imgCarpma1B", 100, 45, settingsGridGround},
    {"imgCarpma1D", 100, 45, settingsGridGround},
    {"imgCarpma2B", 136, 45, settingsGridGround},
    {"imgCarpma2D", 136, 45, settingsGridGround},
    // Ticks of the results windows: Speed Cards and Calendar Dates; Mental
    // Additions and Division; Mental Multiplications.
    {"imgOK26", 26, 26, resultCellGround},
    {"imgOK20", 20, 20, resultCellGround},
    {"imgOK20Carpma", 20, 20, multiplicationResultCellGround},
    // Suits of the Speed Cards results, suit index 0 to 3.
    {"imgKupa", 28, 28, resultCellGround},
    {"imgKaro", 28, 28, resultCellGround},
    {"imgMaca", 28, 28, resultCellGround},
    {"imgSinek", 28, 28, resultCellGround},
    // Mental calculation: the set marker, the option dots, the root signs.
    {"pIsaretKlavuz", 32, 32, markerBoxGround},
    {"optKlavuzBos", 20, 20, windowGround},
    {"optKlavuzDolu", 20, 20, windowGround},
    {"pKarakokBuyuk", 42, 44, rootQuestionCellGround},
    {"pKareKokUstCizgi", 34, 44, rootQuestionCellGround},
    {"pKareKokUstCizgi_S", 34, 44, markedDigitCellGround},
    {"pAktifKlavuz", 90, 28, currentRootBlockGround},
    {"pPasifKlavuz", 90, 28, rootBlockGround},
    // The results window's own, narrower root sign.
    {"pPasifKlavuzSonuc", 76, 28, rootBlockGround},
    // Pointers: the hand of every clickable thing, and the Calendar Dates
    // answer grid's own pointer. Both have their hot spot at (10, 10).
    {"handCursor", 32, 32, 0x00000000},
    {"calendarCursor", 32, 32, 0x00000000},
};
inline constexpr QPoint cursorHotSpot{10, 10};

// The category previews: 400 by 300 cells in a 1600 by 900 sheet.
inline constexpr QSize previewSheetSize{1600, 900};
inline constexpr QSize previewCellSize{400, 300};
// The cell of a category's settings page, categories 1 to 13 (index 0 unused).
inline constexpr std::array<QPoint, 14> previewCells{
    QPoint{0, 0}, // no category
    QPoint{0, 0}, // 1 Speed Cards
    QPoint{800, 0}, // 2 Numbers Marathon
    QPoint{0, 600}, // 3 Binary Digits
    QPoint{400, 600}, // 4 Names and Faces
    QPoint{1200, 0}, // 5 Flash Numbers
    QPoint{0, 300}, // 6 Mental Additions
    QPoint{400, 300}, // 7 Mental Multiplications
    QPoint{800, 300}, // 8 Mental Square Roots
    QPoint{400, 0}, // 9 Calendar Dates
    QPoint{800, 600}, // 10 Flash Anzan
    QPoint{1200, 0}, // 11 Spoken Numbers
    QPoint{400, 300}, // 12 Mental Division
    QPoint{1200, 0}, // 13 Number-Shape Recognition
};
// On a 768-pixel window the settings grid of categories 2, 3 and 9 hides
// the bottom rows of their previews from this row on.
inline constexpr int previewCoveredFromRow = 289;

// Resource path of a skin picture, as ":/skin/pSablon.png".
inline QString picturePath(const char* name)
{
    return QStringLiteral(":/skin/%1.png").arg(QLatin1String(name));
}

} // namespace talvendo::skin
