#include "core/TimedMsgBox.h"

#include "core/AppState.h"

#include <QAbstractButton>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace talvendo {

namespace {

// Marks the box as the open one when it is first shown.
class ShownWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !seen_) {
            seen_ = true;
            app().msgBoxWindow = watched;
        }
        return false;
    }

private:
    bool seen_ = false;
};

// The box on screen and the window that asked; a box is open for one
// window at a time.
QPointer<QMessageBox> openBox;
QPointer<QWidget> openBoxAsker;

} // namespace

MsgBoxAnswer ShowTimedMsgBox(MsgBoxRequest& request, QWidget* askingWindow)
{
    QPointer<QTimer> timer = askingWindow ? askingWindow->findChild<QTimer*>(QStringLiteral("trmMsgBox")) : nullptr;
    request.tickCount = 0;
    if (timer) {
        timer->setInterval(request.timerInterval);
        if (request.timerEnabled)
            timer->start();
        else
            timer->stop();
    }

    auto* owner = qobject_cast<QWidget*>(request.hWndOwner);
    QMessageBox box(QMessageBox::Question, request.title, request.text, QMessageBox::Yes | QMessageBox::No,
                    owner ? owner->window() : nullptr);
    // The buttons read "Yes" and "No" whatever the interface language.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Yes"));
    box.button(QMessageBox::No)->setText(QStringLiteral("No"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    ShownWatcher watcher;
    box.installEventFilter(&watcher);
    openBox = &box;
    openBoxAsker = askingWindow;
    box.exec();
    openBox = nullptr;
    openBoxAsker = nullptr;
    const bool yes = box.clickedButton() == box.button(QMessageBox::Yes);

    if (timer)
        timer->stop();
    return yes ? MsgBoxAnswer::Yes : MsgBoxAnswer::No;
}

void trmMsgBoxTick(QTimer* trmMsgBox)
{
    AppState& s = app();
    if (!s.msgBoxWindow)
        return;
    s.msgBoxRequest.tickCount += 1;
    if (s.msgBoxRequest.tickCount != s.msgBoxRequest.timeoutTicks)
        return;
    if (trmMsgBox)
        trmMsgBox->stop();
    auto* box = qobject_cast<QMessageBox*>(s.msgBoxWindow.data());
    // A box the competitor has already answered keeps that answer: the
    // automatic No never replaces a Yes clicked in the last moment.
    if (box && box->isVisible() && !box->clickedButton()) {
        const bool yes = s.msgBoxRequest.timeoutButton == MsgBoxAnswer::Yes;
        if (QAbstractButton* no = box->button(yes ? QMessageBox::Yes : QMessageBox::No))
            no->click();
    }
    s.msgBoxWindow = nullptr;
}

void closeTimedMsgBox(QWidget* askingWindow)
{
    if (openBox && openBoxAsker == askingWindow && openBox->isVisible() && !openBox->clickedButton())
        openBox->done(QMessageBox::No);
}

} // namespace talvendo
