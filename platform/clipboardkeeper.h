#pragma once

namespace platform {

// Called as the program ends. Where the program owns the clipboard and no clipboard manager is
// there to take it over (X11 without one), hands the copied text to a small helper process that
// keeps serving it until another program takes the clipboard, so that a code copied just before
// closing the window can still be pasted. Otherwise does nothing: with a manager, the toolkit
// hands the clipboard over itself.
void KeepClipboardAfterExit();

} // namespace platform
