#include "categories/cards/CardSheets.h"

#include "resources/ResourcePaths.h"

#include <QPainter>
#include <array>
#include <optional>

namespace talvendo::cards {

const QImage& cardSheet(int symbolSystem)
{
    static std::array<std::optional<QImage>, 2> sheets;
    const int system = symbolSystem == 1 ? 1 : 2;
    std::optional<QImage>& sheet = sheets[static_cast<std::size_t>(system - 1)];
    if (!sheet) {
        // On white, in one opaque format: the faces' rounded corners show
        // the white of the big card, and copying a face copies pixels.
        const QImage read(cardSheetPath(system));
        QImage opaque(read.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter(&opaque).drawImage(0, 0, read);
        sheet = read.isNull() ? QImage() : opaque;
    }
    return *sheet;
}

} // namespace talvendo::cards
