/*
 * Keeps the capture exclusions of the settings card. The two switches go straight to the defaults
 * at each call, while the size limit, extensions and name patterns are members that the
 * constructor loads. A draft or a removal builds a new token list and hands it to a setter, which
 * does nothing for an equal list and otherwise stores it in the member, signals rulesChanged and
 * writes all the rules through saveRules().
 */
#include "settings/CapturePrivacySettingsView.h"

#include "history/ClipboardExclusionRules.h"
#include "platform/UserDefaults.h"

#include <QLocale>
#include <algorithm>

namespace zelko {

namespace {

const QString concealedKey = QStringLiteral("ignoresConcealedCopies");
const QString passwordManagersKey = QStringLiteral("ignoresPasswordManagerApps");

// Moves two indexes inward while `drop` accepts the end characters, so inner ones stay. With dots
// dropped, "..tar.gz." ends with start 2 and end 8 and gives "tar.gz"; a text of dots alone gives
// the empty text.
QString trimmedOf(const QString& text, const std::function<bool(QChar)>& drop) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && drop(text.at(start)))
        ++start;
    while (end > start && drop(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

// Narrower than QString::trimmed(), which would also cut line breaks and no-break spaces from a
// pattern.
bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

} // namespace

// Pieces are compared after normalising, against both the old list and the ones just added. With
// "zip" listed and normalizeExtension, the draft ".ZIP, Tar, tar" adds only "tar". An empty
// `normalize` function leaves the pieces as they are. When nothing is new the result equals
// `tokens`, so the setters neither signal nor write.
QStringList committingExclusionDraft(const QStringList& tokens, const QString& draft,
                                     const std::function<QString(const QString&)>& normalize) {
    QStringList result = tokens;
    QStringList added;
    for (const QString& piece : ClipboardExclusionRules::tokens(draft)) {
        const QString token = normalize ? normalize(piece) : piece;
        if (token.isEmpty() || tokens.contains(token) || added.contains(token))
            continue;
        added.append(token);
    }
    result.append(added);
    return result;
}

QStringList removingExclusionToken(const QStringList& tokens, const QString& token) {
    QStringList result = tokens;
    result.removeAll(token);
    return result;
}

CapturePrivacySettingsView::CapturePrivacySettingsView(UserDefaults& defaults, QObject* parent)
    : QObject(parent), m_defaults(defaults) {
    loadRules();
}

// Blanks go first because an outer space would otherwise shield the dot behind it.
QString CapturePrivacySettingsView::normalizeExtension(const QString& token) {
    const QString trimmed = token.trimmed();
    return trimmedOf(trimmed, [](QChar c) { return c == QLatin1Char('.'); }).toLower();
}

QString CapturePrivacySettingsView::normalizeNamePattern(const QString& token) {
    return trimmedOf(token, isBlank);
}

// An absent key counts as on, so concealed copies are ignored until the user switches this off.
bool CapturePrivacySettingsView::ignoresConcealedCopies() const {
    return m_defaults.boolValue(concealedKey).value_or(true);
}

void CapturePrivacySettingsView::setIgnoresConcealedCopies(bool on) {
    m_defaults.setBool(concealedKey, on);
    Q_EMIT switchesChanged();
}

bool CapturePrivacySettingsView::ignoresPasswordManagerApps() const {
    return m_defaults.boolValue(passwordManagersKey).value_or(true);
}

void CapturePrivacySettingsView::setIgnoresPasswordManagerApps(bool on) {
    m_defaults.setBool(passwordManagersKey, on);
    Q_EMIT switchesChanged();
}

// The comparisons must come before the assignments, as they count the differences from the
// members' initial values. A stored limit of 20 with one extension and no patterns differs in
// three values (limit on, number, extensions) and is written three times; a limit of 50 alone is
// written once. m_hasLoaded must be set before the loop, or saveRules() would return at once.
void CapturePrivacySettingsView::loadRules() {
    const auto rules = loadExclusionRules(m_defaults);
    const bool limits = rules.maxItemSizeMegabytes.has_value();
    const qint64 maximum = rules.maxItemSizeMegabytes.value_or(50);
    // Loading counts as a change of each value it changes: the stored rules go back cleaned.
    int changed = 0;
    changed += limits != m_limitsSize;
    changed += maximum != m_maxSizeMegabytes;
    changed += rules.excludedFileExtensions != m_excludedExtensions;
    changed += rules.excludedNamePatterns != m_excludedNamePatterns;
    m_limitsSize = limits;
    m_maxSizeMegabytes = maximum;
    m_excludedExtensions = rules.excludedFileExtensions;
    m_excludedNamePatterns = rules.excludedNamePatterns;
    m_hasLoaded = true;
    for (int i = 0; i < changed; ++i)
        saveRules();
}

// Until the rules are loaded this writes nothing, so the initial member values cannot replace the
// stored rules. Extensions are normalised in the written copy only, and those left empty are
// dropped; the member list keeps its tokens. With the limit off no size is written, but the member
// keeps its number for switching the limit on again.
void CapturePrivacySettingsView::saveRules() {
    if (!m_hasLoaded)
        return;
    ClipboardExclusionRules rules;
    // The lower bound is applied here too, because a loaded number has not passed through
    // setMaxSizeMegabytes().
    if (m_limitsSize)
        rules.maxItemSizeMegabytes = std::max<qint64>(1, m_maxSizeMegabytes);
    for (const QString& extension : std::as_const(m_excludedExtensions))
        if (const QString clean = normalizeExtension(extension); !clean.isEmpty())
            rules.excludedFileExtensions.append(clean);
    rules.excludedNamePatterns = m_excludedNamePatterns;
    saveExclusionRules(m_defaults, rules);
    ++m_saveCount;
}

void CapturePrivacySettingsView::setLimitsSize(bool on) {
    if (on == m_limitsSize)
        return;
    m_limitsSize = on;
    Q_EMIT rulesChanged();
    saveRules();
}

void CapturePrivacySettingsView::setMaxSizeMegabytes(qint64 megabytes) {
    // Clamped before the comparison: with the limit at 1, an entered 0 becomes 1 and causes no
    // write.
    const qint64 value = std::max<qint64>(1, megabytes);
    if (value == m_maxSizeMegabytes) {
        Q_EMIT rulesChanged(); // the field shows the clamped number again
        return;
    }
    m_maxSizeMegabytes = value;
    Q_EMIT rulesChanged();
    saveRules();
}

// Written without group separators, so 1500 does not become "1,500" in an English locale.
QString CapturePrivacySettingsView::maxSizeText() const {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(m_maxSizeMegabytes);
}

// Reads in the default locale. Empty, non-numeric or overflowing text fails to parse, and the
// signal then makes the field show the kept limit again.
void CapturePrivacySettingsView::setMaxSizeText(const QString& text) {
    bool ok = false;
    const qint64 value = QLocale().toLongLong(text.trimmed(), &ok);
    if (!ok) {
        Q_EMIT rulesChanged();
        return;
    }
    setMaxSizeMegabytes(value);
}

// Lists are compared in order, so the same tokens in another order count as a change and are
// written.
void CapturePrivacySettingsView::setExcludedExtensions(const QStringList& tokens) {
    if (tokens == m_excludedExtensions)
        return;
    m_excludedExtensions = tokens;
    Q_EMIT rulesChanged();
    saveRules();
}

void CapturePrivacySettingsView::setExcludedNamePatterns(const QStringList& tokens) {
    if (tokens == m_excludedNamePatterns)
        return;
    m_excludedNamePatterns = tokens;
    Q_EMIT rulesChanged();
    saveRules();
}

bool CapturePrivacySettingsView::draftCommitsNow(const QString& draft) {
    return draft.contains(QLatin1Char(','));
}

// Any `list` value other than Extensions goes to the name patterns. These keep their case, so
// "IMG*" and "img*" can both be listed.
void CapturePrivacySettingsView::commitDraft(int list, const QString& draft) {
    if (list == Extensions)
        setExcludedExtensions(committingExclusionDraft(m_excludedExtensions, draft, normalizeExtension));
    else
        setExcludedNamePatterns(
            committingExclusionDraft(m_excludedNamePatterns, draft, normalizeNamePattern));
}

// The token must match exactly, as it is not normalised here; an unlisted one leaves the list
// equal and nothing is written.
void CapturePrivacySettingsView::removeToken(int list, const QString& token) {
    if (list == Extensions)
        setExcludedExtensions(removingExclusionToken(m_excludedExtensions, token));
    else
        setExcludedNamePatterns(removingExclusionToken(m_excludedNamePatterns, token));
}

} // namespace zelko
