// Calculation competition benchmark: one keystroke in the answer grid of
// each competition window (the row decides, the answer is stored in the
// document, the cell, the editor and the question's overview block follow)
// together with the repaint of the answer grid and of the overview, and the
// same for a marker key and for a change of question.
#include "categories/calculation/CalculationCompetitionWindow.h"
#include "categories/calculation/CalculationWindows.h"
#include "core/AppState.h"
#include "core/CategorySettings.h"
#include "core/CompetitionDocument.h"
#include "core/Languages.h"
#include "core/SettingsFile.h"
#include "platform/ApplicationFolder.h"
#include "platform/NumberText.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/Fonts.h"
#include "stagekit/StageRegistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace talvendo;

namespace {

struct Figures {
    double median = 0;
    double p95 = 0;
};

// The overview block of the question on screen, in the overview's pixels.
QRect currentBlock(const CalculationCompetitionWindow& w)
{
    const GridBlock b = overviewBlock(w.params, w.currentQuestion);
    return w.gTumSorular->cellRect(b.firstRow, b.firstColumn).united(w.gTumSorular->cellRect(b.lastRow, b.lastColumn));
}

// Times `step` and the repaint after it; `before` runs untimed first, and
// what was left to paint is painted before the clock starts.
Figures measure(CalculationCompetitionWindow& w, int count, const std::function<void(int)>& step,
                const std::function<void(int)>& before = {})
{
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        if (before)
            before(i);
        QCoreApplication::processEvents();
        QElapsedTimer t;
        t.start();
        step(i);
        // Paint now what the keystroke changed: the answer grid and the
        // question's block of the overview.
        w.gSoru->viewport()->repaint();
        w.gTumSorular->viewport()->repaint(currentBlock(w));
        times.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times[times.size() * 95 / 100]};
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    setApplicationFolder(folder.path());
    registerProgramFonts();
    initSharedState(userDecimalSeparator());
    CreateDefaultSettings();
    CreateCompetitionDocument();
    LoadLanguage(Language::English);
    registerCalculationStageWindows();

    struct Case {
        const char* name;
        CategoryId category;
        const char* set02;
    };
    const Case cases[] = {{"Multiplications, stacked", Category::MentalMultiplication, "1"},
                          {"Multiplications, one line", Category::MentalMultiplication, "2"},
                          {"Square Roots", Category::MentalSquareRoot, nullptr},
                          {"Additions, groups of 3", Category::MentalAddition, "3"},
                          {"Division, L = 5", Category::MentalDivision, "3"}};
    std::printf("%-28s %22s %22s %22s\n", "", "digit (median/95%)", "marker key", "next question");
    for (const Case& c : cases) {
        if (c.set02)
            categorySettings(c.category).attribute("set02").set_value(c.set02);
        QWidget ground;
        ground.resize(1280, 743);
        ground.show();
        auto* w = qobject_cast<CalculationCompetitionWindow*>(
            stageWindowFor(c.category, Stage::RecallOrCompetition, &ground));
        w->setGeometry(0, 0, 1280, 743);
        w->show();
        QApplication::setActiveWindow(&ground);
        if (!QTest::qWaitForWindowExposed(&ground))
            std::printf("(the window was never shown: repaints cost nothing)\n");
        QCoreApplication::processEvents(); // the first activation
        w->gSoru->setFocus();

        // Every answer cell of every question typed once: each keystroke
        // fills a cell and moves the cursor on; the change of question after
        // a full row is not counted.
        const int cells = w->params.answerCells();
        const Figures digit = measure(
            *w, 10 * cells, [](int i) { QTest::keyClick(QApplication::focusWidget(), static_cast<char>('1' + i % 9)); },
            [cells](int i) {
                if (i > 0 && i % cells == 0)
                    press(Qt::Key_Plus, Qt::KeypadModifier);
            });
        const Figures marker = measure(*w, 200, [](int) { press(Qt::Key_Asterisk, Qt::KeypadModifier); });
        // A change of question changes two blocks of the overview.
        const Figures next = measure(*w, 100, [](int i) {
            press(i % 2 == 0 ? Qt::Key_Plus : Qt::Key_Minus, Qt::KeypadModifier);
        });
        std::printf("%-28s %10.3f / %7.3f ms %10.3f / %7.3f ms %10.3f / %7.3f ms\n", c.name, digit.median, digit.p95,
                    marker.median, marker.p95, next.median, next.p95);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return 0;
}
