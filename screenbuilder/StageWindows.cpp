#include "screenbuilder/StageWindows.h"

#include <QPointer>
#include <map>

namespace talvendo {

namespace {
struct Entry {
    QString name;
    StageWindowFactory factory;
    QPointer<QWidget> open;
};

std::map<std::pair<int, int>, Entry>& registry()
{
    static std::map<std::pair<int, int>, Entry> entries;
    return entries;
}
} // namespace

void registerStageWindow(CategoryId category, StageId stage, const QString& name, StageWindowFactory factory)
{
    registry()[{category, stage}] = Entry{name, std::move(factory), {}};
}

QString stageWindowName(CategoryId category, StageId stage)
{
    const auto it = registry().find({category, stage});
    return it == registry().end() ? QString() : it->second.name;
}

QWidget* stageWindowFor(CategoryId category, StageId stage, QWidget* parent)
{
    const auto it = registry().find({category, stage});
    if (it == registry().end() || !it->second.factory)
        return nullptr;
    Entry& entry = it->second;
    // At most one window of each kind at a time.
    if (!entry.open) {
        entry.open = entry.factory(parent);
        if (entry.open)
            entry.open->setObjectName(entry.name);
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
