// Prints what an X window shows: its size and a checksum of its pixels, so that two windows, or
// one window at two moments, can be compared without saving pictures.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: windowshot WINDOW-ID\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "windowshot: cannot open the display\n");
        return 1;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return 1;
    XImage *image =
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "windowshot: cannot read the window\n");
        return 1;
    }
    std::uint64_t sum = 1469598103934665603ull; // FNV-1a over the pixels
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            sum ^= XGetPixel(image, x, y) & 0xffffff;
            sum *= 1099511628211ull;
        }
    }
    std::printf("%dx%d %016llx\n", attributes.width, attributes.height,
                static_cast<unsigned long long>(sum));
    XDestroyImage(image);
    XCloseDisplay(display);
    return 0;
}
