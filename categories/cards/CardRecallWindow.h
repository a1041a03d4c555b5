#pragma once

#include "categories/cards/CardFlight.h"
#include "categories/cards/CardLayouts.h"
#include "categories/cards/CardSettings.h"
#include "categories/cards/RecallBoard.h"
#include "stagekit/StageWindow.h"

#include <QImage>
#include <optional>
#include <vector>

class QTimer;

namespace talvendo {
class PictureBox;
}

namespace talvendo::cards {

class CardImage;

// frmSpeedCards_Rec: the deck rebuilt in 52 answer slots from a deck list
// of four suit columns, by clicking a card (it goes to the current slot) or
// dragging it onto a slot; each card flies to its slot, and input waits
// until it has landed.
class CardRecallWindow : public StageWindow {
    Q_OBJECT
public:
    CardRecallWindow(const StageWindowFacts& facts, QWidget* parent);

    CardSettings settings;
    RecallBoard board;
    HeldInput input;

    QWidget* picCevaplarAlt = nullptr;
    std::vector<CardImage*> imgCevap; // slot index + 1
    PictureBox* picListeAlt = nullptr;
    std::vector<CardImage*> imgListe;
    QWidget* pBosAlt = nullptr;
    CardImage* imgBos = nullptr;
    QWidget* pAnim = nullptr;
    CardImage* imgAnim = nullptr;
    QTimer* flightTimer = nullptr;

    const AnswerRowLayout& answerRow() const { return row_; }
    const DeckListLayout& deckList() const { return list_; }
    const SlotFace& slotFaceInUse() const { return face_; }
    // The flight under way, if any, and the step it shows.
    const std::optional<FlightPlan>& flight() const { return flight_; }
    int flightStep() const { return flightStep_; }

    void imgListe_Click(int index);
    void imgListe_MouseDown(int index, int button, double x, double y);
    void imgListe_MouseMove(int index, int button, double x, double y);
    void imgListe_MouseUp(int index, int button, double x, double y);
    // A dragged card over slot index + 1: 0 entering, 1 leaving.
    void imgCevap_DragOver(int index, int listIndex, int state);
    void imgCevap_DragDrop(int index, int listIndex);
    void imgCevap_Click(int index);
    void imgBos_Click();
    // The flight's timer: the next frame when it is due, the landing after
    // the last.
    void flightTimer_Timer();

protected:
    void layoutControls(int W, int H) override;
    double clockCentre(int W) const override;
    void openingStep() override;
    void EndRecall() override;
    void recordAnswers() override;

private:
    void PlaceCard(const Placement& placement);
    void showFrame(int step);
    void scheduleFrame();
    void land(bool thenHeldInput);
    void redrawSlot(int slot);
    void apply(const RecallChange& change);
    void picCevaplarAlt_Resize(QSize size);
    void picListeAlt_Resize(QSize size);
    int slotUnder(CardImage* dragged, double x, double y) const;

    AnswerRowLayout row_;
    SlotFace face_;
    DeckListLayout list_;
    QImage pCevap_;         // the blank slot without number
    QImage pCevapSolYesil_; // the current slot's green strip
    QImage pListe_;         // the blank deck-list card

    std::optional<FlightPlan> flight_;
    Placement flying_;
    int flightStep_ = 0;
    double flightStart_ = 0.0;

    double dragStartX_ = 0.0;
    double dragStartY_ = 0.0;
    int dragged_ = -1;    // the list card being dragged, -1 for none
    int dragOverSlot_ = 0; // the slot it is over, 0 for none
};

} // namespace talvendo::cards
