/*
 * Keeps one card-sheet image per symbol system in a static two-entry array. Each sheet is decoded
 * either ahead of time on a worker thread by prepareCardSheet, or on demand by cardSheet. A sheet
 * holds a finished image or a pending future. cardSheet collects the future once and stores the
 * image, so later calls return the same reference.
 */
#include "categories/cards/CardSheets.h"

#include "resources/ResourcePaths.h"

#include <array>
#include <future>
#include <optional>

namespace talvendo::cards {

namespace {

struct Sheet {
    std::optional<QImage> image;
    std::future<QImage> decoding;
};

Sheet& sheetOf(int symbolSystem)
{
    static std::array<Sheet, 2> sheets;
    // Symbol system 1 uses entry 0; every other value uses entry 1.
    return sheets[symbolSystem == 1 ? 0 : 1];
}

// Premultiplied, so a face is drawn over its white card at once.
QImage decode(int symbolSystem)
{
    return QImage(cardSheetPath(symbolSystem)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

void prepareCardSheet(int symbolSystem)
{
    Sheet& sheet = sheetOf(symbolSystem);
    // Prevents a second decoding of the same sheet from being started.
    if (sheet.image || sheet.decoding.valid())
        return;
    const int system = symbolSystem == 1 ? 1 : 2;
    sheet.decoding = std::async(std::launch::async, decode, system);
}

const QImage& cardSheet(int symbolSystem)
{
    Sheet& sheet = sheetOf(symbolSystem);
    if (!sheet.image)
        sheet.image = sheet.decoding.valid() ? sheet.decoding.get() : decode(symbolSystem == 1 ? 1 : 2);
    return *sheet.image;
}

} // namespace talvendo::cards
