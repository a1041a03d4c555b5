#include "core/TimedMsgBox.h"

#include "core/AppState.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QSinglePointEvent>
#include <QTimer>
#include <QWindow>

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

// Keeps the competitor's input away from the asking window while its box is
// open. The box answers for the asking window alone: a stage window lies
// inside the main window, and a box modal to the application would block the
// main window's title band and window buttons too, the program's close among
// them.
class AskerInputGuard : public QObject {
public:
    explicit AskerInputGuard(QWidget* asker)
        : asker_(asker)
    {
        if (asker_)
            qApp->installEventFilter(this);
    }
    ~AskerInputGuard() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!asker_)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            // Stopped where the window receives it, before a click could move
            // the focus into the asking window.
            if (auto* window = qobject_cast<QWindow*>(watched))
                return window == asker_->window()->windowHandle()
                    && reaches(static_cast<QSinglePointEvent*>(event)->position().toPoint());
            return inAsker(watched);
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return inAsker(watched);
        default:
            return false;
        }
    }

private:
    bool inAsker(QObject* object) const
    {
        auto* widget = qobject_cast<QWidget*>(object);
        return widget && (widget == asker_ || asker_->isAncestorOf(widget));
    }
    // Whether mouse input at a point of the asking window's top-level window
    // would go to the asking window: to the widget holding the mouse, else to
    // the one under the point.
    bool reaches(QPoint at) const
    {
        QWidget* top = asker_->window();
        QWidget* target = QWidget::mouseGrabber();
        if (!target || target->window() != top) {
            target = top->childAt(at);
            if (!target)
                target = top;
        }
        return inAsker(target);
    }

    QPointer<QWidget> asker_;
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
    // Not modal to the application: the guard below holds up the asking
    // window alone.
    box.setWindowModality(Qt::NonModal);
    ShownWatcher watcher;
    box.installEventFilter(&watcher);
    openBox = &box;
    openBoxAsker = askingWindow;
    {
        AskerInputGuard guard(askingWindow);
        QEventLoop loop;
        QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
        box.show();
        if (box.isVisible())
            loop.exec(QEventLoop::DialogExec);
    }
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
