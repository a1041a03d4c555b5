// Draws the Names and Faces photo sheet: 11 columns by 10 rows of 120 by
// 140 pixel portraits, photos 1 to 55 men and 56 to 110 women:
//   talvendo_make_faces <folder>
// writes <folder>/pFotolar.png and <folder>/pFotolar.csv, the features of
// every portrait, one line a photo, which the tests compare.
#include "Portrait.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <cstdio>

using namespace talvendo::faces;

namespace {

// Each portrait is drawn at four times its size and reduced, which gives
// the soft edges of a photograph.
QImage portraitImage(const Portrait& p)
{
    constexpr int scale = 4;
    QImage big(120 * scale, 140 * scale, QImage::Format_RGB32);
    big.fill(Qt::white);
    QPainter painter(&big);
    painter.scale(scale, scale);
    paintPortrait(painter, p);
    painter.end();
    return big.scaled(120, 140, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: talvendo_make_faces <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("."));

    const std::vector<Portrait> cast = castPortraits();
    QImage sheet(1320, 1400, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (std::size_t i = 0; i < cast.size(); ++i)
        painter.drawImage(QPoint(static_cast<int>(i % 11) * 120, static_cast<int>(i / 11) * 140), portraitImage(cast[i]));
    painter.end();
    const QString png = out.filePath(QStringLiteral("pFotolar.png"));
    if (!sheet.save(png, "png", 9)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(png));
        return 1;
    }

    QFile csv(out.filePath(QStringLiteral("pFotolar.csv")));
    if (!csv.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(csv.fileName()));
        return 1;
    }
    QTextStream text(&csv);
    text << "photo";
    for (const char* name : featureNames())
        text << ',' << name;
    text << '\n';
    for (std::size_t i = 0; i < cast.size(); ++i) {
        text << i + 1;
        for (int f : featuresOf(cast[i]))
            text << ',' << f;
        text << '\n';
    }
    std::printf("%s\n%s\n", qPrintable(png), qPrintable(csv.fileName()));
    return 0;
}
