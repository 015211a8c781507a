#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>

namespace zelko {

// The "Language" card: the six interface-language choices, "System Default" first (translated)
// and each language by its own name (never translated). Choosing one switches every window at
// once through the shell's language controller; the card stores nothing. Main thread.
class AppLanguageSettingsCard final : public QObject {
    Q_OBJECT
    // {value, label}: value is the controller's raw value ("system", "en", "pt-BR", ...).
    Q_PROPERTY(QVariantList options READ options NOTIFY textsChanged)
    Q_PROPERTY(QString selection READ selection NOTIFY selectionChanged)
    Q_PROPERTY(QString selectionLabel READ selectionLabel NOTIFY selectionChanged)
public:
    struct Dependencies {
        std::function<QString()> selection;
        // Does nothing for the language already chosen.
        std::function<void(const QString&)> select;
    };

    explicit AppLanguageSettingsCard(Dependencies dependencies, QObject* parent = nullptr);

    QVariantList options() const;
    QString selection() const;
    QString selectionLabel() const;
    Q_INVOKABLE void select(const QString& value);

Q_SIGNALS:
    void textsChanged();
    void selectionChanged();

private:
    Dependencies m_dependencies;
};

} // namespace zelko
