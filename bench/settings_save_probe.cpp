// Saves of the settings as the program makes them: loads settings.xml from
// FOLDER (writing the defaults where there is none), then saves the Speed
// Cards page SAVES times, each with the other card symbol system, so that
// every save writes:
//   talvendo_settings_save_probe FOLDER SAVES
// Run under strace -c with SAVES 0 and N, the difference over N is what one
// save asks of the system; under farm-bench, its time.
#include "core/AppState.h"
#include "core/SettingsFile.h"
#include "platform/ApplicationFolder.h"
#include "platform/Messages.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

using namespace talvendo;

namespace {

class SpeedCardsPage : public SettingsCells {
public:
    explicit SpeedCardsPage(int symbols)
        : symbols_(symbols)
    {
    }
    QString cellText(int row, int) const override { return row == 0 ? QStringLiteral("1") : QStringLiteral("60"); }
    QString cellData(int row, int) const override { return row == 2 ? QString::number(symbols_) : QStringLiteral("0"); }

private:
    int symbols_;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: talvendo_settings_save_probe FOLDER SAVES\n");
        return 2;
    }
    QCoreApplication application(argc, argv);
    int problems = 0;
    installMessageHandler([&problems](const QString& text, const QString&, MessageIcon) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        ++problems;
    });
    setApplicationFolder(QString::fromLocal8Bit(argv[1]));
    initSharedState(QStringLiteral("."));
    LoadSettings();
    app().currentCategory = Category::SpeedCards;
    const int saves = std::atoi(argv[2]);
    for (int n = 0; n < saves; ++n)
        SaveCategorySettings(SpeedCardsPage(2 - n % 2));
    return problems == 0 ? 0 : 1;
}
