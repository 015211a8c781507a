#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

namespace zelko {

// One release in the update feed: an RSS <item> with the updater's elements and an enclosure
// that names the archive, its length and the Ed25519 signature of its bytes:
//   <item>
//     <title>Zelko 3.1</title>
//     <zelko:shortVersionString>3.1</zelko:shortVersionString>
//     <description><![CDATA[<h2>New Features</h2><ul><li>...</li></ul>]]></description>
//     <zelko:releaseNotesLink>https://zelko.app/changelogs#3.1</zelko:releaseNotesLink>
//     <enclosure url="https://.../zelko-3.1-linux-x86_64.tar.xz" length="123456"
//                type="application/x-xz" zelko:edSignature="base64..."/>
//   </item>
struct UpdateFeedItem {
    QString title;
    QString version;
    QString description;
    std::optional<QUrl> releaseNotesLink;
    std::optional<QUrl> fullReleaseNotesLink;
    QUrl archiveURL;
    qint64 archiveLength = -1; // -1: not given
    QByteArray signature;      // raw bytes; empty when missing or not base64

    // Has an archive, a positive length and a 64-byte signature.
    bool isInstallable() const;
};

namespace UpdateFeed {

// The items of a feed in document order; absent when it is not well-formed XML.
std::optional<QList<UpdateFeedItem>> parse(const QByteArray& xml);

// The item with the highest version that is higher than `runningVersion`; absent when none is.
// Items without a version are skipped; of equal versions the first one wins.
std::optional<UpdateFeedItem> newestApplicable(const QList<UpdateFeedItem>& items,
                                               const QString& runningVersion);

// https, or plain http to a loopback address; no user info.
bool isAllowedURL(const QUrl& url);

} // namespace UpdateFeed

} // namespace zelko
