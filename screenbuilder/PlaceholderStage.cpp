#include "screenbuilder/PlaceholderStage.h"

#include "core/AppState.h"
#include "core/Languages.h"
#include "mainwindow/FrmMain.h"
#include "screenbuilder/StageWindows.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvendo {

namespace {

QWidget* makePlaceholder(QWidget* parent, CategoryId category, StageId stage)
{
    auto* window = new QWidget(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(window);
    const char* stageKey = stage == Stage::Memorization ? "StageCaption1"
        : stage == Stage::Results                     ? "StageCaption3"
        : isMemoryCategory(category)                  ? "StageCaption2"
                                                      : "StageCaption4";
    auto* label = new QLabel(caption("Category", category) + QStringLiteral("\n") + caption(stageKey), window);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label, 1);
    auto* back = new QPushButton(caption("ButtonCaption1"), window);
    layout->addWidget(back, 0, Qt::AlignCenter);
    QObject::connect(back, &QPushButton::clicked, window, [window] {
        app().stageCode = Stage::SettingsScreen;
        if (FrmMain* main = frmMain()) {
            main->ekranObjeleriAyarla();
            main->temelYarismaEkraniCiz();
        }
        window->close();
    });
    return window;
}

} // namespace

void registerPlaceholderStageWindows()
{
    for (CategoryId category = Category::first; category <= Category::last; ++category)
        for (StageId stage = Stage::Memorization; stage <= Stage::Results; ++stage)
            if (stageWindowName(category, stage).isEmpty())
                registerStageWindow(category, stage, QStringLiteral("placeholder"),
                                    [category, stage](QWidget* parent) { return makePlaceholder(parent, category, stage); });
}

} // namespace talvendo
