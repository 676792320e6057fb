// Prints the pointer the X server shows at this moment, as the person sees it: its size, its hot
// spot and a checksum of its pixels. Two prints are equal when the same pointer is shown.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <cstdint>
#include <cstdio>

int main()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "pointerimage: cannot open the display\n");
        return 1;
    }
    int event = 0, error = 0;
    if (!XFixesQueryExtension(display, &event, &error)) {
        std::fprintf(stderr, "pointerimage: the X server has no XFIXES\n");
        return 1;
    }
    XFixesCursorImage *image = XFixesGetCursorImage(display);
    if (!image) {
        std::fprintf(stderr, "pointerimage: no pointer image\n");
        return 1;
    }
    std::uint64_t sum = 1469598103934665603ull; // FNV-1a over the ARGB pixels
    for (unsigned long i = 0; i < static_cast<unsigned long>(image->width) * image->height; ++i) {
        sum ^= static_cast<std::uint32_t>(image->pixels[i]);
        sum *= 1099511628211ull;
    }
    std::printf("%ux%u+%u+%u %016llx\n", image->width, image->height, image->xhot, image->yhot,
                static_cast<unsigned long long>(sum));
    XFree(image);
    XCloseDisplay(display);
    return 0;
}
