/*
 * Turns an update's description, which may be HTML, into cleaned text, a summary line and titled
 * sections. The steps build on each other: the HTML becomes lines, the lines get uniform bullets
 * and spacing, and only this cleaned text is searched for headings. A description that yields no
 * text falls back to the link, and with no link either there are no notes at all. The functions
 * share no state, so each can be called alone.
 */
#include "updates/UpdateReleaseNotes.h"

#include "foundation/AppLocaleState.h"
#include "foundation/Text.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace zelko {

using text::canonicallyEqual;
using text::isNewline;
using text::lowered;
using text::trimmedWhitespace;
using text::trimmedWhitespaceAndNewlines;

namespace {

using Kind = UpdateReleaseSection::Kind;

// Release notes come from the feed: their HTML must not reach for files or the network.
class ResourceFreeDocument final : public QTextDocument {
protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// Keeps empty lines and returns at least one entry: "a\n\nb" gives "a", "", "b", and an empty text
// gives one empty string. bodyText relies on this when it takes the first line.
QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isNewline(text.at(i))) {
            lines.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    lines.append(text.mid(start));
    return lines;
}

// The asterisk is not among these markers: makePlainText leaves "* Tabs" as it stands, and
// appendSection strips the asterisk later.
bool isListMarker(QChar c) {
    const char16_t u = c.unicode();
    return u == u'-' || u == u'\u2022' || u == u'\u25CF' || u == u'\u25E6' || u == u'\u25AA';
}

// Only the ends are trimmed, so a colon inside a heading stays. For ":::" the first loop moves
// start to 3, and the bound in the second keeps end from passing it, which gives an empty text.
QString trimmedColons(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == QLatin1Char(':'))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(':'))
        --end;
    return text.mid(start, end - start);
}

// Kept untranslated because parseSections needs it twice: to look up the localised title, and to
// find the kind, where "new" has to match a keyword.
const QString& defaultTitleKey() {
    static const QString key = QStringLiteral("What's New");
    return key;
}

bool isHeadingKey(const QString& key) {
    static const QStringList headings = {
        QStringLiteral("new features"), QStringLiteral("features"),     QStringLiteral("bug fixes"),
        QStringLiteral("fixes"),        QStringLiteral("improvements"), QStringLiteral("other changes"),
        QStringLiteral("novidades"),    QStringLiteral("correcoes"),    QStringLiteral("correções"),
        QStringLiteral("melhorias"),
    };
    // The whole line has to equal a heading. A mere search for the words would turn an item such
    // as "Fixes a crash on start" into a heading. The list is lower case, so callers pass the key
    // lowered.
    for (const QString& heading : headings)
        if (canonicallyEqual(key, heading))
            return true;
    return false;
}

} // namespace

Kind UpdateReleaseSection::kindForHeading(const QString& heading) {
    const QString text = lowered(trimmedWhitespaceAndNewlines(heading));
    static const std::pair<const char*, Kind> keywords[] = {
        {"feature", Kind::newFeatures},
        {"new", Kind::newFeatures},
        {"novidade", Kind::newFeatures},
        {"bug", Kind::bugFixes},
        {"fix", Kind::bugFixes},
        {"corre", Kind::bugFixes},
        {"improvement", Kind::improvements},
        {"improve", Kind::improvements},
        {"melhoria", Kind::improvements},
    };
    // The first keyword found decides, so the order of the table matters: "New bug fixes" contains
    // "new" before "bug" is tried and becomes newFeatures. The stem "corre" stops short of the
    // letter that may carry a cedilla, so it fits both spellings in the heading list.
    for (const auto& [keyword, kind] : keywords)
        if (text.contains(QLatin1String(keyword)))
            return kind;
    return Kind::other;
}

std::optional<Kind> UpdateReleaseSection::kindFromRawValue(const QString& raw) {
    // Compares against rawValue itself, so the two directions cannot drift apart. A new kind has
    // to be added to this list too, or its raw value will not be read back.
    for (Kind kind : {Kind::newFeatures, Kind::improvements, Kind::bugFixes, Kind::other})
        if (raw == rawValue(kind))
            return kind;
    return std::nullopt;
}

QString UpdateReleaseSection::rawValue(Kind kind) {
    switch (kind) {
    case Kind::newFeatures:
        return QStringLiteral("newFeatures");
    case Kind::improvements:
        return QStringLiteral("improvements");
    case Kind::bugFixes:
        return QStringLiteral("bugFixes");
    case Kind::other:
        break;
    }
    return QStringLiteral("other");
}

QString UpdateReleaseSection::titleFor(Kind kind) {
    switch (kind) {
    case Kind::newFeatures:
        return appLocalizedString(QStringLiteral("New Features"));
    case Kind::improvements:
        return appLocalizedString(QStringLiteral("Improvements"));
    case Kind::bugFixes:
        return appLocalizedString(QStringLiteral("Bug Fixes"));
    case Kind::other:
        break;
    }
    return appLocalizedString(QStringLiteral("Other Changes"));
}

std::optional<UpdateReleaseNotes> UpdateReleaseNotes::make(const std::optional<QString>& description,
                                                           const std::optional<QUrl>& releaseNotesLink) {
    const auto plain = makePlainText(description);
    UpdateReleaseNotes notes;
    // The cleaned text can be present yet empty, for instance when the description holds nothing
    // but an image, so both cases go on to the link.
    if (plain && !plain->isEmpty()) {
        notes.summary = makeSummary(*plain).value_or(
            appLocalizedString(QStringLiteral("See what's new in this version.")));
        notes.plainText = *plain;
        notes.externalURL = releaseNotesLink;
        notes.sections = parseSections(*plain);
        return notes;
    }
    if (!releaseNotesLink)
        return std::nullopt;
    // Notes made from a link alone have no plain text and no sections; the panel then shows this
    // summary through fallbackText.
    notes.summary = appLocalizedString(QStringLiteral("See what's new in this version."));
    notes.externalURL = releaseNotesLink;
    return notes;
}

std::optional<QString> UpdateReleaseNotes::htmlToText(const QString& html) {
    ResourceFreeDocument document;
    document.setUndoRedoEnabled(false);
    document.setHtml(html);
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Images stand in the text as object characters; they are not part of it.
        QString text = block.text().remove(QChar::ObjectReplacementCharacter);
        // Qt keeps list bullets out of the block's text, so one is put back here. makePlainText
        // then recognises it as a marker and writes it in its uniform form.
        if (block.textList())
            text.prepend(QStringLiteral("\u2022\t"));
        lines.append(text);
    }
    return lines.join(QLatin1Char('\n'));
}

std::optional<QString> UpdateReleaseNotes::makePlainText(const std::optional<QString>& description) {
    if (!description)
        return std::nullopt;
    QString text = trimmedWhitespaceAndNewlines(*description);
    if (text.isEmpty())
        return std::nullopt;
    if (const auto imported = htmlToText(text))
        text = *imported;
    QStringList output;
    // Starting as true drops empty lines at the top. The lines "", "A", "", "", "B" come out as
    // "A", "", "B".
    bool previousEmpty = true;
    for (QString line : splitLines(text)) {
        // Done before trimming and matching, so that a heading written with a non-breaking space
        // still equals its entry in the heading list.
        line.replace(QChar(0x00A0), QLatin1Char(' '));
        line = trimmedWhitespaceAndNewlines(line);
        if (!line.isEmpty()) {
            if (isListMarker(line.at(0))) {
                const QString rest = trimmedWhitespace(line.mid(1));
                output.append(rest.isEmpty() ? QString() : QStringLiteral("\u2022 ") + rest);
            } else {
                output.append(line);
            }
            previousEmpty = false;
        } else {
            if (!previousEmpty && !output.isEmpty())
                output.append(QString());
            previousEmpty = true;
        }
    }
    return trimmedWhitespaceAndNewlines(output.join(QLatin1Char('\n')));
}

std::optional<QString> UpdateReleaseNotes::makeSummary(const QString& plainText) {
    for (const QString& line : splitLines(plainText))
        if (!trimmedWhitespaceAndNewlines(line).isEmpty())
            return line;
    return std::nullopt;
}

QList<UpdateReleaseSection> UpdateReleaseNotes::parseSections(const QString& plainText) {
    const QString defaultTitle = appLocalizedString(defaultTitleKey());
    std::optional<QString> title;
    Kind kind = Kind::other;
    QStringList items;
    QList<UpdateReleaseSection> sections;
    // A missing title means that no section is open yet. With "Faster start", "Bug fixes:", "•
    // Crash", the first line opens the default section, the heading closes it and opens Bug Fixes,
    // and the end of the text closes that one with "Crash".
    for (const QString& raw : splitLines(plainText)) {
        const QString line = trimmedWhitespaceAndNewlines(raw);
        if (line.isEmpty())
            continue;
        // Trimmed again after the colons are gone, so "Bug Fixes :" also matches.
        const QString heading = trimmedWhitespaceAndNewlines(trimmedColons(line));
        if (isHeadingKey(lowered(heading))) {
            // Must come before kind, title and items are overwritten, since they still describe
            // the section being closed.
            appendSection(title, items, sections, kind);
            kind = UpdateReleaseSection::kindForHeading(heading);
            title = UpdateReleaseSection::titleFor(kind);
            items.clear();
            continue;
        }
        if (!title) {
            title = defaultTitle;
            kind = UpdateReleaseSection::kindForHeading(defaultTitleKey());
        }
        items.append(line);
    }
    appendSection(title, items, sections, kind);
    // Notes without any known heading end up as one default section, which is shown as New
    // Features instead. Beside other sections the default title stays.
    if (sections.size() == 1 && sections.first().title == defaultTitle) {
        UpdateReleaseSection lone;
        lone.id = QUuid::createUuid();
        lone.title = UpdateReleaseSection::titleFor(Kind::newFeatures);
        lone.kind = Kind::newFeatures;
        lone.items = sections.first().items;
        sections = {lone};
    }
    return sections;
}

void UpdateReleaseNotes::appendSection(const std::optional<QString>& title, const QStringList& items,
                                       QList<UpdateReleaseSection>& sections, Kind kind) {
    if (!title)
        return;
    QStringList kept;
    for (const QString& item : items) {
        QString text = trimmedWhitespaceAndNewlines(item);
        if (!text.isEmpty() &&
            (text.at(0) == QChar(0x2022) || text.at(0) == QLatin1Char('-') || text.at(0) == QLatin1Char('*')))
            text = trimmedWhitespaceAndNewlines(text.mid(1));
        if (!text.isEmpty())
            kept.append(text);
    }
    // A heading with nothing under it leaves no section, which keeps the rule that a section's
    // items are never empty.
    if (kept.isEmpty())
        return;
    sections.append(UpdateReleaseSection{QUuid::createUuid(), *title, kind, kept});
}

QString UpdateReleaseNotes::bodyText(const UpdateReleaseNotes& notes, const std::optional<QString>& version) {
    const QStringList lines = splitLines(notes.plainText);
    const QString first = lowered(trimmedWhitespaceAndNewlines(lines.first()));
    const QString v = version ? lowered(trimmedWhitespaceAndNewlines(*version)) : QString();
    // The test for an empty version is needed because every text contains the empty string, which
    // would make any first line count as a title.
    const bool titled = first.startsWith(QLatin1String("what's new")) ||
                        first.startsWith(QLatin1String("whats new")) ||
                        first.startsWith(QLatin1String("novidades")) || (!v.isEmpty() && first.contains(v));
    if (!titled)
        return notes.plainText;
    const QString rest = trimmedWhitespaceAndNewlines(lines.mid(1).join(QLatin1Char('\n')));
    // A text that is only a title line is returned whole, so the body does not come out empty. For
    // version "3.1", "Zelko 3.1" followed by "Faster start" gives "Faster start".
    return rest.isEmpty() ? notes.plainText : rest;
}

} // namespace zelko
