// The view model refreshes what the popup shows from the previous refresh when only the history
// changed; whatever the operations, the result must be the one a refresh from scratch gives.
#include "ClipboardViewModelTestSupport.h"

#include "capture/ClipboardFilter.h"
#include "capture/EntryEdits.h"

#include <QRandomGenerator>

namespace zelko {
namespace {

using namespace zelko::testing;

// Adds the two things the random runs share: a comparison of the model with a refresh from
// scratch, and a source of random choices.
class RefreshTest : public ClipboardViewModelFixture {
protected:
    // Computes the expected result from the model's own entries, query and kinds, then compares
    // the visible entries, the shortcut positions and both lists of groups. Reading the groups
    // makes the model form them completely, so a call also changes how far the grouping has got.
    void expectMatchesFreshRefresh(const ClipboardViewModel& vm) {
        // An empty profile cache, so nothing from earlier refreshes can slip into the expected
        // result.
        ClipboardEntryGroupingProfileCache fresh;
        const auto expected = ClipboardFilter::refreshFilteredEntries(
            vm.entries(), vm.query(), vm.selectedContentKinds(), content_kind::kindOf, fresh);
        EXPECT_EQ(vm.filteredEntries(), expected.filteredEntries);
        EXPECT_EQ(vm.numberShortcutPositions(), expected.numberShortcutPositions);
        // The pairs hold pointers, so one loop serves both lists without copying them.
        for (const auto& [got, want] : {std::pair{&vm.pinnedGroups(), &expected.pinnedGroups},
                                        std::pair{&vm.regularGroups(), &expected.regularGroups}}) {
            // Guards the indexing below. ASSERT leaves only this function, not the calling test,
            // which is why the random tests look at HasFailure after the call.
            ASSERT_EQ(got->size(), want->size());
            for (qsizetype g = 0; g < got->size(); ++g) {
                EXPECT_EQ((*got)[g].id, (*want)[g].id);
                EXPECT_EQ((*got)[g].title, (*want)[g].title);
                EXPECT_EQ((*got)[g].subtitle, (*want)[g].subtitle);
                EXPECT_EQ((*got)[g].entries, (*want)[g].entries);
            }
        }
    }

    // Picks among the entries that are not deleted, since entries() also holds tombstones. With
    // none left it gives a null identifier, and the callers then skip their operation.
    QUuid randomLiveID(const ClipboardViewModel& vm) {
        QList<QUuid> ids;
        for (const auto& entry : vm.entries()) {
            if (!entry.isDeleted())
                ids.append(entry.id());
        }
        return ids.isEmpty() ? QUuid() : ids[random.bounded(ids.size())];
    }

    // The fixed seed makes each run draw the same sequence, so a failing step number can be
    // reached again. Every test gets a new fixture and starts from the seed.
    QRandomGenerator random{41};
};

TEST_F(RefreshTest, EveryOperationLeavesWhatAFreshRefreshGives) {
    // The links, the numbers and the notes come in pairs that resemble each other, to give the
    // grouping something to join. The last letter of "café" is written once as one character and
    // once as "e" with a combining accent, which are equal in canonical form.
    const QStringList texts{
        QStringLiteral("https://example.com/a"),
        QStringLiteral("https://example.com/b"),
        QStringLiteral("4711"),
        QStringLiteral("4712"),
        QStringLiteral("Meeting notes for Monday"),
        QStringLiteral("Meeting notes for Friday"),
        QStringLiteral("let a = 1\nreturn a"),
        QStringLiteral("caf\u00e9"),
        QStringLiteral("cafe\u0301"),
        QStringLiteral("Groceries"),
    };
    // A third of the 200 steps insert a text on average, far more than 12, so the limit comes into
    // play during the run.
    limits.maxItems = 12;
    auto& vm = makeModel();
    for (int step = 0; step < 200; ++step) {
        SCOPED_TRACE(::testing::Message() << "step " << step);
        // Draws 0 to 8. Insertion has three of the nine values, so the history tends to refill
        // faster than deletions empty it.
        switch (random.bounded(9)) {
        case 0:
        case 1:
        case 2:
            // One time in three a number from 0 to 19 is appended. The run thus meets exact
            // repeats of a text as well as near variants of it.
            vm.insertCapturedText(
                texts[random.bounded(texts.size())] +
                    (random.bounded(3) == 0 ? QString::number(random.bounded(20)) : QString()),
                std::nullopt, std::nullopt);
            break;
        case 3:
            if (const QUuid id = randomLiveID(vm); !id.isNull()) {
                // Copied out of the list first, because deleteEntry changes the list it was found
                // in.
                const ClipboardEntry entry =
                    *std::find_if(vm.entries().cbegin(), vm.entries().cend(),
                                  [&](const ClipboardEntry& e) { return e.id() == id; });
                vm.deleteEntry(entry);
            }
            break;
        case 4:
            if (const QUuid id = randomLiveID(vm); !id.isNull())
                vm.togglePin(id);
            break;
        case 5:
            if (const QUuid id = randomLiveID(vm); !id.isNull())
                vm.moveEntriesToTop({id}, true);
            break;
        case 6: {
            // The empty query ends a search, the accented one can match both spellings of the
            // word, and "47" matches the two numbers.
            const QStringList queries{QString(), QStringLiteral("e"), QStringLiteral("caf\u00e9"),
                                      QStringLiteral("47")};
            vm.setQuery(queries[random.bounded(queries.size())]);
            break;
        }
        case 7:
            // The choices add up: different kinds drawn in turn are active together until each is
            // drawn again.
            vm.toggleContentKindFilter(
                EntryEdits::categoryChoices()[random.bounded(EntryEdits::categoryChoices().size())]);
            break;
        default:
            // Either a short or a long pause, so that the gaps between neighbouring copies differ
            // widely.
            scheduler.advance(random.bounded(2) == 0 ? 30.0 : 900.0);
            break;
        }
        // Up to 39 further seconds pass after each operation, whatever it was.
        scheduler.advance(random.bounded(40));
        expectMatchesFreshRefresh(vm);
        // Stops at the first bad step, as the steps after it would most likely repeat the same
        // mismatch and bury the cause.
        if (HasFailure())
            return;
    }
}

// Typing and taking back characters reuses earlier searches and narrows the shown one; changes
// of the history and of the kinds, and the kept searches dropped, in between must never let an
// old result through.
TEST_F(RefreshTest, SearchTypedAndTakenBackShowsWhatAFreshRefreshGives) {
    // Most of these share the beginning of "meeting" and drop out at different lengths: "meet me
    // at ten" still matches "meet" but not "meeti". "4711" matches no prefix of the word.
    const QStringList texts{
        QStringLiteral("Meeting notes for Monday"),
        QStringLiteral("Meeting notes for Friday"),
        QStringLiteral("meet me at ten"),
        QStringLiteral("https://example.com/meet"),
        QStringLiteral("let meeting = 1"),
        QStringLiteral("4711"),
        QStringLiteral("M\u00e9tro"),
    };
    limits.maxItems = 30;
    auto& vm = makeModel();
    // Twenty copies stay below the limit of 30, so the search steps begin with nothing trimmed.
    for (int i = 0; i < 20; ++i) {
        vm.insertCapturedText(texts[random.bounded(texts.size())] + QString::number(random.bounded(5)),
                              std::nullopt, std::nullopt);
        scheduler.advance(random.bounded(2) == 0 ? 10.0 : 200.0);
    }
    const QString word = QStringLiteral("meeting");
    for (int step = 0; step < 300; ++step) {
        SCOPED_TRACE(::testing::Message() << "step " << step << " query " << vm.query().toStdString());
        // Of 13 values, five type a letter, four take one back, and one each goes to a copy, a
        // pin, dropping the kept searches and a kind. Typing outweighs deleting, so the query
        // often grows to the whole word.
        const int action = random.bounded(13);
        if (action < 5) {
            // The query is always a prefix of the word, so its length tells which letter comes
            // next: "mee" becomes "meet". At seven letters min() holds it at "meeting".
            vm.setQuery(word.left(std::min<qsizetype>(vm.query().size() + 1, word.size())));
        } else if (action < 9) {
            // An empty query is set to empty again, which must be harmless too.
            vm.setQuery(vm.query().chopped(vm.query().isEmpty() ? 0 : 1));
        } else if (action == 9) {
            vm.insertCapturedText(texts[random.bounded(texts.size())], std::nullopt, std::nullopt);
        } else if (action == 10) {
            if (const QUuid id = randomLiveID(vm); !id.isNull())
                vm.togglePin(id);
        } else if (action == 11) {
            // As when the popup has closed a moment.
            vm.forgetKeptSearches();
        } else {
            // Both kinds can be on together, and each goes off when drawn a second time.
            vm.toggleContentKindFilter(random.bounded(2) == 0 ? ClipboardContentKind::text
                                                              : ClipboardContentKind::url);
        }
        scheduler.advance(random.bounded(20));
        // Groups are formed only when read: some searches go by unread.
        if (random.bounded(3) != 0)
            expectMatchesFreshRefresh(vm);
        if (HasFailure())
            return;
    }
}

// The groups are formed from the top only as far as the list shows; whatever happens to the
// history after a first part was formed, the model must show what a refresh from scratch gives,
// and the part formed must be the start of the whole grouping.
TEST_F(RefreshTest, GroupsFormedInPartShowWhatAFreshRefreshGives) {
    // One thing that may happen between forming the first groups and reading them all. The name
    // appears in the trace, and the name "nothing" also switches on the comparison of beginnings
    // below.
    struct Case {
        const char* name;
        std::function<void(ClipboardViewModel&)> meanwhile;
    };
    const QList<Case> cases{
        {"nothing", [](ClipboardViewModel&) {}},
        {"a copy", [](ClipboardViewModel& vm) { vm.insertCapturedText(QStringLiteral("4713"), {}, {}); }},
        {"a deletion",
         [](ClipboardViewModel& vm) { vm.deleteEntry(entryNamed(vm, QStringLiteral("Meeting notes"))); }},
        {"a search", [](ClipboardViewModel& vm) { vm.setQuery(QStringLiteral("meet")); }},
        {"a kind chosen",
         [](ClipboardViewModel& vm) { vm.toggleContentKindFilter(ClipboardContentKind::url); }},
        {"a link edited into words",
         [](ClipboardViewModel& vm) {
             // The entry changes its kind along with its text, so both its cached kind and its
             // place in the grouping are out of date.
             vm.updateEntryText(entryNamed(vm, QStringLiteral("https://example.com/a")).id(),
                                QStringLiteral("plain words now"));
         }},
        {"the language changed", [](ClipboardViewModel& vm) { vm.applyLanguageChange(); }},
        {"a search taken back",
         [](ClipboardViewModel& vm) {
             vm.setQuery(QStringLiteral("meet"));
             // Groups are formed for the search as well, so the model must not present them as
             // those of the whole history once the query is cleared.
             vm.formGroupsCovering(1);
             vm.setQuery(QString());
         }},
        {"a pin", [](ClipboardViewModel& vm) { vm.togglePin(entryNamed(vm, QStringLiteral("4712")).id()); }},
        {"the groups read", [](ClipboardViewModel& vm) { (void)vm.regularGroups(); }},
    };
    for (const auto& c : cases) {
        // Ten cases with three lengths each give 30 separate models.
        for (const qsizetype part : {1, 2, 4}) {
            SCOPED_TRACE(::testing::Message() << c.name << ", " << part << " formed first");
            // The store keeps whatever the previous model saved, so each run starts by emptying
            // it.
            store.stored.clear();
            const QStringList texts{QStringLiteral("https://example.com/a"),
                                    QStringLiteral("https://example.com/b"),
                                    QStringLiteral("4711"),
                                    QStringLiteral("4712"),
                                    QStringLiteral("Meeting notes"),
                                    QStringLiteral("Meeting notes again"),
                                    QStringLiteral("let a = 1\nreturn a")};
            // The texts are 10 seconds apart, newest first. Number 4, "Meeting notes", is pinned,
            // so both the pinned and the regular list have something to form.
            for (qsizetype i = 0; i < texts.size(); ++i)
                store.stored.append(textEntry(texts[i], now() - 10.0 * double(i), i == 4));
            auto& vm = makeModel();
            EXPECT_FALSE(vm.hasFormedGroups()) << "nothing is grouped at load";
            vm.formGroupsCovering(part);
            // A lower bound: the model may form more entries than it was asked for.
            EXPECT_GE(vm.formedEntryCount(), part);
            // Copies, because the comparison below reads the full lists and so takes the grouping
            // further.
            const auto formedPinned = vm.formedPinnedGroups();
            const auto formedRegular = vm.formedRegularGroups();
            c.meanwhile(vm);
            // Runs before the comparison of beginnings on purpose: from here on the groups are
            // formed to the end.
            expectMatchesFreshRefresh(vm);
            // Compared as std::string, since == on two char pointers would compare addresses. The
            // other cases may regroup or filter the entries, so their first part need not be the
            // start of the final lists.
            if (std::string(c.name) == "nothing") {
                // What was formed first is the start of what was formed in the end.
                ASSERT_LE(formedPinned.size(), vm.pinnedGroups().size());
                ASSERT_LE(formedRegular.size(), vm.regularGroups().size());
                for (qsizetype g = 0; g < formedPinned.size(); ++g)
                    EXPECT_EQ(formedPinned[g].id, vm.pinnedGroups()[g].id);
                for (qsizetype g = 0; g < formedRegular.size(); ++g)
                    EXPECT_EQ(formedRegular[g].id, vm.regularGroups()[g].id);
            }
            // Checks the cached kinds against a new classification, which would expose the old
            // kind of the edited link.
            for (const ClipboardEntry& entry : vm.entries())
                EXPECT_EQ(vm.contentKind(entry), content_kind::kindOf(entry))
                    << entry.content().toStdString();
            // Ends this model before the next is built. Assigning over it would construct the new
            // one while the old still shared the store and the scheduler.
            model.reset();
        }
    }
}

// The canonical texts a search compares are made ahead only once the popup asks, on the worker,
// and never at load; a preparation that ends after the model went changes nothing.
TEST_F(RefreshTest, CanonicalTextsAreMadeAheadOnlyWhenAsked) {
    // The model receives this pointer when it is built, so it has to be set before makeModel.
    ManualBackgroundRunner preparation;
    preparationRunner = &preparation;
    store.stored = {textEntry(QStringLiteral("cafe\u0301 notes"), now() - 5),
                    textEntry(QStringLiteral("Meeting notes again"), now())};
    auto& vm = makeModel();
    EXPECT_TRUE(preparation.jobs.empty()) << "nothing is made at load";
    // The second call finds the preparation already asked for and adds no job.
    vm.prepareSearch();
    vm.prepareSearch();
    ASSERT_EQ(preparation.jobs.size(), 1u) << "asked once per history";
    preparation.runAll();
    // The query has the accented letter as one character, the stored text as two. Only that entry
    // may match.
    vm.setQuery(QStringLiteral("caf\u00e9"));
    expectMatchesFreshRefresh(vm);
    EXPECT_EQ(vm.filteredEntries().size(), 1);

    // Another history is asked for again.
    vm.adoptRestoredHistory(vm.entries());
    vm.prepareSearch();
    ASSERT_EQ(preparation.jobs.size(), 1u);
    // The model goes while its job still waits. Running the job afterwards carries out both its
    // work and its ending, and neither may touch the model.
    model.reset();
    preparation.runAll();
    EXPECT_TRUE(preparation.jobs.empty());
}

TEST_F(RefreshTest, KindsCachedForEntriesOutsideTheHistoryGoAtTheNextRefresh) {
    auto& vm = makeModel();
    const auto outside = textEntry(QStringLiteral("https://example.com"), now());
    // The entry was never part of the history, yet asking for its kind leaves a cached one under
    // its identifier.
    EXPECT_EQ(vm.contentKind(outside), ClipboardContentKind::url);
    // The insertion causes the refresh that has to throw that kind out.
    vm.insertCapturedText(QStringLiteral("a copy"), std::nullopt, std::nullopt);

    // The same identifier comes back with another text: it is classified anew.
    ClipboardEntry::Fields fields = outside.fields();
    fields.content = QStringLiteral("plain words");
    vm.adoptRestoredHistory({ClipboardEntry(fields)});
    // Had the cached kind survived, the plain words would still count as a link.
    EXPECT_EQ(vm.contentKind(vm.entries().first()), ClipboardContentKind::text);
    expectMatchesFreshRefresh(vm);
}

} // namespace
} // namespace zelko
