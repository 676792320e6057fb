#pragma once

// What the sanitizer builds do so that their leak check at the exit reports only real leaks;
// in other builds nothing.

namespace platform::qt {

// Whether this build checks for leaks at its exit.
bool LeakCheckBuild();

// Runs the leak check now, for an exit that skips the usual one.
void CheckLeaksNow();

// Waits for the toolkit's painting threads to end, once the toolkit has been taken down.
void WaitForToolkitThreads();

} // namespace platform::qt
