/*
 * Decides per app whether a popup may open, based on how often earlier ones were ignored. Enough
 * ignored opens within the learning window start a quiet period; a clipboard boost lets single,
 * spaced opens through while it lasts. The states live in m_states and are mirrored as JSON in the
 * user defaults: each operation loads them if the map is empty, and each change is pruned and
 * saved at once.
 */
#include "paste/FieldSenseAdaptiveQuieting.h"

#include "platform/UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace zelko {

namespace {

// Absent and null both read as no value and leave `ok` alone; only a wrong type clears it, so one
// flag can cover several calls.
std::optional<double> optionalNumber(const QJsonObject& object, const QString& key, bool* ok) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isDouble()) {
        *ok = false;
        return std::nullopt;
    }
    return value.toDouble();
}

void insertNumber(QJsonObject& object, const QString& key, const std::optional<double>& value) {
    if (value)
        object.insert(key, *value);
}

} // namespace

double FieldSenseAdaptiveQuieting::now() const {
    return m_clock.now().unixTime();
}

std::optional<qint64> FieldSenseAdaptiveQuieting::integerSetting(const QString& key) const {
    return m_defaults.integerValue(key);
}

// A stored 0 or 1 gives 1, which means that the first ignored open already starts a quiet period.
int FieldSenseAdaptiveQuieting::ignoredOpenLimit() const {
    const qint64 limit = integerSetting(ignoredOpenLimitKey).value_or(3);
    if (limit < 2)
        return 1;
    return int(std::min<qint64>(limit, 10));
}

namespace {

// Keeps a stored duration within 5 to 300 seconds: 2 gives 5, 1000 gives 300.
double clampedSeconds(std::optional<qint64> stored, double fallback) {
    if (!stored)
        return fallback;
    if (*stored <= 5)
        return 5;
    return double(std::min<qint64>(*stored, 300));
}

} // namespace

double FieldSenseAdaptiveQuieting::learningWindowSeconds() const {
    return clampedSeconds(integerSetting(learningWindowKey), 60);
}

double FieldSenseAdaptiveQuieting::recoverySeconds() const {
    return clampedSeconds(integerSetting(recoveryKey), 120);
}

// Half the learning window, within 5 to 30 seconds: a window of 20 gives 10, the default 60 gives
// 30, and 300 is held at 30.
double FieldSenseAdaptiveQuieting::boostSpacing() const {
    return std::clamp(learningWindowSeconds() / 2, 5.0, 30.0);
}

FieldSenseAdaptiveAppStates
FieldSenseAdaptiveQuieting::prunedAdaptiveStates(const FieldSenseAdaptiveAppStates& states, double cutoff,
                                                 double now) {
    FieldSenseAdaptiveAppStates pruned;
    for (auto it = states.cbegin(); it != states.cend(); ++it) {
        FieldSenseAdaptiveAppState state = it.value();
        state.ignoredOpenTimestamps.removeIf([cutoff](double stamp) { return stamp < cutoff; });
        // The end of a quiet period also clears the last boosted open, so the next quiet period
        // starts without a spacing wait.
        if (state.quietUntil && now >= *state.quietUntil) {
            state.quietUntil.reset();
            state.lastBoostedOpenAt.reset();
        }
        if (state.clipboardBoostUntil) {
            // A running boost keeps the entry even when no ignored open or quiet period is left.
            if (now < *state.clipboardBoostUntil) {
                pruned.insert(it.key(), state);
                continue;
            }
            state.clipboardBoostUntil.reset();
            state.lastBoostedOpenAt.reset();
        }
        if (!state.ignoredOpenTimestamps.isEmpty() || state.quietUntil)
            pruned.insert(it.key(), state);
    }
    return pruned;
}

QByteArray FieldSenseAdaptiveQuieting::encode(const FieldSenseAdaptiveAppStates& states) {
    QJsonObject root;
    for (auto it = states.cbegin(); it != states.cend(); ++it) {
        QJsonObject object;
        QJsonArray stamps;
        for (const double stamp : it->ignoredOpenTimestamps)
            stamps.append(stamp);
        object.insert(QStringLiteral("ignoredOpenTimestamps"), stamps);
        insertNumber(object, QStringLiteral("quietUntil"), it->quietUntil);
        insertNumber(object, QStringLiteral("clipboardBoostUntil"), it->clipboardBoostUntil);
        insertNumber(object, QStringLiteral("lastBoostedOpenAt"), it->lastBoostedOpenAt);
        root.insert(it.key(), object);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// All or nothing: one malformed entry rejects the whole document, so no partial map is returned.
std::optional<FieldSenseAdaptiveAppStates> FieldSenseAdaptiveQuieting::decode(const QByteArray& data) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    FieldSenseAdaptiveAppStates states;
    const QJsonObject root = document.object();
    for (auto it = root.constBegin(); it != root.constEnd(); ++it) {
        if (!it->isObject())
            return std::nullopt;
        const QJsonObject object = it->toObject();
        const QJsonValue stamps = object.value(QStringLiteral("ignoredOpenTimestamps"));
        if (!stamps.isArray())
            return std::nullopt;
        FieldSenseAdaptiveAppState state;
        for (const QJsonValue& stamp : stamps.toArray()) {
            if (!stamp.isDouble())
                return std::nullopt;
            state.ignoredOpenTimestamps.append(stamp.toDouble());
        }
        bool ok = true;
        state.quietUntil = optionalNumber(object, QStringLiteral("quietUntil"), &ok);
        state.clipboardBoostUntil = optionalNumber(object, QStringLiteral("clipboardBoostUntil"), &ok);
        state.lastBoostedOpenAt = optionalNumber(object, QStringLiteral("lastBoostedOpenAt"), &ok);
        if (!ok)
            return std::nullopt;
        states.insert(it.key(), state);
    }
    return states;
}

void FieldSenseAdaptiveQuieting::loadAdaptiveStates() {
    // A filled map takes precedence over the stored data; an empty one is read again on each call.
    if (!m_states.isEmpty())
        return;
    const std::optional<QByteArray> data = m_defaults.dataValue(stateKey);
    if (!data)
        return;
    // Undecodable data counts as no states, and the next save replaces it.
    m_states = decode(*data).value_or(FieldSenseAdaptiveAppStates{});
    const double current = now();
    m_states = prunedAdaptiveStates(m_states, current - learningWindowSeconds(), current);
}

void FieldSenseAdaptiveQuieting::saveAdaptiveStates() {
    const double current = now();
    m_states = prunedAdaptiveStates(m_states, current - learningWindowSeconds(), current);
    m_defaults.setData(stateKey, encode(m_states));
}

bool FieldSenseAdaptiveQuieting::adaptiveGateAllowsOpen(const std::optional<QString>& bundleIdentifier) {
    if (!bundleIdentifier || bundleIdentifier->isEmpty())
        return true;
    loadAdaptiveStates();
    const double current = now();
    m_states = prunedAdaptiveStates(m_states, current - learningWindowSeconds(), current);
    const auto it = m_states.find(*bundleIdentifier);
    if (it == m_states.end())
        return true;
    // A copy, since saving below replaces m_states and the iterator would not survive that.
    FieldSenseAdaptiveAppState state = *it;
    if (!state.quietUntil || !(*state.quietUntil > current))
        return true;
    if (!state.clipboardBoostUntil || !(*state.clipboardBoostUntil > current))
        return false;
    // With the default spacing of 30, a boosted open at second 10 blocks another at 30 but not at
    // 40.
    if (state.lastBoostedOpenAt && current - *state.lastBoostedOpenAt < boostSpacing())
        return false;
    state.lastBoostedOpenAt = current;
    m_states.insert(*bundleIdentifier, state);
    saveAdaptiveStates();
    return true;
}

void FieldSenseAdaptiveQuieting::recordIgnoredOpen(const QString& bundleIdentifier) {
    loadAdaptiveStates();
    const double current = now();
    const double cutoff = current - learningWindowSeconds();
    FieldSenseAdaptiveAppState state = m_states.value(bundleIdentifier);
    state.ignoredOpenTimestamps.removeIf([cutoff](double stamp) { return stamp < cutoff; });
    state.ignoredOpenTimestamps.append(current);
    // With the default limit 3, window 60 and recovery 120, ignored opens at seconds 0, 20 and 50
    // quiet the app until 170. At 0, 40 and 70 the first has dropped out by the third, so two
    // remain and nothing happens. Clearing the list makes the next quiet period need a full new
    // count.
    if (state.ignoredOpenTimestamps.size() >= ignoredOpenLimit()) {
        state.quietUntil = current + recoverySeconds();
        state.ignoredOpenTimestamps.clear();
    }
    m_states.insert(bundleIdentifier, state);
    saveAdaptiveStates();
}

void FieldSenseAdaptiveQuieting::forgetAdaptiveState(const QString& bundleIdentifier) {
    // Loading first matters: saving an unloaded, empty map would wipe the stored states of the
    // other apps.
    loadAdaptiveStates();
    m_states.remove(bundleIdentifier);
    saveAdaptiveStates();
}

void FieldSenseAdaptiveQuieting::boostApp(const QString& bundleIdentifier) {
    const QString trimmed = bundleIdentifier.trimmed();
    if (trimmed.isEmpty())
        return;
    loadAdaptiveStates();
    FieldSenseAdaptiveAppState state = m_states.value(trimmed);
    // Each call restarts the boost from now. It leaves quietUntil in place; the gate weighs the
    // two against each other.
    state.clipboardBoostUntil = now() + learningWindowSeconds();
    m_states.insert(trimmed, state);
    saveAdaptiveStates();
}

} // namespace zelko
