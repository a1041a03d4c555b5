// Draws the skin art of the program and the sheets to review it:
//   talvendo_skin generate <resources/skin>   pSablon.png, pEkranlar.png and
//                                              every small picture (committed)
//   talvendo_skin overlay <file.png>           the template at twice its size,
//                                              every rectangle outlined and
//                                              labelled, with a legend
//   talvendo_skin sheet <folder>               contact sheet of the pictures and
//                                              previews, and windows put together
//                                              from the pieces
//   talvendo_skin zoom <in.png> <x> <y> <w> <h> <factor> <out.png>
//                                              a part of a picture, enlarged
//                                              without smoothing, to judge pixels
// Runs on the offscreen platform; it needs no display.
#include "SkinArt.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace talvendo::skin;

namespace {

bool save(const QImage& image, const QString& path)
{
    if (!image.save(path, "PNG", 0)) { // PNG quality 0: the strongest compression
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s  %dx%d\n", qPrintable(path), image.width(), image.height());
    return true;
}

int usage()
{
    std::fprintf(stderr,
        "usage: talvendo_skin generate <folder>\n"
        "       talvendo_skin overlay <file.png>\n"
        "       talvendo_skin sheet <folder>\n"
        "       talvendo_skin zoom <in.png> <x> <y> <w> <h> <factor> <out.png>\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc == 9 && std::strcmp(argv[1], "zoom") == 0) {
        const QImage source(QString::fromLocal8Bit(argv[2]));
        const QRect part(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]));
        const int factor = std::atoi(argv[7]);
        if (source.isNull() || factor < 1)
            return usage();
        const QImage cut = source.copy(part);
        return save(cut.scaled(cut.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation),
                   QString::fromLocal8Bit(argv[8]))
            ? 0
            : 1;
    }
    if (argc != 3)
        return usage();
    const char* command = argv[1];
    const QString target = QString::fromLocal8Bit(argv[2]);

    if (std::strcmp(command, "generate") == 0) {
        const QDir folder(target);
        if (!folder.exists() && !QDir().mkpath(target))
            return 1;
        bool ok = save(renderTemplate(), folder.filePath("pSablon.png"));
        ok = save(renderPreviewSheet(), folder.filePath("pEkranlar.png")) && ok;
        for (const NamedPicture& picture : renderSmallPictures())
            ok = save(picture.image, folder.filePath(picture.name + ".png")) && ok;
        return ok ? 0 : 1;
    }
    if (std::strcmp(command, "overlay") == 0) {
        QDir().mkpath(QFileInfo(target).absolutePath());
        return save(renderOverlay(renderTemplate()), target) ? 0 : 1;
    }
    if (std::strcmp(command, "sheet") == 0) {
        const QDir folder(target);
        if (!folder.exists() && !QDir().mkpath(target))
            return 1;
        const QImage templateImage = renderTemplate();
        bool ok = save(renderContactSheet(renderSmallPictures(), renderPreviewSheet()),
            folder.filePath("skin-contact-sheet.png"));
        ok = save(renderAssemblies(templateImage), folder.filePath("skin-assemblies.png")) && ok;
        return ok ? 0 : 1;
    }
    return usage();
}
