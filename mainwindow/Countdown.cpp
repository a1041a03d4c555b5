// The concentration countdown between START and the first stage window.
#include "mainwindow/FrmMain.h"

#include "core/AppState.h"
#include "core/StageTime.h"
#include "platform/TimeOfDayClock.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/PictureBox.h"

#include <QPainter>
#include <QTimer>

namespace talvendo {

namespace {
QFont clockFont()
{
    return makeFont(QStringLiteral("Tahoma"), 150, QFont::Bold);
}
} // namespace

void FrmMain::PrepareTimeBox()
{
    const QFontMetrics metrics(clockFont());
    const int w = metrics.horizontalAdvance(QStringLiteral("00")) + 8;
    const int h = metrics.height() + 8;
    picTime->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
    picTime->Cls(QColor(197, 214, 237));
    picTime->show();
    picTime->raise();
}

void FrmMain::trmSure_Timer()
{
    AppState& s = app();
    if (s.stageCode != Stage::Concentration)
        return;
    const CountdownReading reading = countdownReading(countdownSeconds, countdownStart, timeOfDay(), s.half);
    if (reading.ended)
        trmSure->stop();
    const QFont font = clockFont();
    const QFontMetrics metrics(font);
    const int tw = metrics.horizontalAdvance(reading.text);
    const int th = metrics.height();
    picTime->Cls(QColor(197, 214, 237));
    picTime->paintStored([&](QPainter& p) {
        p.setFont(font);
        const int x = (picTime->width() - tw) / 2;
        const int y = (picTime->height() - th) / 2;
        p.setPen(QColor(255, 255, 255));
        p.drawText(QRect(x + 2, y + 2, tw, th), Qt::AlignLeft | Qt::AlignTop, reading.text);
        p.setPen(QColor(11, 3, 103));
        p.drawText(QRect(x, y, tw, th), Qt::AlignLeft | Qt::AlignTop, reading.text);
    });
    picTime->Refresh();
    if (!reading.ended)
        return;
    // Zero: the category's first stage window, in this same tick.
    picTime->repaint();
    ekranObjeleriGizle();
    s.stageCode = isMemoryCategory(s.currentCategory) ? Stage::Memorization : Stage::RecallOrCompetition;
    ekranObjeleriAyarla();
    temelYarismaEkraniCiz();
}

} // namespace talvendo
