#include "platform/gui/Desktop.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>

namespace talvendo {

namespace {
std::optional<QRect>& screenOverride()
{
    static std::optional<QRect> geometry;
    return geometry;
}

DesktopOpener& opener()
{
    static DesktopOpener o = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return o;
}
} // namespace

QRect screenGeometry()
{
    if (screenOverride())
        return *screenOverride();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1280, 1024);
}

QRect desktopWorkArea()
{
    if (screenOverride())
        return *screenOverride();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
}

void overrideScreenGeometry(std::optional<QRect> geometry)
{
    screenOverride() = geometry;
}

bool openWithDesktop(const QUrl& url)
{
    return opener() ? opener()(url) : false;
}

DesktopOpener installDesktopOpener(DesktopOpener o)
{
    auto previous = std::move(opener());
    opener() = std::move(o);
    return previous;
}

} // namespace talvendo
