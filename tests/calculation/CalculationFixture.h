/*
 * Fixture for driving the calculation windows the way a competitor would. SetUp runs the base
 * fixture setup, registers the calculation stage windows and then calls start, in that order.
 * Tests open a window for a category and stage, then send keystrokes and mouse clicks through
 * QTest. They check the results by reading attributes of the competition document's question slots
 * and category element, and the background colours of FlexGrid cells; set writes a category
 * setting attribute.
 */
#pragma once

#include "support/FakeStageHost.h"
#include "support/StageFixture.h"

#include "categories/calculation/CalculationCompetitionWindow.h"
#include "categories/calculation/CalculationWindows.h"
#include "core/CategorySettings.h"
#include "core/CompetitionDocument.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/PictureBox.h"
#include "stagekit/StageButton.h"

#include <QMessageBox>
#include <string>

namespace talvendo::testing {

// The program with the calculation windows registered, started on its main
// menu; keys go where the keyboard focus is, as the competitor's do.
class CalculationStageTest : public StageFixture {
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        registerCalculationStageWindows();
        start();
    }

    static void set(CategoryId category, const char* attribute, const char* value)
    {
        categorySettings(category).attribute(attribute).set_value(value);
    }

    template <typename Window>
    Window* open(CategoryId category, StageId stage)
    {
        // qobject_cast yields nullptr when the opened stage is not a Window; EXPECT_NE only
        // records the failure, so the caller still receives the nullptr.
        auto* w = qobject_cast<Window*>(openStage(category, stage));
        EXPECT_NE(w, nullptr);
        return w;
    }
    CalculationCompetitionWindow* compete(CategoryId category)
    {
        return open<CalculationCompetitionWindow>(category, Stage::RecallOrCompetition);
    }

    static QWidget* keyTarget(CalculationCompetitionWindow* w)
    {
        // When no widget has focus, the keys go to the question grid gSoru.
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : w->gSoru;
    }
    // Characters typed on the main keyboard.
    static void type(CalculationCompetitionWindow* w, const QString& text)
    {
        // QChar::toLatin1 gives 0 for characters outside Latin-1, so only Latin-1 text arrives as
        // typed.
        for (const QChar ch : text)
            QTest::keyClick(keyTarget(w), ch.toLatin1());
    }
    static void key(CalculationCompetitionWindow* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(keyTarget(w), k, m);
    }
    // A key of the numeric keypad (it types its character too).
    static void numpad(CalculationCompetitionWindow* w, Qt::Key k)
    {
        // KeypadModifier marks the event as a keypad key rather than its twin on the main
        // keyboard.
        QTest::keyClick(keyTarget(w), k, Qt::KeypadModifier);
    }
    static void clickCell(FlexGrid* g, int row, int col)
    {
        // The click lands at the centre of the cell's rectangle, in viewport coordinates.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(row, col).center());
    }

    static pugi::xml_node slot(CategoryId category, int n) { return app().competitionDoc->slot(category, n); }
    // pugixml returns an empty string for a missing attribute, so an absent attribute reads as an
    // empty QString.
    static QString attr(const pugi::xml_node& node, const char* name) { return QString::fromUtf8(node.attribute(name).value()); }
    static QString attr(CategoryId category, int n, const char* name) { return attr(slot(category, n), name); }
    static QString element(CategoryId category, const char* name)
    {
        return attr(app().competitionDoc->category(category), name);
    }
    // Reads one cell's BackColor property as a QColor.
    static QColor back(FlexGrid* g, int row, int col) { return g->Cell(CellProperty::BackColor, row, col).value<QColor>(); }
};

} // namespace talvendo::testing
