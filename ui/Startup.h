#pragma once
// The program's seven windows: created once in a fixed order, because each
// creation handler loads state that later windows and the first showing
// depend on, and destroyed in the reverse order, which writes the settings
// and then the high scores.

#include "RandomSource.h"

#include <memory>

namespace brickvault {

// Creates the windows and assigns their global instance references, each
// before its creation handler runs. An error in a creation handler is shown
// in the standard error box and start-up goes on.
void CreateWindows(std::unique_ptr<RandomSource> random = std::make_unique<ClockSeededRandom>());

// Destroys the windows in the reverse order; an error in a destroy handler
// is shown the same way and shutdown goes on.
void DestroyWindows();

// The whole program: create the windows, show the main window, run until
// it closes (or a SIGTERM, SIGINT or SIGHUP asks it to quit), destroy the
// windows.
int RunBrickvault();

} // namespace brickvault
