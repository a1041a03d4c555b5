/*
 * Sets up the program for Calendar Dates window tests. SetUp runs the base setup, registers the
 * calendar stage windows and fixes the random seed at 27, and only then starts the program on its
 * main menu. TearDown closes the stages before it releases the seed and hands back to the base.
 * Helpers change category settings before a window opens, read slot and category attributes of the
 * competition document, open the competition and results stages as their own window classes, and
 * click keys.
 */
#pragma once

#include "support/StageFixture.h"

#include "categories/calendar/CalendarCompetitionWindow.h"
#include "categories/calendar/CalendarResultsWindow.h"
#include "categories/calendar/CalendarWindows.h"
#include "core/CategorySettings.h"
#include "core/CompetitionDocument.h"
#include "platform/RandomSource.h"
#include "platform/Xml.h"
#include "platform/gui/FlexGrid.h"

namespace talvendo::testing {

// The program with the Calendar Dates windows registered, started on its
// main menu, with the draws fixed.
class CalendarStageTest : public StageFixture {
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        registerCalendarStageWindows();
        // The seed is fixed before start(), so every draw made from then on repeats from run to
        // run and expected answers can be written out.
        randomSource().fixSeed(27);
        start();
    }
    void TearDown() override
    {
        closeStages();
        randomSource().unfixSeed();
        StageFixture::TearDown();
    }
    // Changes a setting before the window opens.
    static void set(const char* attribute, const char* value)
    {
        categorySettings(Category::CalendarDates).attribute(attribute).set_value(value);
    }
    static CompetitionDocument& doc() { return *app().competitionDoc; }
    static QString slotText(int question, const char* attribute)
    {
        return xml::getAttribute(doc().slot(Category::CalendarDates, question), attribute);
    }
    static QString usedTime() { return xml::getAttribute(doc().category(Category::CalendarDates), "used_time"); }

    CalendarCompetitionWindow* openCompetition()
    {
        // qobject_cast gives null when the stage window is of another class. EXPECT_NE records
        // that without stopping the test, so callers must still handle a null return.
        auto* w = qobject_cast<CalendarCompetitionWindow*>(openStage(Category::CalendarDates, Stage::RecallOrCompetition));
        EXPECT_NE(w, nullptr);
        return w;
    }
    CalendarResultsWindow* openResults()
    {
        auto* w = qobject_cast<CalendarResultsWindow*>(openStage(Category::CalendarDates, Stage::Results));
        EXPECT_NE(w, nullptr);
        return w;
    }
    // The answer cell of a question in the overview grid, as stored.
    static QString answerCell(CalendarCompetitionWindow* w, int question)
    {
        // The cell found for the question gives the row and the answer column used to read
        // gCevaplar.
        const AnswerGridCell cell = answerGridCell(question);
        return w->gCevaplar->TextMatrix(cell.row, cell.answerColumn);
    }
    static void key(QWidget* target, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(target, k, modifiers);
    }
};

} // namespace talvendo::testing
