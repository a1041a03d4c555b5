#include "resources/ResourcePaths.h"

#include <array>

namespace talvendo {

QString languageDocumentPath(int language)
{
    static constexpr std::array<const char*, 7> files{"en", "de", "es", "fr", "tr", "zh_Hant", "zh_Hans"};
    if (language < 1 || language > static_cast<int>(files.size()))
        return {};
    return QStringLiteral(":/languages/%1.xml").arg(QLatin1String(files[static_cast<std::size_t>(language - 1)]));
}

QString languageListPath()
{
    return QStringLiteral(":/languages/list.xml");
}

QString cardSheetPath(int symbolSystem)
{
    return symbolSystem == 1 ? QStringLiteral(":/cards/pDeste1.png") : QStringLiteral(":/cards/pDeste2.png");
}

QString photoSheetPath()
{
    return QStringLiteral(":/faces/pFotolar.png");
}

QString namesFacesListPath()
{
    return QStringLiteral(":/faces/names.xml");
}

} // namespace talvendo
