#pragma once

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <array>

namespace zelko {

// The brand surfaces' colours for a light or dark appearance: a two-colour vertical gradient
// whose depth depends on where it is used, and the soft accent glow above it.
class ZelkoBrandPalette : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ isDark WRITE setDark NOTIFY darkChanged)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
public:
    enum class Intensity { Promotional, Settings, History };
    Q_ENUM(Intensity)

    explicit ZelkoBrandPalette(bool dark = false, QObject* parent = nullptr);

    bool isDark() const { return m_dark; }
    void setDark(bool dark);
    QColor accent() const;

    // Top first, bottom second.
    std::array<QColor, 2> gradientColors(Intensity intensity) const;
    // None (0) for the history, which has no glow.
    double glowOpacity(Intensity intensity) const;
    double glowWidth(Intensity intensity) const;
    double glowBlurRadius(Intensity intensity) const;

    // For views: `intensity` is "promotional", "settings" or "history"; `dark` is passed by the
    // binding so that it is read again when the appearance changes.
    Q_INVOKABLE QVariantList gradient(const QString& intensity, bool dark) const;
    Q_INVOKABLE QVariantMap glow(const QString& intensity, bool dark) const;

Q_SIGNALS:
    void darkChanged();

private:
    static Intensity intensityNamed(const QString& name);
    bool m_dark;
};

} // namespace zelko
