#include "core/AppState.h"

namespace talvendo {

AppState& app()
{
    static AppState state;
    return state;
}

void initSharedState(const QString& decimalSeparator)
{
    AppState& s = app();
    s.decimalSeparator = decimalSeparator;
    s.half = 0.5f;
    for (std::size_t i = 0; i < s.rowColors.size(); ++i)
        s.rowColors[i] = (i % 2 == 0) ? rowColorEven : rowColorOdd;
}

void resetAppState()
{
    app() = AppState{};
}

} // namespace talvendo
