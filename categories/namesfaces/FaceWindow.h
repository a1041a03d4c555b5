#pragma once

#include "categories/namesfaces/FacePageGrid.h"
#include "stagekit/StageWindow.h"

#include <QSize>

namespace talvendo::namesfaces {

// What the three Names-and-Faces windows share: the face page grid gSoru,
// ten faces to a page with one of them highlighted, the page label gPage
// between the two page arrows on the page bar, paging by the arrows and by
// Page Up and Page Down, and the hand pointer over the faces.
class FaceWindow : public StageWindow {
    Q_OBJECT
public:
    FaceWindow(const StageWindowFacts& facts, QWidget* parent);

    FlexGrid* gSoru = nullptr;
    FlexGrid* gPage = nullptr;
    int currentPage = 1; // 1 to 11
    int activeFace = 0;  // position 1 to 10 on the page; 0 before the first page
    QSize gridSize;      // gridWidth x gridHeight, fixed when the window loads
    // The main window's inner width when the window loaded; below 1280 the
    // grids take their narrow measures.
    const int mainInnerWidth;

    // Draws page currentPage, its label and arrows, and highlights its
    // first face.
    void ShowPage();
    void MarkFace();
    void UnmarkFace();
    // The window's keys, seen before the grid's: Page Down and Page Up turn
    // the page; where the window allows it, Left and Right move the
    // highlight within the page.
    void Form_KeyDown(int& keyCode, int shift);
    void gSoru_MouseMove(int button, int shift, double x, double y);
    virtual void gSoru_MouseDown(int button, int shift, double x, double y);
    // A key for the grid while no editor is open; the window's keys first.
    virtual void gSoru_KeyDown(int& keyCode, int shift);

protected:
    void NextPage() override;
    void PrevPage() override;
    // The page's content: texts, pictures and cell data of its faces.
    virtual void fillPage() = 0;
    // After a page is on screen.
    virtual void pageShown() {}
    virtual void markBlock(int position, bool marked);
    // Whether Left and Right move the highlight (not while names are typed).
    virtual bool arrowsMoveFace() const { return true; }
    void paintWindowPieces(QPainter& painter, int W, int H) override;
    void placePageBar(int W, int H);
    void keyPressEvent(QKeyEvent* event) override;

    // Empties the cell data of the whole grid.
    void clearCellData();
    // Puts a face's framed photo into a cell.
    void showPhoto(int row, int col, int photo);

    int pageBarStrips = 171;

private:
    FramedPhotos photos_;
};

} // namespace talvendo::namesfaces
