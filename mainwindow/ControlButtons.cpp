// BACK, START, INSTRUCTIONS, CANCEL and CONTINUE: the main window's three
// self-painted control buttons.
#include "mainwindow/FrmMain.h"
#include "platform/gui/SkinDrawing.h"

#include "core/AppState.h"
#include "core/Links.h"
#include "core/SettingsFile.h"
#include "platform/TimeOfDayClock.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/PictureBox.h"

#include <QTimer>

namespace talvendo {

namespace {

// START reads the settings page through the grid.
class SettingsGridCells : public SettingsCells {
public:
    explicit SettingsGridCells(const FlexGrid& grid)
        : grid_(grid)
    {
    }
    QString cellText(int row, int column) const override { return grid_.TextMatrix(row, column); }
    QString cellData(int row, int column) const override { return grid_.Cell(CellProperty::Data, row, column).toString(); }

private:
    const FlexGrid& grid_;
};

} // namespace

void FrmMain::paintControlButton(int index, skin::ButtonLook look, bool toScreen)
{
    PictureBox* button = controlButton(index);
    if (!button)
        return;
    const QString& text = index == 1 ? btnCaption1 : index == 2 ? btnCaption2 : btnCaption3;
    const QRect rect(0, 0, button->width(), button->height());
    // Bold 13 points, never shrunk: a long caption is cut at both edges.
    const QFont font = makeFont(QStringLiteral("Tahoma"), 13, QFont::Bold);
    const QColor colour = look == skin::ButtonLook::MouseOver ? QColor(64, 64, 0) : QColor(0, 0, 0);
    auto paint = [&](QPainter& p) {
        paintButtonStrip(p, pSablon, rect, look);
        drawCentredCaption(p, rect, text, font, colour);
    };
    if (toScreen)
        button->paintOnScreen(paint);
    else
        button->paintStored(paint);
}

void FrmMain::btnControl_MouseMove(int index, int button, double x, double y)
{
    PictureBox* b = controlButton(index);
    int& hover = btnControlHover[static_cast<std::size_t>(index - 1)];
    const bool inside = x > 0 && x <= b->width() && y > 0 && y <= b->height();
    if (!inside) {
        if (b->hasCapture()) {
            if (hover == 1)
                b->Refresh();
            b->releaseCapture();
            hover = 0;
        }
    } else if (hover == 0) {
        paintControlButton(index, button == 1 ? skin::ButtonLook::Pressed : skin::ButtonLook::MouseOver, true);
        b->setCapture();
        hover = 1;
    }
    b->setMousePointer(hover == 1 ? 99 : 1);
}

void FrmMain::btnControl_MouseDown(int index)
{
    if (btnControlHover[static_cast<std::size_t>(index - 1)] == 1)
        paintControlButton(index, skin::ButtonLook::Pressed, true);
}

void FrmMain::btnControl_Click(int index)
{
    int& hover = btnControlHover[static_cast<std::size_t>(index - 1)];
    if (hover == 0)
        return;
    PictureBox* b = controlButton(index);
    b->releaseCapture();
    b->Refresh();
    AppState& s = app();
    const StageId stage = s.stageCode;
    if (index == 1 && stage == Stage::MenuOrNotice) {
        // CONTINUE: from the Names-and-Faces notice to its settings page.
        ekranObjeleriGizle();
        s.stageCode = Stage::SettingsScreen;
        ekranObjeleriAyarla();
        temelYarismaEkraniCiz();
        gSettings->setFocus(Qt::OtherFocusReason);
    } else if (index == 1 && stage == Stage::SettingsScreen) {
        // BACK: the page's unsaved changes are dropped.
        ekranObjeleriGizle();
        s.stageCode = Stage::MenuOrNotice;
        s.currentCategory = Category::MainMenu;
        ekranObjeleriAyarla();
        temelYarismaEkraniCiz();
    } else if (index == 1 && stage == Stage::Concentration) {
        // CANCEL: what START stored stays stored.
        trmSure->stop();
        ekranObjeleriGizle();
        s.stageCode = Stage::SettingsScreen;
        ekranObjeleriAyarla();
        temelYarismaEkraniCiz();
    } else if (index == 2 && stage == Stage::SettingsScreen) {
        // START: store the page, then the countdown from the moment its
        // screen is built and painted.
        SaveCategorySettings(SettingsGridCells(*gSettings));
        ekranObjeleriGizle();
        s.stageCode = Stage::Concentration;
        ekranObjeleriAyarla();
        temelYarismaEkraniCiz();
        countdownStart = timeOfDay();
        trmSure->start();
    } else if (index == 3 && stage == Stage::SettingsScreen) {
        ShowHelp(helpTopic(s.currentCategory));
    }
    hover = 0;
}

} // namespace talvendo
