#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zelko {

// The area in which a settings action failed; it picks the fallback sentence.
enum class SettingsErrorContext { Account, Cloud, Devices, RecoveryKey, Updates, General };

// A sentence in the interface language for a failure code reported by the server, the network or
// the Cloud code (`timed_out`, `invalid_refresh_token`, ...). Known code families are found by
// substring after normalising case, hyphens and spaces; anything else gets the context's
// fallback. Never fails; safe from any thread.
QString settingsErrorText(const std::optional<QString>& code, SettingsErrorContext context);
// The toast text for a status text that a failing layer published: a sentence it wrote for the
// user (the account coordinator's texts, already in the interface language and naming the reason)
// as it stands; a bare failure code (no spaces) through `settingsErrorText`.
QString settingsStatusText(const std::optional<QString>& status, SettingsErrorContext context);
// True when `normalizedCode` contains any of `needles`.
bool settingsErrorCodeMatches(const QString& normalizedCode, const QStringList& needles);
// The context's fallback: the load form when `operation` is exactly "load".
QString settingsFallbackErrorText(SettingsErrorContext context,
                                  const std::optional<QString>& operation = std::nullopt);
// Trimmed, lower case, "-" and " " turned into "_".
QString normalizedSettingsErrorCode(const std::optional<QString>& code);

} // namespace zelko
