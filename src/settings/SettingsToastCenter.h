#pragma once

#include "foundation/Scheduler.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QUuid>
#include <optional>

namespace zelko {

// How a toast looks: its title, tint and symbol.
enum class SettingsToastStyle { Info, Success, Error };

// "info", "success", "error"; unknown names are info.
SettingsToastStyle settingsToastStyleFromName(const QString& name);
QString settingsToastStyleName(SettingsToastStyle style);
// The title's English key ("Zelko", "Done", "Needs attention").
QString settingsToastTitleKey(SettingsToastStyle style);
QString settingsToastSymbol(SettingsToastStyle style);
// Accent, green or orange of the appearance.
QColor settingsToastTint(SettingsToastStyle style, bool dark);

struct SettingsToastMessage {
    QUuid id;     // new for every toast shown
    QString text; // trimmed
    SettingsToastStyle style = SettingsToastStyle::Info;

    friend bool operator==(const SettingsToastMessage&, const SettingsToastMessage&) = default;
};

// The one toast the settings window shows: a new one replaces the current one at once (no
// queue), and each goes away after its own duration or when dismissed. Main thread only.
class SettingsToastCenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasMessage READ hasMessage NOTIFY messageChanged)
    Q_PROPERTY(QString messageId READ messageId NOTIFY messageChanged)
    Q_PROPERTY(QString text READ text NOTIFY messageChanged)
    Q_PROPERTY(QString style READ styleName NOTIFY messageChanged)
    // The title's English key and the symbol of the current style.
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY messageChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY messageChanged)
public:
    explicit SettingsToastCenter(Scheduler& scheduler, QObject* parent = nullptr);
    ~SettingsToastCenter() override;

    const std::optional<SettingsToastMessage>& message() const { return m_message; }

    // Shows `text` (already in the interface language), trimmed, for `durationSeconds`; a text
    // that is empty once trimmed changes nothing.
    void show(const QString& text, SettingsToastStyle style, double durationSeconds);
    Q_INVOKABLE void show(const QString& text, const QString& style, double durationSeconds);
    Q_INVOKABLE void dismiss();

    bool hasMessage() const { return m_message.has_value(); }
    QString messageId() const;
    QString text() const;
    QString styleName() const;
    QString titleKey() const;
    QString symbol() const;
    // Whether a dismissal timer is pending.
    bool hasDismissalTimer() const { return m_dismissalTimer != 0; }

Q_SIGNALS:
    void messageChanged();

private:
    void cancelDismissal();

    Scheduler& m_scheduler;
    std::optional<SettingsToastMessage> m_message;
    TimerId m_dismissalTimer = 0;
};

} // namespace zelko
