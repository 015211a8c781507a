#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace zelko {

class Pasteboard;

// KDE's clipboard hint: a copy offering this type with the value "secret" is concealed.
inline const QString kdePasswordManagerHintType = QStringLiteral("x-kde-passwordManagerHint");
inline const QByteArray kdePasswordManagerHintSecret = QByteArrayLiteral("secret");

// Identifiers of password managers whose copies capture ignores, compared exactly: the macOS
// bundle identifiers and the Linux desktop-file ids of the same programs.
const QSet<QString>& passwordManagerBundleIdentifiers();
bool isPasswordManagerIdentifier(const std::optional<QString>& identifier);

// Clipboard types by which other programs mark a copy as concealed or transient.
const QSet<QString>& concealedPasteboardTypes();
// True when a listed marker type is offered, or KDE's hint says "secret". `hintValue` is the
// data of the hint type when it is offered.
bool hasConcealedType(const QStringList& types, const std::optional<QByteArray>& hintValue);
bool pasteboardHasConcealedType(const Pasteboard& pasteboard);

} // namespace zelko
