#pragma once
// When the system asks the program to end (SIGTERM at shutdown, SIGHUP when
// the session goes, Ctrl+C in a terminal), the main window closes as if its
// close box were clicked, so the settings and records are written.

class QWidget;

namespace vh {

void closeOnTerminationSignals(QWidget* window);

// When the program is made to exit under the window (Qt ends it so when its
// display goes away), the window closes first, so a game under way is kept.
void closeOnExit(QWidget* window);

}  // namespace vh
