#include "platform/linux/JsonFileUserDefaults.h"

#include "foundation/Log.h"
#include "platform/StoragePaths.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <cmath>
#include <limits>

namespace zelko {

namespace {

constexpr int formatVersion = 1;
const QString versionKey = QStringLiteral("version");
const QString valuesKey = QStringLiteral("values");
const QString typeKey = QStringLiteral("type");
const QString valueKey = QStringLiteral("value");

// Far above any real settings file; a larger one is not read into memory at all.
constexpr qint64 maximumFileSize = 1024 * 1024;

// Largest magnitude a JSON number carries exactly.
constexpr double maxExactDouble = 9007199254740992.0;

QJsonValue encodeDouble(double v) {
    if (std::isnan(v))
        return QStringLiteral("nan");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    return v;
}

std::optional<double> decodeDouble(const QJsonValue& v) {
    if (v.isDouble())
        return v.toDouble();
    const QString text = v.toString();
    if (text == QLatin1String("nan"))
        return std::numeric_limits<double>::quiet_NaN();
    if (text == QLatin1String("inf"))
        return std::numeric_limits<double>::infinity();
    if (text == QLatin1String("-inf"))
        return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

std::optional<qint64> decodeInteger(const QJsonValue& v) {
    if (v.isString()) {
        bool ok = false;
        const qint64 integer = v.toString().toLongLong(&ok);
        return ok ? std::optional<qint64>(integer) : std::nullopt;
    }
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (std::trunc(d) == d && std::fabs(d) <= maxExactDouble)
            return static_cast<qint64>(d);
    }
    return std::nullopt;
}

QJsonObject encode(const DefaultsValue& value) {
    struct Visitor {
        QJsonObject operator()(bool v) const { return tagged("bool", v); }
        // Decimal text keeps every 64-bit value exact.
        QJsonObject operator()(qint64 v) const { return tagged("integer", QString::number(v)); }
        QJsonObject operator()(double v) const { return tagged("double", encodeDouble(v)); }
        QJsonObject operator()(const QString& v) const { return tagged("string", v); }
        QJsonObject operator()(const QByteArray& v) const {
            return tagged("data", QString::fromLatin1(v.toBase64()));
        }
        QJsonObject operator()(const QJsonArray& v) const { return tagged("array", v); }
        QJsonObject operator()(const QJsonObject& v) const { return tagged("dictionary", v); }

        static QJsonObject tagged(const char* type, const QJsonValue& v) {
            return QJsonObject{{typeKey, QLatin1String(type)}, {valueKey, v}};
        }
    };
    return std::visit(Visitor{}, value);
}

std::optional<DefaultsValue> decode(const QJsonValue& entry) {
    if (!entry.isObject())
        return std::nullopt;
    const QJsonObject object = entry.toObject();
    const QString type = object.value(typeKey).toString();
    const QJsonValue v = object.value(valueKey);
    if (type == QLatin1String("bool") && v.isBool())
        return DefaultsValue(v.toBool());
    if (type == QLatin1String("integer")) {
        if (auto integer = decodeInteger(v))
            return DefaultsValue(*integer);
    } else if (type == QLatin1String("double")) {
        if (auto d = decodeDouble(v))
            return DefaultsValue(*d);
    } else if (type == QLatin1String("string") && v.isString()) {
        return DefaultsValue(v.toString());
    } else if (type == QLatin1String("data") && v.isString()) {
        auto decoded =
            QByteArray::fromBase64Encoding(v.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (decoded)
            return DefaultsValue(*decoded);
    } else if (type == QLatin1String("array") && v.isArray()) {
        return DefaultsValue(v.toArray());
    } else if (type == QLatin1String("dictionary") && v.isObject()) {
        return DefaultsValue(v.toObject());
    }
    return std::nullopt;
}

} // namespace

JsonFileUserDefaults::JsonFileUserDefaults(QString filePath, Scheduler& scheduler, QObject* parent)
    : UserDefaults(parent), m_filePath(std::move(filePath)), m_scheduler(scheduler) {
    load();
}

JsonFileUserDefaults::~JsonFileUserDefaults() {
    synchronize();
}

std::optional<DefaultsValue> JsonFileUserDefaults::value(const QString& key) const {
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        return std::nullopt;
    return *it;
}

void JsonFileUserDefaults::setValue(const QString& key, const DefaultsValue& value) {
    m_unreadable.remove(key);
    m_values.insert(key, value);
    scheduleSave();
    Q_EMIT changed(key);
}

void JsonFileUserDefaults::remove(const QString& key) {
    const bool removed = m_values.remove(key) + m_unreadable.remove(key) > 0;
    if (removed)
        scheduleSave();
    Q_EMIT changed(key);
}

QStringList JsonFileUserDefaults::keys() const {
    return m_values.keys();
}

void JsonFileUserDefaults::synchronize() {
    if (m_pendingSave) {
        m_scheduler.cancel(*m_pendingSave);
        m_pendingSave.reset();
    }
    if (m_dirty)
        save();
}

void JsonFileUserDefaults::scheduleSave() {
    m_dirty = true;
    if (m_pendingSave)
        return;
    m_pendingSave = m_scheduler.post([this] {
        m_pendingSave.reset();
        if (m_dirty)
            save();
    });
}

void JsonFileUserDefaults::load() {
    QFile file(m_filePath);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        // Not ours to replace: keep working in memory and leave the file alone.
        m_writeBlocked = true;
        qCWarning(lcPlatform, "Cannot read the settings file %s (%s); settings of this run will not be saved",
                  qPrintable(m_filePath), qPrintable(file.errorString()));
        return;
    }
    if (file.size() > maximumFileSize) {
        file.close();
        moveFileAside(QStringLiteral("damaged"),
                      QStringLiteral("%1 bytes, more than a settings file ever holds").arg(file.size()));
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();

    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        moveFileAside(
            QStringLiteral("damaged"),
            QStringLiteral("not JSON: %1 at offset %2").arg(parseError.errorString()).arg(parseError.offset));
        return;
    }
    const QJsonObject root = document.object();
    // A file without a version predates the field; a newer one may mean things this version
    // would get wrong, so it is kept for that version instead of rewritten.
    const QJsonValue version = root.value(versionKey);
    if (document.isObject() && version.isDouble() && version.toDouble() > formatVersion) {
        moveFileAside(QStringLiteral("newer"),
                      QStringLiteral("written by a newer Zelko (format %1)").arg(version.toDouble()));
        return;
    }
    const QJsonValue values = root.value(valuesKey);
    if (!document.isObject() || !values.isObject() || !(version.isUndefined() || version.isDouble())) {
        moveFileAside(QStringLiteral("damaged"), QStringLiteral("no settings object"));
        return;
    }
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (it.key() != versionKey && it.key() != valuesKey)
            m_otherMembers.insert(it.key(), it.value());
    }
    const QJsonObject entries = values.toObject();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (auto decoded = decode(it.value())) {
            m_values.insert(it.key(), *decoded);
        } else {
            m_unreadable.insert(it.key(), it.value());
            qCWarning(lcPlatform, "Setting \"%s\" in %s has an unknown or broken type; kept as it is",
                      qPrintable(it.key()), qPrintable(m_filePath));
        }
    }
}

void JsonFileUserDefaults::moveFileAside(const QString& label, const QString& reason) {
    const QString stamp = m_scheduler.now().toQDateTime().toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = QStringLiteral("%1.%2-%3").arg(m_filePath, label, stamp);
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = QStringLiteral("%1.%2-%3-%4").arg(m_filePath, label, stamp).arg(n);
    if (QFile::rename(m_filePath, target)) {
        m_movedAsidePath = target;
        qCWarning(lcPlatform,
                  "The settings file %s cannot be used (%s); moved it to %s and started with defaults",
                  qPrintable(m_filePath), qPrintable(reason), qPrintable(target));
    } else {
        m_writeBlocked = true;
        qCWarning(lcPlatform,
                  "The settings file %s cannot be used (%s) and could not be moved aside; "
                  "settings of this run will not be saved",
                  qPrintable(m_filePath), qPrintable(reason));
    }
}

bool JsonFileUserDefaults::save() {
    if (m_writeBlocked)
        return false;
    QJsonObject entries;
    for (auto it = m_unreadable.cbegin(); it != m_unreadable.cend(); ++it)
        entries.insert(it.key(), it.value());
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        entries.insert(it.key(), encode(it.value()));
    QJsonObject root = m_otherMembers;
    root.insert(versionKey, formatVersion);
    root.insert(valuesKey, entries);

    const QString folder = QFileInfo(m_filePath).absolutePath();
    if (!ensurePrivateDirectory(folder)) {
        qCWarning(lcPlatform, "Cannot create the settings folder %s", qPrintable(folder));
        return false;
    }
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(QJsonDocument(root).toJson(QJsonDocument::Indented)) < 0 || !file.commit()) {
        qCWarning(lcPlatform, "Cannot save the settings file %s (%s)", qPrintable(m_filePath),
                  qPrintable(file.errorString()));
        file.cancelWriting();
        return false;
    }
    m_dirty = false;
    return true;
}

} // namespace zelko
