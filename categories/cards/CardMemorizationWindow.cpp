/*
 * Runs the Speed Cards memorization screen. Building it shuffles the competition deck into deck
 * and creates the 52 small overview cards, plus one label and one big card per page place.
 * MemorizationPaging holds which positions are opened and which page is current. Each key,
 * big-card press and small-card click gets a PageTurn or a command from paging, and DrawCardPage
 * then repaints the big cards and only the small cards the turn lists. layoutControls places
 * everything on each resize and redraws pictures only when a size changed.
 */
#include "categories/cards/CardMemorizationWindow.h"

#include "categories/cards/CardDeck.h"
#include "categories/cards/CardImage.h"
#include "categories/cards/CardModel.h"
#include "categories/cards/CardPainters.h"
#include "categories/cards/CardSheets.h"
#include "core/AppState.h"
#include "core/CategorySettings.h"
#include "core/CompetitionDocument.h"
#include "platform/Rounding.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/TemplateMap.h"
#include "platform/gui/VbKeys.h"
#include "stagekit/StageButton.h"
#include "stagekit/StageTemplate.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace talvendo::cards {

namespace {

int rounded(double value)
{
    return static_cast<int>(roundToWhole(value));
}

QRect pixels(const QRectF& r)
{
    // Each of x, y, width and height is rounded on its own.
    return {rounded(r.x()), rounded(r.y()), rounded(r.width()), rounded(r.height())};
}

} // namespace

CardMemorizationWindow::CardMemorizationWindow(const StageWindowFacts& facts, QWidget* parent)
    : StageWindow(facts, parent)
    , settings(readCardSettings(categorySettings(Category::SpeedCards)))
    , paging(settings.cardsPerPage)
{
    // The sheet decodes on a worker while the window builds itself; the
    // first page waits for it.
    prepareCardSheet(settings.symbolSystem);
    // A new deck for every run, before anything is drawn.
    AppState& s = app();
    if (s.competitionDoc) {
        // Without a competition document the deck keeps its zero values.
        ShuffleDeck(*s.competitionDoc);
        // deckCard takes 1-based positions; deck is indexed from 0.
        for (int p = 1; p <= deckSize; ++p)
            deck[static_cast<std::size_t>(p - 1)] = deckCard(*s.competitionDoc, p);
    }

    picAcilanKartlar = new QWidget(this);
    picAcilanKartlar->setObjectName(QStringLiteral("picAcilanKartlar"));
    picAcilanKartlar->setAutoFillBackground(true);
    QPalette ground = picAcilanKartlar->palette();
    ground.setColor(QPalette::Window, QColor::fromRgb(skin::windowGround));
    picAcilanKartlar->setPalette(ground);
    for (int k = 0; k < deckSize; ++k) {
        auto* small = new CardImage(picAcilanKartlar, k);
        small->setObjectName(QStringLiteral("imgKucukKart"));
        connect(small, &CardImage::Click, this, &CardMemorizationWindow::imgKucukKart_Click);
        imgKucukKart.push_back(small);
    }

    const QFont labelFont = makeFont(QStringLiteral("Tahoma"), 27.75, QFont::Bold);
    for (int i = 0; i < settings.cardsPerPage; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lbKartNo"));
        label->setFont(labelFont);
        label->setAlignment(Qt::AlignCenter);
        QPalette text = label->palette();
        text.setColor(QPalette::WindowText, QColor(0, 0, 0));
        label->setPalette(text);
        label->resize(positionLabelWidth, positionLabelHeight);
        // Placeholder numbers until DrawCardPage sets each page's positions.
        label->setText(QString::number(i + 1));
        lbKartNo.push_back(label);

        auto* big = new CardImage(this, i);
        big->setObjectName(QStringLiteral("imgBuyukKart"));
        big->setMousePointer(99);
        connect(big, &CardImage::MouseDown, this,
                [this](int index, int button, int, double, double) { imgBuyukKart_MouseDown(index, button); });
        imgBuyukKart.push_back(big);
    }
}

// ------------------------------------------------------------------ layout

void CardMemorizationWindow::layoutControls(int W, int H)
{
    // The window is the main window less its 25-pixel title band.
    const MemorizationLayout l = memorizationLayout(W, H, W, H + 25, settings.cardsPerPage);
    const QRect overview = pixels(l.overview);
    const bool resized = picAcilanKartlar->size() != overview.size();
    picAcilanKartlar->setGeometry(overview);
    // A null plain template means the templates were never built, so the first layout draws the
    // small cards even when the size matches.
    if (resized || pKucukN_.isNull())
        picAcilanKartlar_Resize(overview.size());

    const QSize bigSize(l.cardWidth, l.cardHeight);
    for (std::size_t i = 0; i < imgBuyukKart.size(); ++i) {
        lbKartNo[i]->setGeometry(pixels(l.labels[i]));
        imgBuyukKart[i]->setGeometry(pixels(l.bigCards[i]));
    }
    // The cards on show keep their faces; only a new size draws them anew.
    if (bigSize != bigCardSize_) {
        bigCardSize_ = bigSize;
        // DrawCardPage runs here only when paging's first card of page is not 0; openingStep's
        // NextPage draws the first page.
        if (paging.firstCardOfPage() != 0)
            DrawCardPage({});
    }
    btnPrev->setGeometry(pixels(l.btnPrev));
    btnNext->setGeometry(pixels(l.btnNext));
    btnFinish->setGeometry(pixels(l.btnFinish));
    btnBack->setGeometry(pixels(l.btnBack));
}

void CardMemorizationWindow::picAcilanKartlar_Resize(QSize size)
{
    overview_ = overviewLayout(size.width(), size.height());
    const QSize card(overview_.cardWidth, overview_.cardHeight);
    const QImage& skin = stageTemplate();
    // Both templates must match the new small-card size before drawSmallCard uses them below.
    pKucukN_ = plainSmallCardTemplate(skin, card);
    pKucukS_ = highlightedSmallCardTemplate(skin, card);
    // Every small card keeps the look its state gives it.
    for (int k = 0; k < deckSize; ++k) {
        imgKucukKart[static_cast<std::size_t>(k)]->setGeometry(overview_.card(k));
        // drawSmallCard takes the 1-based position.
        drawSmallCard(k + 1);
    }
}

// ------------------------------------------------------------------ paging

void CardMemorizationWindow::drawSmallCard(int position)
{
    const int index = position - 1;
    CardImage* small = imgKucukKart[static_cast<std::size_t>(index)];
    // An unopened card shows only its position on the plain template and is left as it is, without
    // the Tag or pointer of an opened card.
    if (!paging.isOpened(index)) {
        small->setPicture(smallCardUnopened(pKucukN_, position));
        return;
    }
    // Cards on the current page use the highlighted template, the rest the plain one.
    const bool current = paging.isOnCurrentPage(position);
    small->setPicture(smallCardFace(current ? pKucukS_ : pKucukN_, stageTemplate(), position,
                                    deck[static_cast<std::size_t>(index)], settings.symbolSystem, current));
    // Opened: clickable from now on.
    small->Tag = QStringLiteral("1");
    small->setMousePointer(99);
}

void CardMemorizationWindow::DrawCardPage(const PageTurn& turn)
{
    const std::vector<int> positions = paging.currentPositions();
    for (std::size_t i = 0; i < imgBuyukKart.size(); ++i) {
        // Places past the page's positions, or holding 0, are cleared with their labels, as on a
        // last page with fewer cards than places.
        const int p = i < positions.size() ? positions[i] : 0;
        if (p == 0) {
            imgBuyukKart[i]->clearPicture();
            lbKartNo[i]->setText(QString());
            continue;
        }
        imgBuyukKart[i]->setPicture(
            bigCardFace(cardSheet(settings.symbolSystem), deck[static_cast<std::size_t>(p - 1)], bigCardSize_));
        lbKartNo[i]->setText(QString::number(p));
    }
    // Only the small cards of the old and the new page change.
    for (int p : turn.unmarked)
        drawSmallCard(p);
    for (int p : turn.marked)
        drawSmallCard(p);
    btnPrev->setVisible(paging.previousVisible());
    btnNext->setVisible(paging.nextVisible());
}

void CardMemorizationWindow::NextPage()
{
    const PageTurn turn = paging.NextPage();
    // An unchanged turn, as at either end of the deck, redraws nothing.
    if (turn.changed())
        DrawCardPage(turn);
}

void CardMemorizationWindow::PrevPage()
{
    const PageTurn turn = paging.PrevPage();
    if (turn.changed())
        DrawCardPage(turn);
}

void CardMemorizationWindow::imgKucukKart_Click(int index)
{
    const PageTurn turn = paging.clickSmallCard(index);
    if (turn.changed())
        DrawCardPage(turn);
}

void CardMemorizationWindow::openingStep()
{
    // The first page opens through the same path as a next-page key.
    NextPage();
}

// ------------------------------------------------------------------- input

void CardMemorizationWindow::Form_KeyDown(int keyCode, int)
{
    // Keys that map to None are ignored.
    switch (paging.keyCommand(keyCode)) {
    case MemorizationCommand::PreviousPage: PrevPage(); break;
    case MemorizationCommand::NextPage: NextPage(); break;
    case MemorizationCommand::AskFinish: askToFinish(); break;
    case MemorizationCommand::None: break;
    }
}

void CardMemorizationWindow::keyPressEvent(QKeyEvent* event)
{
    Form_KeyDown(vbKeyCode(*event), vbShift(event->modifiers()));
    // Every key is accepted here, so none passes on to a parent widget.
    event->accept();
}

void CardMemorizationWindow::imgBuyukKart_MouseDown(int, int button)
{
    // Only page turns act here; any other command from a big card is ignored.
    switch (paging.bigCardCommand(button)) {
    case MemorizationCommand::PreviousPage: PrevPage(); break;
    case MemorizationCommand::NextPage: NextPage(); break;
    default: break;
    }
}

void CardMemorizationWindow::focusOutEvent(QFocusEvent* event)
{
    StageWindow::focusOutEvent(event);
    // The keys belong to this window while it is the program's screen; the
    // focus is taken back from the program's other controls, never from
    // another program and never from an open question.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    // Deferred by a zero-length timer, so the check runs after the focus has settled on its new
    // widget.
    QTimer::singleShot(0, this, [this] {
        // Nothing is taken back after the window is handed over, while a message box is open, when
        // hidden, or when it already has the focus.
        if (handedOver() || app().msgBoxWindow || !isVisible() || hasFocus())
            return;
        QWidget* focused = QApplication::focusWidget();
        // Only a widget inside this same top-level window loses the focus to it.
        if (focused && focused->window() == window())
            setFocus(Qt::OtherFocusReason);
    });
}

// ---------------------------------------------------------------- finishing

void CardMemorizationWindow::FinishEarly()
{
    // The overview, big cards and labels are hidden before the stage window's own finishing runs.
    picAcilanKartlar->hide();
    for (std::size_t i = 0; i < imgBuyukKart.size(); ++i) {
        imgBuyukKart[i]->hide();
        lbKartNo[i]->hide();
    }
    // Enter asks no more: a second Yes would record a later time.
    paging.finishedEarly();
    StageWindow::FinishEarly();
}

} // namespace talvendo::cards
