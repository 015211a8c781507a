#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <optional>
#include <utility>

namespace zelko {

// What the phones show at once for an item copied on this machine: a short preview, a kind and a
// one-tap action. Built here so that the server only ever sees it sealed.
struct ZelkoLiveActivityPresentation {
    static constexpr qsizetype longItemLimit = 2048;   // characters; longer items skip detection
    static constexpr qsizetype previewLimit = 159;     // characters before "…"
    static constexpr qsizetype actionValueLimit = 512; // UTF-8 bytes
    // Map hosts recognised in links and used for the location action.
    static const QString vendorMapsHost;
    static const QString secondMapsHost;
    static const QString secondMapsDomain;

    QString itemID; // lower-case UUID
    std::optional<QString> previewText;
    QString itemKind; // text, link, image, file, code, phone, email, location
    std::optional<QString> actionValue;

    static ZelkoLiveActivityPresentation make(const QUuid& itemID, const QString& content,
                                              const std::optional<QString>& declaredContentKind);
    static QString classifyKind(const QString& body, const std::optional<QString>& declaredKind, bool isLong);
    static std::optional<QString> deriveActionValue(const QString& body, const QString& kind);
    static std::optional<QString> makePreviewText(const QString& content);
    static std::optional<QString> limitActionValue(const std::optional<QString>& value);
    static std::optional<QUrl> linkURL(const QString& text);
    static bool looksLikePhoneNumber(const QString& text);
    static std::optional<std::pair<double, double>> parseCoordinates(const QString& text);
    static bool looksLikeLocation(const QString& text);
    static bool isMapsURL(const QUrl& url);

    QJsonObject toJson() const;
    static ZelkoLiveActivityPresentation fromJson(const QJsonObject& object); // throws JsonError

    bool operator==(const ZelkoLiveActivityPresentation&) const = default;
};

} // namespace zelko
