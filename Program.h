#pragma once

#include <memory>

namespace talvendo {

class FrmMain;
class FrmZFon;

// The program's two windows, alive for the whole run.
struct ProgramWindows {
    ProgramWindows();
    ~ProgramWindows();
    std::unique_ptr<FrmZFon> backdrop;
    std::unique_ptr<FrmMain> main;
};

// Wires the program together: the categories' stage windows registered, the
// backdrop loaded (not shown), the main window made with the screen builder
// and installed as the stage windows' host. The shared state is set up
// before; the main window is not yet loaded.
void setUpProgram(ProgramWindows& windows);

// Start-up as the program does it: the shared state from the user's locale,
// the windows wired, the main window loaded and shown. False when the
// program must end (the screen is too small).
bool startProgram(ProgramWindows& windows);

} // namespace talvendo
