#pragma once

// Whether the program can open a window at all, found out before the toolkit tries: where it
// cannot, the person gets one plain line on standard error and exit code 1, not the toolkit's
// plug-in list and an abort.

#include <QtGlobal>

namespace platform::qt {

// Ends the process, with its line, when neither an X11 nor a Wayland display is named or the
// Wayland one has no socket.
void RequireDisplay(const char *argv0);

// Until the previous handler is put back, the toolkit's messages are not for the person, and a
// fatal one ends the process with its line. Returns the previous handler.
QtMessageHandler QuietStartup(const char *argv0);

} // namespace platform::qt
