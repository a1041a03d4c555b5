#include "platform/ApplicationFolder.h"
#include "platform/Messages.h"
#include "platform/gui/JpegDecoding.h"
#include "platform/gui/PictureAsset.h"
#include "support/JpegFixtures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio> // jpeglib.h uses FILE and size_t without declaring them
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <future>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <jpeglib.h>

using namespace talvendo;

namespace {

struct Message {
    QString text;
    QString title;
    MessageIcon icon;
};

// An application folder of its own and every message the loader shows.
class PictureAssetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        setApplicationFolder(folder.path());
        previous = installMessageHandler([this](const QString& text, const QString& title, MessageIcon icon) {
            messages.push_back({text, title, icon});
        });
    }
    void TearDown() override
    {
        installMessageHandler(previous);
        setApplicationFolder(QString());
    }

    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(QDir(folder.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
    MessageHandler previous;
    std::vector<Message> messages;
};

// A picture with four coloured quarters, so that a decode that swaps
// channels or rows shows, and a band of speckles across the middle that
// makes the file long enough.
QImage quarters(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, w / 2, h / 2, QColor(220, 30, 30));
    p.fillRect(w / 2, 0, w - w / 2, h / 2, QColor(30, 160, 40));
    p.fillRect(0, h / 2, w / 2, h - h / 2, QColor(30, 60, 200));
    p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, Qt::white);
    p.end();
    unsigned seed = 7;
    for (int y = h / 2 - 8; y < h / 2 + 8 && h > 40; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1103515245u + 12345u;
            image.setPixel(x, y, qRgb(static_cast<int>(seed >> 24), static_cast<int>((seed >> 16) & 0xff), 128));
        }
    return image;
}

QByteArray jpegOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    EXPECT_TRUE(writer.write(image));
    return bytes;
}

void expectNear(QRgb actual, QColor expected, const char* where)
{
    EXPECT_NEAR(qRed(actual), expected.red(), 12) << where;
    EXPECT_NEAR(qGreen(actual), expected.green(), 12) << where;
    EXPECT_NEAR(qBlue(actual), expected.blue(), 12) << where;
}

TEST(PictureAssetTransform, ScramblesOnlyTheFirstThousandBytesAndUndoesItself)
{
    for (int size : {0, 1, 17, 999, 1000, 1001, 4096}) {
        QByteArray original(size, '\0');
        for (int i = 0; i < size; ++i)
            original[i] = static_cast<char>((i * 37 + 11) & 0xff);
        const QByteArray asset = protectPictureAsset(original);
        ASSERT_EQ(asset.size(), size);
        EXPECT_EQ(restorePictureAsset(asset), original) << "size " << size;
        const int head = std::min(size, pictureAssetProtectedBytes);
        int changed = 0;
        for (int i = 0; i < head; ++i)
            changed += asset[i] != original[i];
        EXPECT_GE(changed, head * 9 / 10) << "size " << size;
        EXPECT_EQ(asset.mid(head), original.mid(head)) << "size " << size;
    }
}

TEST_F(PictureAssetTest, LoadsAnAssetOfTheApplicationFolderWithoutATemporaryFile)
{
    const QByteArray jpeg = jpegOf(quarters(160, 120));
    ASSERT_GT(jpeg.size(), pictureAssetProtectedBytes);
    writeFile(QStringLiteral("picture.tvd"), protectPictureAsset(jpeg));

    const QImage image = LoadPictureAsset(QStringLiteral("picture"));

    ASSERT_EQ(image.size(), QSize(160, 120));
    EXPECT_TRUE(messages.empty());
    expectNear(image.pixel(10, 10), QColor(220, 30, 30), "top left");
    expectNear(image.pixel(150, 10), QColor(30, 160, 40), "top right");
    expectNear(image.pixel(10, 110), QColor(30, 60, 200), "bottom left");
    expectNear(image.pixel(150, 110), Qt::white, "bottom right");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("picture.tvd")});
}

TEST_F(PictureAssetTest, RestoresAnAssetShorterThanTheScrambledPart)
{
    const QByteArray jpeg = jpegOf(quarters(8, 8));
    ASSERT_LT(jpeg.size(), pictureAssetProtectedBytes);
    writeFile(QStringLiteral("tiny.tvd"), protectPictureAsset(jpeg));

    const QImage image = LoadPictureAsset(QStringLiteral("tiny"));

    EXPECT_EQ(image.size(), QSize(8, 8));
    EXPECT_TRUE(messages.empty());
}

TEST_F(PictureAssetTest, ReportsAMissingAssetByItsPathAndGoesOn)
{
    writeFile(QStringLiteral("present.tvd"), protectPictureAsset(jpegOf(quarters(40, 40))));

    const QImage missing = LoadPictureAsset(QStringLiteral("150x150-All"));
    const QImage present = LoadPictureAsset(QStringLiteral("present"));

    EXPECT_TRUE(missing.isNull());
    EXPECT_EQ(present.size(), QSize(40, 40));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QDir(folder.path()).filePath(QStringLiteral("150x150-All.tvd")) + QStringLiteral(" dosyası bulunamadı!"));
    EXPECT_EQ(messages[0].title, QStringLiteral("Talvendo"));
    EXPECT_EQ(messages[0].icon, MessageIcon::Stop);
}

// A pipe or a folder in a sheet's place is no sheet: it is missing, said at
// once, and the pipe, which nobody writes, is never waited on.
TEST_F(PictureAssetTest, APipeOrAFolderInTheAssetsPlaceIsMissingAtOnce)
{
    const QString pipe = QDir(folder.path()).filePath(QStringLiteral("150x150-All.tvd"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("400x400-All.tvd")));
    for (const char* name : {"150x150-All", "400x400-All"}) {
        SCOPED_TRACE(name);
        const QString path = pictureAssetPath(QLatin1String(name));
        auto reading = std::async(std::launch::async, [&] {
            return std::array{inspectPictureAssetFile(path, shapeSheetSize(QLatin1String(name))).problem,
                              decodePictureAssetFile(path).problem};
        });
        if (reading.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            // A writer that comes and goes lets a waiting open return.
            for (int i = 0; i < 2; ++i)
                ::close(::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK));
            FAIL() << "the read waited";
        }
        EXPECT_EQ(reading.get(), (std::array{PictureAssetProblem::Missing, PictureAssetProblem::Missing}));
    }
}

TEST_F(PictureAssetTest, ReportsADamagedAssetAndGivesNoPicture)
{
    const QByteArray jpeg = jpegOf(quarters(160, 120));
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty file", QByteArray()},
        {"not a picture", QByteArray(3000, 'x')},
        {"a plain JPEG, never transformed", jpeg},
        {"cut after the header", protectPictureAsset(jpeg).left(600)},
    };
    for (const auto& c : cases) {
        messages.clear();
        writeFile(QStringLiteral("broken.tvd"), c.bytes);
        const QImage image = loadPictureAssetFile(QDir(folder.path()).filePath(QStringLiteral("broken.tvd")));
        EXPECT_TRUE(image.isNull()) << c.what;
        ASSERT_EQ(messages.size(), 1u) << c.what;
        EXPECT_EQ(messages[0].text, QDir(folder.path()).filePath(QStringLiteral("broken.tvd")) + QStringLiteral(" dosyası okunamadı!"))
            << c.what;
        EXPECT_EQ(messages[0].title, QStringLiteral("Talvendo")) << c.what;
        EXPECT_EQ(messages[0].icon, MessageIcon::Stop) << c.what;
    }
}

// A file whose picture claims another size than its sheet has — a crafted
// header, or the other sheet under this name — is refused from its header,
// before any decoding; no picture is decoded beyond the memory limit.
TEST_F(PictureAssetTest, ASheetOfTheWrongSizeIsRefusedBeforeDecoding)
{
    // A real JPEG whose frame header claims 65000 x 65000 pixels.
    QByteArray huge = jpegOf(quarters(16, 16));
    const qsizetype frame = huge.indexOf("\xFF\xC0");
    ASSERT_GT(frame, 0);
    huge[frame + 5] = static_cast<char>(0xFD);
    huge[frame + 6] = static_cast<char>(0xE8);
    huge[frame + 7] = static_cast<char>(0xFD);
    huge[frame + 8] = static_cast<char>(0xE8);
    const QByteArray other = jpegOf(quarters(40, 40));
    const struct {
        const char* what;
        QByteArray bytes;
        QSize expected;
    } cases[] = {
        {"65000 x 65000 claimed, a sheet expected", huge, shapeSheetSize(QStringLiteral("150x150-All"))},
        {"65000 x 65000 claimed, any size allowed", huge, QSize()},
        {"another sheet under the name", other, shapeSheetSize(QStringLiteral("400x400-All"))},
    };
    for (const auto& c : cases) {
        writeFile(QStringLiteral("sheet.tvd"), protectPictureAsset(c.bytes));
        const QString path = QDir(folder.path()).filePath(QStringLiteral("sheet.tvd"));
        const PictureAssetResult decoded = decodePictureAssetFile(path, c.expected);
        EXPECT_EQ(decoded.problem, PictureAssetProblem::Damaged) << c.what;
        EXPECT_TRUE(decoded.image.isNull()) << c.what;
        if (c.expected.isValid()) {
            EXPECT_EQ(inspectPictureAssetFile(path, c.expected).problem, PictureAssetProblem::Damaged) << c.what;
        }
    }
    EXPECT_EQ(shapeSheetSize(QStringLiteral("150x150-All")), QSize(750, 9450));
    EXPECT_EQ(shapeSheetSize(QStringLiteral("400x400-All")), QSize(2000, 25200));
    writeFile(QStringLiteral("sheet.tvd"), protectPictureAsset(other));
    EXPECT_EQ(inspectPictureAssetFile(QDir(folder.path()).filePath(QStringLiteral("sheet.tvd")), QSize(40, 40)).problem,
              PictureAssetProblem::None);
}

// What start-up does with a shape sheet: its file checked by name, and a
// problem reported.
PictureAssetProblem checkAtStartUp(const QString& assetName)
{
    PictureAssetResult checked = inspectPictureAssetFile(pictureAssetPath(assetName), shapeSheetSize(assetName));
    const PictureAssetProblem problem = checked.problem;
    reportPictureAsset(std::move(checked));
    return problem;
}

QString builtSheet(const char* assetName)
{
    return QDir(QStringLiteral(TALVENDO_BUILD_DIR)).filePath(QLatin1String(assetName) + QStringLiteral(".tvd"));
}

// A whole JPEG of the small sheet's size, all white: as little as a real
// picture of that size holds (two or three bits a block of 8 x 8 pixels).
QByteArray smallSheetJpeg(QImage::Format format = QImage::Format_RGB32, bool progressive = false)
{
    QImage image(shapeSheetSize(QStringLiteral("150x150-All")), format);
    image.fill(Qt::white);
    const QByteArray bytes = talvendo::testing::jpegBytes(image, progressive);
    EXPECT_FALSE(bytes.isEmpty());
    return bytes;
}

// Where a segment of a JPEG begins, by its marker.
qsizetype segment(const QByteArray& jpeg, const char* marker)
{
    const qsizetype at = jpeg.indexOf(QByteArray(marker, 2));
    EXPECT_GT(at, 0) << "no segment " << QByteArray(marker, 2).toHex().constData();
    return at;
}

// A sheet file that is not what it should be is reported unreadable once,
// and the other sheet is still checked; neither the check nor the later
// decoding reads such a file whole.
TEST_F(PictureAssetTest, AHostileSheetIsReportedUnreadableOnceAndStartUpGoesOn)
{
    const QString small = QStringLiteral("150x150-All");
    const QString large = QStringLiteral("400x400-All");
    ASSERT_TRUE(QFile::copy(builtSheet("400x400-All"), pictureAssetPath(large)));
    const QByteArray sheet = smallSheetJpeg();
    const qsizetype scan = segment(sheet, "\xFF\xDA");
    const QByteArray header = sheet.left(scan);
    QByteArray pastTheEnd = sheet;
    const qsizetype tables = segment(sheet, "\xFF\xDB");
    pastTheEnd[tables + 2] = pastTheEnd[tables + 3] = static_cast<char>(0xFF);
    ASSERT_LT(sheet.size(), tables + 0xFFFF) << "the length must run past the end";
    QFile realLarge(builtSheet("400x400-All"));
    ASSERT_TRUE(realLarge.open(QIODevice::ReadOnly));
    const struct {
        const char* what;
        QByteArray asset;  // the file as it lies in the folder
        qint64 grownTo;    // made that large, as a sparse file ending in the end marker
    } cases[] = {
        // Whole and well formed but for its size: only the size can refuse
        // it, and reading it would take a minute and 3 GB.
        {"grown to 3 GB", protectPictureAsset(sheet), qint64{3} << 30},
        {"the other sheet under the name", realLarge.readAll(), 0},
        // The decoder would make a grey sheet of it with only a warning.
        {"a header claiming the sheet's size over a few bytes", protectPictureAsset(talvendo::testing::lyingSmallSheet()), 0},
        {"a header cut inside a segment, the end marker after it",
         protectPictureAsset(header.left(header.size() - 20) + "\xFF\xD9"), 0},
        {"a segment's length running past the end", protectPictureAsset(pastTheEnd), 0},
        {"no scan", protectPictureAsset(header + "\xFF\xD9"), 0},
    };
    for (const auto& c : cases) {
        messages.clear();
        QFile::remove(pictureAssetPath(small));
        writeFile(small + QStringLiteral(".tvd"), c.asset);
        if (c.grownTo > 0) {
            QFile grown(pictureAssetPath(small));
            ASSERT_TRUE(grown.open(QIODevice::ReadWrite)) << c.what;
            ASSERT_TRUE(grown.resize(c.grownTo)) << c.what;
            ASSERT_TRUE(grown.seek(c.grownTo - 2)) << c.what;
            ASSERT_EQ(grown.write("\xFF\xD9", 2), 2) << c.what;
        }

        EXPECT_EQ(checkAtStartUp(small), PictureAssetProblem::Damaged) << c.what;
        EXPECT_EQ(checkAtStartUp(large), PictureAssetProblem::None) << c.what;

        ASSERT_EQ(messages.size(), 1u) << c.what;
        EXPECT_EQ(messages[0].text, pictureAssetPath(small) + QStringLiteral(" dosyası okunamadı!")) << c.what;
        EXPECT_EQ(messages[0].icon, MessageIcon::Stop) << c.what;
        EXPECT_EQ(decodePictureAssetFile(pictureAssetPath(small), shapeSheetSize(small)).problem, PictureAssetProblem::Damaged)
            << c.what;
    }
}

// The sheets the build makes pass the start-up check under their names.
TEST_F(PictureAssetTest, TheRealSheetsPassTheStartUpCheck)
{
    for (const char* name : {"150x150-All", "400x400-All"}) {
        ASSERT_TRUE(QFile::copy(builtSheet(name), pictureAssetPath(QLatin1String(name))));
        EXPECT_EQ(checkAtStartUp(QLatin1String(name)), PictureAssetProblem::None) << name;
    }
    EXPECT_TRUE(messages.empty());
}

// However little a whole JPEG of the sheet's size holds, it is not taken
// for one whose header lies.
TEST_F(PictureAssetTest, AnyWholeJpegOfTheSheetsSizePassesTheStartUpCheck)
{
    const QString small = QStringLiteral("150x150-All");
    const struct {
        const char* what;
        QByteArray jpeg;
    } cases[] = {
        {"white, in colour, baseline", smallSheetJpeg()},
        {"white, in grey, baseline", smallSheetJpeg(QImage::Format_Grayscale8)},
        {"white, in grey, progressive", smallSheetJpeg(QImage::Format_Grayscale8, true)},
    };
    for (const auto& c : cases) {
        QFile::remove(pictureAssetPath(small));
        writeFile(small + QStringLiteral(".tvd"), protectPictureAsset(c.jpeg));
        EXPECT_EQ(checkAtStartUp(small), PictureAssetProblem::None) << c.what;
        EXPECT_EQ(decodePictureAssetFile(pictureAssetPath(small), shapeSheetSize(small)).image.size(),
                  shapeSheetSize(small))
            << c.what;
    }
    EXPECT_TRUE(messages.empty());
}

// The plain JPEG of a sheet the build makes.
QByteArray builtJpeg(const char* assetName)
{
    QFile file(builtSheet(assetName));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << assetName;
    return restorePictureAsset(file.readAll());
}

// A picture as Qt's JPEG reader decodes it, as the loader did before it
// decoded the sheets itself.
QImage decodedByQt(QByteArray jpeg)
{
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAllocationLimit(pictureAssetMemoryLimitMiB);
    return reader.read();
}

// A JPEG written by libjpeg itself, for what Qt's writer does not make: the
// picture's bytes are taken as they are, one a pixel for a grey picture and
// four (as CMYK) for a picture of 32 bits; progressive by a script of scans,
// when one is given.
QByteArray libjpegBytes(const QImage& picture, const std::vector<jpeg_scan_info>& script = {})
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    const bool grey = picture.format() == QImage::Format_Grayscale8;
    info.image_width = static_cast<JDIMENSION>(picture.width());
    info.image_height = static_cast<JDIMENSION>(picture.height());
    info.input_components = grey ? 1 : 4;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 88, TRUE);
    if (!script.empty()) {
        info.scan_info = script.data();
        info.num_scans = static_cast<int>(script.size());
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto* row = const_cast<JSAMPROW>(picture.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(out), static_cast<qsizetype>(size));
    std::free(out);
    return bytes;
}

// A progressive script for a grey picture of `scans` scans (2 to 127), none
// of them redundant: the DC coefficients; the AC coefficients but for their
// last bit, a band at a time; that bit, a band at a time. Each pass has
// single coefficients for bands but its last, which takes the rest.
std::vector<jpeg_scan_info> greyScript(int scans)
{
    std::vector<jpeg_scan_info> script{{1, {0}, 0, 0, 0, 0}};
    const int firstPass = std::min(63, scans - 2);
    for (const auto [bands, ah, al] : {std::array{firstPass, 0, 1}, std::array{scans - 1 - firstPass, 1, 0}})
        for (int band = 1; band <= bands; ++band)
            script.push_back({1, {0}, band, band < bands ? band : 63, ah, al});
    return script;
}

// The sheets the build makes come out of the loader exactly as they came out
// of Qt's reader, to the last bit of every pixel.
TEST_F(PictureAssetTest, TheRealSheetsDecodeExactlyAsQtsReaderDecodesThem)
{
    for (const char* name : {"150x150-All", "400x400-All"}) {
        QImage byQt = decodedByQt(builtJpeg(name));
        ASSERT_EQ(byQt.size(), shapeSheetSize(QLatin1String(name))) << name;
        byQt.convertTo(QImage::Format_RGB16);

        const PictureAssetResult decoded = decodePictureAssetFile(builtSheet(name), shapeSheetSize(QLatin1String(name)));

        ASSERT_EQ(decoded.problem, PictureAssetProblem::None) << name;
        EXPECT_EQ(decoded.image.format(), QImage::Format_RGB16) << name;
        EXPECT_TRUE(decoded.image == byQt) << name << ": the pixels differ";
    }
}

// Before the loader's sixteen bits a pixel: colour as 32-bit RGB and grey as
// one byte a pixel, the same pixels as Qt's reader gives, baseline or
// progressive; a picture of four components is none of ours.
TEST(JpegDecoding, DecodesColourAndGreyAsQtsReaderAndRefusesOtherKinds)
{
    const QImage colour = quarters(160, 120);
    const QImage grey = colour.convertToFormat(QImage::Format_Grayscale8);
    const struct {
        const char* what;
        QByteArray jpeg;
        QImage::Format format; // Format_Invalid: refused
    } cases[] = {
        {"colour, baseline", talvendo::testing::jpegBytes(colour), QImage::Format_RGB32},
        {"colour, progressive", talvendo::testing::jpegBytes(colour, true), QImage::Format_RGB32},
        {"grey, baseline", talvendo::testing::jpegBytes(grey), QImage::Format_Grayscale8},
        {"grey, progressive", talvendo::testing::jpegBytes(grey, true), QImage::Format_Grayscale8},
        {"grey, by libjpeg", libjpegBytes(grey), QImage::Format_Grayscale8},
        {"CMYK", libjpegBytes(colour), QImage::Format_Invalid},
    };
    for (const auto& c : cases) {
        const QImage decoded = decodeJpeg(c.jpeg, QSize(160, 120), qint64{1} << 20);
        if (c.format == QImage::Format_Invalid) {
            EXPECT_FALSE(decodedByQt(c.jpeg).isNull()) << c.what << ": Qt's reader decodes it";
            EXPECT_TRUE(decoded.isNull()) << c.what;
            continue;
        }
        ASSERT_EQ(decoded.format(), c.format) << c.what;
        EXPECT_TRUE(decoded == decodedByQt(c.jpeg)) << c.what << ": the pixels differ";
    }
}

// A sheet whose structure is whole but whose coded data is not passes the
// start-up check; its decoding finds the damage, which is reported like any
// other, instead of a sheet partly grey or garbled being used.
TEST_F(PictureAssetTest, ASheetWhoseDecodingFindsDamageIsReportedOnceAndGivesNoPicture)
{
    const QString small = QStringLiteral("150x150-All");
    const QByteArray baseline = builtJpeg("150x150-All");
    const QByteArray progressive = talvendo::testing::jpegBytes(decodedByQt(baseline), true);
    const QSize sheet = shapeSheetSize(small);
    const QByteArray coloured = talvendo::testing::jpegBytes(quarters(sheet.width(), sheet.height()), true);
    const QByteArray end("\xFF\xD9", 2);
    const struct {
        const char* what;
        QByteArray jpeg;
    } cases[] = {
        // The data runs out halfway down the rows, which would be grey.
        {"the real sheet cut in half, the end marker after it", baseline.left(baseline.size() / 2) + end},
        // The same found while the scans are read, before a row is made.
        {"a progressive sheet cut in half, the end marker after it", progressive.left(progressive.size() / 2) + end},
        // Every row is made; only at the end do the scan's data and its
        // length disagree.
        {"bytes between the coded data and the end marker", baseline.chopped(2) + QByteArray(100, '\x55') + end},
        // Whole, but of no kind our tools make.
        {"four components", libjpegBytes(decodedByQt(baseline))},
        // Each scan more is another pass over the whole picture.
        {"a progressive sheet whose last scan is repeated 200 times",
         coloured.chopped(2) + coloured.mid(coloured.lastIndexOf("\xFF\xDA")).chopped(2).repeated(200) + end},
    };
    for (const auto& c : cases) {
        messages.clear();
        const QString path = pictureAssetPath(small);
        QFile::remove(path);
        writeFile(small + QStringLiteral(".tvd"), protectPictureAsset(c.jpeg));

        EXPECT_EQ(inspectPictureAssetFile(path, sheet).problem, PictureAssetProblem::None) << c.what;
        PictureAssetResult decoded = decodePictureAssetFile(path, sheet);
        EXPECT_EQ(decoded.problem, PictureAssetProblem::Damaged) << c.what;
        EXPECT_TRUE(decoded.image.isNull()) << c.what;
        EXPECT_TRUE(reportPictureAsset(std::move(decoded)).isNull()) << c.what;

        ASSERT_EQ(messages.size(), 1u) << c.what;
        EXPECT_EQ(messages[0].text, path + QStringLiteral(" dosyası okunamadı!")) << c.what;
        EXPECT_EQ(messages[0].icon, MessageIcon::Stop) << c.what;
    }
}

// A picture of as many scans as an encoder could reasonably choose is a
// sheet like any other; one of more, each needed, is refused all the same.
TEST_F(PictureAssetTest, AProgressiveSheetOfMoreScansThanTheBoundIsRefused)
{
    const QString small = QStringLiteral("150x150-All");
    const QImage grey = decodedByQt(builtJpeg("150x150-All")).convertToFormat(QImage::Format_Grayscale8);
    const struct {
        int scans;
        PictureAssetProblem problem;
    } cases[] = {
        {jpegScanLimit, PictureAssetProblem::None},
        {jpegScanLimit + 1, PictureAssetProblem::Damaged},
    };
    for (const auto& c : cases) {
        const QString path = pictureAssetPath(small);
        QFile::remove(path);
        writeFile(small + QStringLiteral(".tvd"), protectPictureAsset(libjpegBytes(grey, greyScript(c.scans))));

        EXPECT_EQ(inspectPictureAssetFile(path, shapeSheetSize(small)).problem, PictureAssetProblem::None) << c.scans;
        const PictureAssetResult decoded = decodePictureAssetFile(path, shapeSheetSize(small));
        EXPECT_EQ(decoded.problem, c.problem) << c.scans;
        if (c.problem == PictureAssetProblem::None) {
            EXPECT_EQ(decoded.image.size(), shapeSheetSize(small)) << c.scans;
        } else {
            EXPECT_TRUE(decoded.image.isNull()) << c.scans;
        }
    }
    EXPECT_TRUE(messages.empty());
}

} // namespace
