/*
 * Keeps one process-wide map from a (category, stage) pair to an optional factory and the one
 * window of that pair now open, and one installed host pointer. registerStageWindow finds the pair
 * from the table row's name. stageWindowFor makes a window only when none of the pair is open.
 * forgetStageWindow clears that slot so the next request builds a new window.
 */
#include "stagekit/StageRegistry.h"

#include "stagekit/KitWindows.h"
#include "stagekit/StageHost.h"

#include <QPointer>
#include <QtGlobal>
#include <map>

namespace talvendo {

namespace {

// open is a QPointer, so it reads null once the window is destroyed, even without
// forgetStageWindow.
struct Entry {
    StageWindowFactory factory;
    QPointer<StageWindow> open;
};

using Pair = std::pair<int, int>;

// A function-local static is built on first use, so start-up registrations do not depend on the
// order of static initialisation.
std::map<Pair, Entry>& registry()
{
    static std::map<Pair, Entry> entries;
    return entries;
}

StageHost*& currentHost()
{
    static StageHost* host = nullptr;
    return host;
}

} // namespace

StageHost* stageHost()
{
    return currentHost();
}

StageHost* installStageHost(StageHost* host)
{
    // The previous host is returned so that a caller, such as a test, can put it back.
    StageHost* previous = currentHost();
    currentHost() = host;
    return previous;
}

void registerStageWindow(const char* windowName, StageWindowFactory factory)
{
    const StageWindowFacts* facts = stageWindowFacts(QLatin1String(windowName));
    if (!facts)
        qFatal("No stage window is called %s", windowName);
    // Registering the same name again replaces the factory and leaves any window already open.
    registry()[{facts->category, facts->stage}].factory = std::move(factory);
}

void clearStageWindowRegistry()
{
    registry().clear();
}

QString stageWindowName(CategoryId category, StageId stage)
{
    const StageWindowFacts* facts = stageWindowFacts(category, stage);
    return facts ? QLatin1String(facts->name) : QString();
}

StageWindow* stageWindowFor(CategoryId category, StageId stage, QWidget* parent)
{
    const StageWindowFacts* facts = stageWindowFacts(category, stage);
    if (!facts)
        return nullptr;
    // operator[] inserts an empty entry for a pair never registered; its empty factory makes the
    // kit's KitStageWindow.
    Entry& entry = registry()[{category, stage}];
    // At most one window of each kind at a time.
    if (!entry.open) {
        // A factory returning null leaves the slot empty, so the next request calls it again.
        entry.open = entry.factory ? entry.factory(*facts, parent) : new KitStageWindow(*facts, parent);
        if (entry.open)
            entry.open->setObjectName(QLatin1String(facts->name));
    }
    return entry.open;
}

void forgetStageWindow(QWidget* window)
{
    for (auto& [pair, entry] : registry())
        if (entry.open == window)
            entry.open = nullptr;
}

} // namespace talvendo
