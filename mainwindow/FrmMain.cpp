#include "mainwindow/FrmMain.h"
#include "platform/gui/SkinDrawing.h"

#include "stagekit/StageRegistry.h"
#include "stagekit/StageWindow.h"

#include "core/AppState.h"
#include "core/CompetitionDocument.h"
#include "core/FrmZFon.h"
#include "core/SettingsFile.h"
#include "platform/ApplicationFolder.h"
#include "platform/Messages.h"
#include "platform/gui/Desktop.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/PictureAsset.h"
#include "platform/gui/PictureBox.h"
#include "resources/ResourcePaths.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

namespace talvendo {

namespace {
FrmMain* theMainWindow = nullptr;

// The language label beside the chooser: a globe, the same in every language.
QPixmap globePicture()
{
    QPixmap picture(22, 22);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(11, 3, 103), 1.6));
    const QRectF r(2, 2, 18, 18);
    p.drawEllipse(r);
    p.drawEllipse(QRectF(7, 2, 8, 18));
    p.drawLine(QPointF(11, 2), QPointF(11, 20));
    p.drawLine(QPointF(2.5, 11), QPointF(19.5, 11));
    p.drawArc(QRectF(3, -4, 16, 12), 200 * 16, 140 * 16);
    p.drawArc(QRectF(3, 14, 16, 12), 20 * 16, 140 * 16);
    return picture;
}
} // namespace

const char* const FrmMain::productSiteAddress = "https://en.wikipedia.org/wiki/Mind_sport";
const char* const FrmMain::productSiteText = "en.wikipedia.org/wiki/Mind_sport";
const char* const FrmMain::namesFacesSiteAddress = "https://www.memoryleague.com";
const char* const FrmMain::namesFacesSiteText = "www.memoryleague.com";

FrmMain* frmMain()
{
    return theMainWindow;
}

FrmMain::FrmMain(FrmZFon* backdrop, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , backdrop_(backdrop)
{
    theMainWindow = this;
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Talvendo"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setFont(makeFont(QStringLiteral("Tahoma"), 8.25));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(skin::windowGround));
    setPalette(pal);
    resize(1280, 768);
    // The two shape sheets take longer to decode than the rest of start-up:
    // they are decoded on their own threads meanwhile, and loading reports
    // on them in its place.
    loadPictures();
    createControls();
}

FrmMain::~FrmMain()
{
    if (theMainWindow == this)
        theMainWindow = nullptr;
    if (stageHost() == this)
        installStageHost(nullptr);
}

void FrmMain::loadPictures()
{
    pSablon = loadSkinPicture("pSablon");
    handPointer = QPixmap(skin::picturePath("handCursor"));
}

void FrmMain::createControls()
{
    const QCursor hand(handPointer, skin::cursorHotSpot.x(), skin::cursorHotSpot.y());

    PFormKontrol = new PictureBox(this);
    PFormKontrol->setObjectName(QStringLiteral("PFormKontrol"));
    PFormKontrol->setGeometry(width() - 72, 4, 68, 15);
    connect(PFormKontrol, &PictureBox::MouseMove, this, &FrmMain::PFormKontrol_MouseMove);
    connect(PFormKontrol, &PictureBox::MouseDown, this, &FrmMain::PFormKontrol_MouseDown);
    connect(PFormKontrol, &PictureBox::Click, this, &FrmMain::PFormKontrol_Click);

    pGirisButonlar = new PictureBox(this);
    pGirisButonlar->setObjectName(QStringLiteral("pGirisButonlar"));
    pGirisButonlar->setMouseIcon(hand);
    pGirisButonlar->setFocusPolicy(Qt::StrongFocus);
    pGirisButonlar->hide();
    connect(pGirisButonlar, &PictureBox::MouseMove, this, &FrmMain::pGirisButonlar_MouseMove);
    connect(pGirisButonlar, &PictureBox::MouseDown, this, &FrmMain::pGirisButonlar_MouseDown);
    connect(pGirisButonlar, &PictureBox::Click, this, &FrmMain::pGirisButonlar_Click);

    lbLanguage = new QLabel(this);
    lbLanguage->setObjectName(QStringLiteral("lbLanguage"));
    lbLanguage->setPixmap(globePicture());
    lbLanguage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbLanguage->resize(90, 25);
    lbLanguage->hide();

    gLanguage = new FlexGrid(this);
    gLanguage->setObjectName(QStringLiteral("gLanguage"));
    gLanguage->setRows(1);
    gLanguage->setCols(1);
    gLanguage->setFontSize(9.75);
    gLanguage->setRowHeight(0, 23 * 15);
    gLanguage->setColWidth(0, 228 * 15);
    gLanguage->setBorderStyle(FlexBorder::Flat);
    gLanguage->setGridLines(FlexGridLines::None);
    gLanguage->setHighLight(FlexHighLight::Never);
    gLanguage->setFocusRect(FlexFocusRect::None);
    gLanguage->setBackColor(Qt::white);
    gLanguage->setBackColorBkg(Qt::white);
    gLanguage->setScrollBars(FlexScrollBars::None);
    gLanguage->setEditable(FlexEdit::KeyboardMouse);
    gLanguage->setShowComboButton(FlexComboButton::Always);
    gLanguage->hide();
    connect(gLanguage, &FlexGrid::AfterEdit, this, &FrmMain::gLanguage_AfterEdit);
    connect(gLanguage, &FlexGrid::ComboCloseUp, this, &FrmMain::gLanguage_ComboCloseUp);

    lbKucukURLGolge = new QLabel(QString::fromLatin1(productSiteText), this);
    lbKucukURLGolge->setObjectName(QStringLiteral("lbKucukURLGolge"));
    lbKucukURL = new QLabel(QString::fromLatin1(productSiteText), this);
    lbKucukURL->setObjectName(QStringLiteral("lbKucukURL"));
    for (QLabel* label : {lbKucukURLGolge, lbKucukURL}) {
        label->setFont(font());
        label->adjustSize();
        label->setCursor(hand);
    }
    lbKucukURLGolge->setStyleSheet(QStringLiteral("color: rgb(207,207,207); background: transparent;"));
    lbKucukURL->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    lbKucukURL->installEventFilter(this);

    gSettings = new FlexGrid(this);
    gSettings->setObjectName(QStringLiteral("gSettings"));
    gSettings->hide();
    setUpSettingsGrid();

    btnControl01 = new PictureBox(this);
    btnControl02 = new PictureBox(this);
    btnControl03 = new PictureBox(this);
    for (int i = 1; i <= 3; ++i) {
        PictureBox* button = controlButton(i);
        button->setObjectName(QStringLiteral("btnControl0%1").arg(i));
        button->setMouseIcon(hand);
        button->hide();
        connect(button, &PictureBox::MouseMove, this,
                [this, i](int b, int, double x, double y) { btnControl_MouseMove(i, b, x, y); });
        connect(button, &PictureBox::MouseDown, this, [this, i](int, int, double, double) { btnControl_MouseDown(i); });
        connect(button, &PictureBox::Click, this, [this, i] { btnControl_Click(i); });
    }

    gAciklama = new FlexGrid(this);
    gAciklama->setObjectName(QStringLiteral("gAciklama"));
    gAciklama->setFontName(QStringLiteral("Tahoma"));
    gAciklama->setBackColor(QColor(215, 229, 248));
    gAciklama->setGridLines(FlexGridLines::None);
    gAciklama->setFocusRect(FlexFocusRect::None);
    gAciklama->setHighLight(FlexHighLight::Never);
    gAciklama->setWordWrap(true);
    gAciklama->setScrollBars(FlexScrollBars::None);
    gAciklama->setFocusPolicy(Qt::NoFocus);
    gAciklama->setMouseIcon(hand);
    gAciklama->hide();
    connect(gAciklama, &FlexGrid::MouseDown, this, &FrmMain::gAciklama_MouseDown);
    connect(gAciklama, &FlexGrid::MouseMove, this, &FrmMain::gAciklama_MouseMove);

    picTime = new PictureBox(this);
    picTime->setObjectName(QStringLiteral("picTime"));
    picTime->hide();
    trmSure = new QTimer(this);
    trmSure->setObjectName(QStringLiteral("trmSure"));
    trmSure->setTimerType(Qt::PreciseTimer);
    connect(trmSure, &QTimer::timeout, this, &FrmMain::trmSure_Timer);
}

QPixmap FrmMain::smallPicture(const char* name) const
{
    return QPixmap(skin::picturePath(name));
}

PictureBox* FrmMain::controlButton(int index) const
{
    switch (index) {
    case 1: return btnControl01;
    case 2: return btnControl02;
    case 3: return btnControl03;
    default: return nullptr;
    }
}

bool FrmMain::Form_Load()
{
    isLoading = true;
    app().currentCategory = Category::MainMenu;
    backdropShown = false;
    categoryOrder = QStringLiteral("1,2,3,4,5,11,13,6,7,8,9,10,12,14").split(QLatin1Char(','));
    app().languageDoc = std::make_unique<pugi::xml_document>();
    LoadSettings();
    CreateCompetitionDocument();
    checkShapeSheets();

    languageChoice_ = languageChooserContents(app().languageIndex);
    gLanguage->setColComboList(0, languageChoice_.listText);
    gLanguage->setTextMatrix(0, 0, languageChoice_.cellText);
    gLanguage->setCell(CellProperty::Data, 0, 0, QString::number(languageChoice_.cellData));
    LoadLanguage();

    // Only the height of the screen counts.
    const QRect screen = screenGeometry();
    const int h = screen.height();
    if (h < 768) {
        showMessage(QStringLiteral("Minimum secreen resolution must be 1024x768"), QApplication::applicationName(),
                    MessageIcon::None);
        return false;
    }
    if (h <= 799) {
        setGeometry(screen);
    } else {
        const QRect area = desktopWorkArea();
        move(area.x() + (area.width() - 1280) / 2, area.y() + (area.height() - 768) / 2);
        resize(1280, 768);
    }

    for (int slot = 1; slot <= 4; ++slot)
        paintWindowButton(slot, skin::WindowButtonLook::Normal, false);
    ekranObjeleriAyarla();
    isLoading = false;
    return true;
}

// ------------------------------------------------------- screen protocol

void FrmMain::ekranObjeleriGizle()
{
    const CategoryId category = app().currentCategory;
    const StageId stage = app().stageCode;
    if (category == Category::MainMenu) {
        pGirisButonlar->hide();
        gLanguage->hide();
        lbLanguage->hide();
    } else if (category == Category::NamesFaces && stage == Stage::MenuOrNotice) {
        gAciklama->hide();
        btnControl01->hide();
    } else if (category >= Category::first && category <= Category::last && stage == Stage::SettingsScreen) {
        btnControl01->hide();
        btnControl02->hide();
        btnControl03->hide();
        gSettings->hide();
    } else if (category >= Category::first && category <= Category::last && stage == Stage::Concentration) {
        picTime->hide();
        btnControl01->hide();
    }
}

void FrmMain::ekranObjeleriAyarla()
{
    if (screenBuilder_)
        screenBuilder_(*this);
}

// ---------------------------------------------------------- stage windows

void FrmMain::addStageWindow(QWidget* window)
{
    stageWindows_.removeAll(nullptr);
    stageWindows_.append(window);
}

void FrmMain::removeStageWindow(QWidget* window)
{
    stageWindows_.removeAll(window);
    stageWindows_.removeAll(nullptr);
}

QWidget* FrmMain::openStageWindow() const
{
    for (const auto& window : stageWindows_)
        if (window)
            return window;
    return nullptr;
}

void FrmMain::placeStageWindow(QWidget* window) const
{
    // Left and width of the main window, its top 25 pixels (the title band
    // and the window buttons) left uncovered.
    window->setGeometry(0, 25, width(), height() - 25);
}

void FrmMain::showCurrentScreen()
{
    ekranObjeleriAyarla();
    temelYarismaEkraniCiz();
}

void FrmMain::launchStageWindow(CategoryId category, StageId stage)
{
    QWidget* window = stageWindowFor(category, stage, this);
    if (!window)
        return;
    placeStageWindow(window);
    addStageWindow(window);
    window->show();
    window->raise();
    window->setFocus(Qt::OtherFocusReason);
}

namespace {

const std::array<QString, 2> shapeSheetNames{QStringLiteral("150x150-All"), QStringLiteral("400x400-All")};

std::array<PictureAssetResult, 2> decodeShapeSheets()
{
    std::array<PictureAssetResult, 2> sheets;
    for (std::size_t i = 0; i < 2; ++i)
        sheets[i] = decodePictureAssetFile(pictureAssetPath(shapeSheetNames[i]), shapeSheetSize(shapeSheetNames[i]));
    return sheets;
}

} // namespace

void FrmMain::checkShapeSheets()
{
    // A folder without a name has no sheets to look for; the start has
    // already said so.
    if (applicationFolder().isEmpty())
        return;
    // Only the files and their headers are read now: the menu shows no shape.
    for (std::size_t i = 0; i < 2; ++i) {
        PictureAssetResult checked =
            inspectPictureAssetFile(pictureAssetPath(shapeSheetNames[i]), shapeSheetSize(shapeSheetNames[i]));
        shapeSheetUsable_[i] = checked.problem == PictureAssetProblem::None;
        reportPictureAsset(std::move(checked));
    }
}

void FrmMain::prepareStagePictures(CategoryId category)
{
    if (category != Category::NumbersAndShapes || shapeDecoding_.valid())
        return;
    if (!shapeSheets_[0].isNull() || !shapeSheets_[1].isNull())
        return;
    if (shapeSheetUsable_[0] || shapeSheetUsable_[1])
        shapeDecoding_ = std::async(std::launch::async, decodeShapeSheets);
}

const QImage& FrmMain::shapeSheet(int index)
{
    const auto i = static_cast<std::size_t>(index);
    if (shapeSheets_[i].isNull() && shapeSheetUsable_[i]) {
        if (!shapeDecoding_.valid())
            shapeDecoding_ = std::async(std::launch::deferred, decodeShapeSheets);
        std::array<PictureAssetResult, 2> decoded = shapeDecoding_.get();
        for (std::size_t k = 0; k < 2; ++k) {
            if (!shapeSheetUsable_[k])
                continue;
            shapeSheetUsable_[k] = decoded[k].problem == PictureAssetProblem::None;
            shapeSheets_[k] = reportPictureAsset(std::move(decoded[k]));
        }
    }
    return shapeSheets_[i];
}

void FrmMain::replacePicture(const char* name, QImage picture)
{
    const QByteArray key(name);
    if (key == "pFotolar") {
        photos_ = std::move(picture);
        return;
    }
    const std::size_t i = key == "pNumbersShapes150" ? 0 : key == "pNumbersShapes400" ? 1 : 2;
    if (i > 1)
        return;
    if (shapeDecoding_.valid())
        shapeDecoding_.wait();
    shapeDecoding_ = {};
    shapeSheetUsable_[i] = true;
    shapeSheets_[i] = std::move(picture);
}

const QImage& FrmMain::pEkranlar()
{
    if (previews_.isNull())
        previews_ = QImage(skin::picturePath("pEkranlar"));
    return previews_;
}

const QImage& FrmMain::picture(const char* name)
{
    static const QImage none;
    const QByteArray key(name);
    if (key == "pFotolar") {
        if (photos_.isNull())
            photos_ = QImage(photoSheetPath());
        return photos_;
    }
    if (key == "pNumbersShapes150")
        return shapeSheet(0);
    if (key == "pNumbersShapes400")
        return shapeSheet(1);
    return none;
}

QCursor FrmMain::handCursor() const
{
    return QCursor(handPointer, skin::cursorHotSpot.x(), skin::cursorHotSpot.y());
}

void FrmMain::ShowOpenStageForm()
{
    if (isMinimized())
        return;
    if (QWidget* stage = openStageWindow()) {
        stage->show();
        stage->raise();
        stage->setFocus(Qt::OtherFocusReason);
    }
}

void FrmMain::passFocusFromBackdrop()
{
    if (isMinimized())
        return;
    raise();
    activateWindow();
    if (QWidget* stage = openStageWindow())
        stage->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

// --------------------------------------------------------------- language

void FrmMain::LoadLanguage()
{
    const auto chosen = static_cast<LanguageId>(gLanguage->Cell(CellProperty::Data, 0, 0).toInt());
    talvendo::LoadLanguage(chosen, isLoading ? LanguageFrom::Settings : LanguageFrom::Choice);
    if (!isLoading) {
        temelYarismaEkraniCiz();
        pGirisButonlar->setFocus(Qt::OtherFocusReason);
    }
}

void FrmMain::gLanguage_AfterEdit(int, int)
{
    if (gLanguage->ComboItemText() == gLanguage->Cell(CellProperty::TextDisplay, 0, 0).toString()) {
        gLanguage->setCell(CellProperty::Data, 0, 0, QString::number(gLanguage->ComboIndex() + 1));
        LoadLanguage();
    }
}

void FrmMain::gLanguage_ComboCloseUp(int, int, bool& finishEdit)
{
    finishEdit = true;
}

// ------------------------------------------------------------ window events

void FrmMain::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (background_.isNull())
        p.fillRect(rect(), palette().window());
    else
        p.drawPixmap(0, 0, background_);
}

void FrmMain::Form_Resize()
{
    if (isMinimized())
        return;
    temelYarismaEkraniCiz();
    PFormKontrol->setGeometry(width() - 72, 4, 68, 15);
    // The repaint placed the link label against the window buttons' old
    // place. A size set while the window was hidden (the whole screen on a
    // low screen) reaches it only with the show, in this one resize, so no
    // later repaint would put the label back beside the buttons.
    placeLinkLabels();
    if (backdropShown && backdrop_) {
        backdrop_->show();
        raise();
    }
    for (const auto& window : stageWindows_)
        if (window)
            placeStageWindow(window);
    ShowOpenStageForm();
}

void FrmMain::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void FrmMain::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !isMinimized())
        Form_Resize(); // restored from the task bar
    else if (event->type() == QEvent::ActivationChange && isActiveWindow())
        ShowOpenStageForm();
}

void FrmMain::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    ShowOpenStageForm();
}

void FrmMain::mouseMoveEvent(QMouseEvent* event)
{
    // The title band: the top 26 rows left of the link label.
    const QPointF pos = event->position();
    const bool inside = pos.x() >= 0 && pos.x() < lbKucukURL->x() && pos.y() >= 0 && pos.y() <= 25;
    titleBandDrag = inside ? 1 : 0;
    setCursor(Qt::ArrowCursor);
}

void FrmMain::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (titleBandDrag == 0)
        return;
    titleBandDrag = 0;
    // The main window is not dragged during a stage.
    if (!openStageWindow() && windowHandle())
        windowHandle()->startSystemMove();
}

void FrmMain::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    titleBandDrag = 0;
}

void FrmMain::closeEvent(QCloseEvent* event)
{
    UnloadAllForms();
    event->accept();
}

} // namespace talvendo
