/*
 * Checks two readers of the same XML feed format: the preview loader, which gathers titles, notes
 * and links, and the update feed, which also reads the archive enclosure and chooses a release.
 * Both are given small feeds built by one helper. The remaining cases cover the loader's error
 * values and the rule for which addresses a feed may be fetched from.
 */
#include "updates/UpdateAppcastPreviewLoader.h"
#include "updates/engine/UpdateFeed.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

namespace Loader = UpdateAppcastPreviewLoader;

// Wraps the items in a root element that declares the zelko prefix; without that declaration the
// prefixed element names would not be valid in a namespace-aware parser.
QByteArray feed(const QByteArray& items) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<rss version=\"2.0\" xmlns:zelko=\"https://zelko.app/xml-namespaces/update\"><channel>"
           "<title>Zelko Changelog</title>" +
           items + "</channel></rss>";
}

TEST(UpdateAppcastPreviewLoader, CollectsItemsInDocumentOrder) {
    // The first item has both links and padded text, to show trimming and the order of links. The
    // second has no short version, a full link that does not parse and a blank description.
    const auto items = Loader::parseItems(feed(
        "<item><title> Zelko 3.1 </title><zelko:shortVersionString>3.1</zelko:shortVersionString>"
        "<description><![CDATA[  <p>Faster search</p>  ]]></description>"
        "<zelko:releaseNotesLink>https://zelko.app/a</zelko:releaseNotesLink>"
        "<zelko:fullReleaseNotesLink>https://zelko.app/b</zelko:fullReleaseNotesLink></item>"
        "<item><title>Zelko 3.2</title><zelko:releaseNotesLink>https://zelko.app/c</zelko:releaseNotesLink>"
        "<zelko:fullReleaseNotesLink>not a url at all: ::</zelko:fullReleaseNotesLink>"
        "<description>   </description></item>"));
    // A parse result must hold a value before its list is read, so this stops the test instead of
    // reading an empty optional.
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 2);
    const auto& first = items->at(0);
    EXPECT_EQ(first.title, QStringLiteral("Zelko 3.1"));
    EXPECT_EQ(first.shortVersion, QStringLiteral("3.1"));
    EXPECT_EQ(first.description, QStringLiteral("<p>Faster search</p>"));
    EXPECT_EQ(first.releaseNotesURL, QUrl(QStringLiteral("https://zelko.app/b"))) << "the later link wins";
    const auto& second = items->at(1);
    EXPECT_EQ(second.title, QStringLiteral("Zelko 3.2"));
    EXPECT_EQ(second.shortVersion, std::nullopt);
    EXPECT_EQ(second.description, QString()) << "blank text is empty, not absent";
    EXPECT_EQ(second.releaseNotesURL, std::nullopt) << "a later link that does not parse clears it";

    // A well-formed feed without items gives an empty list, whereas the broken XML below gives no
    // value at all. Callers can thus tell "nothing released" from "unreadable".
    const auto none = Loader::parseItems(feed("<language>en</language>"));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->isEmpty());
    EXPECT_FALSE(Loader::parseItems("<rss><channel><item></channel>"));
}

TEST(UpdateAppcastPreviewLoader, ErrorsHaveTheirOwnDescriptions) {
    EXPECT_EQ(Loader::LoaderError(Loader::LoaderError::invalidAppcast).localizedDescription(),
              QStringLiteral("Zelko couldn't read the latest appcast."));
    // An error compares directly with a bare code, so callers need not wrap the code first.
    EXPECT_EQ(Loader::LoaderError(Loader::LoaderError::missingRelease), Loader::LoaderError::missingRelease);
    EXPECT_NE(Loader::LoaderError(Loader::LoaderError::missingRelease), Loader::LoaderError::missingFeedURL);
}

TEST(UpdateFeed, ReadsTheEnclosureAndPicksTheNewestHigherRelease) {
    // The attribute carries the signature as base64, and the parser has to return the 64 decoded
    // bytes.
    const QByteArray signature(64, '\x07');
    const QByteArray enclosure = "<enclosure url=\"https://zelko.app/z-3.2.tar.xz\" length=\"1234\" "
                                 "type=\"application/x-xz\" zelko:edSignature=\"" +
                                 signature.toBase64() + "\"/>";
    const auto items =
        UpdateFeed::parse(feed("<item><zelko:shortVersionString>3.1</zelko:shortVersionString></item>"
                               "<item><zelko:shortVersionString>3.2</zelko:shortVersionString>"
                               "<zelko:releaseNotesLink>https://zelko.app/n</zelko:releaseNotesLink>" +
                               enclosure +
                               "</item>"
                               "<item><zelko:shortVersionString>3.2.0</zelko:shortVersionString></item>"
                               "<item><title>no version</title></item>"
                               "<item><zelko:shortVersionString>2.9</zelko:shortVersionString></item>"));
    ASSERT_TRUE(items);
    // The item without a version stays in the list; it just is not chosen below.
    ASSERT_EQ(items->size(), 5);
    const auto& item = items->at(1);
    EXPECT_EQ(item.archiveURL, QUrl(QStringLiteral("https://zelko.app/z-3.2.tar.xz")));
    EXPECT_EQ(item.archiveLength, 1234);
    EXPECT_EQ(item.signature, signature);
    EXPECT_TRUE(item.isInstallable());
    // An item without an enclosure is still listed as a release but has nothing to download.
    EXPECT_FALSE(items->at(0).isInstallable());

    // The chosen release must be strictly higher than the running one. Running 3.2 gets nothing,
    // since 3.2.0 compares equal to it, while an empty running version counts as 0 and is offered
    // 3.2.
    const struct {
        const char* running;
        const char* chosen; // "" for none
    } cases[] = {{"3.0", "3.2"}, {"3.1.9", "3.2"}, {"3.2", ""}, {"4.0", ""}, {"", "3.2"}};
    for (const auto& c : cases) {
        const auto chosen = UpdateFeed::newestApplicable(*items, QString::fromUtf8(c.running));
        // No choice becomes a null string, which Qt treats as equal to the empty string in the
        // table.
        EXPECT_EQ(chosen ? chosen->version : QString(), QString::fromUtf8(c.chosen)) << c.running;
    }
    EXPECT_EQ(UpdateFeed::newestApplicable(*items, QStringLiteral("3.0"))->releaseNotesLink,
              QUrl(QStringLiteral("https://zelko.app/n")))
        << "of equal versions the first wins";
}

// Plain http is accepted for the loopback addresses and localhost but not for other hosts,
// including the private address 10.0.0.1. A user name or password in the address rules it out even
// over https.
TEST(UpdateFeed, FetchesOnlyOverHttpsOrFromLoopback) {
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://zelko.app/appcast.xml", true},
        {"http://127.0.0.1:8080/appcast.xml", true},
        {"http://[::1]/a", true},
        {"http://localhost/a", true},
        {"http://zelko.app/appcast.xml", false},
        {"ftp://zelko.app/a", false},
        {"file:///tmp/appcast.xml", false},
        {"https://user:pw@zelko.app/a", false},
        {"http://10.0.0.1/a", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UpdateFeed::isAllowedURL(QUrl(QString::fromUtf8(c.url))), c.allowed) << c.url;
}

} // namespace
} // namespace zelko
