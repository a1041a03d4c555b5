#pragma once

#include "categories/cards/CardLayouts.h"
#include "categories/cards/CardSettings.h"
#include "categories/cards/MemorizationPaging.h"
#include "stagekit/StageWindow.h"

#include <QImage>
#include <array>
#include <vector>

class QLabel;

namespace talvendo::cards {

class CardImage;

// frmSpeedCards_Mem: the shuffled deck shown page by page, one to three big
// cards at a time, while the overview of 52 small cards below fills in face
// up as the cards are seen.
class CardMemorizationWindow : public StageWindow {
    Q_OBJECT
public:
    CardMemorizationWindow(const StageWindowFacts& facts, QWidget* parent);

    CardSettings settings;
    MemorizationPaging paging;
    std::array<int, 52> deck{}; // the card at each deck position, as shuffled

    QWidget* picAcilanKartlar = nullptr;
    std::vector<CardImage*> imgKucukKart; // deck position index + 1
    std::vector<CardImage*> imgBuyukKart;
    std::vector<QLabel*> lbKartNo;

    // The window sees every key first, whatever has the focus.
    void Form_KeyDown(int keyCode, int shift);
    void imgBuyukKart_MouseDown(int index, int button);
    void imgKucukKart_Click(int index);

    void NextPage() override;
    void PrevPage() override;

protected:
    void layoutControls(int W, int H) override;
    void openingStep() override;
    void FinishEarly() override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void DrawCardPage(const PageTurn& turn);
    // A small card in the look its state gives it: unopened, opened, or on
    // the current page.
    void drawSmallCard(int position);
    void picAcilanKartlar_Resize(QSize size);

    OverviewLayout overview_;
    QImage pKucukN_; // the plain and highlighted small-card templates
    QImage pKucukS_;
    QSize bigCardSize_;
};

} // namespace talvendo::cards
