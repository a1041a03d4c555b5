#pragma once

#include "platform/gui/FlexGrid.h"

#include <QApplication>
#include <QTest>
#include <QStringList>
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <memory>

namespace talvendo::testing {

// A shown, focused grid of plain 300-twip rows and 900-twip columns, and a
// log of the events it raised, in order.
class GridFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid = std::make_unique<FlexGrid>();
        grid->setRows(10);
        grid->setCols(6);
        grid->setRowHeight(-1, 300);
        grid->setColWidth(-1, 900);
        grid->resize(400, 300);
        grid->show();
        QApplication::setActiveWindow(grid.get());
        grid->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    }

    void TearDown() override { grid.reset(); }

    void logMoves()
    {
        QObject::connect(grid.get(), &FlexGrid::BeforeRowColChange, [this](int r0, int c0, int r1, int c1, bool&) {
            log << QStringLiteral("before %1,%2>%3,%4").arg(r0).arg(c0).arg(r1).arg(c1);
        });
        QObject::connect(grid.get(), &FlexGrid::AfterRowColChange, [this](int r0, int c0, int r1, int c1) {
            log << QStringLiteral("after %1,%2>%3,%4").arg(r0).arg(c0).arg(r1).arg(c1);
        });
    }

    void logEdits()
    {
        QObject::connect(grid.get(), &FlexGrid::BeforeEdit,
                         [this](int r, int c, bool&) { log << QStringLiteral("beforeEdit %1,%2").arg(r).arg(c); });
        QObject::connect(grid.get(), &FlexGrid::AfterEdit,
                         [this](int r, int c) { log << QStringLiteral("afterEdit %1,%2").arg(r).arg(c); });
        QObject::connect(grid.get(), &FlexGrid::ChangeEdit,
                         [this] { log << QStringLiteral("change %1").arg(grid->EditText()); });
        QObject::connect(grid.get(), &FlexGrid::ComboCloseUp,
                         [this](int r, int c, bool&) { log << QStringLiteral("closeUp %1,%2").arg(r).arg(c); });
    }

    // Keys go where the keyboard focus is: the grid or its open editor.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : grid.get();
        QTest::keyClick(target, key, modifiers);
    }
    void type(const QString& text)
    {
        for (const QChar ch : text) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : grid.get();
            QTest::keyClick(target, ch.toLatin1());
        }
    }

    QPoint cellCentre(int row, int col) const { return grid->cellRect(row, col).center(); }
    void click(int row, int col) { QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(row, col)); }

    std::unique_ptr<FlexGrid> grid;
    QStringList log;
};

} // namespace talvendo::testing
