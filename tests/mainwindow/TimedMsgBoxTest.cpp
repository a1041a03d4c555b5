/*
 * Tests ShowTimedMsgBox, which takes its title, text, tick limit, tick interval and timeout answer
 * from app().msgBoxRequest. Each test sets up a window that asks and a timer on it that calls
 * trmMsgBoxTick at each timeout, then runs ShowTimedMsgBox. ShowTimedMsgBox returns only once the
 * box has an answer, so anything a test does to the open box runs from whenShown's polling timer
 * inside that wait. The tests then check the answer, the tick count, that app().msgBoxWindow is
 * cleared and that the timer has stopped.
 */
#include "core/AppState.h"
#include "core/TimedMsgBox.h"
#include "support/QtPrinters.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

using namespace talvendo;

namespace {

// An asking window with its box timer, counting ticks at 10 ms for speed.
class TimedMsgBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears any request or box window left over from an earlier test. TearDown clears them
        // again after the test.
        resetAppState();
        // The timer belongs to window and is deleted with the fixture. The tests check that it is
        // stopped once the box closes.
        timer = new QTimer(&window);
        timer->setObjectName(QStringLiteral("trmMsgBox"));
        QObject::connect(timer, &QTimer::timeout, [this] { trmMsgBoxTick(timer); });
        MsgBoxRequest& r = app().msgBoxRequest;
        r.hWnd = r.hWndOwner = &window;
        r.style = 36;
        r.timerEnabled = true;
        // Five ticks of 10 ms each: left unanswered, the box gives timeoutButton (No) after about
        // 50 ms with tickCount at 5.
        r.timeoutTicks = 5;
        r.timerInterval = 10;
        r.timeoutButton = MsgBoxAnswer::No;
        r.title = QStringLiteral("TALVENDO");
        r.text = QString::fromUtf8("Möchten Sie zurückgehen?");
    }
    void TearDown() override { resetAppState(); }

    // Does something to the open box once it is shown.
    void whenShown(std::function<void(QMessageBox&)> act)
    {
        // Polls every millisecond, because the box exists only while ShowTimedMsgBox is waiting.
        auto* poll = new QTimer(&window);
        QObject::connect(poll, &QTimer::timeout, [poll, act] {
            // qobject_cast gives null until msgBoxWindow holds a QMessageBox, so the poll keeps
            // running until the box is shown.
            if (auto* box = qobject_cast<QMessageBox*>(app().msgBoxWindow.data())) {
                // Stops the poll before acting, so act runs exactly once even if it starts event
                // processing of its own.
                poll->stop();
                act(*box);
            }
        });
        poll->start(1);
    }

    QWidget window;
    QTimer* timer = nullptr;
};

TEST_F(TimedMsgBoxTest, NoAnswerIsNoAfterTheTimeOut)
{
    QStringList seen;
    whenShown([&](QMessageBox& box) {
        seen << box.windowTitle() << box.text() << box.button(QMessageBox::Yes)->text()
             << box.button(QMessageBox::No)->text();
        EXPECT_EQ(app().msgBoxWindow, &box);
    });
    EXPECT_EQ(ShowTimedMsgBox(app().msgBoxRequest, &window), MsgBoxAnswer::No);
    EXPECT_EQ(app().msgBoxRequest.tickCount, 5);
    EXPECT_FALSE(app().msgBoxWindow);
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(seen, (QStringList{"TALVENDO", QString::fromUtf8("Möchten Sie zurückgehen?"), "Yes", "No"}));
}

TEST_F(TimedMsgBoxTest, YesWithinTheTime)
{
    whenShown([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    EXPECT_EQ(ShowTimedMsgBox(app().msgBoxRequest, &window), MsgBoxAnswer::Yes);
    EXPECT_FALSE(timer->isActive());
    // A click on Yes answers before the fifth tick, so the count stays below the limit.
    EXPECT_LT(app().msgBoxRequest.tickCount, 5);
}

TEST_F(TimedMsgBoxTest, ATimeOutOfOneTickAnswersAtTheFirst)
{
    // At the lower edge of the limit, the very first tick already answers No.
    app().msgBoxRequest.timeoutTicks = 1;
    EXPECT_EQ(ShowTimedMsgBox(app().msgBoxRequest, &window), MsgBoxAnswer::No);
    EXPECT_EQ(app().msgBoxRequest.tickCount, 1);
}

// The box holds up the window that asked and nothing else: the rest of the
// asker's top-level window (a main window's title band and close button, say)
// still takes the mouse. Clicks come through the native window, as the
// competitor's do.
TEST_F(TimedMsgBoxTest, TheBoxHoldsUpItsAskingWindowOnly)
{
    QWidget host;
    host.resize(300, 200);
    auto* asker = new QWidget(&host);
    // The asker covers only the lower 150 pixels of host, so the outside button at (10, 10) lies
    // in the band above it.
    asker->setGeometry(0, 50, 300, 150);
    auto* inside = new QPushButton(QStringLiteral("in"), asker);
    inside->setGeometry(10, 10, 80, 30);
    auto* outside = new QPushButton(QStringLiteral("out"), &host);
    outside->setGeometry(10, 10, 80, 30);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QSignalSpy insideClicks(inside, &QPushButton::clicked);
    QSignalSpy outsideClicks(outside, &QPushButton::clicked);
    const auto clickAt = [&host](QWidget* button) {
        // The click goes to host's native window at the button's centre in host coordinates, so it
        // takes Qt's normal route to the widget under it.
        QTest::mouseClick(host.windowHandle(), Qt::LeftButton, {}, button->mapTo(&host, button->rect().center()));
    };

    MsgBoxRequest& r = app().msgBoxRequest;
    r.hWnd = r.hWndOwner = asker;
    whenShown([&](QMessageBox& box) {
        // No window is modal, so the asker is held up by some means other than application
        // modality.
        EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
        clickAt(outside);
        clickAt(inside);
        // A key on the asker's button must not count as a click either.
        QTest::keyClick(inside, Qt::Key_Space);
        EXPECT_EQ(outsideClicks.count(), 1) << "the rest of the window takes the mouse";
        EXPECT_EQ(insideClicks.count(), 0) << "the asking window takes no input";
        box.button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(ShowTimedMsgBox(r, asker), MsgBoxAnswer::Yes);
    // The same click that was refused while the box was open now reaches the button.
    clickAt(inside);
    EXPECT_EQ(insideClicks.count(), 1) << "the asking window takes input again once the box has gone";
}

} // namespace
