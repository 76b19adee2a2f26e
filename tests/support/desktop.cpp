/*
 * Starts a virtual X server and acts on one program window in it. The constructor brings up the
 * server and connects; attach must then find a window before the other calls have anything to act
 * on. Pictures, sizes and the close request go through Xlib, while keys are sent by xdotool as a
 * separate process. look reduces the window to the same digest that a saved screen gets, so the
 * two can be compared.
 */
#include "tests/support/desktop.h"

#include "tests/support/screens.h"

// screens.h has to be included above this line, or the tests' own Screen would be renamed as well.
#define Screen XScreen // Xlib has a type of that name too
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace {

// XGetWMName comes last in the condition because it allocates the name; when an earlier check
// fails there is nothing to free.
bool is_shown_with_title(Display* display, Window window, const std::string& title) {
    XWindowAttributes attributes{};
    XTextProperty name{};
    if (XGetWindowAttributes(display, window, &attributes) == 0 ||
        attributes.map_state != IsViewable || XGetWMName(display, window, &name) == 0)
        return false;
    const bool same = name.value != nullptr && title == reinterpret_cast<char*>(name.value);
    XFree(name.value);
    return same;
}

// Takes the largest whole scale that fits, at least 1, and centres the picture. A 640x480 picture
// in a 1400x1050 window has scale 2, left 60 and top 45. One pixel of each square enters the
// digest, so the result does not depend on the scale.
std::uint64_t look_of(const XImage& image, int width, int height) {
    const auto at = [&](int x, int y) {
        const char* row = image.data + y * image.bytes_per_line;
        // The top byte of a 32-bit pixel is padding at depth 24 and must not affect the
        // comparison.
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
    };
    const int scale = std::max(1, std::min(image.width / width, image.height / height));
    const int left = (image.width - scale * width) / 2;
    const int top = (image.height - scale * height) / 2;
    Digest digest;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const bool inside =
                x >= left && x < left + scale * width && y >= top && y < top + scale * height;
            const int dx = (x - left) % scale;
            const int dy = (y - top) % scale;
            // Inside, each pixel must equal the top left one of its square; outside it must be
            // black. Left of or above the picture dx and dy can be negative, but they are not used
            // there.
            if (at(x, y) != (inside ? at(x - dx, y - dy) : 0))
                return 0;
            if (inside && dx == 0 && dy == 0)
                digest.add(at(x, y));
        }
    }
    return digest.value;
}

} // namespace

// With -displayfd 1 Xvfb picks a free display and writes its number to standard output when it is
// ready. Without -noreset it would reset each time its last client leaves.
Desktop::Desktop()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1400x1050x24", "-noreset"}) {
    // The newline shows that the number is complete. The wait also ends when the server dies, so
    // that is checked again.
    if (!eventually([&] { return server_.out().ends_with('\n') || server_.ended(); }) ||
        server_.ended())
        throw std::runtime_error("Xvfb did not start: " + server_.err());
    name_ = ':' + std::to_string(std::stoi(server_.out()));
    display_ = XOpenDisplay(name_.c_str());
    if (display_ == nullptr)
        throw std::runtime_error("cannot reach Xvfb");
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; }); // a window may go at any moment
}

// The connection closes here, before the server is stopped along with the members.
Desktop::~Desktop() {
    XCloseDisplay(display_);
}

bool Desktop::attach(const std::string& title) {
    window_ = 0;
    return eventually([&] {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
        // The children come from bottom to top, so the uppermost window with the title wins.
        for (const Window child : std::span(children, count))
            if (is_shown_with_title(display_, child, title))
                window_ = child;
        XFree(children);
        // No window manager runs here to hand out the focus. X refuses it to a window that is not
        // viewable, which is why that was checked first.
        if (window_ != 0)
            XSetInputFocus(display_, window_, RevertToPointerRoot, CurrentTime);
        XSync(display_, False);
        return window_ != 0;
    });
}

std::pair<int, int> Desktop::size() const {
    // Zeroed so that a window that has gone gives the size 0 by 0, which look relies on.
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window_, &attributes);
    return {attributes.width, attributes.height};
}

std::uint64_t Desktop::look(int width, int height) const {
    const auto [across, down] = size();
    XImage* image = across == 0
                        ? nullptr
                        : XGetImage(display_, window_, 0, 0, across, down, AllPlanes, ZPixmap);
    if (image == nullptr)
        return 0;
    const std::uint64_t look = look_of(*image, width, height);
    XDestroyImage(image);
    return look;
}

void Desktop::resize(int width, int height) const {
    // The window moves to the corner because XGetImage fails for one that is partly off the
    // screen.
    XMoveResizeWindow(display_, window_, 0, 0, width, height);
    XSync(display_, False);
}

void Desktop::press(const std::vector<std::string>& keys) const {
    std::vector<std::string> command{variable(), "xdotool", "key"};
    command.insert(command.end(), keys.begin(), keys.end());
    if (Process xdotool(command); xdotool.status() != 0)
        throw std::runtime_error("xdotool failed: " + xdotool.err());
}

// Sends the message that a window manager sends for its close button, so the program can end by
// itself.
void Desktop::click_close() const {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window_;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    XSendEvent(display_, window_, False, NoEventMask, &event);
    XSync(display_, False);
}
