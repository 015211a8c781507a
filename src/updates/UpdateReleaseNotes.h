#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>
#include <optional>

namespace zelko {

// A titled group of release-note items ("New Features", "Bug Fixes", ...).
struct UpdateReleaseSection {
    enum class Kind { newFeatures, improvements, bugFixes, other };

    QUuid id; // fresh for every section built
    QString title;
    Kind kind = Kind::other;
    QStringList items; // never empty, no item empty

    friend bool operator==(const UpdateReleaseSection&, const UpdateReleaseSection&) = default;

    // The kind a heading's words name ("Bug fixes:" is bugFixes); never fails.
    static Kind kindForHeading(const QString& heading);
    // Exact raw values "newFeatures", "improvements", "bugFixes", "other".
    static std::optional<Kind> kindFromRawValue(const QString& raw);
    static QString rawValue(Kind kind);
    // The localised title of a kind.
    static QString titleFor(Kind kind);
};

// What a found update says about itself: a one-line summary, the cleaned text and its sections.
struct UpdateReleaseNotes {
    QString summary;
    QString plainText; // lines separated by "\n"; may be empty
    std::optional<QUrl> externalURL;
    QList<UpdateReleaseSection> sections;

    friend bool operator==(const UpdateReleaseNotes&, const UpdateReleaseNotes&) = default;

    // Absent when there is neither text nor a link.
    static std::optional<UpdateReleaseNotes> make(const std::optional<QString>& description,
                                                  const std::optional<QUrl>& releaseNotesLink);

    // The description as cleaned plain text: HTML turned into lines, list markers made "• ",
    // runs of empty lines made one. Absent for an absent or blank description.
    static std::optional<QString> makePlainText(const std::optional<QString>& description);
    // HTML to plain text without loading any resource (no file, no network); paragraphs,
    // headings, list items and line breaks on lines of their own, list items after a "•".
    static std::optional<QString> htmlToText(const QString& html);
    // The first non-blank line.
    static std::optional<QString> makeSummary(const QString& plainText);
    static QList<UpdateReleaseSection> parseSections(const QString& plainText);
    static void appendSection(const std::optional<QString>& title, const QStringList& items,
                              QList<UpdateReleaseSection>& sections, UpdateReleaseSection::Kind kind);
    // The plain text without a leading title line ("What's new in 3.1", a line naming `version`).
    static QString bodyText(const UpdateReleaseNotes& notes, const std::optional<QString>& version);
};

// One offered update.
struct UpdateReleaseInfo {
    QString currentVersion;
    QString latestVersion;
    std::optional<UpdateReleaseNotes> releaseNotes;

    friend bool operator==(const UpdateReleaseInfo&, const UpdateReleaseInfo&) = default;
};

} // namespace zelko
