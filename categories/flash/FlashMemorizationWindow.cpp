#include "categories/flash/FlashMemorizationWindow.h"

#include "categories/flash/FlashLayout.h"
#include "core/AppState.h"
#include "core/CompetitionDocument.h"
#include "platform/Rounding.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/PictureBox.h"
#include "platform/gui/SkinDrawing.h"
#include "platform/gui/SoundPlayer.h"
#include "platform/gui/TemplateMap.h"
#include "stagekit/StageButton.h"
#include "stagekit/StageTemplate.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

namespace talvendo {

namespace {

const QColor digitAreaColour{192, 192, 255};

double whole(double value)
{
    return static_cast<double>(roundToWhole(value));
}

} // namespace

FlashMemorizationWindow::FlashMemorizationWindow(const StageWindowFacts& facts, QWidget* parent)
    : StageWindow(facts, parent)
    , params(flashParams(facts.category))
{
    AppState& s = app();
    if (s.competitionDoc)
        GenerateDigits(params, *s.competitionDoc);
    if (params.spoken)
        voice = spokenVoice();

    digitFont_ = makeFont(QStringLiteral("Arial"), 320, QFont::Bold);
    pSoru = new PictureBox(this);
    pSoru->setObjectName(QStringLiteral("pSoru"));
    QPalette ground = pSoru->palette();
    ground.setColor(QPalette::Window, digitAreaColour);
    pSoru->setPalette(ground);
    pSoru->installEventFilter(this);
    pSoru->lower();
}

QList<QWidget*> FlashMemorizationWindow::framedControls() const
{
    return {pSoru};
}

QList<QWidget*> FlashMemorizationWindow::memorizationMaterial() const
{
    return {pSoru};
}

void FlashMemorizationWindow::layoutControls(int W, int H)
{
    const MemorizationLayout l = memorizationLayout(W, H);
    pSoru->setGeometry(l.pSoru);
    btnFinish->setGeometry(l.btnFinish);
    btnBack->setGeometry(l.btnBack);
}

bool FlashMemorizationWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pSoru && event->type() == QEvent::Resize)
        pSoru_Resize();
    return StageWindow::eventFilter(watched, event);
}

void FlashMemorizationWindow::pacedStep(int index)
{
    const CompetitionDocument* document = app().competitionDoc.get();
    if (!document)
        return;
    // Past the last digit (the step at 10:00) nothing changes.
    PresentedDigit presented = presentedDigit(params, voice, *document, index);
    if (!presented.presents())
        return;
    onScreen_ = std::move(presented);
    if (params.spoken)
        SpeakCurrentDigit();
    else
        ShowCurrentDigit();
}

void FlashMemorizationWindow::ShowCurrentDigit()
{
    const QString& digit = onScreen_.digit;
    const QFont& font = digitFont_;
    const QFontMetricsF metrics(font);
    const double w = pSoru->width();
    const double h = pSoru->height();
    pSoru->paintStored([&](QPainter& p) {
        p.fillRect(QRectF(0, 0, w, h), digitAreaColour);
        if (digit.isEmpty())
            return;
        p.setFont(font);
        const double x = (w - metrics.horizontalAdvance(digit)) / 2;
        const double y = (h - metrics.height()) / 2;
        // A white copy two pixels right and down, then the digit in black.
        p.setPen(QColor(255, 255, 255));
        p.drawText(QPointF(whole(x + 2), whole(y + 2) + metrics.ascent()), digit);
        p.setPen(QColor(0, 0, 0));
        p.drawText(QPointF(whole(x), whole(y) + metrics.ascent()), digit);
    });
}

void FlashMemorizationWindow::SpeakCurrentDigit()
{
    // Each clip cuts off the one still playing; a clip that cannot be
    // played is not waited for.
    soundPlayer().PlaySound(onScreen_.clip);
}

void FlashMemorizationWindow::pSoru_Resize()
{
    if (!params.spoken) {
        // The digit on screen, never the one due next: a resize must not
        // show a digit early.
        ShowCurrentDigit();
        return;
    }
    const QPoint at = emblemPosition(pSoru->width(), pSoru->height());
    pSoru->Cls(digitAreaColour);
    pSoru->paintStored([&at](QPainter& p) { copyPiece(p, stageTemplate(), skin::banner, at); });
}

} // namespace talvendo
