/*
 * Checks how account device records become rows of the Devices pane. The first tests turn single
 * records into ManagedDevice values and look at names, dates, symbols and version texts. The later
 * ones run a list against a test server: devices are set on the server, the coordinator fetches
 * them, and the list follows the coordinator. A change on the server therefore shows only after a
 * refresh or a first load.
 */
#include "AccountPaneTestSupport.h"

#include "foundation/AppLocaleState.h"
#include "settings/DevicesSettingsView.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace zelko;
using namespace zelko::test;

namespace {

// The id the lists are told is their own. It is matched with a record's deviceId, not with its row
// id, so a row such as "row-1" can still be this Mac.
const QString thisMac = QStringLiteral("this-mac-id");

// Makes a plain active record and lets the caller change just the fields a case is about. An empty
// function is allowed and leaves the record as it is; calling it unchecked would throw.
ZelkoAccountDevice record(std::function<void(ZelkoAccountDevice&)> edit = {}) {
    ZelkoAccountDevice device;
    device.id = QStringLiteral("row-1");
    device.deviceId = QStringLiteral("dev-1");
    device.deviceName = QStringLiteral("Studio");
    device.active = true;
    if (edit)
        edit(device);
    return device;
}

} // namespace

TEST(ManagedDeviceTest, NamesAreTrimmedAndEmptyOnesBecomeUnknown) {
    struct Case {
        std::optional<QString> name;
        QString shown;
    };
    // Trimming takes spaces, tabs and line breaks from both ends and keeps those inside the name.
    // Markup is kept letter by letter, as it is part of the name and not formatting.
    const Case cases[] = {
        {std::nullopt, QStringLiteral("Unknown device")},
        {QString(), QStringLiteral("Unknown device")},
        {QStringLiteral(" \n\t "), QStringLiteral("Unknown device")},
        {QStringLiteral("  Ada's MacBook \n"), QStringLiteral("Ada's MacBook")},
        {QStringLiteral("<b>Phone</b>"), QStringLiteral("<b>Phone</b>")},
    };
    for (const Case& c : cases) {
        const auto device = ManagedDevice::fromRecord(record([&](auto& d) { d.deviceName = c.name; }));
        EXPECT_EQ(device.deviceName, c.shown) << c.name.value_or(QStringLiteral("<absent>")).toStdString();
    }
}

TEST(ManagedDeviceTest, TimestampsParseWithOrWithoutFractionalSeconds) {
    // The case with the +02:00 offset is the same instant: 12:20:30 less two hours is 10:20:30
    // UTC. A date without a time is refused like any other text that does not parse.
    const Date expected = Date::fromUnixTime(1714558830); // 2024-05-01T10:20:30Z
    struct Case {
        std::optional<QString> text;
        std::optional<Date> date;
    };
    const Case cases[] = {
        {QStringLiteral("2024-05-01T10:20:30Z"), expected},
        {QStringLiteral("2024-05-01T10:20:30.123Z"), expected + 0.123},
        {QStringLiteral("2024-05-01T12:20:30+02:00"), expected},
        {QStringLiteral("2024-05-01"), std::nullopt},
        {QStringLiteral("yesterday"), std::nullopt},
        {QString(), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto device = ManagedDevice::fromRecord(record([&](auto& d) {
            d.lastSeenAt = c.text;
            d.createdAt = c.text;
        }));
        const std::string label = c.text.value_or(QStringLiteral("<absent>")).toStdString();
        // These stop the test on a mismatch, because the code below dereferences both dates.
        ASSERT_EQ(device.lastSeenAt.has_value(), c.date.has_value()) << label;
        ASSERT_EQ(device.createdAt.has_value(), c.date.has_value()) << label;
        if (c.date) {
            // Compared with a tolerance, since 0.123 has no exact binary form and the sums may
            // differ in the last digits.
            EXPECT_NEAR(device.lastSeenAt->secondsSinceReferenceDate(), c.date->secondsSinceReferenceDate(),
                        1e-6);
            // Exact equality is fine here: both fields were given the same text and must parse to
            // the same value.
            EXPECT_EQ(device.createdAt, device.lastSeenAt);
        }
    }
}

TEST(ManagedDeviceTest, OnlyIOSInAnyCaseIsAPhone) {
    // Case is ignored but spaces are not: "ios " with a trailing space counts as a desktop,
    // although device names are trimmed. An absent distribution is a desktop too.
    const std::pair<std::optional<QString>, QString> cases[] = {
        {QStringLiteral("ios"), QStringLiteral("iphone")},
        {QStringLiteral("iOS"), QStringLiteral("iphone")},
        {QStringLiteral("IOS"), QStringLiteral("iphone")},
        {QStringLiteral("macos"), QStringLiteral("desktopcomputer")},
        {QStringLiteral("ios "), QStringLiteral("desktopcomputer")},
        {std::nullopt, QStringLiteral("desktopcomputer")},
    };
    for (const auto& [distribution, symbol] : cases) {
        EXPECT_EQ(
            ManagedDevice::fromRecord(record([&](auto& d) { d.distribution = distribution; })).symbolName(),
            symbol);
    }
}

TEST(ManagedDeviceTest, VersionTextShowsBuildAndTheUpdateTarget) {
    struct Case {
        std::optional<QString> version, build, latest;
        std::optional<bool> updateAvailable, legacyBridge;
        bool needsUpdate;
        QString text;
    };
    // Either flag being true is enough for an update, so the last case needs one although
    // updateAvailable is false. The target is the record's latest version, or 3.1 when it names
    // none. Without a need for an update, no target is added.
    const Case cases[] = {
        {QStringLiteral("2.0"), QStringLiteral("45"), {}, {}, {}, false, QStringLiteral("2.0 (45)")},
        {QStringLiteral("2.0"), {}, {}, false, false, false, QStringLiteral("2.0")},
        {{}, QStringLiteral("45"), {}, {}, {}, false, QStringLiteral("Unknown (45)")},
        {{}, {}, {}, {}, {}, false, QStringLiteral("Unknown")},
        {QStringLiteral("2.0"),
         QStringLiteral("45"),
         QStringLiteral("3.4"),
         true,
         {},
         true,
         QStringLiteral("2.0 (45) · Latest 3.4")},
        {QStringLiteral("2.0"), {}, {}, {}, true, true, QStringLiteral("2.0 · Latest 3.1")},
        {{}, {}, QStringLiteral("3.4"), false, true, true, QStringLiteral("Unknown · Latest 3.4")},
    };
    for (const Case& c : cases) {
        const auto device = ManagedDevice::fromRecord(record([&](auto& d) {
            d.appVersion = c.version;
            d.appBuild = c.build;
            d.latestVersion = c.latest;
            d.updateAvailable = c.updateAvailable;
            d.legacyBridgeRequired = c.legacyBridge;
        }));
        EXPECT_EQ(device.needsUpdate, c.needsUpdate) << c.text.toStdString();
        EXPECT_EQ(device.versionText(), c.text);
    }
}

TEST(DeviceDateFormatterTest, MediumDateWithShortTime) {
    const DeviceDateFormatter english(QLocale(QStringLiteral("en_US")), QTimeZone::utc());
    const Date date = Date::fromUnixTime(1714558830);
    const QString text = english.format(date);
    // Only the two ends are compared, because the space between the time and AM is not the same
    // character in all versions of the locale data.
    EXPECT_TRUE(text.startsWith(QStringLiteral("May 1, 2024, 10:20"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("AM"))) << text.toStdString();
    // An absent date has its own word, so callers can pass an optional without checking it first.
    EXPECT_EQ(english.format(std::optional<Date>()), QStringLiteral("Never"));

    const DeviceDateFormatter french(QLocale(QStringLiteral("fr_FR")), QTimeZone::utc());
    EXPECT_EQ(french.format(date), QStringLiteral("1 mai 2024, 10:20"));
    // The zone the formatter shows in.
    const DeviceDateFormatter berlin(QLocale(QStringLiteral("fr_FR")), QTimeZone("Europe/Berlin"));
    // Berlin is on summer time on that day, two hours ahead of UTC, so 10:20 becomes 12:20.
    EXPECT_EQ(berlin.format(date), QStringLiteral("1 mai 2024, 12:20"));
}

namespace {

class DevicesSettingsViewTest : public AccountPaneFixture {
protected:
    // Each call gives a new list over the fixture's one coordinator, so two lists share what has
    // been loaded. The tests hold it in a local, which goes before the coordinator does.
    std::unique_ptr<DevicesSettingsView> makeList() {
        return std::make_unique<DevicesSettingsView>(*coordinator, thisMac, false, false);
    }

    // Reads a row through the model interface, as a view would, and not through the list's own
    // fields.
    QVariant role(const DevicesSettingsView& list, int row, DevicesSettingsView::Role role) {
        return list.data(list.index(row), role);
    }

    // Replaces the server's whole list. The ids count from 1 and the model's rows from 0, so
    // "row-1" is row 0. Nothing is sent by this call; lists see the devices once the coordinator
    // asks again.
    void serveDevices(int count) {
        server.devices = {};
        for (int i = 1; i <= count; ++i) {
            server.devices.append(deviceJson(QStringLiteral("row-%1").arg(i), QStringLiteral("dev-%1").arg(i),
                                             QStringLiteral("Device %1").arg(i)));
        }
    }
};

} // namespace

TEST_F(DevicesSettingsViewTest, AppearingLoadsOnceAndShowsProgressWhileNothingIsListed) {
    seedSignedIn();
    serveDevices(2);
    // An inactive device: the server sends three, but only two are listed, and the header counts
    // two.
    server.devices.append(QJsonObject{{"id", "gone"}, {"deviceId", "x"}, {"active", false}});
    // Keeps the answer back, so that the state during loading can be examined for as long as
    // needed. Without it the load might end before the checks run.
    server.hold(devicesRoute);
    auto list = makeList();
    EXPECT_FALSE(list->appeared());
    list->handleAppear();
    EXPECT_TRUE(list->appeared());
    EXPECT_TRUE(list->isLoading());
    EXPECT_TRUE(list->showsProgress());
    EXPECT_TRUE(list->showsCards()); // an empty list area, not the empty text
    EXPECT_FALSE(list->showsEmptyText());
    EXPECT_EQ(list->rowCount(), 0);

    // The request has to reach the server before it can be released.
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    server.release(devicesRoute);
    ASSERT_TRUE(waitUntil([&] { return !list->isLoading(); }));
    EXPECT_FALSE(list->showsProgress());
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(role(*list, 0, DevicesSettingsView::DeviceNameRole), "Device 1");
    EXPECT_EQ(role(*list, 1, DevicesSettingsView::RowIdRole), "row-2");
    EXPECT_EQ(list->headerText(), "Active Devices 2/3");

    // A second view of an account whose list is loaded asks nothing.
    auto again = makeList();
    again->handleAppear();
    EXPECT_FALSE(again->isLoading());
    EXPECT_EQ(again->rowCount(), 2);
    // One request for both lists: the second found the coordinator's list loaded and used it.
    EXPECT_EQ(server.count(devicesRoute), 1);
}

TEST_F(DevicesSettingsViewTest, HeaderShowsTheLargerOfLimitAndRows) {
    seedSignedIn();
    struct Case {
        int rows;
        qint64 limit;
        QString header;
    };
    // With more rows than the limit, the row count takes its place: 5 rows and a limit of 3 give
    // 5/5, not 5/3.
    const Case cases[] = {
        {5, 3, QStringLiteral("Active Devices 5/5")},
        {0, 3, QStringLiteral("Active Devices 0/3")},
        {2, 10, QStringLiteral("Active Devices 2/10")},
    };
    // One list serves all cases and handleAppear is not called on it: it follows the coordinator
    // from the moment it is made.
    auto list = makeList();
    for (const Case& c : cases) {
        serveDevices(c.rows);
        server.maxDevices = c.limit;
        // Asks explicitly, because a list that is already loaded is not fetched again just because
        // a view appears.
        run(coordinator->refreshDevices(AccountRefresh::now));
        EXPECT_EQ(list->headerText(), c.header);
        EXPECT_EQ(list->displayedDeviceLimit(), std::max<qint64>(c.rows, c.limit));
        EXPECT_EQ(list->showsEmptyText(), c.rows == 0);
    }
}

TEST_F(DevicesSettingsViewTest, FollowsTheCoordinatorsListAndForgetsDetailsOfRowsThatLeft) {
    seedSignedIn();
    serveDevices(3);
    run(coordinator->refreshDevices(AccountRefresh::now));
    auto list = makeList();
    list->handleAppear();
    ASSERT_EQ(list->rowCount(), 3);

    list->toggleDetails(QStringLiteral("row-1"));
    list->toggleDetails(QStringLiteral("row-3"));
    EXPECT_EQ(role(*list, 0, DevicesSettingsView::IsExpandedRole), true);
    EXPECT_EQ(role(*list, 1, DevicesSettingsView::IsExpandedRole), false);
    // A second toggle closes the row again; the third one below leaves row-3 open for the steps
    // that follow.
    list->toggleDetails(QStringLiteral("row-3"));
    EXPECT_EQ(list->expandedIds(), QSet<QString>{QStringLiteral("row-1")});
    list->toggleDetails(QStringLiteral("row-3"));

    // row-1 leaves and comes back: it starts closed.
    server.devices.removeFirst();
    run(coordinator->refreshDevices(AccountRefresh::now));
    EXPECT_EQ(list->rowCount(), 2);
    // Open rows are remembered by id and not by position. row-3 moves from index 2 to 1 when row-1
    // leaves and stays open, while the id of the departed row is dropped.
    EXPECT_EQ(list->expandedIds(), QSet<QString>{QStringLiteral("row-3")});
    serveDevices(3);
    run(coordinator->refreshDevices(AccountRefresh::now));
    // Keeping the old id would open row-1 again on its return.
    EXPECT_EQ(role(*list, 0, DevicesSettingsView::IsExpandedRole), false);
    EXPECT_EQ(role(*list, 2, DevicesSettingsView::IsExpandedRole), true);

    // A changed name of a listed row shows without closing anything.
    server.devices[2] =
        deviceJson(QStringLiteral("row-3"), QStringLiteral("dev-3"), QStringLiteral("Renamed"));
    run(coordinator->refreshDevices(AccountRefresh::now));
    EXPECT_EQ(role(*list, 2, DevicesSettingsView::DeviceNameRole), "Renamed");
    // A refresh updates the row's content but keeps its open state, since the id is still listed.
    EXPECT_EQ(role(*list, 2, DevicesSettingsView::IsExpandedRole), true);

    // Signing out empties the list.
    run(coordinator->signOut());
    // Signed out, the pane shows neither the cards nor the empty text: having no account is not
    // the same as having no devices. The ids of open rows go too.
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_FALSE(list->isSignedIn());
    EXPECT_FALSE(list->showsCards());
    EXPECT_FALSE(list->showsEmptyText());
    EXPECT_TRUE(list->expandedIds().isEmpty());
}

TEST_F(DevicesSettingsViewTest, RowsTellThisMacAndTheirTexts) {
    seedSignedIn();
    // Carries the id given to makeList as its deviceId, which is what marks the row. The spaces
    // around the name are there to be trimmed.
    QJsonObject mac = deviceJson(QStringLiteral("row-1"), thisMac, QStringLiteral(" Studio "));
    mac.insert(QStringLiteral("appVersion"), QStringLiteral("2.0"));
    mac.insert(QStringLiteral("appBuild"), QStringLiteral("45"));
    // A text that does not parse is shown like an absent date, so the row reads "Last Seen Never"
    // and not the raw text.
    mac.insert(QStringLiteral("lastSeenAt"), QStringLiteral("not a date"));
    QJsonObject phone = deviceJson(QStringLiteral("row-2"), QStringLiteral("phone"), QString());
    phone.insert(QStringLiteral("distribution"), QStringLiteral("iOS"));
    // Sent without a latest version, so the row falls back to "Latest 3.1".
    phone.insert(QStringLiteral("legacyBridgeRequired"), true);
    server.devices = {mac, phone};
    run(coordinator->refreshDevices(AccountRefresh::now));
    auto list = makeList();
    list->handleAppear();

    EXPECT_EQ(role(*list, 0, DevicesSettingsView::IsThisMacRole), true);
    EXPECT_EQ(role(*list, 0, DevicesSettingsView::DeviceNameRole), "Studio");
    EXPECT_EQ(role(*list, 0, DevicesSettingsView::SymbolNameRole), "desktopcomputer");
    EXPECT_EQ(role(*list, 0, DevicesSettingsView::LastSeenTextRole), "Last Seen Never");
    EXPECT_EQ(role(*list, 0, DevicesSettingsView::CreatedTextRole), "Never");
    EXPECT_EQ(role(*list, 0, DevicesSettingsView::VersionTextRole), "2.0 (45)");
    EXPECT_EQ(role(*list, 0, DevicesSettingsView::NeedsUpdateRole), false);
    EXPECT_EQ(role(*list, 1, DevicesSettingsView::IsThisMacRole), false);
    EXPECT_EQ(role(*list, 1, DevicesSettingsView::DeviceNameRole), "Unknown device");
    EXPECT_EQ(role(*list, 1, DevicesSettingsView::SymbolNameRole), "iphone");
    EXPECT_EQ(role(*list, 1, DevicesSettingsView::NeedsUpdateRole), true);
    EXPECT_EQ(role(*list, 1, DevicesSettingsView::VersionTextRole), "Unknown · Latest 3.1");
}

TEST_F(DevicesSettingsViewTest, HoverFollowsThePointerWhateverOrderTheEventsCome) {
    seedSignedIn();
    serveDevices(2);
    run(coordinator->refreshDevices(AccountRefresh::now));
    auto list = makeList();
    list->handleAppear();
    const QString a = QStringLiteral("row-1");
    const QString b = QStringLiteral("row-2");

    // The usual order: the first row is left before the second is entered.
    list->updateHover(a, true);
    list->updateHover(a, false);
    list->updateHover(b, true);
    EXPECT_EQ(list->hoveredId(), b);

    list->updateHover(a, true);
    // The second row was hovered until the entry just above. An exit clears the hover only if it
    // comes from the row that is hovered now; clearing it regardless would leave no row marked
    // with the pointer still over the first one.
    list->updateHover(b, false); // B's exit after A's entry leaves A
    EXPECT_EQ(list->hoveredId(), a);
    EXPECT_EQ(role(*list, 0, DevicesSettingsView::IsHoveredRole), true);
    EXPECT_EQ(role(*list, 1, DevicesSettingsView::IsHoveredRole), false);

    list->updateHover(a, false);
    // This exit does come from the hovered row, so nothing is left hovered.
    EXPECT_FALSE(list->hoveredId());
}

TEST_F(DevicesSettingsViewTest, AFailedLoadKeepsTheListAndShowsTheEmptyText) {
    seedSignedIn();
    // Makes the load that handleAppear starts fail with a server error.
    server.enqueueError(devicesRoute, 500, QStringLiteral("server_error"));
    auto list = makeList();
    list->handleAppear();
    ASSERT_TRUE(waitUntil([&] { return !list->isLoading(); }));
    EXPECT_TRUE(coordinator->devicesStatusMessage().has_value());
    // A failed load does not count as loaded, yet it does end the loading state. The pane then
    // shows the empty text instead of progress, and the reason is in the coordinator's message.
    EXPECT_FALSE(coordinator->hasLoadedRemoteDevices());
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_TRUE(list->showsEmptyText());
    EXPECT_EQ(list->emptyText(), "No active devices found.");
}

TEST_F(DevicesSettingsViewTest, SignedOutItLoadsNothing) {
    auto list = makeList();
    list->handleAppear();
    EXPECT_FALSE(list->isLoading());
    EXPECT_FALSE(list->showsCards());
    EXPECT_FALSE(list->showsEmptyText());
    // The list may not even ask the server: without an account there is no device list to fetch.
    EXPECT_TRUE(server.requests.isEmpty());
}

TEST(AccountPaneTranslationTest, TextsOfThePaneAreTranslated) {
    const QStringList keys{QStringLiteral("Unknown device"), QStringLiteral("%1 Devices"),
                           QStringLiteral("Active Devices %1/%2"), QStringLiteral("Continue with Apple")};
    for (const QString& localization : QStringList{"pt-BR", "es", "fr", "ru"}) {
        for (const QString& key : keys) {
            const QString text = translatedText(localization, key);
            // A text equal to its key is taken as untranslated, so a key missing from one language
            // is reported with both names.
            EXPECT_NE(text, key) << localization.toStdString() << ": " << key.toStdString();
            // A translation has to keep as many placeholders as its key, or a number would be left
            // out of the shown text. "Active Devices %1/%2" needs two in every language.
            EXPECT_EQ(text.count(QLatin1Char('%')), key.count(QLatin1Char('%'))) << text.toStdString();
        }
    }
    EXPECT_EQ(translatedText(QStringLiteral("fr"), QStringLiteral("%1 Devices")), "%1 appareils");
}
