#pragma once

namespace platform {

// How long the code field's caret stays on, and then off, while the field has the focus: the
// same on every desktop, whatever the desktop's own blink rate.
inline constexpr int CaretBlinkMs = 530;

} // namespace platform
