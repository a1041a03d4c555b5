// Lays every asset of the program out on review pages:
//   talvendo_contact_sheet <build folder> <output folder>
// reads the pictures, names and sounds carried inside the program and the
// shape-sheet assets beside it, exactly as the program gets them, and writes
// PNG pages to look at: cards, faces with their names, shapes, sound waves.
#include "platform/Xml.h"
#include "platform/gui/PictureAsset.h"
#include "platform/gui/SoundPlayer.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtEndian>

#include <cstdio>
#include <vector>

using namespace talvendo;

namespace {

QDir out;

void save(const QImage& image, const QString& name)
{
    const QString path = out.filePath(name);
    if (!image.save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

QImage page(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(236, 238, 242));
    return image;
}

void caption(QPainter& p, const QRect& r, const QString& text, int size = 11, int flags = Qt::AlignCenter)
{
    p.setPen(QColor(40, 40, 48));
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), size));
    p.drawText(r, flags, text);
}

// The shapes, sixty to a page at the size the recall screen shows them,
// numbered, and the first shapes of the large sheet beside them.
void shapePages(const QString& buildFolder)
{
    const QImage small = loadPictureAssetFile(QDir(buildFolder).filePath(QStringLiteral("150x150-All.tvd")));
    const QImage large = loadPictureAssetFile(QDir(buildFolder).filePath(QStringLiteral("400x400-All.tvd")));
    if (small.isNull() || large.isNull())
        return;
    constexpr int perPage = 60, columns = 10, cell = 160, label = 18;
    for (int first = 0, number = 1; first < 314; first += perPage, ++number) {
        QImage image = page(columns * cell + 10, (perPage / columns) * (cell + label) + 10);
        QPainter p(&image);
        for (int i = 0; i < perPage && first + i < 314; ++i) {
            const int n = first + i;
            const QPoint at(10 + (i % columns) * cell, 10 + (i / columns) * (cell + label));
            p.drawImage(at, small.copy((n % 5) * 150, (n / 5) * 150, 150, 150));
            caption(p, QRect(at.x(), at.y() + 150, 150, label), QString::number(n));
        }
        p.end();
        save(image, QStringLiteral("shapes-%1.png").arg(number));
    }
    QImage image = page(5 * 410 + 10, 2 * 410 + 10);
    QPainter p(&image);
    for (int n = 0; n < 10; ++n)
        p.drawImage(QPoint(10 + (n % 5) * 410, 10 + (n / 5) * 410), large.copy((n % 5) * 400, (n / 5) * 400, 400, 400));
    p.end();
    save(image, QStringLiteral("shapes-large.png"));
}

// The card sheets as they are, and a few cards at twice their size.
void cardPages()
{
    for (int sheet : {1, 2}) {
        const QImage cards(QStringLiteral(":/cards/pDeste%1.png").arg(sheet));
        if (cards.isNull())
            continue;
        QImage image = page(cards.width() + 20, cards.height() + 20);
        QPainter p(&image);
        p.drawImage(10, 10, cards);
        p.end();
        save(image, QStringLiteral("cards-%1.png").arg(sheet));

        QImage zoom = page(7 * 2 * 169 + 80, 2 * 2 * 267 + 30);
        QPainter z(&zoom);
        z.setRenderHint(QPainter::SmoothPixmapTransform);
        const int picks[][2] = {{0, 0}, {9, 0}, {10, 0}, {11, 1}, {12, 1}, {6, 1}, {3, 1},
                                {0, 2}, {10, 2}, {11, 2}, {12, 3}, {7, 3}, {4, 2}, {1, 3}};
        for (int i = 0; i < 14; ++i) {
            const QRect source(picks[i][0] * 169, picks[i][1] * 267, 169, 267);
            z.drawImage(QRect(10 + (i % 7) * (2 * 169 + 10), 10 + (i / 7) * (2 * 267 + 10), 2 * 169, 2 * 267), cards, source);
        }
        z.end();
        save(zoom, QStringLiteral("cards-%1-zoom.png").arg(sheet));
    }
}

// The photo sheet with a made-up name under every face, the way the
// memorization screen pairs them, at the photos' own size.
void facePages()
{
    const QImage photos(QStringLiteral(":/faces/pFotolar.png"));
    QFile file(QStringLiteral(":/faces/names.xml"));
    if (photos.isNull() || !file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.readAll();
    pugi::xml_document doc;
    xml::parseText(doc, std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    auto list = [&](const char* element) {
        QStringList names;
        for (const auto& n : doc.child("NamesFaces").child(element).children("Name"))
            names << xml::text(n);
        return names;
    };
    const QStringList men = list("Erkek"), women = list("Kadin"), surnames = list("Soyad");

    constexpr int cw = 128, ch = 140 + 36;
    for (int half = 0; half < 2; ++half) {
        QImage image = page(11 * cw + 12, 5 * ch + 12);
        QPainter p(&image);
        for (int i = 0; i < 55; ++i) {
            const int photo = half * 55 + i; // 0-based photo number
            const QPoint at(8 + (i % 11) * cw, 8 + (i / 11) * ch);
            p.drawImage(at, photos.copy((photo % 11) * 120, (photo / 11) * 140, 120, 140));
            const QString first = (half == 0 ? men : women).value(i);
            caption(p, QRect(at.x() - 4, at.y() + 141, 128, 16), first, 9);
            caption(p, QRect(at.x() - 4, at.y() + 156, 128, 16), surnames.value(photo), 9);
        }
        p.end();
        save(image, QStringLiteral("faces-%1.png").arg(half == 0 ? QStringLiteral("men") : QStringLiteral("women")));
    }
    QImage zoom = page(6 * 250 + 10, 2 * 290 + 10);
    QPainter z(&zoom);
    z.setRenderHint(QPainter::SmoothPixmapTransform);
    const int picks[] = {0, 7, 23, 41, 50, 54, 55, 62, 78, 90, 101, 109};
    for (int i = 0; i < 12; ++i) {
        const int photo = picks[i];
        z.drawImage(QRect(10 + (i % 6) * 250, 10 + (i / 6) * 290, 240, 280), photos,
                    QRect((photo % 11) * 120, (photo / 11) * 140, 120, 140));
    }
    z.end();
    save(zoom, QStringLiteral("faces-zoom.png"));
}

// Every sound as its wave over a one-second scale, with its length.
void soundPage()
{
    const QStringList names = programSoundNames();
    constexpr int rowH = 60, width = 1000, left = 80;
    QImage image = page(left + width + 20, static_cast<int>(names.size()) * rowH + 40);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int row = 0; row < names.size(); ++row) {
        QFile file(soundResourcePath(names[row]));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray wav = file.readAll();
        const int dataAt = static_cast<int>(wav.indexOf("data")) + 8;
        const int rate = static_cast<int>(qFromLittleEndian<quint32>(wav.constData() + 24));
        const auto* samples = reinterpret_cast<const qint16*>(wav.constData() + dataAt);
        const int count = static_cast<int>((wav.size() - dataAt) / 2);
        const int top = 20 + row * rowH, mid = top + rowH / 2;
        p.fillRect(left, top + 2, width, rowH - 4, Qt::white);
        p.setPen(QColor(200, 200, 210));
        p.drawLine(left + width * 8 / 10, top + 2, left + width * 8 / 10, top + rowH - 2); // 800 ms
        p.setPen(QColor(30, 90, 170));
        for (int x = 0; x < width; ++x) {
            const int from = x * rate / width, to = (x + 1) * rate / width;
            int peak = 0;
            for (int i = from; i < to && i < count; ++i)
                peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
            const int h = peak * (rowH / 2 - 4) / 32768;
            if (h > 0)
                p.drawLine(left + x, mid - h, left + x, mid + h);
        }
        caption(p, QRect(4, top, left - 8, rowH / 2), names[row], 10, Qt::AlignRight | Qt::AlignVCenter);
        caption(p, QRect(4, mid, left - 8, rowH / 2), QStringLiteral("%1 ms").arg(count * 1000 / rate), 8,
                Qt::AlignRight | Qt::AlignVCenter);
    }
    caption(p, QRect(left, 0, width, 18), QStringLiteral("one second across; the grey line is 800 ms"), 9);
    p.end();
    save(image, QStringLiteral("sounds.png"));
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: talvendo_contact_sheet <build folder> <output folder>\n");
        return 2;
    }
    out = QDir(QString::fromLocal8Bit(argv[2]));
    out.mkpath(QStringLiteral("."));
    cardPages();
    facePages();
    shapePages(QString::fromLocal8Bit(argv[1]));
    soundPage();
    return 0;
}
