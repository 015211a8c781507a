// The paste key grab against a real X server: a decision that comes too late never acts, a
// decision under way holds the key until it is made, and a press of a real keyboard is never
// taken for the program's own synthetic one.
#include "common/DesktopRequirement.h"
#include "common/WaitUntil.h"
#include "foundation/Scheduler.h"
#include "platform/OwnEventLedger.h"
#include "platform/TextFieldProcess.h"
#include "platform/linux/X11PasteKeyInterceptor.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XInput.h>
#include <X11/extensions/XTest.h>
// Xlib's event names would hide the interceptor's own.
#undef KeyPress
#undef KeyRelease

namespace zelko {
namespace {

using test::TextFieldProcess;
using test::waitUntil;

constexpr quint32 controlKey = 37;
constexpr quint32 vKey = 55;

// Key presses as the X server's own keyboard device makes them (the one a person types on), and
// as XTest's device makes them (any program's synthetic keys).
class Keyboards {
public:
    Keyboards() : m_display(XOpenDisplay(nullptr)) {
        if (!m_display)
            return;
        int count = 0;
        XDeviceInfo* devices = XListInputDevices(m_display, &count);
        for (int i = 0; i < count && !m_real; ++i) {
            if (devices[i].use == IsXExtensionKeyboard && !QByteArray(devices[i].name).contains("XTEST"))
                m_real = XOpenDevice(m_display, devices[i].id);
        }
        XFreeDeviceList(devices);
    }
    ~Keyboards() {
        if (m_real)
            XCloseDevice(m_display, m_real);
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool hasRealKeyboard() const { return m_real != nullptr; }

    // Ctrl+V, down and up, from the real keyboard or from XTest.
    void ctrlV(bool real) {
        for (const auto& [key, down] :
             {std::pair{controlKey, true}, {vKey, true}, {vKey, false}, {controlKey, false}}) {
            if (real)
                XTestFakeDeviceKeyEvent(m_display, m_real, key, down, nullptr, 0, CurrentTime);
            else
                XTestFakeKeyEvent(m_display, key, down, CurrentTime);
        }
        XSync(m_display, False);
    }

private:
    Display* m_display;
    XDevice* m_real = nullptr;
};

class PasteKeyInterceptorX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            ZELKO_SKIP_WITHOUT_DESKTOP("needs an X11 display");
        if (!keyboards.hasRealKeyboard())
            ZELKO_SKIP_WITHOUT_DESKTOP("needs an X server with a keyboard device besides XTest's");
        ASSERT_TRUE(interceptor.isConnected());
    }
    using Handler = std::function<PasteKeyInterceptor::Verdict(const PasteKeyInterceptor::KeyPress&)>;
    PasteKeyInterceptor::Token addTap(Handler handler) {
        PasteKeyInterceptor::Tap tap;
        tap.keyCode = vKey;
        tap.modifierCombinations = {Qt::ControlModifier};
        tap.handler = std::move(handler);
        // Switching between the two keyboards tells of a changed mapping; only the rest counts.
        tap.onDisabled = [this](PasteKeyInterceptor::Notice notice) {
            if (notice != PasteKeyInterceptor::Notice::keyboardChanged)
                notices.append(notice);
        };
        return interceptor.addTap(std::move(tap));
    }

    SystemClock clock;
    OwnEventLedger ledger{clock};
    OwnEventLedger::Reader reader = ledger.addReader();
    X11PasteKeyInterceptor interceptor{
        [this](quint32 keyCode, Qt::KeyboardModifiers modifiers, bool fromXTestDevice) {
            return ledger.takeIfOwn(reader, keyCode, modifiers, fromXTestDevice);
        }};
    Keyboards keyboards;
    QList<PasteKeyInterceptor::Notice> notices;
};

// A Ctrl+V typed just after the program posted one that no tap took: only a press from XTest
// can be the program's own.
TEST_F(PasteKeyInterceptorX11Test, ARealPressRightAfterASyntheticOneIsNotTheProgramsOwn) {
    QList<bool> own;
    const auto token = addTap([&](const PasteKeyInterceptor::KeyPress& press) {
        own.append(press.isOwn);
        return PasteKeyInterceptor::Verdict::pass;
    });
    ASSERT_NE(token, 0u);
    struct Case {
        bool recorded; // the program posts a Ctrl+V just before
        bool real;
        bool expectedOwn;
    };
    // The real press leaves the entry to the synthetic press that follows it, which takes it.
    const Case cases[] = {{true, true, false}, {false, false, true}, {false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recorded * 2 + c.real);
        if (c.recorded)
            ledger.record(vKey, Qt::ControlModifier);
        own.clear();
        keyboards.ctrlV(c.real);
        ASSERT_TRUE(waitUntil([&] { return own.size() == 1; }));
        EXPECT_EQ(own.front(), c.expectedOwn);
    }
}

// The main thread is busy past the deadline: the press goes on to the program in front and no
// tap ever sees it, so nothing acts as if it had kept the key.
TEST_F(PasteKeyInterceptorX11Test, APressReplayedAtTheDeadlineIsNeverDecidedLater) {
    TextFieldProcess field;
    ASSERT_TRUE(field.waitUntilActive());
    int decided = 0;
    const auto token = addTap([&](const PasteKeyInterceptor::KeyPress&) {
        ++decided;
        return PasteKeyInterceptor::Verdict::swallow;
    });
    ASSERT_NE(token, 0u);
    keyboards.ctrlV(true);
    QThread::msleep(int(PasteKeyInterceptor::decisionDeadline * 1000) + 300);
    EXPECT_TRUE(field.waitForKey(QStringLiteral("55 ctrl")));
    ASSERT_TRUE(waitUntil([&] { return !notices.isEmpty(); }));
    EXPECT_EQ(notices, QList{PasteKeyInterceptor::Notice::disabledByTimeout});
    test::runEventLoopFor(100);
    EXPECT_EQ(decided, 0);
}

// A tap that takes longer than the deadline once it has the press: the key waits for its
// verdict, so a kept key never reaches the program in front although the tap acted on it.
TEST_F(PasteKeyInterceptorX11Test, ADecisionUnderWayHoldsTheKeyPastTheDeadline) {
    TextFieldProcess field;
    ASSERT_TRUE(field.waitUntilActive());
    int decided = 0;
    const auto token = addTap([&](const PasteKeyInterceptor::KeyPress&) {
        QThread::msleep(int(PasteKeyInterceptor::decisionDeadline * 1000) + 200);
        ++decided;
        return PasteKeyInterceptor::Verdict::swallow;
    });
    ASSERT_NE(token, 0u);
    QList<bool> kept;
    QObject::connect(&interceptor, &X11PasteKeyInterceptor::pressDecided,
                     [&](double, bool swallowed) { kept.append(swallowed); });
    keyboards.ctrlV(true);
    ASSERT_TRUE(waitUntil([&] { return decided == 1 && kept.size() == 1; }));
    test::runEventLoopFor(300);
    EXPECT_EQ(kept, QList<bool>{true});
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_FALSE(field.keys().contains(QStringLiteral("55 ctrl"))) << field.keys().join(u' ').toStdString();
}

} // namespace
} // namespace zelko
