#include "mainwindow/FrmMain.h"

#include "core/AppState.h"
#include "core/CompetitionDocument.h"
#include "core/Languages.h"
#include "core/SettingsFile.h"

namespace talvendo {

namespace {
FrmMain* theMainWindow = nullptr;
}

FrmMain* frmMain()
{
    return theMainWindow;
}

FrmMain::FrmMain(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Talvendo"));
    theMainWindow = this;
}

FrmMain::~FrmMain()
{
    if (theMainWindow == this)
        theMainWindow = nullptr;
}

void FrmMain::Form_Load()
{
    isLoading_ = true;
    app().currentCategory = Category::MainMenu;
    backdropShown_ = false;
    categoryOrder_ = QStringLiteral("1,2,3,4,5,11,13,6,7,8,9,10,12,14").split(QLatin1Char(','));
    app().languageDoc = std::make_unique<pugi::xml_document>();
    LoadSettings();
    CreateCompetitionDocument();
    languageChoice_ = languageChooserContents(app().languageIndex);
    LoadLanguage(languageChoice_.cellData);
    resize(1280, 768);
    isLoading_ = false;
}

} // namespace talvendo
