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

} // namespace

int ShowTimedMsgBox(MsgBoxRequest& request, QWidget* askingWindow)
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
    box.exec();
    const bool yes = box.clickedButton() == box.button(QMessageBox::Yes);

    if (timer)
        timer->stop();
    return yes ? 6 : 7;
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
    if (auto* box = qobject_cast<QMessageBox*>(s.msgBoxWindow.data())) {
        // timeoutButton 7 is the No button.
        if (QAbstractButton* no = box->button(s.msgBoxRequest.timeoutButton == 6 ? QMessageBox::Yes : QMessageBox::No))
            no->click();
    }
    s.msgBoxWindow = nullptr;
}

} // namespace talvendo
