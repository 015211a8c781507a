#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

namespace zelko {

// Reads the items of the update feed without running an update check.
namespace UpdateAppcastPreviewLoader {

// The feed's elements of the updater's own vocabulary carry this prefix ("zelko:shortVersionString").
inline constexpr auto feedNamespacePrefix = "zelko";
inline constexpr auto feedNamespaceUri = "https://zelko.app/xml-namespaces/update";

class LoaderError {
public:
    enum Code { missingFeedURL, invalidResponse, invalidAppcast, missingRelease };
    LoaderError(Code code) : m_code(code) {} // NOLINT: a case converts implicitly, as an enum would
    Code code() const { return m_code; }
    // Looked up in the interface language each time.
    QString localizedDescription() const;
    friend bool operator==(const LoaderError&, const LoaderError&) = default;

private:
    Code m_code;
};

struct AppcastItem {
    std::optional<QString> title;
    std::optional<QString> shortVersion;
    std::optional<QString> description;
    std::optional<QUrl> releaseNotesURL;
};

// Collects a feed's items from the events of a parser that runs without namespace processing,
// so that the updater's elements arrive by their prefixed names. Main thread.
class AppcastParserDelegate {
public:
    void elementStarted(const QString& name);
    void charactersFound(const QString& text);
    void cdataFound(const QByteArray& bytes);
    void elementEnded(const QString& name);

    const QList<AppcastItem>& items() const { return m_items; }

private:
    std::optional<AppcastItem> m_currentItem;
    QString m_currentText;
    QList<AppcastItem> m_items;
};

// Feeds `xml` through the delegate; absent when it is not well-formed XML.
std::optional<QList<AppcastItem>> parseItems(const QByteArray& xml);

// The prefixed name of one of the updater's elements, "zelko:" + localName.
QString updaterElementName(const char* localName);

} // namespace UpdateAppcastPreviewLoader

} // namespace zelko
