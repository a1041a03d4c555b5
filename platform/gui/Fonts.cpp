#include "platform/gui/Fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include <cmath>

namespace talvendo {

namespace {

// The families of the fonts carried inside the program (tools/fonts): each
// has the line height Windows gives its original.
const char* const tahomaFamily = "Talvendo Tahoma";
const char* const arialFamily = "Liberation Sans";
const char* const verdanaFamily = "Talvendo Verdana";
const char* const chineseFamily = "WenQuanYi Micro Hei";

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

QString resolveFontFamily(const QString& family)
{
    registerProgramFonts();
    if (family.compare("Tahoma", Qt::CaseInsensitive) == 0 || family.isEmpty())
        return tahomaFamily;
    if (family.compare("Arial", Qt::CaseInsensitive) == 0)
        return arialFamily;
    if (family.compare("Verdana", Qt::CaseInsensitive) == 0)
        return verdanaFamily;
    if (isChineseFamily(family))
        return chineseFamily;
    if (QFontDatabase::hasFamily(family))
        return family;
    return tahomaFamily;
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
    const QDir folder(QStringLiteral(":/fonts"));
    for (const QString& file : folder.entryList(QDir::Files, QDir::Name))
        QFontDatabase::addApplicationFont(folder.filePath(file));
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
