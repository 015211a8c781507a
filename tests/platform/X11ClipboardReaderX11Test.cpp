// The clipboard reader against real owners on the X server, well-behaved and not.
#include "common/ClipboardOwnerProcess.h"
#include "common/DesktopRequirement.h"
#include "common/LogCapture.h"
#include "common/WaitUntil.h"
#include "platform/linux/X11ClipboardReader.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelko {
namespace {

// Real owner processes offer content, the reader turns each copy into a snapshot, and the
// snapshots queue up in arrival order until a test takes them. An empty queue after some time in
// the event loop is how the tests show that nothing more was read.
class X11ClipboardReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            ZELKO_SKIP_WITHOUT_DESKTOP("needs an X11 display");
    }
    // Owners that still hang are gone before the reader stops.
    void TearDown() override { owners.clear(); }

    // Short deadlines keep the waits for broken owners short; the program's own are longer.
    static X11ClipboardReader::Limits testLimits() {
        X11ClipboardReader::Limits limits;
        // Tests that use these limits bound their waiting time with both deadlines plus a second
        // for slow machines: 300 + 500 + 1000 ms.
        limits.targetsDeadline = std::chrono::milliseconds(300);
        limits.dataDeadline = std::chrono::milliseconds(500);
        // 4 MiB lies between the 3 MiB form that must be read and the 5 MiB form that must be
        // refused.
        limits.maximumFormBytes = 4 * 1024 * 1024;
        return limits;
    }

    // Returns with an empty queue, so the next snapshot a test takes belongs to a copy it made
    // itself. A failed assertion in here leaves only this function, not the test that called it.
    void startReader(X11ClipboardReader::Limits limits = testLimits()) {
        reader = std::make_unique<X11ClipboardReader>(QByteArray(), limits);
        // Connected before the start, so the snapshot of the content at start cannot be missed.
        QObject::connect(reader.get(), &X11ClipboardReader::snapshotRead,
                         [this](const ClipboardSnapshot& snapshot) { snapshots.append(snapshot); });
        ASSERT_TRUE(reader->start());
        ASSERT_TRUE(test::waitUntil([&] { return !snapshots.isEmpty(); })); // the content at start
        ASSERT_TRUE(snapshots.front().initial);
        snapshots.clear();
    }

    // Another program copies; returns it, for what it reports.
    test::ClipboardOwnerProcess* copy(const QStringList& options, const test::ClipboardForms& forms) {
        // Earlier owners stay in the list when a new one is added. The returned pointer remains
        // valid while the vector grows, because the vector moves the unique_ptr and not the
        // process object; it ends when TearDown clears the list.
        owners.push_back(std::make_unique<test::ClipboardOwnerProcess>(folder.path(), forms, options));
        EXPECT_TRUE(owners.back()->isStarted());
        return owners.back().get();
    }

    // Takes the oldest snapshot out of the queue, or gives nullopt when none arrives in time.
    // Callers assert has_value() before they look inside.
    std::optional<ClipboardSnapshot> nextSnapshot(int milliseconds = 5000) {
        if (!test::waitUntil([&] { return !snapshots.isEmpty(); }, milliseconds))
            return std::nullopt;
        return snapshots.takeFirst();
    }

    QTemporaryDir folder;
    // Declared after the folder, whose path each owner is given, so the folder is removed last.
    std::vector<std::unique_ptr<test::ClipboardOwnerProcess>> owners;
    std::unique_ptr<X11ClipboardReader> reader;
    QList<ClipboardSnapshot> snapshots;
};

TEST_F(X11ClipboardReaderTest, ReadsTheFormsTheProgramUsesAndNamesTheOwner) {
    startReader();
    copy({QStringLiteral("--class=Gedit")}, {{QStringLiteral("UTF8_STRING"), "words"},
                                             {QStringLiteral("text/html"), "<b>words</b>"},
                                             {QStringLiteral("application/x-private"), "never read"}});
    const auto snapshot = nextSnapshot();
    ASSERT_TRUE(snapshot.has_value());
    EXPECT_FALSE(snapshot->initial);
    EXPECT_FALSE(snapshot->ownerDidNotAnswer);
    EXPECT_EQ(snapshot->forms.text(), QStringLiteral("words"));
    EXPECT_EQ(snapshot->forms.form(QStringLiteral("text/html")), QByteArray("<b>words</b>"));
    // The list of types names what was offered, while the forms hold only what was read: the
    // private type appears in the first and not in the second.
    EXPECT_FALSE(snapshot->forms.get(QStringLiteral("application/x-private")).has_value());
    EXPECT_TRUE(snapshot->types.contains(QStringLiteral("application/x-private")));
    EXPECT_TRUE(snapshot->types.contains(QStringLiteral("text/plain")));
    // One --class value is expected back as two strings, the lower-case one first.
    EXPECT_EQ(snapshot->ownerClass, QStringList({QStringLiteral("gedit"), QStringLiteral("Gedit")}));
    EXPECT_EQ(snapshot->ownerProcess, owners.back()->processId());
}

TEST_F(X11ClipboardReaderTest, AnOwnerThatDoesNotAnswerCostsOneDeadlineAndOneLogLine) {
    struct Case {
        const char* name;
        QString ignored;
        bool textRead; // the forms before the unanswered one are kept
    };
    // Without the answer to TARGETS nothing is read, so there is no text. When only the HTML stays
    // unanswered, the text has already arrived and is kept in the same snapshot.
    for (const auto& c : {Case{"TARGETS", QStringLiteral("TARGETS"), false},
                          Case{"the HTML", QStringLiteral("text/html"), true}}) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case, so the counts of log lines below start from zero.
        testing::LogCapture log;
        startReader();
        test::ClipboardOwnerProcess* owner =
            copy({QStringLiteral("--ignore=") + c.ignored, QStringLiteral("--class=Stuck")},
                 {{QStringLiteral("UTF8_STRING"), "text"}, {QStringLiteral("text/html"), "<p>"}});
        QElapsedTimer waited;
        waited.start();
        const auto snapshot = nextSnapshot();
        ASSERT_TRUE(snapshot.has_value());
        // Both deadlines and a second of slack, 1800 ms in all; a reader that tried the silent
        // owner again and again would overrun it.
        EXPECT_LT(waited.elapsed(), 300 + 500 + 1000);
        EXPECT_TRUE(snapshot->ownerDidNotAnswer);
        EXPECT_EQ(snapshot->forms.text().has_value(), c.textRead);

        // Not asked again while it holds the clipboard.
        test::runEventLoopFor(1200);
        EXPECT_TRUE(snapshots.isEmpty());
        const QByteArray said = owner->said();
        // The owner reports each request it ignores, so a count of one shows that the request was
        // not repeated during the 1200 ms above.
        EXPECT_EQ(said.count("ignored " + c.ignored.toUtf8()), 1) << said.constData();
        EXPECT_EQ(log.count(QStringLiteral("The program that owns the clipboard did not answer")), 1);
        EXPECT_EQ(log.count(QStringLiteral("Stuck")), 1);

        // The next copy is read as usual.
        copy({}, {{QStringLiteral("UTF8_STRING"), "next"}});
        const auto next = nextSnapshot();
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(next->forms.text(), QStringLiteral("next"));
        // Ends this reader before the next round. Otherwise startReader would build the new one
        // while the old one was still alive and adding to the same queue.
        reader.reset();
    }
}

TEST_F(X11ClipboardReaderTest, LargeFormsComeThroughIncrAndTooLargeOnesAreRefused) {
    startReader();
    // 3 MiB in 256 KiB chunks, each after 20 ms: slow, but every chunk within its deadline.
    QByteArray large(3 * 1024 * 1024, 'a');
    // Marks every 4096 bytes with a letter that moves on, so lost, repeated or swapped chunks
    // change the result. A 262144-byte chunk spans 64 marks, and 64 % 26 = 12, so the first chunk
    // starts with 'a' and the second with 'm'; all 12 chunks start differently.
    for (qsizetype i = 0; i < large.size(); i += 4096)
        large[i] = char('a' + (i / 4096) % 26);
    copy({QStringLiteral("--incr=262144"), QStringLiteral("--chunk-delay=20")},
         {{QStringLiteral("UTF8_STRING"), large}});
    auto snapshot = nextSnapshot(10000);
    ASSERT_TRUE(snapshot.has_value());
    EXPECT_FALSE(snapshot->ownerDidNotAnswer);
    // The bytes were offered as UTF8_STRING and are found under text/plain as well.
    EXPECT_EQ(snapshot->forms.form(QStringLiteral("text/plain")), large);
    EXPECT_FALSE(snapshot->refusedForm.has_value());

    // Over the limit: refused by its announced size through INCR, by its size in one piece.
    const QByteArray tooLarge(5 * 1024 * 1024, 'b');
    for (const QString& incr : {QStringLiteral("--incr=262144"), QStringLiteral("--incr=0")}) {
        SCOPED_TRACE(incr.toStdString());
        copy({incr},
             {{QStringLiteral("UTF8_STRING"), tooLarge}, {QStringLiteral("text/html"), "<p>small</p>"}});
        snapshot = nextSnapshot(10000);
        ASSERT_TRUE(snapshot.has_value());
        ASSERT_TRUE(snapshot->refusedForm.has_value());
        EXPECT_EQ(snapshot->refusedForm->first, QStringLiteral("UTF8_STRING"));
        // With INCR the owner announces a lower bound of the size, so the test asks for at least
        // the real size and not for an exact match.
        EXPECT_GE(snapshot->refusedForm->second, tooLarge.size());
        EXPECT_FALSE(snapshot->forms.text().has_value());
        // A refusal drops only the form that is too large; the small one offered beside it is
        // still read.
        EXPECT_EQ(snapshot->forms.form(QStringLiteral("text/html")), QByteArray("<p>small</p>"));
    }

    // The refused INCR owner still sends its chunks once the property it was given is deleted; the
    // copies after it, whose conversions use every property again, come as they were offered.
    for (const QByteArray text : {"after one", "after two"}) {
        copy({}, {{QStringLiteral("UTF8_STRING"), text}, {QStringLiteral("text/html"), "<p>" + text}});
        snapshot = nextSnapshot();
        ASSERT_TRUE(snapshot.has_value());
        EXPECT_EQ(snapshot->forms.form(QStringLiteral("UTF8_STRING")), text);
        EXPECT_EQ(snapshot->forms.form(QStringLiteral("text/html")), "<p>" + text);
    }
}

TEST_F(X11ClipboardReaderTest, ACopyReplacedDuringItsTransferIsReadToTheEndWithinOneDeadline) {
    // The owner sends 16 chunks; the second copy comes once the first transfer has begun.
    struct Case {
        const char* name;
        int chunkDelay;
        // Whether the first copy is expected to yield a snapshot although another copy has
        // replaced it.
        bool kept;
    };
    auto limits = testLimits();
    limits.dataDeadline = std::chrono::milliseconds(1500);
    const QByteArray large(16 * 65536, 'l');
    // With 10 ms per chunk the 16 chunks take about 160 ms and end well within 1500 ms. With 1000
    // ms they would take about 16 s, yet each chunk alone would meet the deadline: only a limit on
    // the whole remaining transfer can end this case in time.
    for (const auto& c : {Case{"ends soon after", 10, true}, Case{"drags on", 1000, false}}) {
        SCOPED_TRACE(c.name);
        testing::LogCapture log;
        startReader(limits);
        test::ClipboardOwnerProcess* first =
            copy({QStringLiteral("--incr=65536"), QStringLiteral("--chunk-delay=%1").arg(c.chunkDelay)},
                 {{QStringLiteral("UTF8_STRING"), large}});
        // Makes sure the transfer has been asked for; a second copy made earlier could replace the
        // first before anything was read from it.
        ASSERT_TRUE(first->waitUntilAsked(QStringLiteral("UTF8_STRING")));
        QElapsedTimer replaced;
        replaced.start();
        copy({}, {{QStringLiteral("UTF8_STRING"), "next"}});
        if (c.kept) {
            const auto snapshot = nextSnapshot();
            ASSERT_TRUE(snapshot.has_value());
            EXPECT_EQ(snapshot->forms.form(QStringLiteral("UTF8_STRING")), large);
        }
        // The new owner waits for the old transfer at most one deadline.
        const auto next = nextSnapshot();
        // When the transfer dragged on, this is the first snapshot of all, so a partial one of the
        // old copy would fail the comparison below.
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(next->forms.text(), QStringLiteral("next"));
        EXPECT_LT(replaced.elapsed(), 1500 + 1000);
        test::runEventLoopFor(200);
        EXPECT_TRUE(snapshots.isEmpty());
        // Giving up a transfer whose owner has been replaced is not logged as an owner that did
        // not answer.
        EXPECT_EQ(log.count(QStringLiteral("did not answer")), 0);
        reader.reset();
    }
}

// The middle button's paste: the text of PRIMARY, read when asked and never read as a copy; an
// owner that does not answer costs one deadline and a log line, and the clipboard is unaffected.
TEST_F(X11ClipboardReaderTest, ThePrimarySelectionsTextIsReadWhenAsked) {
    startReader();
    QList<std::optional<QString>> read;
    QObject::connect(reader.get(), &X11ClipboardReader::primaryTextRead,
                     [&](const std::optional<QString>& text) { read.append(text); });
    struct Case {
        const char* name;
        QStringList options;
        // What the signal must carry. It comes in every case, with nullopt when the owner stays
        // silent, so a caller is not left waiting.
        std::optional<QString> text;
    };
    const Case cases[] = {
        {"answers", {}, QStringLiteral("picked")},
        {"ignores the text", {QStringLiteral("--ignore=UTF8_STRING")}, std::nullopt},
        {"ignores TARGETS", {QStringLiteral("--ignore=TARGETS")}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::LogCapture log;
        read.clear();
        test::ClipboardOwnerProcess* owner =
            copy(c.options +
                     QStringList{QStringLiteral("--selection=PRIMARY"), QStringLiteral("--class=Selector")},
                 {{QStringLiteral("UTF8_STRING"), "picked"}, {QStringLiteral("image/png"), "x"}});
        // The read is asked only after the owner has reported something; asked earlier, it could
        // find PRIMARY not yet held by this owner.
        ASSERT_TRUE(test::waitUntil([&] { return !owner->said().isEmpty(); }));
        QElapsedTimer waited;
        waited.start();
        reader->readPrimaryText();
        reader->readPrimaryText(); // answered by the read under way
        ASSERT_TRUE(test::waitUntil([&] { return !read.isEmpty(); }));
        EXPECT_LT(waited.elapsed(), 300 + 500 + 1000);
        EXPECT_EQ(read.front(), c.text);
        test::runEventLoopFor(100);
        // Two requests, one answer: the pause above gives a second signal time to show up.
        EXPECT_EQ(read.size(), 1);
        EXPECT_EQ(log.count(QStringLiteral("owns the primary selection did not answer")), c.text ? 0 : 1);
        const QByteArray said = owner->said();
        EXPECT_FALSE(said.contains("image/png")) << "only its text is read";
        EXPECT_TRUE(snapshots.isEmpty()) << "a selection is no copy";
    }
}

TEST_F(X11ClipboardReaderTest, StopsAtOnceInTheMiddleOfAWait) {
    // The default limits are longer than the test ones, so a stop that sat out a deadline would be
    // noticed.
    startReader(X11ClipboardReader::Limits{});
    test::ClipboardOwnerProcess* owner =
        copy({QStringLiteral("--ignore=TARGETS")}, {{QStringLiteral("UTF8_STRING"), "x"}});
    // The owner has seen the request and ignores it, so from here the reader is waiting for an
    // answer that will not come.
    ASSERT_TRUE(owner->waitUntilAsked(QStringLiteral("TARGETS")));
    QElapsedTimer stopping;
    stopping.start();
    reader.reset();
    // 200 ms is less than even the shortest test deadline of 300 ms, so the destructor has to
    // break off the wait.
    EXPECT_LT(stopping.elapsed(), 200);
}

} // namespace
} // namespace zelko
