#pragma once

#include <cstdint>

class QTimer;
class QWidget;

namespace talvendo {

struct MsgBoxRequest;
enum class MsgBoxAnswer : std::int32_t;

// The timed Yes/No confirmation of the stage windows: shows the box that
// the request describes (title, question, the question icon, buttons "Yes"
// and "No" in every language) for the asking window, starts the window's
// box timer `trmMsgBox` for the time-out, and returns the answer when the
// box has closed. While the box is open, msgBoxWindow is it. The box keeps
// input from the asking window only; the rest of the program stays usable
// (the main window's close ends the program, box and all).
MsgBoxAnswer ShowTimedMsgBox(MsgBoxRequest& request, QWidget* askingWindow);

// A tick of the asking window's box timer: counts the tick and, on the
// tick that reaches the request's timeoutTicks, presses the time-out
// button (No) of the open box.
void trmMsgBoxTick(QTimer* trmMsgBox);

// Closes the box a window has open, answered No, when the window goes away
// behind it (its stage ended by itself, or the program is closing).
void closeTimedMsgBox(QWidget* askingWindow);

} // namespace talvendo
