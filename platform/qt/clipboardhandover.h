#pragma once

namespace platform::qt {

// Called as the program ends. Where the program owns the clipboard and no clipboard manager is
// there to take it over, hands the copied text to a process that keeps serving it until another
// program takes the clipboard, so that a code copied just before closing the window can still be
// pasted: on X11 without a manager our own small helper, on Wayland wl-copy where the compositor
// offers data-control. Otherwise does nothing: with an X11 manager, the toolkit hands the
// clipboard over itself.
void KeepClipboardAfterExit();

} // namespace platform::qt
