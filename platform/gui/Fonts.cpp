#include "platform/gui/Fonts.h"

#include "platform/ApplicationFolder.h"

#include <QDir>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include <cmath>

namespace talvendo {

namespace {

// Where Debian's fonts-wine puts its Tahoma clone; fontconfig does not look
// there.
const char* const wineFontFolder = "/usr/share/wine/fonts";

const char* const tahomaFamily = "Tahoma";
const char* const chineseFamily = "WenQuanYi Micro Hei";
// Used when even the Tahoma clone is missing.
const char* const lastResortFamily = "DejaVu Sans";

bool isChineseFamily(const QString& family)
{
    static const QStringList names = {
        "SimSun", "NSimSun", "SimHei", "Microsoft YaHei", "Microsoft JhengHei",
        "MingLiU", "PMingLiU", "KaiTi", "FangSong",
    };
    if (names.contains(family, Qt::CaseInsensitive))
        return true;
    for (const QChar c : family) {
        if (c.unicode() >= 0x2E80)
            return true; // a family spelled in Chinese characters, as 宋体
    }
    return false;
}

QString windowFontFamily()
{
    registerProgramFonts();
    return QFontDatabase::hasFamily(tahomaFamily) ? QString(tahomaFamily) : QString(lastResortFamily);
}

QString resolveFontFamily(const QString& family)
{
    registerProgramFonts();
    if (family.compare("Tahoma", Qt::CaseInsensitive) == 0 || family.isEmpty())
        return windowFontFamily();
    if (family.compare("Arial", Qt::CaseInsensitive) == 0 && QFontDatabase::hasFamily("Liberation Sans"))
        return "Liberation Sans";
    if (family.compare("Verdana", Qt::CaseInsensitive) == 0 && QFontDatabase::hasFamily("DejaVu Sans"))
        return "DejaVu Sans";
    if (isChineseFamily(family) && QFontDatabase::hasFamily(chineseFamily))
        return chineseFamily;
    if (QFontDatabase::hasFamily(family))
        return family;
    return windowFontFamily();
}

} // namespace

int pixelSizeAt96Dpi(double points)
{
    const long pixels = std::lround(points * 96.0 / 72.0);
    return pixels < 1 ? 1 : static_cast<int>(pixels);
}

void registerProgramFonts()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    if (QFontDatabase::hasFamily(tahomaFamily))
        return;
    // The build puts a mended copy of the clone beside the program (its
    // capital I with dot above is whole); wine's own files are the fallback.
    const QStringList folders{applicationFile(QStringLiteral("fonts")), QStringLiteral(TALVENDO_BUILT_FONTS_DIR),
                              QString::fromLatin1(wineFontFolder)};
    for (const QString& path : folders) {
        const QDir folder(path);
        if (!folder.exists(QStringLiteral("tahoma.ttf")))
            continue;
        for (const char* file : {"tahoma.ttf", "tahomabd.ttf"})
            QFontDatabase::addApplicationFont(folder.filePath(QString::fromLatin1(file)));
        return;
    }
}

QString resolvedFontFamily(const QString& family)
{
    // Asking the font database is slow and the answers never change during
    // a run: grids ask for every cell they paint.
    static QHash<QString, QString> resolved;
    const auto known = resolved.constFind(family);
    if (known != resolved.constEnd())
        return *known;
    const QString family2 = resolveFontFamily(family);
    resolved.insert(family, family2);
    return family2;
}


QFont makeFont(const QString& family, double points, int weight)
{
    QFont font;
    // Chinese captions are written in the program's Latin fonts too; their
    // characters then come from the Chinese family.
    font.setFamilies({resolvedFontFamily(family), chineseFamily});
    font.setPixelSize(pixelSizeAt96Dpi(points));
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

} // namespace talvendo
