#include "screenbuilder/ScreenBuilder.h"

#include "core/AppState.h"
#include "core/Languages.h"
#include "core/SettingsFile.h"
#include "mainwindow/FrmMain.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/PictureBox.h"
#include "core/CategorySettings.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QTimer>

namespace talvendo {

namespace {

void buildMainMenu(FrmMain& main)
{
    const int W = main.width();
    const int H = main.height();
    main.pGirisButonlar->setGeometry((W - 750) / 2, H - 420, 750, 380);
    main.pGirisButonlar->show();
    main.lbLanguage->move((W - 324) / 2, main.pGirisButonlar->y() - 45);
    main.gLanguage->show();
    main.gLanguage->setGeometry(main.lbLanguage->x() + main.lbLanguage->width() + 4, main.lbLanguage->y() - 2, 230, 25);
    main.lbLanguage->show();
    if (!main.isLoading)
        main.gLanguage->setFocus(Qt::OtherFocusReason);
}

void buildCountdown(FrmMain& main, ScreenBuild& build)
{
    const CategoryId category = app().currentCategory;
    main.countdownSeconds = static_cast<float>(validatedSetting(category, build.categoryElement, concentrationAttribute(category)));
    main.trmSure->setInterval(10);
    main.btnCaption1 = caption("ButtonCaption6");
    main.btnControl01->show();
    build.buttonRowTop = main.height() - 200;
    build.paintButtonRow = true;
    build.prepareClock = true;
    main.prepareStagePictures(category);
}

} // namespace

namespace {

struct RowButton {
    int index;
    int left;
    int width;
};

void paintButtonRow(FrmMain& main, const ScreenBuild& build)
{
    const int W = main.width();
    std::vector<RowButton> row;
    switch (app().stageCode) {
    case Stage::MenuOrNotice:
    case Stage::Concentration: row = {{1, (W - 180) / 2, 180}}; break;
    case Stage::SettingsScreen: row = {{1, W / 2 - 340, 180}, {2, W / 2 + 160, 180}, {3, W / 2 - 100, 200}}; break;
    default: break;
    }
    for (const RowButton& b : row) {
        main.controlButton(b.index)->setGeometry(b.left, build.buttonRowTop, b.width, 50);
        main.paintControlButton(b.index, skin::ButtonLook::Normal, false);
    }
}

} // namespace

void ekranObjeleriAyarla(FrmMain& main)
{
    ScreenBuild build;
    build.cellBorderColour = QApplication::palette().color(QPalette::Dark);
    if (main.isMinimized())
        main.showNormal();
    main.buildingScreen = true;

    const CategoryId category = app().currentCategory;
    const StageId stage = app().stageCode;
    if (category == Category::MainMenu) {
        buildMainMenu(main);
    } else if (category >= Category::first && category <= Category::last) {
        // Categories added to the program later may be missing from an
        // older settings file: their element comes with its defaults.
        AddMissingSettingsElement(category);
        build.categoryElement = app().settingsDoc->child("Ayarlar").child(categoryName(category));
        switch (stage) {
        case Stage::MenuOrNotice:
            if (category == Category::NamesFaces)
                BuildNoticePage(main, build);
            break;
        case Stage::SettingsScreen: BuildSettingsPage(main, build); break;
        case Stage::Concentration: buildCountdown(main, build); break;
        case Stage::Memorization:
            if (isMemoryCategory(category))
                main.launchStageWindow(app().currentCategory, app().stageCode);
            break;
        case Stage::RecallOrCompetition:
        case Stage::Results: main.launchStageWindow(app().currentCategory, app().stageCode); break;
        default: break;
        }
        if (build.paintButtonRow)
            paintButtonRow(main, build);
    }

    main.buildingScreen = false;
    if (build.prepareClock)
        main.PrepareTimeBox();
}

} // namespace talvendo
