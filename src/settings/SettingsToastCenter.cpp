/*
 * Holds at most one toast and times its removal. Showing a text replaces the message, signals, and
 * schedules a dismissal that remembers the toast's id. Replacing, dismissing and destroying all go
 * through cancelDismissal, so one timer at most is pending. The free functions turn a style into
 * its name, title key, symbol and tint, and the getters apply the text ones to the current
 * message, giving an empty string when there is none.
 */
#include "settings/SettingsToastCenter.h"

#include "foundation/Text.h"
#include "ui/ZelkoSettingsSurfaceTokens.h"

#include <QPointer>

namespace zelko {

// The match is exact and case-sensitive: "error" gives Error, while "Error" falls through to Info.
SettingsToastStyle settingsToastStyleFromName(const QString& name) {
    if (name == QLatin1String("success"))
        return SettingsToastStyle::Success;
    if (name == QLatin1String("error"))
        return SettingsToastStyle::Error;
    return SettingsToastStyle::Info;
}

QString settingsToastStyleName(SettingsToastStyle style) {
    switch (style) {
    case SettingsToastStyle::Info:
        return QStringLiteral("info");
    case SettingsToastStyle::Success:
        return QStringLiteral("success");
    case SettingsToastStyle::Error:
        return QStringLiteral("error");
    }
    return QStringLiteral("info");
}

QString settingsToastTitleKey(SettingsToastStyle style) {
    switch (style) {
    case SettingsToastStyle::Info:
        return QStringLiteral("Zelko");
    case SettingsToastStyle::Success:
        return QStringLiteral("Done");
    case SettingsToastStyle::Error:
        return QStringLiteral("Needs attention");
    }
    return QStringLiteral("Zelko");
}

QString settingsToastSymbol(SettingsToastStyle style) {
    switch (style) {
    case SettingsToastStyle::Info:
        return QStringLiteral("info.circle.fill");
    case SettingsToastStyle::Success:
        return QStringLiteral("checkmark.circle.fill");
    case SettingsToastStyle::Error:
        return QStringLiteral("exclamationmark.triangle.fill");
    }
    return QStringLiteral("info.circle.fill");
}

QColor settingsToastTint(SettingsToastStyle style, bool dark) {
    return ZelkoSettingsSurfaceTokens(dark).toastTint(settingsToastStyleName(style), dark);
}

SettingsToastCenter::SettingsToastCenter(Scheduler& scheduler, QObject* parent)
    : QObject(parent), m_scheduler(scheduler) {}

SettingsToastCenter::~SettingsToastCenter() {
    cancelDismissal();
}

void SettingsToastCenter::show(const QString& text, SettingsToastStyle style, double durationSeconds) {
    const QString trimmed = text::trimmedWhitespaceAndNewlines(text);
    // Checked before the cancel below, so an empty text leaves the current toast and its timer
    // running.
    if (trimmed.isEmpty())
        return;
    // A toast shown at second 0 for 3 seconds and replaced at second 2 by one for 4 seconds loses
    // its timer here; the new one goes at second 6.
    cancelDismissal();
    m_message = SettingsToastMessage{QUuid::createUuid(), trimmed, style};
    Q_EMIT messageChanged();

    // The timer belongs to this toast alone: a later show or dismiss cancels it, and the id check
    // keeps a stale timer from ever clearing a newer toast.
    const QUuid shownId = m_message->id;
    QPointer<SettingsToastCenter> self(this);
    m_dismissalTimer = m_scheduler.schedule(durationSeconds, [self, shownId] {
        if (!self || !self->m_message || self->m_message->id != shownId)
            return;
        // This timer has already fired, so its id is cleared first; otherwise dismiss would ask
        // the scheduler to cancel a spent id.
        self->m_dismissalTimer = 0;
        self->dismiss();
    });
}

void SettingsToastCenter::show(const QString& text, const QString& style, double durationSeconds) {
    show(text, settingsToastStyleFromName(style), durationSeconds);
}

void SettingsToastCenter::dismiss() {
    cancelDismissal();
    // Dismissing with nothing shown stays silent, so messageChanged is not sent without a change.
    if (!m_message)
        return;
    m_message.reset();
    Q_EMIT messageChanged();
}

void SettingsToastCenter::cancelDismissal() {
    if (m_dismissalTimer != 0)
        m_scheduler.cancel(m_dismissalTimer);
    // Zero stands for "no timer", which is also what hasDismissalTimer tests.
    m_dismissalTimer = 0;
}

QString SettingsToastCenter::messageId() const {
    return m_message ? m_message->id.toString(QUuid::WithoutBraces) : QString();
}

QString SettingsToastCenter::text() const {
    return m_message ? m_message->text : QString();
}

QString SettingsToastCenter::styleName() const {
    return m_message ? settingsToastStyleName(m_message->style) : QString();
}

QString SettingsToastCenter::titleKey() const {
    return m_message ? settingsToastTitleKey(m_message->style) : QString();
}

QString SettingsToastCenter::symbol() const {
    return m_message ? settingsToastSymbol(m_message->style) : QString();
}

} // namespace zelko
