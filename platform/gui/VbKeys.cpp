#include "platform/gui/VbKeys.h"

namespace talvendo {

int vbKeyCode(const QKeyEvent& event)
{
    const int key = event.key();
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    if (keypad) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return 96 + (key - Qt::Key_0);
        switch (key) {
        case Qt::Key_Asterisk: return VbKey::Multiply;
        case Qt::Key_Plus: return VbKey::Add;
        case Qt::Key_Minus: return VbKey::Subtract;
        case Qt::Key_Period:
        case Qt::Key_Comma: return VbKey::Decimal;
        case Qt::Key_Slash: return VbKey::Divide;
        case Qt::Key_Enter: return VbKey::Return;
        default: break;
        }
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return 48 + (key - Qt::Key_0);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 65 + (key - Qt::Key_A);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return VbKey::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VbKey::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VbKey::Return;
    case Qt::Key_Shift: return VbKey::Shift;
    case Qt::Key_Control: return VbKey::Control;
    case Qt::Key_Escape: return VbKey::Escape;
    case Qt::Key_Space: return VbKey::Space;
    case Qt::Key_PageUp: return VbKey::PageUp;
    case Qt::Key_PageDown: return VbKey::PageDown;
    case Qt::Key_End: return VbKey::End;
    case Qt::Key_Home: return VbKey::Home;
    case Qt::Key_Left: return VbKey::Left;
    case Qt::Key_Up: return VbKey::Up;
    case Qt::Key_Right: return VbKey::Right;
    case Qt::Key_Down: return VbKey::Down;
    case Qt::Key_Delete: return VbKey::Delete;
    // The main keyboard's "*" is typed with the 8 key, never the keypad's 106.
    case Qt::Key_Asterisk: return 56;
    case Qt::Key_Plus: return 187;
    case Qt::Key_Minus: return 189;
    case Qt::Key_Period: return 190;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Slash: return 191;
    default: return 0;
    }
}

int vbShift(Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        shift |= 1;
    if (modifiers.testFlag(Qt::ControlModifier))
        shift |= 2;
    if (modifiers.testFlag(Qt::AltModifier))
        shift |= 4;
    return shift;
}

int vbKeyAscii(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return 0;
    const QString text = event.text();
    if (text.isEmpty())
        return 0;
    const char32_t cp = text.toUcs4().value(0);
    if (cp < 32 || cp == 127)
        return 0;
    return static_cast<int>(cp);
}

int vbButton(Qt::MouseButtons buttons)
{
    int b = 0;
    if (buttons & Qt::LeftButton)
        b |= 1;
    if (buttons & Qt::RightButton)
        b |= 2;
    if (buttons & Qt::MiddleButton)
        b |= 4;
    return b;
}

} // namespace talvendo
