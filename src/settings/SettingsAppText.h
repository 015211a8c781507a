#pragma once

#include <QObject>
#include <QString>

namespace zelko {

class AppLanguageNotifier;

// Text lookup for settings views, as the context property `appText`. Views pass `revision` so
// that their bindings are evaluated again when the interface language changes:
// `appText.tr("Devices", appText.revision)`. Main thread only.
class SettingsAppText : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
public:
    explicit SettingsAppText(QObject* parent = nullptr);
    SettingsAppText(AppLanguageNotifier& notifier, QObject* parent = nullptr);

    int revision() const { return m_revision; }
    // The text of `englishKey` in the interface language; `revision` only ties bindings to it.
    Q_INVOKABLE QString tr(const QString& englishKey, int revision = 0) const;
    // Whole seconds as the short time of the settings' sliders ("5s", "1m 30s").
    Q_INVOKABLE QString duration(int seconds, int revision = 0) const;

Q_SIGNALS:
    void revisionChanged();

private:
    void languageChanged();
    int m_revision = 0;
};

} // namespace zelko
