/*
 * Finds a component by exact name; the first match wins, and no match gives nullptr.
 */
#include "platform/form.h"

namespace platform {

TComponent *TForm::FindComponent(std::string_view name) const
{
    for (const auto &component : components) {
        if (component->Name() == name)
            return component.get();
    }
    return nullptr;
}

} // namespace platform
