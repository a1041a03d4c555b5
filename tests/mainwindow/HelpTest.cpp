// The help pages the build writes beside the program, and INSTRUCTIONS
// opening them.
#include "support/MainWindowFixture.h"

#include "core/Languages.h"
#include "core/Links.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <pugixml.hpp>

using namespace talvendo;
using talvendo::testing::MainWindowFixture;

namespace {

// Where the build put the program and its help folders.
QDir buildFolder()
{
    return QDir(QStringLiteral(TALVENDO_BUILD_DIR));
}

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// A caption of a language's document, as the program carries it.
QString captionOf(LanguageId language, const QString& key)
{
    const QByteArray text = languageDocumentText(language);
    pugi::xml_document doc;
    if (!doc.load_buffer(text.constData(), static_cast<std::size_t>(text.size())))
        return {};
    return QString::fromUtf8(doc.child("Talvendo").child("Text").child(key.toUtf8().constData()).child_value())
        .trimmed();
}

// The text of a page's first heading, its HTML entities undone.
QString headingOf(const QString& page)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("<h1>(.*?)</h1>")).match(page);
    QString text = m.hasMatch() ? m.captured(1) : QString();
    text.replace(QStringLiteral("&#x27;"), QStringLiteral("'")).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    return text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

QStringList linksOf(const QString& page)
{
    QStringList links;
    auto it = QRegularExpression(QStringLiteral("href=\"([^\"]*)\"")).globalMatch(page);
    while (it.hasNext())
        links << it.next().captured(1);
    return links;
}

constexpr CategoryId categories[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

TEST(HelpTopics, TheTableAndThePagesTheyOpen)
{
    EXPECT_EQ(helpTopic(Category::SpeedCards), 101);
    EXPECT_EQ(helpTopic(Category::MentalAddition), 105);
    EXPECT_EQ(helpTopic(Category::FlashNumbers), 109) << "the topics do not follow the category numbers";
    EXPECT_EQ(helpTopic(Category::FlashAnzan), 110);
    for (CategoryId c : {Category::SpokenNumbers, Category::MentalDivision, Category::NumbersAndShapes})
        EXPECT_EQ(helpTopic(c), 0) << "category " << c;

    const struct {
        int topic;
        CategoryId category;
        const char* page;
    } cases[] = {
        {101, Category::SpeedCards, "speed-cards.html"},
        {109, Category::FlashNumbers, "flash-numbers.html"},
        {108, Category::MainMenu, "calendar-dates.html"}, // a topic opens its page wherever it comes from
        {0, Category::SpokenNumbers, "spoken-numbers.html"},
        {0, Category::MentalDivision, "mental-division.html"},
        {0, Category::NumbersAndShapes, "number-shape-recognition.html"},
        {999, Category::MentalDivision, "mental-division.html"},
        {0, Category::MainMenu, "index.html"},
        {0, Category::SpeedOneDigitAddition, "index.html"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(helpPageName(c.topic, c.category), QLatin1String(c.page)) << c.topic << " " << c.category;

    EXPECT_EQ(helpFolderName(Language::English), QStringLiteral("Talvendo_en"));
    EXPECT_EQ(helpFolderName(Language::German), QStringLiteral("Talvendo_gr"));
    EXPECT_EQ(helpFolderName(Language::ChineseSimplified), QStringLiteral("Talvendo_chn_smp"));
}

// Every language has a start page listing every category and a page for
// every category headed by the category's caption in that language.
TEST(HelpPages, EveryLanguageHasAPageForEveryCategory)
{
    for (LanguageId language = 1; language <= Language::count; ++language) {
        const QDir folder(buildFolder().filePath(helpFolderName(language)));
        const QString start = readText(folder.filePath(QStringLiteral("index.html")));
        ASSERT_FALSE(start.isEmpty()) << folder.path().toStdString();
        const QStringList startLinks = linksOf(start);
        for (CategoryId category : categories) {
            const QString name = helpPageName(helpTopic(category), category);
            EXPECT_TRUE(startLinks.contains(name)) << "language " << language << " lists " << name.toStdString();
            const QString page = readText(folder.filePath(name));
            ASSERT_FALSE(page.isEmpty()) << folder.filePath(name).toStdString();
            EXPECT_EQ(headingOf(page), captionOf(language, QStringLiteral("Category%1").arg(category)))
                << folder.filePath(name).toStdString();
        }
    }
}

// Links lead only to pages that exist, with relative addresses; the pages
// run nothing.
TEST(HelpPages, EveryLinkResolvesAndNothingRuns)
{
    int pages = 0;
    for (LanguageId language = 1; language <= Language::count; ++language) {
        const QDir folder(buildFolder().filePath(helpFolderName(language)));
        QDirIterator it(folder.path(), {QStringLiteral("*.html")}, QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString page = readText(path);
            ++pages;
            EXPECT_FALSE(page.contains(QStringLiteral("<script"), Qt::CaseInsensitive)) << path.toStdString();
            EXPECT_FALSE(page.contains(QRegularExpression(QStringLiteral("\\son[a-z]+\\s*="))))
                << path.toStdString();
            const QStringList links = linksOf(page);
            EXPECT_FALSE(links.isEmpty()) << path.toStdString();
            for (const QString& link : links) {
                EXPECT_FALSE(link.contains(QLatin1Char(':')) || link.startsWith(QLatin1Char('/')))
                    << path.toStdString() << " links outside: " << link.toStdString();
                EXPECT_TRUE(QFile::exists(QFileInfo(path).dir().filePath(link)))
                    << path.toStdString() << " links to a missing " << link.toStdString();
            }
        }
    }
    EXPECT_EQ(pages, 7 * 14) << "a start page and thirteen category pages a language";
}

using InstructionsTest = MainWindowFixture;

// INSTRUCTIONS on every settings page, in every language, asks the desktop
// to open the language's page of that category.
TEST_F(InstructionsTest, EverySettingsPageOpensItsCategorysPage)
{
    start();
    messages.clear(); // start-up's own, such as the shape sheets missing here
    for (LanguageId language = 1; language <= Language::count; ++language) {
        const QString name = helpFolderName(language);
        ASSERT_TRUE(QFile::link(buildFolder().filePath(name), folder.filePath(name))) << name.toStdString();
    }
    for (LanguageId language = 1; language <= Language::count; ++language) {
        app().languageIndex = language;
        for (CategoryId category : categories) {
            openPage(category);
            opened.clear();
            main->btnControl_MouseMove(3, 0, 10, 10);
            main->btnControl_Click(3);
            ASSERT_EQ(opened.size(), 1) << "language " << language << " category " << category;
            const QUrl url(opened[0]);
            ASSERT_TRUE(url.isLocalFile()) << opened[0].toStdString();
            EXPECT_EQ(QFileInfo(url.toLocalFile()).dir().dirName(), helpFolderName(language));
            EXPECT_EQ(headingOf(readText(url.toLocalFile())),
                      captionOf(language, QStringLiteral("Category%1").arg(category)))
                << opened[0].toStdString();
            EXPECT_EQ(app().stageCode, Stage::SettingsScreen) << "the page stays";
        }
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(InstructionsTest, AMissingPageIsReported)
{
    start();
    messages.clear();
    app().languageIndex = Language::French;
    openPage(Category::MentalDivision);
    main->btnControl_MouseMove(3, 0, 10, 10);
    main->btnControl_Click(3);
    const QString path = folder.filePath(QStringLiteral("Talvendo_fr/mental-division.html"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("TALVENDO: The file '%1' could not be found!").arg(path));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(app().stageCode, Stage::SettingsScreen);
}

} // namespace
