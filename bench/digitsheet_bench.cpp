// Digit sheet benchmark: building the Numbers Marathon memorization sheet
// with all its formats and groups, and moving to the next group (take the
// old group away, paint the new one, scroll to it).
#include "categories/digits/DigitMemorizationWindow.h"
#include "categories/digits/DigitPageGrid.h"
#include "core/AppState.h"
#include "core/CompetitionDocument.h"
#include "core/Languages.h"
#include "platform/NumberText.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/Fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace talvendo;

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    registerProgramFonts();
    initSharedState(userDecimalSeparator());
    LoadLanguage(Language::English);
    CompetitionDocument digits(QStringLiteral("."));
    GenerateDigits(numbersMarathonParams(), digits);

    struct Case {
        const char* name;
        int width, height, set02;
    } cases[] = {{"2 x 1 (default)", 2, 1, 1}, {"1 x 1", 1, 1, 1}, {"3 x 2 running on", 3, 2, 2}, {"5 x 4", 5, 4, 1}};
    for (const Case& c : cases) {
        DigitSettings s;
        s.blockWidth = c.width;
        s.blockHeight = c.height;
        s.rowEnds = c.set02 == 1;
        s.runWidths = {c.width};
        std::vector<double> builds;
        for (int i = 0; i < 15; ++i) {
            FlexGrid grid;
            styleMemorizationGrid(grid);
            DigitSheet sheet;
            QElapsedTimer t;
            t.start();
            BuildPageGrid(grid, numbersMarathonParams(), s, &digits, sheet);
            builds.push_back(t.nsecsElapsed() / 1e6);
        }
        // Moves on a grid laid out and shown at the usual size.
        FlexGrid grid;
        styleMemorizationGrid(grid);
        DigitSheet sheet;
        BuildPageGrid(grid, numbersMarathonParams(), s, &digits, sheet);
        grid.setRowHeight(-1, 348);
        grid.setColWidth(-1, 417);
        grid.resize(1229, 626);
        grid.show();
        if (!QTest::qWaitForWindowExposed(&grid))
            std::printf("(the grid was never shown: repaints cost nothing)\n");
        const GroupHighlighter h{grid, sheet, c.height, s.runWidths, HighlightVariant::Memorization};
        h.HighlightGroup(1);
        std::vector<double> moves, painted;
        const int count = std::min<int>(400, static_cast<int>(sheet.layout.groups.size()) - 1);
        for (int g = 1; g <= count; ++g) {
            QElapsedTimer t;
            t.start();
            h.UnhighlightGroup(g);
            h.HighlightGroup(g + 1);
            moves.push_back(t.nsecsElapsed() / 1e6);
            grid.viewport()->repaint();
            painted.push_back(t.nsecsElapsed() / 1e6);
        }
        std::printf("%-18s build: median %.1f ms, worst %.1f ms; next group: median %.3f ms, worst %.3f ms; "
                    "with the repaint: median %.2f ms, worst %.2f ms\n",
                    c.name, median(builds), *std::max_element(builds.begin(), builds.end()), median(moves),
                    *std::max_element(moves.begin(), moves.end()), median(painted),
                    *std::max_element(painted.begin(), painted.end()));
    }
    return 0;
}
