/*
 * Offers a fixed table of interface languages to the view and passes the choice on through two
 * callbacks. The current value is read from the callback each time, so the card cannot drift from
 * its owner. A language change re-emits both signals, because the list and the selected label may
 * contain translated text.
 */
#include "settings/AppLanguageSettingsCard.h"

#include "foundation/AppLanguageNotifier.h"
#include "foundation/AppLocaleState.h"

#include <QVariantMap>

namespace zelko {

namespace {

struct Option {
    const char* value;
    const char* label;
    bool translated;
};

// The system entry has to stay first, since selectionLabel() falls back to index 0.
constexpr Option languageOptions[] = {
    {"system", "System Default", true}, {"en", "English", false},  {"pt-BR", "Português (Brasil)", false},
    {"es", "Español", false},           {"fr", "Français", false}, {"ru", "Русский", false},
};

QString labelOf(const Option& option) {
    // Labels hold accented and Cyrillic letters, so they are decoded as UTF-8; the values are
    // plain ASCII.
    const QString label = QString::fromUtf8(option.label);
    return option.translated ? appLocalizedString(label) : label;
}

} // namespace

AppLanguageSettingsCard::AppLanguageSettingsCard(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_dependencies(std::move(dependencies)) {
    // The whole window changes language, this card with it.
    connect(&AppLanguageNotifier::shared(), &AppLanguageNotifier::appLanguageDidChange, this, [this] {
        Q_EMIT textsChanged();
        Q_EMIT selectionChanged();
    });
}

QVariantList AppLanguageSettingsCard::options() const {
    QVariantList list;
    for (const auto& option : languageOptions)
        list.append(QVariantMap{{QStringLiteral("value"), QString::fromLatin1(option.value)},
                                {QStringLiteral("label"), labelOf(option)}});
    return list;
}

QString AppLanguageSettingsCard::selection() const {
    // Without a callback the card reports the system choice.
    return m_dependencies.selection ? m_dependencies.selection() : QStringLiteral("system");
}

QString AppLanguageSettingsCard::selectionLabel() const {
    const QString current = selection();
    for (const auto& option : languageOptions)
        if (current == QLatin1String(option.value))
            return labelOf(option);
    // A value outside the table, such as "de", gets the system label, while selection() still
    // returns "de".
    return labelOf(languageOptions[0]);
}

void AppLanguageSettingsCard::select(const QString& value) {
    if (value == selection() || !m_dependencies.select)
        return;
    m_dependencies.select(value);
    // Emitted after the callback, because listeners read the selection back through the owner.
    Q_EMIT selectionChanged();
}

} // namespace zelko
