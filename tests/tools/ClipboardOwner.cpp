// Owns the X11 CLIPBOARD with the given forms, like a copy in another application, and prints
// "served <target>" for every request it answers (and "ignored <target>" for one it leaves
// unanswered), so tests can wait for a reader instead of sleeping.
// Usage: zelko-test-clipboard-owner [OPTION...] TYPE=FILE [TYPE=FILE ...]
//   --ignore=TARGET    never answers requests for TARGET (TARGETS included): a hung owner
//   --incr=BYTES       sends forms larger than BYTES through INCR, in chunks of BYTES
//   --chunk-delay=MS   waits this long before each INCR chunk: a slow owner
//   --class=NAME       names its window like an application's: WM_CLASS and _NET_WM_PID
//   --seconds=N        exits after N seconds (default 60)
//   --selection=NAME   owns this selection instead (PRIMARY: a selection made with the mouse)
// Exits when another client takes the clipboard (once the INCR transfers under way are done, as
// toolkits finish them), or when its time is up.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Form {
    Atom target;
    std::string name;
    std::string bytes;
};

// An INCR transfer under way: the rest of `bytes` goes to `property` of `requestor`.
struct Transfer {
    Window requestor;
    Atom property;
    Atom type;
    const std::string* bytes;
    size_t sent = 0;
    bool finished = false;
};

// In one read: a form may be tens of megabytes.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes(size_t(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    in.read(bytes.data(), std::streamsize(bytes.size()));
    return bytes;
}

void say(const char* what, Display* display, Atom target) {
    char* name = XGetAtomName(display, target);
    std::printf("%s %s\n", what, name ? name : "?");
    std::fflush(stdout);
    if (name)
        XFree(name);
}

} // namespace

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }
    std::vector<Form> forms;
    std::vector<std::string> ignored;
    size_t incrChunk = 0;
    int chunkDelayMs = 0;
    int seconds = 60;
    std::string className;
    std::string selectionName = "CLIPBOARD";
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto option = [&](const char* name) -> const char* {
            const size_t length = std::strlen(name);
            return argument.compare(0, length, name) == 0 ? argv[i] + length : nullptr;
        };
        if (const char* value = option("--ignore=")) {
            ignored.emplace_back(value);
            continue;
        }
        if (const char* value = option("--incr=")) {
            incrChunk = std::stoul(value);
            continue;
        }
        if (const char* value = option("--chunk-delay=")) {
            chunkDelayMs = std::stoi(value);
            continue;
        }
        if (const char* value = option("--class=")) {
            className = value;
            continue;
        }
        if (const char* value = option("--selection=")) {
            selectionName = value;
            continue;
        }
        if (const char* value = option("--seconds=")) {
            seconds = std::stoi(value);
            continue;
        }
        // The last "=" splits: a type may carry parameters ("text/plain;charset=utf-8").
        const auto split = argument.rfind('=');
        if (split == std::string::npos)
            return 2;
        const std::string name = argument.substr(0, split);
        forms.push_back(
            {XInternAtom(display, name.c_str(), False), name, readFile(argument.substr(split + 1))});
    }
    const Atom clipboard = XInternAtom(display, selectionName.c_str(), False);
    const Atom targets = XInternAtom(display, "TARGETS", False);
    const Atom incr = XInternAtom(display, "INCR", False);
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    if (!className.empty()) {
        std::string instance = className;
        for (char& c : instance)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        XClassHint hint{instance.data(), className.data()};
        XSetClassHint(display, window, &hint);
        const long pid = long(getpid());
        XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
    }
    XSetSelectionOwner(display, clipboard, window, CurrentTime);
    if (XGetSelectionOwner(display, clipboard) != window)
        return 3;
    std::printf("owner\n");
    std::fflush(stdout);

    std::vector<Transfer> transfers;
    const std::time_t deadline = std::time(nullptr) + seconds;
    bool replaced = false;
    while (std::time(nullptr) < deadline) {
        if (replaced &&
            std::all_of(transfers.begin(), transfers.end(), [](const Transfer& t) { return t.finished; }))
            break;
        if (!XPending(display)) {
            timespec pause{0, 5'000'000};
            nanosleep(&pause, nullptr);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == SelectionClear) {
            replaced = true;
            continue;
        }
        if (event.type == PropertyNotify && event.xproperty.state == PropertyDelete) {
            // The reader took the last chunk: send the next one (an empty one ends the transfer).
            for (Transfer& transfer : transfers) {
                if (transfer.finished || transfer.requestor != event.xproperty.window ||
                    transfer.property != event.xproperty.atom)
                    continue;
                if (chunkDelayMs > 0)
                    usleep(useconds_t(chunkDelayMs) * 1000);
                const size_t size = std::min(incrChunk, transfer.bytes->size() - transfer.sent);
                XChangeProperty(
                    display, transfer.requestor, transfer.property, transfer.type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(transfer.bytes->data() + transfer.sent),
                    int(size));
                transfer.sent += size;
                transfer.finished = size == 0;
                XFlush(display);
            }
            continue;
        }
        if (event.type != SelectionRequest)
            continue;
        const XSelectionRequestEvent& request = event.xselectionrequest;
        char* requested = XGetAtomName(display, request.target);
        const bool ignore =
            requested && std::find(ignored.begin(), ignored.end(), std::string(requested)) != ignored.end();
        if (requested)
            XFree(requested);
        if (ignore) {
            say("ignored", display, request.target);
            continue;
        }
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
                if (incrChunk > 0 && form.bytes.size() > incrChunk) {
                    XSelectInput(display, request.requestor, PropertyChangeMask);
                    const long announced = long(form.bytes.size());
                    XChangeProperty(display, request.requestor, property, incr, 32, PropModeReplace,
                                    reinterpret_cast<const unsigned char*>(&announced), 1);
                    transfers.push_back({request.requestor, property, form.target, &form.bytes});
                } else {
                    XChangeProperty(display, request.requestor, property, request.target, 8, PropModeReplace,
                                    reinterpret_cast<const unsigned char*>(form.bytes.data()),
                                    static_cast<int>(form.bytes.size()));
                }
                reply.property = property;
            }
        }
        XSendEvent(display, request.requestor, False, 0, reinterpret_cast<XEvent*>(&reply));
        XFlush(display);
        say("served", display, request.target);
    }
    XCloseDisplay(display);
    return 0;
}
