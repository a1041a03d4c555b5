#pragma once

#include <QString>
#include <functional>

namespace talvendo {

enum class MessageIcon { None, Stop, Information };

// A message the program shows and waits for (a failed save, a missing
// file). The program installs a message box; tests install a recorder.
using MessageHandler = std::function<void(const QString& text, const QString& title, MessageIcon icon)>;

void showMessage(const QString& text, const QString& title, MessageIcon icon);

// Replaces the handler and returns the previous one.
MessageHandler installMessageHandler(MessageHandler handler);

} // namespace talvendo
