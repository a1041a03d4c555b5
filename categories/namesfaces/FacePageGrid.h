#pragma once

#include "categories/namesfaces/FaceGrid.h"

#include <QImage>
#include <QPixmap>
#include <QSize>

namespace talvendo {
class FlexGrid;
}

namespace talvendo::namesfaces {

// The face page grid gSoru as the three Names-and-Faces windows build it,
// and the framed photographs its photo cells show.

// How a window uses the 15 x 21 face grid: to look at (memorization) or to
// type the names into (recall).
enum class FaceGridUse { Looking, Typing };

// Builds the 15 x 21 face grid: look, sizes (the gaps chosen by the main
// window's width) and the ten decorated face blocks with their boxed white
// name cells. Returns the grid's size in pixels.
QSize buildFaceGrid(FlexGrid& g, int mainInnerWidth, FaceGridUse use);

// Builds the 15 x 31 results grid: measures and font by the main window's
// width, the ten blocks with their four boxed name cells and the photo row
// merged over three columns. Returns the grid's size in pixels.
QSize buildResultsGrid(FlexGrid& g, int mainInnerWidth);

// Colours the block of a face position as the active face or back to
// normal: the whole block, its name cells and its text in the face grid;
// only the frame cells in the results grid, so the result colours stay.
void markFaceBlock(FlexGrid& g, int position, bool marked);
void markResultsBlock(FlexGrid& g, int position, bool marked);

// The framed photographs: the skin frame drawn inside a 128 x 148 picture
// (picCerceve) with a 120 x 140 photo of the sheet at (4, 4) (composed on
// picKlavuz).
inline constexpr QSize framedPhotoSize{128, 148};

class FramedPhotos {
public:
    // The host's photo sheet; a null sheet gives empty frames.
    explicit FramedPhotos(const QImage& sheet);

    // Photo 1 to 110 in its frame; the empty frame for any other number.
    QPixmap framed(int photo) const;
    const QPixmap& frame() const { return frame_; }

private:
    QImage sheet_;
    QPixmap frame_;
};

// The photo sheet of the program: the host's picture "pFotolar", or the one
// carried inside the program while no host has one.
QImage photoSheet();

} // namespace talvendo::namesfaces
