// Keeps serving a text on the X11 CLIPBOARD after the program that copied it has ended, as
// xclip does, where no clipboard manager runs to take it over. Reads the text from standard
// input, takes the clipboard, and once it holds it leaves the foreground (the program waiting
// for it sees it exit with status 0). It ends as soon as another program takes the clipboard.

#include <array>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

constexpr std::size_t MaxText = 1 << 20;

struct Atoms {
    xcb_atom_t clipboard, targets, utf8, text, plain, plainUtf8, timestamp;
};

xcb_atom_t Intern(xcb_connection_t *x, const char *name)
{
    const auto cookie = xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(x, cookie, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The server's time now, as ICCCM asks for when taking a selection: a property change on our
// own window reports it.
xcb_timestamp_t ServerTime(xcb_connection_t *x, xcb_window_t window)
{
    xcb_change_property(x, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                        nullptr);
    xcb_flush(x);
    while (xcb_generic_event_t *event = xcb_wait_for_event(x)) {
        const bool property = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
        const xcb_timestamp_t time =
            property ? reinterpret_cast<xcb_property_notify_event_t *>(event)->time : 0;
        std::free(event);
        if (property)
            return time;
    }
    return XCB_CURRENT_TIME;
}

void Answer(xcb_connection_t *x, const xcb_selection_request_event_t &request, const Atoms &atoms,
            const std::string &text, xcb_timestamp_t owned)
{
    xcb_atom_t property = request.property == XCB_ATOM_NONE ? request.target : request.property;
    const xcb_atom_t target = request.target;
    if (target == atoms.targets) {
        const std::array<xcb_atom_t, 6> offered{atoms.targets,   atoms.timestamp, atoms.utf8,
                                                atoms.plainUtf8, atoms.text,      XCB_ATOM_STRING};
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM,
                            32, offered.size(), offered.data());
    } else if (target == atoms.timestamp) {
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_INTEGER,
                            32, 1, &owned);
    } else if (target == atoms.utf8 || target == atoms.plainUtf8 || target == atoms.text ||
               target == atoms.plain || target == XCB_ATOM_STRING) {
        const xcb_atom_t type = target == atoms.text ? atoms.utf8 : target;
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, request.requestor, property, type, 8,
                            static_cast<uint32_t>(text.size()), text.data());
    } else {
        property = XCB_ATOM_NONE; // not a form we have
    }
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = property;
    xcb_send_event(x, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&notify));
    xcb_flush(x);
}

} // namespace

int main()
{
    std::string text;
    text.assign(std::istreambuf_iterator<char>(std::cin), {});
    if (text.size() > MaxText)
        return 2;

    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x))
        return 1;
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const xcb_window_t window = xcb_generate_id(x);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(x, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, XCB_CW_EVENT_MASK, &events);
    const Atoms atoms{Intern(x, "CLIPBOARD"),   Intern(x, "TARGETS"),
                      Intern(x, "UTF8_STRING"), Intern(x, "TEXT"),
                      Intern(x, "text/plain"),  Intern(x, "text/plain;charset=utf-8"),
                      Intern(x, "TIMESTAMP")};

    const xcb_timestamp_t owned = ServerTime(x, window);
    xcb_set_selection_owner(x, window, atoms.clipboard, owned);
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(x, xcb_get_selection_owner(x, atoms.clipboard), nullptr),
        &std::free);
    if (!owner || owner->owner != window)
        return 1;

    // Holding the clipboard: the program that started us may end now.
    if (const pid_t child = fork(); child != 0)
        _exit(child < 0 ? 1 : 0);
    setsid();
    const int null = open("/dev/null", O_RDWR);
    for (int fd : {0, 1, 2})
        dup2(null, fd);

    while (xcb_generic_event_t *event = xcb_wait_for_event(x)) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_SELECTION_REQUEST)
            Answer(x, *reinterpret_cast<xcb_selection_request_event_t *>(event), atoms, text,
                   owned);
        std::free(event);
        if (type == XCB_SELECTION_CLEAR)
            break; // another program has the clipboard now
    }
    xcb_disconnect(x);
    return 0;
}
