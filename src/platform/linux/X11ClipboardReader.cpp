#include "platform/linux/X11ClipboardReader.h"

#include "foundation/Log.h"

#include <QMetaObject>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

namespace zelko {

namespace {

using Clock = std::chrono::steady_clock;

// The targets worth reading, in the order they are read: the password hint first, so that it is
// known before anything else is.
bool isWantedText(const QString& lower) {
    return lower == QLatin1String("utf8_string") || lower.startsWith(QLatin1String("text/plain"));
}

int textPreference(const QString& lower) {
    if (lower == QLatin1String("utf8_string"))
        return 0;
    if (lower == QLatin1String("text/plain;charset=utf-8"))
        return 1;
    if (lower.startsWith(QLatin1String("text/plain;")))
        return 2;
    return 3; // plain "text/plain": UTF-8 by our reading
}

int imagePreference(const QString& lower) {
    static const QStringList order{QStringLiteral("image/png"), QStringLiteral("image/bmp"),
                                   QStringLiteral("image/jpeg"), QStringLiteral("image/gif")};
    const auto index = order.indexOf(lower);
    return index < 0 ? -1 : int(index);
}

// The forms of an offer that the program reads: the hint, the files, the best text, the rich forms
// and, only where neither files nor rich text decide the copy, the best image.
QStringList wantedTargets(const QStringList& offered) {
    QString hint, uriList, gnomeFiles, text, html, rtf, image;
    int textRank = 99;
    int imageRank = 99;
    for (const QString& target : offered) {
        const QString lower = target.toLower();
        if (target == PasteboardType::passwordManagerHint)
            hint = target;
        else if (lower == PasteboardType::fileURL)
            uriList = target;
        else if (lower == PasteboardType::gnomeCopiedFiles)
            gnomeFiles = target;
        else if (isWantedText(lower) && textPreference(lower) < textRank)
            text = target, textRank = textPreference(lower);
        else if (lower.startsWith(QLatin1String("text/html")) && html.isEmpty())
            html = target;
        else if (PasteboardContent::normalizedType(target) == PasteboardType::rtf && rtf.isEmpty())
            rtf = target;
        else if (const int rank = imagePreference(lower); rank >= 0 && rank < imageRank)
            image = target, imageRank = rank;
    }
    QStringList wanted;
    for (const QString& target : {hint, uriList.isEmpty() ? gnomeFiles : uriList, text, html, rtf})
        if (!target.isEmpty())
            wanted.append(target);
    if (!image.isEmpty() && uriList.isEmpty() && gnomeFiles.isEmpty() && rtf.isEmpty())
        wanted.append(image);
    return wanted;
}

// The best text form of an offer, alone: what a paste of plain text reads.
QStringList textTarget(const QStringList& offered) {
    QString text;
    int rank = 99;
    for (const QString& target : offered) {
        const QString lower = target.toLower();
        if (isWantedText(lower) && textPreference(lower) < rank)
            text = target, rank = textPreference(lower);
    }
    return text.isEmpty() ? QStringList() : QStringList{text};
}

// Windows vanish between two requests (an owner that quits): those errors are expected on a
// reader's connection and must not end the program, as Xlib's default handler would.
std::mutex g_readerDisplaysLock;
std::vector<Display*> g_readerDisplays;
XErrorHandler g_previousErrorHandler = nullptr;

int ignoreReaderErrors(Display* display, XErrorEvent* error) {
    {
        const std::lock_guard lock(g_readerDisplaysLock);
        if (std::find(g_readerDisplays.begin(), g_readerDisplays.end(), display) != g_readerDisplays.end())
            return 0;
    }
    return g_previousErrorHandler ? g_previousErrorHandler(display, error) : 0;
}

void watchErrorsOf(Display* display) {
    const std::lock_guard lock(g_readerDisplaysLock);
    if (g_readerDisplays.empty()) {
        XErrorHandler previous = XSetErrorHandler(ignoreReaderErrors);
        if (previous != ignoreReaderErrors)
            g_previousErrorHandler = previous;
    }
    g_readerDisplays.push_back(display);
}

void stopWatchingErrorsOf(Display* display) {
    const std::lock_guard lock(g_readerDisplaysLock);
    g_readerDisplays.erase(std::remove(g_readerDisplays.begin(), g_readerDisplays.end(), display),
                           g_readerDisplays.end());
}

enum class Selection { clipboard, primaryText };
// Whether a read is of what the selection held when the reader started: that is no change.
enum class HeldAtStart { no, yes };
enum class PropertyAfterRead { kept, deleted };

} // namespace

struct X11ClipboardReader::Shared {
    int wakeFd = -1;
    ~Shared() {
        if (wakeFd >= 0)
            ::close(wakeFd);
    }
};

namespace {

class ReaderThread {
public:
    enum class Outcome { data, refused, tooLarge, timedOut, superseded, stopped };
    struct Conversion {
        Outcome outcome = Outcome::refused;
        QByteArray bytes;
        Atom type = None;
        int format = 8;
        qint64 size = 0;
    };
    static Conversion refusal() { return Conversion(); }

    // Reads CLIPBOARD, or only the text of PRIMARY.
    ReaderThread(Display* display, X11ClipboardReader::Limits limits, int wakeFd,
                 std::shared_ptr<std::atomic<unsigned long>> ownWindow,
                 std::function<void(ClipboardSnapshot)> deliver, Selection selection = Selection::clipboard)
        : m_display(display), m_limits(limits), m_wakeFd(wakeFd), m_ownWindow(std::move(ownWindow)),
          m_deliver([this, deliver = std::move(deliver)](ClipboardSnapshot snapshot) {
              m_delivered = true;
              deliver(std::move(snapshot));
          }),
          m_primaryText(selection == Selection::primaryText) {
        m_clipboard = XInternAtom(display, m_primaryText ? "PRIMARY" : "CLIPBOARD", False);
        m_targets = XInternAtom(display, "TARGETS", False);
        m_incr = XInternAtom(display, "INCR", False);
        m_pidAtom = XInternAtom(display, "_NET_WM_PID", False);
        m_leaderAtom = XInternAtom(display, "WM_CLIENT_LEADER", False);
        for (int i = 0; i < 4; ++i)
            m_properties[i] =
                XInternAtom(display, ("ZELKO_CLIPBOARD_" + QByteArray::number(i)).constData(), False);
        m_watchWindow = makeWindow();
        m_window = makeWindow();
        int error = 0;
        XFixesQueryExtension(display, &m_fixesEvent, &error);
        XFixesSelectSelectionInput(display, m_watchWindow, m_clipboard,
                                   XFixesSetSelectionOwnerNotifyMask |
                                       XFixesSelectionWindowDestroyNotifyMask |
                                       XFixesSelectionClientCloseNotifyMask);
        XFlush(display);
    }

    ~ReaderThread() {
        XDestroyWindow(m_display, m_window);
        XDestroyWindow(m_display, m_watchWindow);
        stopWatchingErrorsOf(m_display);
        XCloseDisplay(m_display);
    }

    // One read of what the selection holds now; a snapshot is delivered unless the reader stopped.
    void runOnce() {
        m_delivered = false;
        read(XGetSelectionOwner(m_display, m_clipboard), CurrentTime, HeldAtStart::no);
        if (!m_delivered && !m_stopped)
            m_deliver(ClipboardSnapshot());
    }

    void run() {
        // What the clipboard holds already is read too, so that readers see it; it is no change.
        if (!read(XGetSelectionOwner(m_display, m_clipboard), CurrentTime, HeldAtStart::yes) && m_stopped)
            return;
        while (!m_stopped) {
            if (!m_pending) {
                waitFor([](const XEvent&) { return false; }, std::nullopt);
                continue;
            }
            const auto [owner, stamp] = *m_pending;
            m_pending.reset();
            read(owner, stamp, HeldAtStart::no);
        }
    }

private:
    Window makeWindow() {
        XSetWindowAttributes attributes{};
        attributes.event_mask = PropertyChangeMask;
        return XCreateWindow(m_display, DefaultRootWindow(m_display), -10, -10, 1, 1, 0, CopyFromParent,
                             InputOnly, CopyFromParent, CWEventMask, &attributes);
    }

    // An owner whose conversion was given up may still answer it, or send the rest of an INCR
    // transfer once its property is deleted, into a property that a later conversion uses: a new
    // window for the conversions leaves it writing to one that is gone.
    void abandonConversion() {
        XDestroyWindow(m_display, m_window);
        m_window = makeWindow();
    }

    // How a change of owner bears on a wait.
    enum class OnChange {
        // The wait is for an answer that the new owner might give: the change ends it.
        ends,
        // The wait is part of a transfer the previous owner began before the change, which no other
        // client can take part in: it goes on, but for no longer than one data deadline.
        outlives,
    };

    // Waits for an event that `matches`, until the deadline (none: for ever). Clipboard changes
    // that arrive meanwhile are remembered; they end the wait as "superseded".
    Outcome waitFor(const std::function<bool(const XEvent&)>& matches,
                    std::optional<Clock::time_point> deadline, XEvent* found = nullptr,
                    OnChange onChange = OnChange::ends) {
        for (;;) {
            while (XPending(m_display) > 0) {
                XEvent event;
                XNextEvent(m_display, &event);
                if (event.type == m_fixesEvent + XFixesSelectionNotify) {
                    const auto& notify = reinterpret_cast<const XFixesSelectionNotifyEvent&>(event);
                    if (notify.selection != m_clipboard)
                        continue;
                    if (!m_pending)
                        m_changedAt = Clock::now();
                    m_pending = std::make_pair(notify.owner, notify.selection_timestamp);
                    // An answer queued after the change may come from the new owner.
                    if (onChange == OnChange::ends)
                        return Outcome::superseded;
                    continue;
                }
                if (matches(event)) {
                    if (found)
                        *found = event;
                    return Outcome::data;
                }
            }
            std::optional<Clock::time_point> until = deadline;
            if (m_pending) {
                if (onChange == OnChange::ends)
                    return Outcome::superseded;
                const auto bound = m_changedAt + m_limits.dataDeadline;
                until = until ? std::min(*until, bound) : bound;
            }
            int timeout = -1;
            if (until) {
                const auto left = std::chrono::ceil<std::chrono::milliseconds>(*until - Clock::now()).count();
                // A replaced copy that does not come in time is let go without a word.
                if (left <= 0)
                    return m_pending ? Outcome::superseded : Outcome::timedOut;
                timeout = int(left);
            }
            pollfd fds[2] = {{ConnectionNumber(m_display), POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
            if (::poll(fds, 2, timeout) < 0 && errno != EINTR)
                return stop();
            if (fds[1].revents)
                return stop();
            if (fds[0].revents & (POLLERR | POLLHUP))
                return stop();
        }
    }

    Outcome stop() {
        m_stopped = true;
        return Outcome::stopped;
    }

    // Reads the selection that `owner` took at `stamp`; false when it was not delivered.
    bool read(Window owner, Time stamp, HeldAtStart atStart) {
        ClipboardSnapshot snapshot;
        snapshot.initial = atStart == HeldAtStart::yes;
        snapshot.ownerWindow = owner;
        if (owner == None || owner == m_ownWindow->load()) {
            m_deliver(std::move(snapshot));
            return true;
        }
        describeOwner(owner, snapshot);
        m_stamp = stamp;
        Conversion targets = convert(m_targets, m_limits.targetsDeadline, 1024 * 1024);
        if (targets.outcome == Outcome::superseded || targets.outcome == Outcome::stopped)
            return false;
        if (targets.outcome == Outcome::timedOut) {
            reportSilence(snapshot, QStringLiteral("TARGETS"));
            m_deliver(std::move(snapshot));
            return true;
        }
        QStringList offered;
        if (targets.outcome == Outcome::data && targets.format == 32) {
            const auto* atoms = reinterpret_cast<const Atom*>(targets.bytes.constData());
            const int count = int(targets.bytes.size() / qsizetype(sizeof(Atom)));
            std::vector<char*> names(count, nullptr);
            if (count > 0 && XGetAtomNames(m_display, const_cast<Atom*>(atoms), count, names.data())) {
                for (char* name : names) {
                    if (!name)
                        continue;
                    const QString target = QString::fromLatin1(name);
                    XFree(name);
                    if (!offered.contains(target))
                        offered.append(target);
                }
            }
        }
        for (const QString& target : offered) {
            const QString type = PasteboardContent::normalizedType(target);
            if (!snapshot.types.contains(type))
                snapshot.types.append(type);
        }
        const QStringList wanted = m_primaryText ? textTarget(offered) : wantedTargets(offered);
        for (const QString& target : wanted) {
            // Once the clipboard has changed, a new request would reach the new owner: what was
            // read of this copy is all there is of it.
            if (m_pending)
                break;
            Conversion form = convert(XInternAtom(m_display, target.toLatin1().constData(), False),
                                      m_limits.dataDeadline, m_limits.maximumFormBytes);
            switch (form.outcome) {
            case Outcome::superseded:
                if (snapshot.forms.isEmpty() && !snapshot.refusedForm)
                    return false;
                break;
            case Outcome::stopped:
                return false;
            case Outcome::timedOut:
                reportSilence(snapshot, target);
                m_deliver(std::move(snapshot));
                return true;
            case Outcome::tooLarge:
                qCWarning(lcPlatform, "A copy offered as %s is %lld bytes or more; Zelko reads at most %lld",
                          qPrintable(target), static_cast<long long>(form.size),
                          static_cast<long long>(m_limits.maximumFormBytes));
                if (!snapshot.refusedForm)
                    snapshot.refusedForm = std::make_pair(target, form.size);
                break;
            case Outcome::data:
                snapshot.forms.set(target, form.bytes);
                break;
            case Outcome::refused:
                break;
            }
        }
        m_deliver(std::move(snapshot));
        return true;
    }

    void reportSilence(ClipboardSnapshot& snapshot, const QString& target) {
        snapshot.ownerDidNotAnswer = true;
        const QString who = snapshot.ownerClass.isEmpty()
                                ? QStringLiteral("window 0x%1").arg(snapshot.ownerWindow, 0, 16)
                                : snapshot.ownerClass.last();
        if (m_primaryText)
            qCWarning(lcPlatform,
                      "The program that owns the primary selection did not answer (%s, asked for %s); "
                      "nothing is pasted",
                      qPrintable(who), qPrintable(target));
        else
            qCWarning(lcPlatform,
                      "The program that owns the clipboard did not answer (%s, asked for %s); this copy "
                      "is not read",
                      qPrintable(who), qPrintable(target));
    }

    std::optional<unsigned long> cardinal(Window window, Atom property) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        std::optional<unsigned long> value;
        if (XGetWindowProperty(m_display, window, property, 0, 1, False, AnyPropertyType, &type, &format,
                               &items, &after, &data) == Success &&
            data && format == 32 && items == 1)
            value = *reinterpret_cast<const unsigned long*>(data) & 0xFFFFFFFFUL;
        if (data)
            XFree(data);
        return value;
    }

    QStringList windowClass(Window window) {
        XClassHint hint{};
        QStringList result;
        if (XGetClassHint(m_display, window, &hint)) {
            result = {QString::fromLocal8Bit(hint.res_name), QString::fromLocal8Bit(hint.res_class)};
            XFree(hint.res_name);
            XFree(hint.res_class);
        }
        return result;
    }

    // The owner's process and class, from its window or else from its client leader.
    void describeOwner(Window owner, ClipboardSnapshot& snapshot) {
        std::optional<unsigned long> pid = cardinal(owner, m_pidAtom);
        QStringList klass = windowClass(owner);
        if (!pid || klass.isEmpty()) {
            if (const auto leader = cardinal(owner, m_leaderAtom);
                leader && *leader != 0 && *leader != owner) {
                if (!pid)
                    pid = cardinal(*leader, m_pidAtom);
                if (klass.isEmpty())
                    klass = windowClass(*leader);
            }
        }
        if (pid && *pid != 0)
            snapshot.ownerProcess = qint64(*pid);
        snapshot.ownerClass = klass;
    }

    // One conversion of the selection to `target`, answered within `deadline` (per INCR chunk too).
    Conversion convert(Atom target, std::chrono::milliseconds deadline, qint64 maximumBytes) {
        const Atom property = m_properties[m_nextProperty++ % 4];
        XDeleteProperty(m_display, m_window, property);
        XConvertSelection(m_display, m_clipboard, target, property, m_window, m_stamp);
        XEvent answer{};
        Conversion result;
        result.outcome = waitFor(
            [&](const XEvent& event) {
                return event.type == SelectionNotify && event.xselection.requestor == m_window &&
                       event.xselection.selection == m_clipboard && event.xselection.target == target &&
                       (event.xselection.property == property || event.xselection.property == None);
            },
            Clock::now() + deadline, &answer);
        if (result.outcome == Outcome::timedOut || result.outcome == Outcome::superseded)
            abandonConversion();
        if (result.outcome != Outcome::data)
            return result;
        if (answer.xselection.property == None)
            return refusal();

        Atom type = None;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(m_display, m_window, property, 0, 0, False, AnyPropertyType, &type, &format,
                               &items, &after, &data) != Success)
            return refusal();
        if (data)
            XFree(data);
        if (type == m_incr) {
            Conversion transfer = incremental(property, deadline, maximumBytes);
            if (transfer.outcome != Outcome::data)
                abandonConversion();
            return transfer;
        }
        result.size = qint64(after);
        if (result.size > maximumBytes) {
            XDeleteProperty(m_display, m_window, property);
            result.outcome = Outcome::tooLarge;
            return result;
        }
        result.type = type;
        result.format = format;
        if (!appendProperty(property, result.bytes, format))
            return refusal();
        XDeleteProperty(m_display, m_window, property);
        return result;
    }

    // Appends the whole property, in pieces; 32-bit items stay as Xlib hands them (longs).
    bool appendProperty(Atom property, QByteArray& bytes, int& format,
                        PropertyAfterRead after = PropertyAfterRead::kept) {
        constexpr long pieceLongs = 1024 * 1024 / 4;
        for (long offset = 0;;) {
            Atom type = None;
            unsigned long items = 0;
            unsigned long left = 0;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(m_display, m_window, property, offset, pieceLongs,
                                   after == PropertyAfterRead::deleted ? True : False, AnyPropertyType, &type,
                                   &format, &items, &left, &data) != Success)
                return false;
            const qsizetype itemSize = format == 32 ? qsizetype(sizeof(long)) : format / 8;
            if (data) {
                bytes.append(reinterpret_cast<const char*>(data), qsizetype(items) * itemSize);
                XFree(data);
            }
            if (left == 0)
                return true;
            offset += long(items) * (format / 8) / 4;
        }
    }

    Conversion incremental(Atom property, std::chrono::milliseconds deadline, qint64 maximumBytes) {
        Conversion result;
        // The owner announces a lower bound of the size; a copy that is already too large
        // is not started.
        if (const auto announced = cardinal(m_window, property);
            announced && qint64(*announced) > maximumBytes) {
            result.outcome = Outcome::tooLarge;
            result.size = qint64(*announced);
            return result;
        }
        // Deleting the announcement starts the transfer.
        XDeleteProperty(m_display, m_window, property);
        for (;;) {
            XEvent event;
            const Outcome waited = waitFor(
                [&](const XEvent& e) {
                    return e.type == PropertyNotify && e.xproperty.window == m_window &&
                           e.xproperty.atom == property && e.xproperty.state == PropertyNewValue;
                },
                Clock::now() + deadline, &event, OnChange::outlives);
            if (waited != Outcome::data) {
                result.outcome = waited;
                return result;
            }
            QByteArray chunk;
            int format = 8;
            if (!appendProperty(property, chunk, format, PropertyAfterRead::deleted)) {
                result.outcome = Outcome::refused;
                return result;
            }
            XFlush(m_display);
            if (chunk.isEmpty()) {
                result.outcome = Outcome::data;
                result.format = format;
                result.size = result.bytes.size();
                return result;
            }
            result.bytes.append(chunk);
            if (result.bytes.size() > maximumBytes) {
                result.bytes.clear();
                result.outcome = Outcome::tooLarge;
                result.size = maximumBytes + 1;
                return result;
            }
        }
    }

    Display* m_display;
    X11ClipboardReader::Limits m_limits;
    int m_wakeFd;
    std::shared_ptr<std::atomic<unsigned long>> m_ownWindow;
    std::function<void(ClipboardSnapshot)> m_deliver;
    bool m_primaryText = false;
    bool m_delivered = false;
    Window m_watchWindow = None;
    Window m_window = None; // the requestor of conversions
    Atom m_clipboard = None;
    Atom m_targets = None;
    Atom m_incr = None;
    Atom m_pidAtom = None;
    Atom m_leaderAtom = None;
    Atom m_properties[4] = {};
    unsigned m_nextProperty = 0;
    int m_fixesEvent = 0;
    Time m_stamp = CurrentTime;
    std::optional<std::pair<Window, Time>> m_pending;
    Clock::time_point m_changedAt;
    bool m_stopped = false;
};

} // namespace

X11ClipboardReader::X11ClipboardReader(QByteArray displayName, Limits limits, QObject* parent)
    : QObject(parent), m_displayName(std::move(displayName)), m_limits(limits) {
    qRegisterMetaType<ClipboardSnapshot>();
}

X11ClipboardReader::~X11ClipboardReader() {
    if (m_thread.joinable()) {
        const quint64 one = 1;
        [[maybe_unused]] const auto written = ::write(m_shared->wakeFd, &one, sizeof one);
        m_thread.join();
        if (m_primaryThread.joinable())
            m_primaryThread.join();
    }
}

void X11ClipboardReader::readPrimaryText() {
    if (!m_thread.joinable() || m_primaryReading)
        return; // not started, or the read under way answers this one too
    if (m_primaryThread.joinable())
        m_primaryThread.join(); // done: it has delivered
    m_primaryReading = true;
    auto deliver = [this](ClipboardSnapshot snapshot) {
        QMetaObject::invokeMethod(
            this,
            [this, text = snapshot.forms.text()] {
                m_primaryReading = false;
                Q_EMIT primaryTextRead(text);
            },
            Qt::QueuedConnection);
    };
    m_primaryThread = std::thread([name = m_displayName, limits = m_limits, shared = m_shared,
                                   deliver = std::move(deliver)]() mutable {
        Display* display = XOpenDisplay(name.isEmpty() ? nullptr : name.constData());
        if (!display) {
            deliver(ClipboardSnapshot());
            return;
        }
        watchErrorsOf(display);
        // The program's own selection is read through the X server too: its main thread answers.
        ReaderThread reader(display, limits, shared->wakeFd, std::make_shared<std::atomic<unsigned long>>(0),
                            std::move(deliver), Selection::primaryText);
        reader.runOnce();
    });
}

bool X11ClipboardReader::start() {
    if (m_thread.joinable())
        return true;
    Display* display = XOpenDisplay(m_displayName.isEmpty() ? nullptr : m_displayName.constData());
    if (!display)
        return false;
    int event = 0;
    int error = 0;
    if (!XFixesQueryExtension(display, &event, &error)) {
        qCWarning(lcPlatform, "The X server has no XFixes extension; the clipboard cannot be watched");
        XCloseDisplay(display);
        return false;
    }
    watchErrorsOf(display);
    m_shared = std::make_shared<Shared>();
    m_shared->wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_shared->wakeFd < 0) {
        stopWatchingErrorsOf(display);
        XCloseDisplay(display);
        return false;
    }
    auto deliver = [this](ClipboardSnapshot snapshot) {
        QMetaObject::invokeMethod(
            this, [this, snapshot = std::move(snapshot)] { Q_EMIT snapshotRead(snapshot); },
            Qt::QueuedConnection);
    };
    m_thread = std::thread([display, limits = m_limits, shared = m_shared, own = m_ownWindow,
                            deliver = std::move(deliver)]() mutable {
        ReaderThread reader(display, limits, shared->wakeFd, std::move(own), std::move(deliver));
        reader.run();
    });
    return true;
}

} // namespace zelko
