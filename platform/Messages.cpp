#include "platform/Messages.h"

#include <cstdio>

namespace talvendo {

namespace {
MessageHandler& handler()
{
    // Until a window system is up, messages go to standard error.
    static MessageHandler h = [](const QString& text, const QString& title, MessageIcon) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    };
    return h;
}
} // namespace

void showMessage(const QString& text, const QString& title, MessageIcon icon)
{
    if (handler())
        handler()(text, title, icon);
}

MessageHandler installMessageHandler(MessageHandler h)
{
    auto previous = std::move(handler());
    handler() = std::move(h);
    return previous;
}

} // namespace talvendo
