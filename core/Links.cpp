#include "core/Links.h"

#include "core/AppState.h"
#include "platform/ApplicationFolder.h"
#include "platform/Messages.h"
#include "platform/gui/Desktop.h"

#include <QFile>
#include <QUrl>
#include <array>

namespace talvendo {

namespace {

// Every category's topic and page. The pages are written by the build from
// tools/help (make_help.py names them the same way).
struct HelpPage {
    CategoryId category;
    int topic;
    const char* page;
};
constexpr std::array<HelpPage, 13> helpPages{{
    {Category::SpeedCards, 101, "speed-cards.html"},
    {Category::NumbersMarathon, 102, "numbers-marathon.html"},
    {Category::BinaryDigits, 103, "binary-digits.html"},
    {Category::NamesFaces, 104, "names-and-faces.html"},
    {Category::MentalAddition, 105, "mental-additions.html"},
    {Category::MentalMultiplication, 106, "mental-multiplications.html"},
    {Category::MentalSquareRoot, 107, "mental-square-roots.html"},
    {Category::CalendarDates, 108, "calendar-dates.html"},
    {Category::FlashNumbers, 109, "flash-numbers.html"},
    {Category::FlashAnzan, 110, "flash-anzan.html"},
    {Category::SpokenNumbers, 0, "spoken-numbers.html"},
    {Category::MentalDivision, 0, "mental-division.html"},
    {Category::NumbersAndShapes, 0, "number-shape-recognition.html"},
}};

constexpr const char* startPage = "index.html";

} // namespace

QString helpFolderName(LanguageId language)
{
    static constexpr std::array<const char*, 7> suffixes{"en", "gr", "sp", "fr", "tr", "chn_trad", "chn_smp"};
    const int index = (language >= 1 && language <= 7) ? language - 1 : 0;
    return QStringLiteral("Talvendo_%1").arg(QLatin1String(suffixes[static_cast<std::size_t>(index)]));
}

int helpTopic(CategoryId category)
{
    for (const HelpPage& p : helpPages)
        if (p.category == category)
            return p.topic;
    return 0;
}

QString helpPageName(int topic, CategoryId category)
{
    if (topic != 0)
        for (const HelpPage& p : helpPages)
            if (p.topic == topic)
                return QLatin1String(p.page);
    // The categories without a topic still have their own page.
    for (const HelpPage& p : helpPages)
        if (p.category == category)
            return QLatin1String(p.page);
    return QLatin1String(startPage);
}

void ShowHelp(int topic)
{
    const AppState& s = app();
    if (const QString problem = applicationFolderProblem(); !problem.isEmpty()) {
        showMessage(problem, QStringLiteral("TALVENDO"), MessageIcon::Stop);
        return;
    }
    const QString path = applicationFile(helpFolderName(s.languageIndex) + QLatin1Char('/')
                                         + helpPageName(topic, s.currentCategory));
    // A page, not a fragment of one: desktop handlers often drop fragments.
    if (QFile::exists(path)) {
        openWithDesktop(QUrl::fromLocalFile(path));
        return;
    }
    showMessage(QStringLiteral("The file '") + path + QStringLiteral("' could not be found!"),
                QStringLiteral("TALVENDO"), MessageIcon::Stop);
}

bool OpenURL(const QString& address)
{
    QUrl url = QUrl::fromUserInput(address);
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return false;
    return openWithDesktop(url);
}

} // namespace talvendo
