#pragma once

#include <QRect>
#include <QUrl>
#include <functional>
#include <optional>

namespace talvendo {

// What the program asks of the desktop: the screen's size and work area,
// and opening a web page or a file with the desktop's own handler. Tests
// replace each of them.

QRect screenGeometry();
QRect desktopWorkArea();
// Pretends the screen has this size (its work area too); nullopt: the real one.
void overrideScreenGeometry(std::optional<QRect> geometry);

// Opens the address with the desktop's handler; false when nothing opened it.
bool openWithDesktop(const QUrl& url);
using DesktopOpener = std::function<bool(const QUrl&)>;
DesktopOpener installDesktopOpener(DesktopOpener opener);

} // namespace talvendo
