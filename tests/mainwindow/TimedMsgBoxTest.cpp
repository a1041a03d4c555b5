#include "core/AppState.h"
#include "core/TimedMsgBox.h"
#include "support/QtPrinters.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

using namespace talvendo;

namespace {

// An asking window with its box timer, counting ticks at 10 ms for speed.
class TimedMsgBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetAppState();
        timer = new QTimer(&window);
        timer->setObjectName(QStringLiteral("trmMsgBox"));
        QObject::connect(timer, &QTimer::timeout, [this] { trmMsgBoxTick(timer); });
        MsgBoxRequest& r = app().msgBoxRequest;
        r.hWnd = r.hWndOwner = &window;
        r.style = 36;
        r.timerEnabled = true;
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
        auto* poll = new QTimer(&window);
        QObject::connect(poll, &QTimer::timeout, [poll, act] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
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
    EXPECT_LT(app().msgBoxRequest.tickCount, 5);
}

TEST_F(TimedMsgBoxTest, ATimeOutOfOneTickAnswersAtTheFirst)
{
    app().msgBoxRequest.timeoutTicks = 1;
    EXPECT_EQ(ShowTimedMsgBox(app().msgBoxRequest, &window), MsgBoxAnswer::No);
    EXPECT_EQ(app().msgBoxRequest.tickCount, 1);
}

} // namespace
