#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>
#include <variant>

namespace zelko {

// Type names the program reads and writes. On Linux these are MIME types; the reader
// normalises the variants a clipboard owner may offer ("application/rtf", charsets).
namespace PasteboardType {
inline const QString string = QStringLiteral("text/plain");
inline const QString html = QStringLiteral("text/html");
inline const QString rtf = QStringLiteral("text/rtf");
// Never offered on Linux; kept so that the readers' rules stay whole.
inline const QString rtfd = QStringLiteral("com.apple.flat-rtfd");
inline const QString fileURL = QStringLiteral("text/uri-list");
inline const QString gnomeCopiedFiles = QStringLiteral("x-special/gnome-copied-files");
inline const QString png = QStringLiteral("image/png");
// KDE's password-manager hint: "secret" marks a copy that must not be kept.
inline const QString passwordManagerHint = QStringLiteral("x-kde-passwordManagerHint");
} // namespace PasteboardType

// One item of a multi-object write: a text or a file URL.
using PasteboardObject = std::variant<QString, QUrl>;

struct PasteboardContent;

// The program that holds the clipboard's content, as far as the window system tells.
struct PasteboardOwner {
    std::optional<qint64> processId{};
    QStringList windowClass{}; // WM_CLASS: instance, class; empty when the owner has none
    bool isThisProgram = false;
    friend bool operator==(const PasteboardOwner&, const PasteboardOwner&) = default;
};

// The general clipboard. Reads reflect the current owner's offer; writes replace it.
// Write results are real: false means the clipboard did not take what was written.
class Pasteboard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Pasteboard() override = default;

    // The largest form read from another program; a larger one is refused (see refusedForm).
    static constexpr qint64 maximumFormBytes = 64LL * 1024 * 1024;

    // Moves on every change of the clipboard, by anyone (the program's own writes included).
    virtual qint64 changeCount() const = 0;
    virtual QStringList types() const = 0;
    virtual std::optional<QString> string() const = 0;
    virtual std::optional<QByteArray> data(const QString& type) const = 0;
    // The file URLs on the clipboard, in order; nullopt when there are none.
    virtual std::optional<QList<QUrl>> fileURLs() const = 0;
    virtual std::optional<QImage> image() const = 0;
    // Who holds the current content; nullopt when that is not known.
    virtual std::optional<PasteboardOwner> owner() const { return std::nullopt; }
    // A form of the current content that was too large to be read (its type and size in bytes,
    // at least); the other forms were read.
    virtual std::optional<std::pair<QString, qint64>> refusedForm() const { return std::nullopt; }
    // The text of the primary selection, what the middle button pastes, read when asked: it
    // completes once its owner answered or a deadline passed, never holding up the caller's
    // thread. Nothing where there is no primary selection or it holds no text.
    virtual QCoro::Task<std::optional<QString>> primarySelectionText() const { co_return std::nullopt; }

    // Starts a new, empty content. Following set* calls add types to it.
    virtual void clearContents() = 0;
    bool setString(const QString& text);
    bool setData(const QString& type, const QByteArray& bytes);
    // Writes texts and file URLs as the clipboard's content, in order.
    bool writeObjects(const QList<PasteboardObject>& objects);

Q_SIGNALS:
    // The change count moved. Emitted after the new content can be read.
    void changed();

protected:
    // Adds forms to the content started by the last clearContents; false when refused.
    virtual bool addContent(const PasteboardContent& added) = 0;
};

} // namespace zelko
