#pragma once

#include "platform/component.h"

namespace platform {

// The bytes of a file built into the executable, by the name the layout gives it
// (":/clips/03-tada.wav"), where the executable holds them; empty when there is none. Only the
// entry asked for is touched, so media can be looked up when first needed.
TBytes Resource(std::string_view name);

} // namespace platform
