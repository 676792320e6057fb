#pragma once

#include <QString>
#include <functional>

class QObject;

namespace platform::qt {

// Our stand-in for the system shell's "open": asks the desktop to open a link with its default
// action (xdg-open), and returns at once. When the desktop reports that it could not (no
// opener, no handler for the link, an error status), onFailure runs on the window's thread,
// unless context has gone by then. The link is passed as one argument, never through a shell.
// One opener at a time: while one has not answered, further requests start nothing.
void ShellOpen(const QString &link, QObject *context, std::function<void()> onFailure);

// Whether an opener was started and has not answered yet.
bool ShellOpening();

} // namespace platform::qt
