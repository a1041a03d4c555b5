/*
 * Maps pages and on-page positions to face places and handles the keys that step pages and faces.
 * A place is 10 x (page - 1) + position, or 0 when either value is out of range. Memorization
 * pages use places directly, while recall pages look each place up in a RecallOrder.
 */
#include "categories/namesfaces/FacePages.h"

#include "core/AppState.h"
#include "core/Languages.h"

namespace talvendo::namesfaces {

int placeOnPage(int page, int position)
{
    if (page < 1 || page > pageCount || position < 1 || position > facesPerPage)
        return 0;
    // For example, page 3, position 4 gives place 24.
    return facesPerPage * (page - 1) + position;
}

PageFaces memorizationPageFaces(int page)
{
    PageFaces faces{};
    for (int k = 1; k <= facesPerPage; ++k)
        faces[static_cast<std::size_t>(k - 1)] = placeOnPage(page, k);
    return faces;
}

PageFaces recallPageFaces(const RecallOrder& order, int page)
{
    PageFaces faces{};
    for (int k = 1; k <= facesPerPage; ++k) {
        const int place = placeOnPage(page, k);
        // A zero place, from a page out of range, leaves that slot 0 instead of indexing order
        // with -1.
        if (place != 0)
            faces[static_cast<std::size_t>(k - 1)] = order[static_cast<std::size_t>(place - 1)];
    }
    return faces;
}

QString pageLabelText(const QString& pageCaption, LanguageId language, int page)
{
    const QString number = QString::number(page);
    // Chinese captions carry an X where the number goes, and the other languages append " : page /
    // pageCount".
    if (language == Language::ChineseTraditional || language == Language::ChineseSimplified) {
        QString text = pageCaption;
        return text.replace(QLatin1Char('X'), number);
    }
    return pageCaption + QStringLiteral(" : ") + number + QStringLiteral(" / ") + QString::number(pageCount);
}

QString pageLabelText(int page)
{
    return pageLabelText(caption("SettingsCaption14"), app().languageIndex, page);
}

ArrowLooks arrowLooks(int page)
{
    return {page <= 1, page >= pageCount};
}

int nextPage(int page)
{
    return page < pageCount ? page + 1 : page;
}

int previousPage(int page)
{
    return page > 1 ? page - 1 : page;
}

int pageAfterKey(int page, int keyCode)
{
    switch (keyCode) {
    case key::PageDown: return nextPage(page);
    case key::PageUp: return previousPage(page);
    default: return page;
    }
}

int activeFaceAfterKey(int activeFace, int keyCode)
{
    // Left and right stop at faces 1 and 10 and never turn the page.
    if (keyCode == key::Left && activeFace >= 2)
        return activeFace - 1;
    if (keyCode == key::Right && activeFace < facesPerPage)
        return activeFace + 1;
    return activeFace;
}

} // namespace talvendo::namesfaces
