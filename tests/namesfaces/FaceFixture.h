/*
 * A base for Names-and-Faces stage tests. On top of StageFixture it fixes the random seed,
 * registers the category's stage windows and starts on the main menu; TearDown frees the seed
 * before the base tears down. Static helpers read and write the category's settings and the
 * competition document's face slots and times, draw a question set, and press, hover and type into
 * FlexGrid cells as a competitor would. Each open call checks that the stage window has the
 * expected type.
 */
#pragma once

#include "support/StageFixture.h"

#include "categories/namesfaces/FaceGrid.h"
#include "categories/namesfaces/FaceQuestions.h"
#include "categories/namesfaces/FaceWindows.h"
#include "core/CategorySettings.h"
#include "core/CompetitionDocument.h"
#include "core/Languages.h"
#include "platform/RandomSource.h"
#include "platform/Xml.h"
#include "platform/gui/FlexGrid.h"
#include "resources/ResourcePaths.h"

#include <QLineEdit>

namespace talvendo::testing {

// The program with the Names-and-Faces windows registered, started on its
// main menu, the draws on a fixed seed.
class FaceStageTest : public StageFixture {
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        // Fixing the seed before start makes every draw repeat from run to run.
        randomSource().fixSeed(11);
        registerNamesFacesStageWindows();
        start();
    }
    void TearDown() override
    {
        randomSource().unfixSeed();
        StageFixture::TearDown();
    }

    // Changes a setting of the category before its window opens.
    static void set(const char* attribute, const char* value)
    {
        // pugixml's attribute() returns an empty attribute when the name is absent, and set_value
        // on that does nothing. So only attributes the settings already hold can change.
        categorySettings(Category::NamesFaces).attribute(attribute).set_value(value);
    }
    template <typename Window>
    Window* open(StageId stage)
    {
        // If openStage gives a window of another type, qobject_cast yields null; the check fails,
        // but the test goes on with that null.
        auto* w = qobject_cast<Window*>(openStage(Category::NamesFaces, stage));
        EXPECT_NE(w, nullptr);
        return w;
    }

    static CompetitionDocument& doc() { return *app().competitionDoc; }
    static pugi::xml_node face(int n) { return doc().slot(Category::NamesFaces, n); }
    static QString attribute(int n, const char* name) { return xml::getAttribute(face(n), name); }
    static QString stageTime(const char* name)
    {
        return xml::getAttribute(doc().category(Category::NamesFaces), name);
    }
    static void setStageTime(const char* name, const char* value)
    {
        xml::setAttribute(doc().category(Category::NamesFaces), name, QString::fromLatin1(value));
    }
    // A question set as the memorization window draws it.
    static void drawQuestions()
    {
        // A failed ASSERT inside this helper returns from the helper only, so the calling test
        // carries on.
        const std::optional<namesfaces::NameList> names = namesfaces::readNameList();
        ASSERT_TRUE(names);
        ASSERT_TRUE(namesfaces::GenerateQuestions(doc(), *names));
    }
    static void useLanguage(LanguageId language)
    {
        LoadLanguage(language);
    }

    // A press on a cell of a grid, as the competitor makes it.
    static void pressCell(FlexGrid* g, int row, int col, Qt::MouseButton button = Qt::LeftButton)
    {
        // An empty rectangle fails here instead of pressing at a meaningless point.
        const QRect cell = g->cellRect(row, col);
        ASSERT_FALSE(cell.isEmpty()) << row << ',' << col;
        // The pointer moves onto the cell first, then presses and releases at the same centre, all
        // on the grid's viewport.
        QTest::mouseMove(g->viewport(), cell.center());
        QTest::mousePress(g->viewport(), button, {}, cell.center());
        QTest::mouseRelease(g->viewport(), button, {}, cell.center());
    }
    static void moveOverCell(FlexGrid* g, int row, int col)
    {
        const QPoint at = g->cellRect(row, col).center();
        // Sent synchronously with no button held, so hover handling runs before this returns.
        QMouseEvent move(QEvent::MouseMove, at, g->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &move);
    }
    // Where a key goes: into the open editor of a grid, or to the grid.
    static QWidget* keyTarget(FlexGrid* g)
    {
        // The editor counts only while the grid is editing and a visible QLineEdit sits in its
        // viewport; otherwise keys go to the grid.
        if (g->isEditing())
            if (auto* editor = g->viewport()->findChild<QLineEdit*>(); editor && editor->isVisible())
                return editor;
        return g;
    }
    static void typeKey(FlexGrid* g, Qt::Key key) { QTest::keyClick(keyTarget(g), key); }
    static void typeText(FlexGrid* g, const QString& text)
    {
        // toLatin1 gives 0 for a character outside Latin-1, so text should stay within that set.
        for (const QChar c : text)
            QTest::keyClick(keyTarget(g), c.toLatin1());
    }
    static QColor back(FlexGrid* g, int row, int col) { return g->Cell(CellProperty::BackColor, row, col).value<QColor>(); }
};

} // namespace talvendo::testing
