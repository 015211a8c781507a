// Owns the X11 CLIPBOARD with the given forms, like a copy in another application, and prints
// "served <target>" for every request it answers, so tests can wait for a reader instead of
// sleeping. Usage: zelko-test-clipboard-owner TYPE=FILE [TYPE=FILE ...]
// Exits when another client takes the clipboard, or after 60 seconds.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Form {
    Atom target;
    std::string name;
    std::string bytes;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }
    std::vector<Form> forms;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // The last "=" splits: a type may carry parameters ("text/plain;charset=utf-8").
        const auto split = argument.rfind('=');
        if (split == std::string::npos)
            return 2;
        const std::string name = argument.substr(0, split);
        forms.push_back(
            {XInternAtom(display, name.c_str(), False), name, readFile(argument.substr(split + 1))});
    }
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Atom targets = XInternAtom(display, "TARGETS", False);
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display, clipboard, window, CurrentTime);
    if (XGetSelectionOwner(display, clipboard) != window)
        return 3;
    std::printf("owner\n");
    std::fflush(stdout);

    const std::time_t deadline = std::time(nullptr) + 60;
    while (std::time(nullptr) < deadline) {
        if (!XPending(display)) {
            timespec pause{0, 5'000'000};
            nanosleep(&pause, nullptr);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == SelectionClear)
            break;
        if (event.type != SelectionRequest)
            continue;
        const XSelectionRequestEvent& request = event.xselectionrequest;
        XSelectionEvent reply{};
        reply.type = SelectionNotify;
        reply.display = request.display;
        reply.requestor = request.requestor;
        reply.selection = request.selection;
        reply.target = request.target;
        reply.time = request.time;
        reply.property = None;
        const Atom property = request.property == None ? request.target : request.property;
        if (request.target == targets) {
            std::vector<Atom> offered{targets};
            for (const auto& form : forms)
                offered.push_back(form.target);
            XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(offered.data()),
                            static_cast<int>(offered.size()));
            reply.property = property;
        } else {
            for (const auto& form : forms) {
                if (form.target != request.target)
                    continue;
                XChangeProperty(display, request.requestor, property, request.target, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(form.bytes.data()),
                                static_cast<int>(form.bytes.size()));
                reply.property = property;
            }
        }
        XSendEvent(display, request.requestor, False, 0, reinterpret_cast<XEvent*>(&reply));
        XFlush(display);
        char* name = XGetAtomName(display, request.target);
        std::printf("served %s\n", name ? name : "?");
        std::fflush(stdout);
        if (name)
            XFree(name);
    }
    XCloseDisplay(display);
    return 0;
}
