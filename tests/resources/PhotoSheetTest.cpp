#include "resources/ResourcePaths.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include <array>
#include <vector>

// The photo sheet of Names and Faces and the feature table its generator
// writes beside it: 110 different people, men first.
namespace {

constexpr int photos = 110, features = 17;
using Features = std::array<int, features>;

// Photo number and features in the order of the table's header: sex, skin,
// age, face, hair style, hair colour, brows, eyes, eye colour, nose, mouth,
// facial hair, glasses, earrings, clothes, neckline, background.
std::vector<Features> readTable()
{
    QFile file(QStringLiteral(TALVENDO_SOURCE_DIR "/resources/faces/pFotolar.csv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
    std::vector<Features> table;
    file.readLine(); // header
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().trimmed().split(',');
        if (fields.size() != features + 1) {
            ADD_FAILURE() << "line " << table.size() + 2 << " has " << fields.size() << " fields";
            continue;
        }
        EXPECT_EQ(fields[0].toInt(), static_cast<int>(table.size()) + 1);
        Features f{};
        for (int i = 0; i < features; ++i)
            f[static_cast<std::size_t>(i)] = fields[i + 1].toInt();
        table.push_back(f);
    }
    return table;
}

TEST(PhotoSheet, HoldsElevenByTenPhotosOfTheirOwnSize)
{
    const QImage sheet(talvendo::photoSheetPath());
    EXPECT_EQ(sheet.size(), QSize(1320, 1400));
}

TEST(PhotoSheet, MenFillTheFirstFiveRowsAndWomenTheLast)
{
    const std::vector<Features> table = readTable();
    ASSERT_EQ(table.size(), static_cast<std::size_t>(photos));
    for (int p = 1; p <= photos; ++p)
        EXPECT_EQ(table[static_cast<std::size_t>(p - 1)][0], p <= 55 ? 0 : 1) << "photo " << p;
}

// Two people must not share most of what makes them: at most ten of the
// sixteen features besides the sex, and never the whole first look (skin,
// hair style and colour, glasses, beard) at once.
TEST(PhotoSheet, NoTwoPeopleShareMostOfTheirFeatures)
{
    const std::vector<Features> table = readTable();
    ASSERT_EQ(table.size(), static_cast<std::size_t>(photos));
    constexpr int mostShared = 10;
    for (int a = 0; a < photos; ++a)
        for (int b = a + 1; b < photos; ++b) {
            const Features& x = table[static_cast<std::size_t>(a)];
            const Features& y = table[static_cast<std::size_t>(b)];
            if (x[0] != y[0])
                continue;
            int same = 0;
            for (int i = 1; i < features; ++i)
                same += x[static_cast<std::size_t>(i)] == y[static_cast<std::size_t>(i)];
            EXPECT_LE(same, mostShared) << "photos " << a + 1 << " and " << b + 1 << " share " << same << " features";
            const bool firstLook = x[1] == y[1] && x[4] == y[4] && x[5] == y[5] && x[12] == y[12] && x[11] == y[11];
            EXPECT_FALSE(firstLook) << "photos " << a + 1 << " and " << b + 1 << " look the same at first sight";
        }
}

// The pictures themselves: each shows a person, not an empty backdrop, and
// none is a copy of another (who looks like whom is the feature table's
// business; this catches a sheet that lost its drawing).
TEST(PhotoSheet, EveryPhotoIsDrawnAndDiffersFromTheOthers)
{
    const QImage sheet = QImage(talvendo::photoSheetPath()).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(sheet.isNull());
    std::vector<std::vector<int>> small;
    for (int p = 0; p < photos; ++p) {
        const QImage photo = sheet.copy((p % 11) * 120, (p / 11) * 140, 120, 140).scaled(30, 35, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        std::vector<int> v;
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x) {
                const QRgb c = photo.pixel(x, y);
                v.insert(v.end(), {qRed(c), qGreen(c), qBlue(c)});
            }
        // A person: a good part of the photo stands out from the backdrop
        // colour of its corner.
        const QRgb corner = photo.pixel(0, 0);
        int figure = 0;
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x) {
                const QRgb c = photo.pixel(x, y);
                figure += std::abs(qRed(c) - qRed(corner)) + std::abs(qGreen(c) - qGreen(corner)) + std::abs(qBlue(c) - qBlue(corner)) > 60;
            }
        EXPECT_GT(figure, photo.width() * photo.height() / 4) << "photo " << p + 1;
        small.push_back(std::move(v));
    }
    for (int a = 0; a < photos; ++a)
        for (int b = a + 1; b < photos; ++b) {
            double diff = 0;
            for (std::size_t i = 0; i < small[0].size(); ++i)
                diff += std::abs(small[static_cast<std::size_t>(a)][i] - small[static_cast<std::size_t>(b)][i]);
            EXPECT_GT(diff / static_cast<double>(small[0].size()), 6.0) << "photos " << a + 1 << " and " << b + 1;
        }
}

} // namespace
