/*
 * Checks how an item from the cloud is folded into a local history, by a table of small cases
 * written in a shorthand. historyOf turns the shorthand into entries, payloadOf builds the
 * incoming item, often from the entry it updates, and described turns the merged result back into
 * shorthand for comparison. A separate test covers what becomes of the local copy of a file.
 */
#include "capture/CloudPayloadMerge.h"
#include "ClipboardViewModelTestSupport.h"
#include "cloud/ZelkoCloudPayload.h"

#include <vector>

namespace zelko::testing {
namespace {

// A fixed moment, so the distances between copies are exact and do not depend on when the test
// runs.
const Date now(800000000.0);

// "*a" a pinned text, "~a" a deleted one, "#a" a file, "a" a text. Entry i was copied i seconds
// before now.
QList<ClipboardEntry> historyOf(const std::vector<const char*>& described) {
    QList<ClipboardEntry> entries;
    for (const char* d : described) {
        const QString text = QString::fromUtf8(d);
        // Drops the mark: "*p" gives "p", while "a" stays whole because it begins with a letter.
        // The check for an empty text comes first, as text[0] must not be read then.
        const QString content = text.mid(text.isEmpty() || text[0].isLetter() ? 0 : 1);
        // The number of entries so far is the age in seconds, so the first entry is dated now and
        // the third two seconds earlier.
        const Date when = now - static_cast<double>(entries.size());
        ClipboardEntry entry = text.startsWith(u'#') ? fileEntry(content, when) : textEntry(content, when);
        entry.setIsPinned(text.startsWith(u'*'));
        if (text.startsWith(u'~'))
            entry.setDeletedAt(when);
        entries.append(entry);
    }
    return entries;
}

// The way back from entries to shorthand. An entry bears one mark at most, and a deletion outranks
// a pin: a pinned text that was deleted reads "~a". A tombstone without text is a bare "~".
QStringList described(const QList<ClipboardEntry>& entries) {
    QStringList list;
    for (const ClipboardEntry& entry : entries) {
        const QString mark = entry.isDeleted()     ? QStringLiteral("~")
                             : entry.isPinned()    ? QStringLiteral("*")
                             : entry.isFileEntry() ? QStringLiteral("#")
                                                   : QString();
        list.append(mark + entry.content());
    }
    return list;
}

// An incoming item in short form, which payloadOf turns into a payload.
struct Item {
    // "*" first: pinned there.
    const char* content;
    // The entry it is an update of, or -1 for an item new here.
    int updates = -1;
    // New items: when copied there, from now. Updates: how much later than the entry's own
    // last change.
    double time = 0;
    // The deletion is dated at the item's last change.
    bool deletion = false;
};

struct MergeCase {
    const char* name;
    std::vector<const char*> history;
    Item item;
    // Absent: the history stays as it is.
    std::optional<QStringList> expected;
};

// Needs the history the item belongs to, since an update takes its identifier and dates from the
// entry it refers to.
ZelkoCloudPayload payloadOf(const Item& item, const QList<ClipboardEntry>& history) {
    ZelkoCloudPayload payload;
    QString content = QString::fromUtf8(item.content);
    payload.isPinned = content.startsWith(u'*');
    payload.content = payload.isPinned ? content.mid(1) : content;
    payload.sourceDeviceName = QStringLiteral("Studio");
    if (item.updates >= 0) {
        const ClipboardEntry& local = history[item.updates];
        payload.id = local.id();
        payload.date = local.date();
        payload.createdAt = local.createdAt();
        // Only the last change is shifted, the copy dates stay those of the entry. A time of 0
        // therefore makes an update exactly as old as the local state, and -10 one that is older.
        payload.updatedAt = local.updatedAt() + item.time;
    } else {
        payload.id = QUuid::createUuid();
        // A new item was copied, created and last changed at the same moment.
        payload.date = payload.createdAt = payload.updatedAt = now + item.time;
    }
    if (item.deletion)
        payload.deletedAt = payload.updatedAt;
    return payload;
}

class CloudMergeTest : public ::testing::TestWithParam<MergeCase> {};

// Runs one row of the table. The merge gives a new list or nothing, and nothing means the history
// is to stay as it is.
TEST_P(CloudMergeTest, FoldsTheItemIntoTheHistory) {
    const MergeCase& c = GetParam();
    const QList<ClipboardEntry> history = historyOf(c.history);
    const ZelkoCloudPayload payload = payloadOf(c.item, history);
    // The function answers whether the local copy of a file can be served; here it always can, so
    // it does not affect these cases.
    const auto merged =
        CloudPayloadMerge::merged(history, payload, [](const ClipboardEntry&) { return true; });
    // Has to agree before either value is read: after it, a merged result guarantees that
    // *c.expected exists.
    ASSERT_EQ(merged.has_value(), c.expected.has_value()) << c.name;
    if (!merged)
        return;
    EXPECT_EQ(described(merged->entries), *c.expected) << c.name;
    // The item's entry bears its identifier; only an entry that kept its own is reported changed.
    const bool kept = c.item.updates >= 0;
    // An item that is new here is reported with no changed entry, even when it took over a text
    // that was already in the history.
    EXPECT_EQ(merged->changedID, kept ? std::optional(payload.id) : std::nullopt) << c.name;
    // Counts the identifier over the whole result, to catch an entry that was added without its
    // older version being removed.
    EXPECT_EQ(std::count_if(merged->entries.cbegin(), merged->entries.cend(),
                            [&](const ClipboardEntry& e) { return e.id() == payload.id; }),
              1)
        << c.name;
}

// Two rows mark the edge of the merge window. In {"*p", "a", "b"} the local "b" is two seconds
// old. An item copied 28 seconds from now is 30 seconds apart from it and becomes the same entry;
// at 29 the distance is 31 and a second "b" appears. Test names may not contain blanks, so the
// rows are named by their index, and the readable name appears in the failure messages.
INSTANTIATE_TEST_SUITE_P(
    Items, CloudMergeTest,
    ::testing::Values(
        MergeCase{"a blank text is ignored", {"a"}, {" \n "}, std::nullopt},
        MergeCase{"a deletion of an unknown item is kept as a tombstone",
                  {"a", "~t"},
                  {"", -1, 0, true},
                  QStringList{"a", "~t", "~"}},
        MergeCase{
            "a new text goes above the unpinned", {"*p", "a"}, {"n", -1, 100}, QStringList{"*p", "n", "a"}},
        MergeCase{
            "a new pinned text heads the pins", {"*p", "a"}, {"*n", -1, 100}, QStringList{"*n", "*p", "a"}},
        MergeCase{"the same text copied here within the window becomes the item",
                  {"*p", "a", "b"},
                  {"b", -1, 28},
                  QStringList{"*p", "a", "b"}},
        MergeCase{"texts compare in canonical form",
                  {"caf\u00e9"},
                  {"cafe\u0301", -1, 5},
                  QStringList{"cafe\u0301"}},
        MergeCase{"outside the window it is a copy of its own",
                  {"*p", "a", "b"},
                  {"b", -1, 29},
                  QStringList{"*p", "b", "a", "b"}},
        MergeCase{"files and tombstones are never merged with a text",
                  {"#b", "~b"},
                  {"b", -1, 1},
                  QStringList{"b", "#b", "~b"}},
        MergeCase{"a pin from there through a merge heads the pins",
                  {"*p", "a", "b"},
                  {"*b", -1, 1},
                  QStringList{"*b", "*p", "a"}},
        MergeCase{"an older update is ignored", {"a"}, {"a2", 0, -10}, std::nullopt},
        MergeCase{"an update no newer is ignored", {"a"}, {"a2", 0, 0}, std::nullopt},
        MergeCase{"a deletion of a live entry applies even when older and keeps its text",
                  {"*a", "b"},
                  {"", 0, -10, true},
                  QStringList{"b", "~a"}},
        MergeCase{"a newer update goes above the unpinned",
                  {"*p", "a", "b"},
                  {"b2", 2, 1},
                  QStringList{"*p", "b2", "a"}},
        MergeCase{"a local pin is kept in its place",
                  {"*p", "*q", "a"},
                  {"q2", 1, 1},
                  QStringList{"*p", "*q2", "a"}},
        MergeCase{
            "a pin from there heads the pins", {"*p", "a", "b"}, {"*b", 2, 1}, QStringList{"*b", "*p", "a"}},
        MergeCase{"an update of a tombstone brings it back on top",
                  {"a", "~t"},
                  {"t", 1, 1},
                  QStringList{"t", "a"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// An item's file keeps the local copy of its entry only while that copy can be served.
TEST(CloudMergeFiles, TheLocalCopyIsKeptWhileItLasts) {
    // The entry has a mirrored copy, so it starts out as more than a reference to a file.
    const QList<ClipboardEntry> history{
        fileEntry(QStringLiteral("doc.txt"), now, QStringLiteral("copy.txt"))};
    // One second newer than the entry, because an update that is no newer would be ignored and
    // nothing would be merged.
    ZelkoCloudPayload payload = payloadOf({"doc.txt", 0, 1}, history);
    payload.file = ZelkoCloudFileDescriptor{};
    payload.file->displayName = QStringLiteral("doc.txt");
    // Merges the same item twice, once with the local copy available and once without.
    for (const bool served : {true, false}) {
        const auto merged =
            CloudPayloadMerge::merged(history, payload, [&](const ClipboardEntry&) { return served; });
        ASSERT_TRUE(merged);
        const auto& metadata = merged->entries.first().fileMetadata();
        ASSERT_TRUE(metadata);
        // The name of the copy is carried over in the first case and cleared in the second, so the
        // entry does not point to a copy that cannot be served.
        EXPECT_EQ(metadata->mirroredFileName,
                  served ? std::optional(QStringLiteral("copy.txt")) : std::nullopt);
        // Holds in both cases: losing the local copy does not turn the item's file into a mere
        // reference.
        EXPECT_FALSE(metadata->isReferenceOnly);
    }
}

} // namespace
} // namespace zelko::testing
