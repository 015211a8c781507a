#include "foundation/ZelkoBrandPalette.h"

#include <QVariantMap>

namespace zelko {

namespace {

QColor rgb(double r, double g, double b) {
    return QColor::fromRgbF(float(r), float(g), float(b));
}

} // namespace

ZelkoBrandPalette::ZelkoBrandPalette(bool dark, QObject* parent) : QObject(parent), m_dark(dark) {}

void ZelkoBrandPalette::setDark(bool dark) {
    if (m_dark == dark)
        return;
    m_dark = dark;
    Q_EMIT darkChanged();
}

QColor ZelkoBrandPalette::accent() const {
    return QColor(0x2f, 0x7c, 0xf6);
}

std::array<QColor, 2> ZelkoBrandPalette::gradientColors(Intensity intensity) const {
    switch (intensity) {
    case Intensity::Promotional:
        return m_dark ? std::array{rgb(0.035, 0.043, 0.058), rgb(0.025, 0.03, 0.041)}
                      : std::array{rgb(0.972, 0.98, 0.992), rgb(0.925, 0.947, 0.975)};
    case Intensity::Settings:
        return m_dark ? std::array{rgb(0.07, 0.079, 0.097), rgb(0.052, 0.059, 0.073)}
                      : std::array{rgb(0.965, 0.974, 0.988), rgb(0.938, 0.953, 0.975)};
    case Intensity::History:
        break;
    }
    return m_dark ? std::array{rgb(0.09, 0.096, 0.11), rgb(0.076, 0.081, 0.093)}
                  : std::array{rgb(0.975, 0.98, 0.989), rgb(0.957, 0.966, 0.979)};
}

double ZelkoBrandPalette::glowOpacity(Intensity intensity) const {
    switch (intensity) {
    case Intensity::Promotional:
        return m_dark ? 0.17 : 0.11;
    case Intensity::Settings:
        return m_dark ? 0.055 : 0.04;
    case Intensity::History:
        break;
    }
    return 0;
}

double ZelkoBrandPalette::glowWidth(Intensity intensity) const {
    return intensity == Intensity::Promotional ? 430 : intensity == Intensity::Settings ? 360 : 0;
}

double ZelkoBrandPalette::glowBlurRadius(Intensity intensity) const {
    return intensity == Intensity::Promotional ? 88 : intensity == Intensity::Settings ? 100 : 0;
}

ZelkoBrandPalette::Intensity ZelkoBrandPalette::intensityNamed(const QString& name) {
    if (name == QLatin1String("promotional"))
        return Intensity::Promotional;
    if (name == QLatin1String("settings"))
        return Intensity::Settings;
    return Intensity::History;
}

QVariantList ZelkoBrandPalette::gradient(const QString& intensity, bool dark) const {
    const ZelkoBrandPalette palette(dark);
    const auto colors = palette.gradientColors(intensityNamed(intensity));
    return {colors[0], colors[1]};
}

QVariantMap ZelkoBrandPalette::glow(const QString& intensity, bool dark) const {
    const ZelkoBrandPalette palette(dark);
    const Intensity named = intensityNamed(intensity);
    return {{QStringLiteral("opacity"), palette.glowOpacity(named)},
            {QStringLiteral("width"), palette.glowWidth(named)},
            {QStringLiteral("radius"), palette.glowBlurRadius(named)}};
}

} // namespace zelko
