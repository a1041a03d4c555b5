#include "stagekit/KitWindows.h"

#include "platform/Rounding.h"
#include "stagekit/StageButton.h"

namespace talvendo {

namespace {

const char* contentName(StageRole role)
{
    switch (role) {
    case StageRole::Memorization: return "gSoru";
    case StageRole::Recall: return "gCevap";
    case StageRole::Competition: return "gTumSorular";
    case StageRole::Results: return "gSonuclar";
    }
    return "gSoru";
}

} // namespace

KitStageWindow::KitStageWindow(const StageWindowFacts& facts, QWidget* parent)
    : StageWindow(facts, parent)
{
    content = new QWidget(this);
    content->setObjectName(QLatin1String(contentName(facts.role)));
    content->setAutoFillBackground(true);
    QPalette ground = content->palette();
    ground.setColor(QPalette::Window, QColor(215, 229, 248));
    content->setPalette(ground);
    content->lower();
}

QList<QWidget*> KitStageWindow::memorizationMaterial() const
{
    return {content};
}

void KitStageWindow::layoutControls(int W, int H)
{
    const int top = 150;
    const int left = 100;
    const int bottom = H - 90;
    content->setGeometry(left, top, W - 2 * left, bottom - top);
    const int right = content->geometry().right() + 1;
    const int buttonTop = top - 65;
    if (btnFinish)
        btnFinish->move(right - btnFinish->width(), buttonTop);
    if (btnBack)
        btnBack->move(left, buttonTop);
    if (btnPrev)
        btnPrev->move(left, bottom + 10);
    if (btnNext)
        btnNext->move(right - btnNext->width(), bottom + 10);
    if (pagePrev || pageNext) {
        const int x1 = static_cast<int>(roundToWhole((W - 500) / 2.0));
        if (pagePrev)
            pagePrev->move(x1 + 79, H - 78);
        if (pageNext)
            pageNext->move(x1 + 361, H - 78);
    }
    if (btnDates[0]) {
        const int b = btnDates[0]->width();
        const int x1 = (W - (7 * b + 18)) / 2;
        for (int p = 0; p < 7; ++p)
            btnDates[static_cast<std::size_t>(p)]->move(x1 + p * (b + 3), (top + bottom) / 2 - 25);
        if (btnSkip)
            btnSkip->move((W - btnSkip->width()) / 2, (top + bottom) / 2 + 45);
    }
}

} // namespace talvendo
