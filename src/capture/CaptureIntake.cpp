#include "capture/CaptureIntake.h"

#include "capture/FileCapture.h"
#include "foundation/AppLocaleState.h"
#include "foundation/Log.h"
#include "history/AppTargetIdentity.h"
#include "history/ClipboardExclusionRules.h"
#include "history/FieldSenseAppRule.h"
#include "history/SensitiveSources.h"
#include "platform/Pasteboard.h"
#include "platform/UserDefaults.h"
#include "platform/WindowList.h"

#include <QCoreApplication>
#include <type_traits>

namespace zelko {

namespace {

// A desktop without a window list: no windows.
class NoWindows final : public WindowList {
public:
    QList<WindowDescription> onScreenWindows() const override { return {}; }
    std::optional<RunningApplication> applicationForProcess(qint64) const override { return std::nullopt; }
};

// Every code unit below U+0300: such a text is already in canonical composition, so canonical
// equality with another such text is plain equality.
bool isTriviallyCanonical(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x300)
            return false;
    }
    return true;
}

// Whether the canonical form of a text kept in UTF-16 can be all Latin-1. Canonical composition
// keeps every character but marks and those with a canonical decomposition, and no other
// character above U+00FF turns into one below: a text holding one has no Latin-1 form, and its
// form need not be made to tell that it differs from a Latin-1 text.
bool mayBeCanonicallyLatin1(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (c < 0x100)
            continue;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (!QChar::isMark(c) && QChar::decompositionTag(c) != QChar::Canonical)
            return false;
    }
    return true;
}

std::optional<QString> trimmedNonEmpty(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    QString trimmed = text::trimmedWhitespaceAndNewlines(*text);
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

} // namespace

CaptureIntake::CaptureIntake(Dependencies dependencies)
    : m_pasteboard(dependencies.pasteboard), m_workspace(dependencies.workspace),
      m_defaults(dependencies.defaults), m_windowList(dependencies.windowList) {}

// MARK: Admission

std::optional<ClipboardChange> CaptureIntake::admit(const ClipboardChange& change) {
    // The program's own write, read again: the filters judge it by the window in front as they
    // always did, and it names no source, so an entry it refreshes keeps the one it has.
    const auto owner = m_pasteboard.owner();
    const bool ownWrite = owner && owner->isThisProgram;
    const std::optional<RunningApplication> app =
        ownWrite ? m_workspace.frontmostApplication() : clipboardSourceApplication();
    if (!isCaptureAllowedForApp(app))
        return std::nullopt;
    if (ignoresPasswordManagerApps() && app && isPasswordManagerIdentifier(app->bundleIdentifier))
        return std::nullopt;
    const std::optional<ClipboardSourceApp> fallback = ownWrite ? std::nullopt : captureSourceApp(app);
    const auto sourced = [&](auto admitted) -> std::optional<ClipboardChange> {
        if (!admitted.sourceApp)
            admitted.sourceApp = fallback;
        return admitted;
    };

    if (const auto* textChange = std::get_if<ClipboardTextChange>(&change)) {
        if (m_suppressedTextCaptures.remove(text::CanonicalKey(textChange->text)))
            return std::nullopt;
        if (loadExclusionRules(m_defaults).exceedsSizeLimit(textChange->text))
            return std::nullopt;
        return sourced(*textChange);
    }
    // Only the very next read of a file write can be that write.
    if (const auto* files = std::get_if<ClipboardFilesChange>(&change)) {
        QSet<QString> paths;
        for (const QUrl& url : files->urls)
            paths.insert(FileCapture::standardizedPath(url));
        const bool ours = !m_suppressedFileCapturePaths.isEmpty() && m_suppressedFileCapturePaths == paths;
        m_suppressedFileCapturePaths.clear();
        return ours ? std::nullopt : sourced(*files);
    }
    const auto& image = std::get<ClipboardImageFileChange>(change);
    const bool ours = m_suppressedFileCaptureFingerprints.remove(image.fingerprint);
    m_suppressedFileCapturePaths.clear();
    return ours ? std::nullopt : sourced(image);
}

bool CaptureIntake::ignoresPasswordManagerApps() const {
    return m_defaults.boolValue(QStringLiteral("ignoresPasswordManagerApps")).value_or(true);
}

bool CaptureIntake::ignoresConcealedCopies() const {
    return m_defaults.boolValue(QStringLiteral("ignoresConcealedCopies")).value_or(true);
}

bool CaptureIntake::skipsUnread(const Pasteboard& pasteboard) const {
    return ignoresConcealedCopies() && pasteboardHasConcealedType(pasteboard);
}

bool CaptureIntake::isCaptureAllowedForApp(const std::optional<RunningApplication>& app) const {
    const FieldSenseAppFilterMode mode =
        app_filter::storedMode(m_defaults, QString::fromLatin1(app_filter::captureModeKey));
    if (mode == FieldSenseAppFilterMode::off)
        return true;
    static const NoWindows noWindows;
    const QList<AppTargetIdentity> targets =
        AppTargetIdentity::targets(std::nullopt, app, true, m_windowList ? *m_windowList : noWindows,
                                   QCoreApplication::applicationPid());
    const QList<FieldSenseAppRule> rules =
        app_filter::storedRules(m_defaults, QString::fromLatin1(app_filter::captureRulesKey));
    return app_filter::passes(mode, targets, FieldSenseAppRule::enabledRules(rules));
}

std::optional<ClipboardSourceApp>
CaptureIntake::captureSourceApp(const std::optional<RunningApplication>& app) {
    if (!app)
        return std::nullopt;
    const auto name = trimmedNonEmpty(app->localizedName);
    if (!name)
        return std::nullopt;
    return ClipboardSourceApp{*name, trimmedNonEmpty(app->bundleIdentifier), std::nullopt};
}

std::optional<RunningApplication> CaptureIntake::clipboardSourceApplication() const {
    const qint64 ownProcess = QCoreApplication::applicationPid();
    if (const auto owner = m_pasteboard.owner(); owner && !owner->isThisProgram) {
        // The class of the window that holds the copy names a program that shows no window of
        // its own, so that the capture rules still know it.
        const bool classed = owner->windowClass.size() == 2 && !owner->windowClass[1].isEmpty();
        const auto nameByClass = [&](RunningApplication& app) {
            app.localizedName = owner->windowClass[1];
            app.bundleIdentifier = owner->windowClass[1].toLower();
        };
        if (owner->processId && m_windowList) {
            if (auto app = m_windowList->applicationForProcess(*owner->processId)) {
                app->windowClass = owner->windowClass;
                if (!app->bundleIdentifier && classed)
                    nameByClass(*app);
                return app;
            }
        }
        if (classed) {
            RunningApplication app;
            app.processIdentifier = owner->processId.value_or(0);
            nameByClass(app);
            app.windowClass = owner->windowClass;
            return app;
        }
    }
    // An owner that tells nothing about itself: the window in front is the best guess, unless it
    // is our own (the popup), which never made a copy that another program owns.
    auto front = m_workspace.frontmostApplication();
    if (front && front->processIdentifier == ownProcess)
        return std::nullopt;
    return front;
}

// MARK: Copied texts

qsizetype CaptureIntake::matchingTextIndex(const QList<ClipboardEntry>& entries, const QString& text) {
    const QString canonicalText = isTriviallyCanonical(text) ? text : text::canonical(text);
    // Most copies are Latin-1: the canonical forms of the history's other texts are then made
    // only for those that may have one, not for the whole history at the first copy.
    const bool latin1 = QtPrivate::isLatin1(canonicalText);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (latin1 && entries[i].contentView().visit([](auto content) {
                if constexpr (std::is_same_v<decltype(content), QStringView>)
                    return !mayBeCanonicallyLatin1(content);
                else
                    return false;
            }))
            continue;
        if (QAnyStringView::equal(entries[i].canonicalContentView(), canonicalText))
            return i;
    }
    return -1;
}

ClipboardEntry CaptureIntake::capturedText(const QString& text,
                                           const std::optional<ClipboardRichTextMetadata>& richText,
                                           const std::optional<ClipboardSourceApp>& source,
                                           const ClipboardEntry* match, Date now) {
    ClipboardEntry::Fields fields;
    if (match && !match->isDeleted()) {
        fields = match->fields();
        fields.deletedAt.reset();
        fields.expiresAt.reset();
    } else {
        fields.id = QUuid::createUuid();
        fields.content = text;
        fields.createdAt = now;
    }
    fields.date = now;
    fields.updatedAt = now;
    fields.richTextMetadata = richText;
    fields.sourceApp = source;
    if (match && !richText)
        fields.richTextMetadata = match->richTextMetadata();
    if (match && !source)
        fields.sourceApp = match->sourceApp();
    return ClipboardEntry(std::move(fields));
}

// MARK: The program's own writes

void CaptureIntake::registerCapturedFiles(const CapturedFilesResult& result) {
    m_suppressedFileCapturePaths = QSet<QString>(result.paths.begin(), result.paths.end());
    m_suppressedFileCaptureFingerprints =
        QSet<QString>(result.fingerprints.begin(), result.fingerprints.end());
}

// MARK: Refusals

ClipboardToastMessage CaptureIntake::refusalToast(const ClipboardMonitor::Refusal& refusal) {
    QString text;
    switch (refusal.kind) {
    case ClipboardMonitor::Refusal::Kind::tooLarge: {
        const auto megabytes = [](qint64 size) {
            return QString::number((size + 1024 * 1024 - 1) / (1024 * 1024));
        };
        qCWarning(lcCapture, "A copy of %s MB or more (%s) was not kept: Zelko keeps copies of up to %s MB",
                  qPrintable(megabytes(refusal.amount)), qPrintable(refusal.type),
                  qPrintable(megabytes(Pasteboard::maximumFormBytes)));
        text = appLocalizedString(
                   QStringLiteral("A copy of %1 MB was not kept: Zelko keeps copies of up to %2 MB."))
                   .arg(megabytes(refusal.amount), megabytes(Pasteboard::maximumFormBytes));
        break;
    }
    case ClipboardMonitor::Refusal::Kind::tooManyFiles:
        qCWarning(lcCapture, "A copy of %lld files was not kept: Zelko keeps copies of up to %lld files",
                  static_cast<long long>(refusal.amount),
                  static_cast<long long>(ClipboardMonitor::maximumFilesPerCopy));
        text = appLocalizedString(
                   QStringLiteral("A copy of %1 files was not kept: Zelko keeps copies of up to %2 files."))
                   .arg(refusal.amount)
                   .arg(ClipboardMonitor::maximumFilesPerCopy);
        break;
    }
    return ClipboardToastMessage{QUuid::createUuid(), text, ClipboardToastMessage::Style::warning};
}

} // namespace zelko
