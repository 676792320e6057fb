// A module of its own, loaded only when the program ends on Wayland: there the toolkit's Wayland
// plugin has the Wayland library loaded already, while on X11 linking it would cost every start.

#include <cstring>
#include <memory>
#include <wayland-client.h>

// Whether the compositor lets a client without a window serve the clipboard (the data-control
// protocols). Asked on a connection of our own: the toolkit's is left alone as the program ends.
extern "C" __attribute__((visibility("default"))) bool plimsms_data_control_offered()
{
    std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> display(
        wl_display_connect(nullptr), &wl_display_disconnect);
    if (!display)
        return false;
    bool offered = false;
    static const wl_registry_listener listener{
        [](void *data, wl_registry *, uint32_t, const char *interface, uint32_t) {
            if (std::strcmp(interface, "zwlr_data_control_manager_v1") == 0 ||
                std::strcmp(interface, "ext_data_control_manager_v1") == 0)
                *static_cast<bool *>(data) = true;
        },
        [](void *, wl_registry *, uint32_t) {}};
    wl_registry *registry = wl_display_get_registry(display.get());
    wl_registry_add_listener(registry, &listener, &offered);
    const bool answered = wl_display_roundtrip(display.get()) >= 0;
    wl_registry_destroy(registry);
    return answered && offered;
}
