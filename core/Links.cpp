#include "core/Links.h"

#include "core/AppState.h"
#include "platform/ApplicationFolder.h"
#include "platform/Messages.h"
#include "platform/gui/Desktop.h"

#include <QFile>
#include <QUrl>
#include <array>

namespace talvendo {

QString helpFileName(LanguageId language)
{
    static constexpr std::array<const char*, 7> suffixes{"en", "gr", "sp", "fr", "tr", "chn_trad", "chn_smp"};
    const int index = (language >= 1 && language <= 7) ? language - 1 : 0;
    return QStringLiteral("Talvendo_%1.chm").arg(QLatin1String(suffixes[static_cast<std::size_t>(index)]));
}

void ShowHelp(int topic)
{
    // The desktop's help viewer opens the file at its start: viewers take
    // no topic number from outside.
    Q_UNUSED(topic);
    const QString path = applicationFile(helpFileName(app().languageIndex));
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
