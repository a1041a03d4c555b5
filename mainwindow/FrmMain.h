#pragma once

#include "core/Languages.h"
#include "platform/gui/PictureAsset.h"
#include "platform/gui/TemplateMap.h"
#include "stagekit/StageHost.h"

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <future>

class QLabel;
class QTimer;

namespace talvendo {

class FlexGrid;
class FrmZFon;
class PictureBox;

// The one main window: borderless, painted entirely by the program, alive
// for the whole run. It hosts the main menu, the settings pages, the
// Names-and-Faces notice page and the concentration countdown; the stage
// windows are laid over it below its title band.
//
// Its controls and window-level state are public under the names the rest
// of the program knows them by, as the screen builder and the stage windows
// work on them.
class FrmMain : public QWidget, public StageHost {
    Q_OBJECT
public:
    explicit FrmMain(FrmZFon* backdrop, QWidget* parent = nullptr);
    ~FrmMain() override;

    // Loading: the documents, the pictures, the captions, the screen-size
    // rule and the main menu. False when the screen is too small and the
    // program must end.
    bool Form_Load();

    // --- The screen protocol -------------------------------------------
    void ekranObjeleriGizle();
    void ekranObjeleriAyarla();
    void temelYarismaEkraniCiz();
    // Builds the screen of the current pair; installed by the program.
    void setScreenBuilder(std::function<void(FrmMain&)> builder) { screenBuilder_ = std::move(builder); }

    // --- Stage windows -----------------------------------------------------
    // A stage window laid over this one; the first still open is the one
    // brought forward.
    void addStageWindow(QWidget* window);
    // A stage window that has ended its stage is no longer brought forward.
    void removeStageWindow(QWidget* window);
    QWidget* openStageWindow() const;
    // Places a stage window over the main window below its title band.
    void placeStageWindow(QWidget* window) const;
    void ShowOpenStageForm();

    // --- What the stage windows ask of it -------------------------------------
    void showCurrentScreen() override;
    // Creates the stage window of a pair, lays it over this window below its
    // title band and shows it.
    void launchStageWindow(CategoryId category, StageId stage) override;
    void stageWindowClosed(QWidget* window) override { removeStageWindow(window); }
    void takeFocus() override { setFocus(Qt::OtherFocusReason); }
    const QImage& skinTemplate() const override { return pSablon; }
    QCursor handCursor() const override;
    const QImage& picture(const char* name) override;

    // --- Language ------------------------------------------------------------
    void LoadLanguage();
    void gLanguage_AfterEdit(int row, int col);
    void gLanguage_ComboCloseUp(int row, int col, bool& finishEdit);

    // --- Main menu -------------------------------------------------------------
    void DrawCategoryButtons();
    void paintCategoryButton(int position, skin::ButtonLook look, bool toScreen);
    // The button number 1 to 13 under a point of the panel, 0 for none.
    static int categoryButtonAt(double x, double y);
    static int windowButtonAt(double x);
    void pGirisButonlar_MouseMove(int button, int shift, double x, double y);
    void pGirisButonlar_MouseDown(int button, int shift, double x, double y);
    void pGirisButonlar_Click();
    void PFormKontrol_MouseMove(int button, int shift, double x, double y);
    void PFormKontrol_MouseDown(int button, int shift, double x, double y);
    void PFormKontrol_Click();
    void lbKucukURL_Click();
    void gAciklama_MouseDown(int button, int shift, double x, double y);
    void gAciklama_MouseMove(int button, int shift, double x, double y);
    void ToggleBackdrop();
    void ArrangeWindows();
    void UnloadAllForms();

    // --- Control buttons ---------------------------------------------------
    PictureBox* controlButton(int index) const; // 1 to 3
    void paintControlButton(int index, skin::ButtonLook look, bool toScreen);
    void btnControl_MouseMove(int index, int button, double x, double y);
    void btnControl_MouseDown(int index);
    void btnControl_Click(int index);

    // --- Settings pages ------------------------------------------------------
    void gSettings_BeforeRowColChange(int oldRow, int oldCol, int newRow, int newCol, bool& cancel);
    void gSettings_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);
    void gSettings_BeforeEdit(int row, int col, bool& cancel);
    void gSettings_ComboCloseUp(int row, int col, bool& finishEdit);
    void gSettings_AfterEdit(int row, int col);
    void gSettings_Click();
    void gSettings_KeyDown(int& keyCode, int shift);
    // Greys a value row of the digit pages and takes it out of reach, or
    // gives it back.
    void setSettingsRowEnabled(int row, bool enabled);
    // One of the program's small pictures by its name ("imgKart1D").
    QPixmap smallPicture(const char* name) const;

    // --- Concentration countdown -------------------------------------------
    void PrepareTimeBox();
    void trmSure_Timer();

    // The backdrop focus handler: the open stage window, else this window.
    void passFocusFromBackdrop();

    // --- Pictures the stage windows read ---------------------------------------
    QImage pSablon;
    QPixmap handPointer;
    // The category previews of the settings pages, decoded when first shown.
    const QImage& pEkranlar();
    // Decodes, on a thread of their own, the pictures the category's stage
    // windows will ask for (the shape sheets), while its countdown runs.
    void prepareStagePictures(CategoryId category);
    // Puts a picture in the place of one of those the windows ask for by
    // name, as if decoded (tests use small sheets of their own).
    void replacePicture(const char* name, QImage picture);

    // --- Controls -----------------------------------------------------------------
    PictureBox* PFormKontrol = nullptr;
    PictureBox* pGirisButonlar = nullptr;
    FlexGrid* gLanguage = nullptr;
    QLabel* lbLanguage = nullptr;
    QLabel* lbKucukURL = nullptr;
    QLabel* lbKucukURLGolge = nullptr;
    FlexGrid* gSettings = nullptr;
    PictureBox* btnControl01 = nullptr;
    PictureBox* btnControl02 = nullptr;
    PictureBox* btnControl03 = nullptr;
    FlexGrid* gAciklama = nullptr;
    PictureBox* picTime = nullptr;
    QTimer* trmSure = nullptr;

    // --- Window-level state ---------------------------------------------------
    bool isLoading = false;
    QStringList categoryOrder;
    bool backdropShown = false;
    int titleBandDrag = 0;
    int windowButtonHover = 0;
    int categoryHover = 0;
    bool buildingScreen = false;
    QString btnCaption1;
    QString btnCaption2;
    QString btnCaption3;
    std::array<int, 3> btnControlHover{};
    QString editableCells;
    float countdownSeconds = 0.0f;
    float countdownStart = 0.0f;
    // The face of the window font: "Tahoma" until a category screen has
    // been painted, "Arial" from then on.
    QString windowFontFace = QStringLiteral("Tahoma");

    // The web pages behind the link label and the notice's link row.
    static const char* const productSiteAddress;
    static const char* const productSiteText;
    static const char* const namesFacesSiteAddress;
    static const char* const namesFacesSiteText;

    // The picture painted by temelYarismaEkraniCiz.
    const QPixmap& background() const { return background_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void loadPictures();
    void Form_Resize();
    void paintWindowButton(int slot, skin::WindowButtonLook look, bool toScreen);
    void placeLinkLabels();
    void setUpSettingsGrid();
    void choosePictureAtCursor();

    FrmZFon* backdrop_ = nullptr;
    LanguageChooserContents languageChoice_;
    QPixmap background_;
    QList<QPointer<QWidget>> stageWindows_;
    std::function<void(FrmMain&)> screenBuilder_;
    bool unloading_ = false;
    void checkShapeSheets();
    const QImage& shapeSheet(int index);

    QImage previews_;
    QImage photos_;
    // The shape sheets: their files checked at start-up, decoded one after
    // the other (never both at full depth at once) when they are first
    // needed; a sheet found unusable is reported once and never decoded.
    std::array<QImage, 2> shapeSheets_;
    std::array<bool, 2> shapeSheetUsable_{};
    std::future<std::array<PictureAssetResult, 2>> shapeDecoding_;
};

// The main window of the run, null before it is created.
FrmMain* frmMain();

} // namespace talvendo
