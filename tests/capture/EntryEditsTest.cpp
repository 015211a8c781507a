/*
 * Checks the two edits that turn one history list into another: giving an entry a new text and
 * declaring its kind. Each call takes the list, an entry's identifier and the time, and answers
 * with a whole new list or with nullopt when there is nothing to change. The tests look at the
 * returned list, so a kept identifier, a kept date and an untouched neighbour matter as much as
 * the edited field.
 */
#include "capture/EntryEdits.h"
#include "ClipboardViewModelTestSupport.h"

namespace zelko::testing {
namespace {

const Date now(800000000.0);

// Folds two outcomes into nullopt: no edit was made, or the first entry of the edited list
// declares no kind. It reads only the first entry, so it suits the one-entry lists used here and
// needs a list that is not empty.
std::optional<QString> declaredAfter(const std::optional<QList<ClipboardEntry>>& updated) {
    return updated ? updated->first().declaredContentKind() : std::nullopt;
}

TEST(EntryEdits, ANewTextKeepsTheEntryAndDropsItsRichText) {
    ClipboardEntry::Fields fields = textEntry(QStringLiteral("draft"), now - 10).fields();
    // Without rich text on the entry beforehand, the later check that it is gone would prove
    // nothing.
    fields.richTextMetadata = ClipboardRichTextMetadata{QByteArray("{}"), std::nullopt, std::nullopt};
    const ClipboardEntry draft(std::move(fields));
    const ClipboardEntry other = textEntry(QStringLiteral("other"), now - 20);

    // The spaces around the word must survive the edit, although a text of nothing but white space
    // is refused in the next test.
    const auto updated = EntryEdits::withText({draft, other}, draft.id(), QStringLiteral(" final "), now);
    ASSERT_TRUE(updated);
    ASSERT_EQ(updated->size(), 2);
    const ClipboardEntry& after = updated->first();
    EXPECT_EQ(after.id(), draft.id());
    EXPECT_EQ(after.content(), QStringLiteral(" final "));
    EXPECT_FALSE(after.richTextMetadata());
    EXPECT_EQ(after.updatedAt(), now);
    EXPECT_EQ(after.date(), draft.date()) << "an edit does not bring the entry to the top";
    EXPECT_EQ(updated->last(), other);
}

TEST(EntryEdits, TextEditsThatChangeNothing) {
    const ClipboardEntry text = textEntry(QStringLiteral("draft"), now);
    const ClipboardEntry file = fileEntry(QStringLiteral("f.txt"), now);
    const ClipboardEntry deleted = textEntry(QStringLiteral("gone"), now, false, now);
    const QList<ClipboardEntry> entries{text, file, deleted};
    struct Case {
        const char* name;
        QUuid id;
        QString text;
    };
    const Case cases[] = {
        {"only white space", text.id(), QStringLiteral(" \n\t ")},
        {"empty", text.id(), QString()},
        {"the same text", text.id(), QStringLiteral("draft")},
        {"a file", file.id(), QStringLiteral("renamed.txt")},
        {"a deleted entry", deleted.id(), QStringLiteral("back")},
        {"an entry not in the history", QUuid::createUuid(), QStringLiteral("new")},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(EntryEdits::withText(entries, c.id, c.text, now)) << c.name;
    // This check looks at the entry alone. It says yes to an entry for which withText still
    // answers nullopt when the new text is blank or unchanged.
    EXPECT_TRUE(EntryEdits::canEditText(text));
    EXPECT_FALSE(EntryEdits::canEditText(file));
    EXPECT_FALSE(EntryEdits::canEditText(deleted));
}

TEST(EntryEdits, ACategoryIsDeclaredInTheWordsTheReaderUnderstands) {
    const ClipboardEntry plain = textEntry(QStringLiteral("plain words"), now - 10);
    const ClipboardEntry file = fileEntry(QStringLiteral("f.txt"), now - 10);
    struct Case {
        const char* name;
        // Held by reference, so the entries must be declared before the table and outlive it.
        const ClipboardEntry& entry;
        ClipboardContentKind kind;
        std::optional<QString> declared;
    };
    const Case cases[] = {
        {"link", plain, ClipboardContentKind::url, QStringLiteral("link")},
        {"code", plain, ClipboardContentKind::code, QStringLiteral("code")},
        {"number", plain, ClipboardContentKind::number, QStringLiteral("number")},
        {"the kind it already has", plain, ClipboardContentKind::text, std::nullopt},
        {"a kind the menu does not offer", plain, ClipboardContentKind::files, std::nullopt},
        {"a file", file, ClipboardContentKind::code, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto updated =
            EntryEdits::withContentKind({c.entry}, c.entry.id(), c.kind, content_kind::kindOf, now);
        EXPECT_EQ(declaredAfter(updated), c.declared) << c.name;
        if (updated) {
            EXPECT_EQ(updated->first().updatedAt(), now) << c.name;
        }
    }
    // The kind compared is the one the caller gives, cached or not.
    const auto asCode = [](const ClipboardEntry&) { return ClipboardContentKind::code; };
    // With kindOf, the "code" row above makes an edit on this same entry. Here the caller claims
    // the entry is code already, so declaring code changes nothing.
    EXPECT_FALSE(EntryEdits::withContentKind({plain}, plain.id(), ClipboardContentKind::code, asCode, now));
}

} // namespace
} // namespace zelko::testing
