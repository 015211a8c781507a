#pragma once

#include "foundation/ZelkoError.h"

#include <QString>

namespace zelko {

// The failures of the sync server client. `server` keeps the text the failure stands for (a
// server code or message, or one of our own sentences) for matching; what the user sees is the
// user message: the server's message as plain, shortened text, or our own sentence for codes and
// answers without a message. The other cases carry no text of their own.
class ZelkoCloudV1Error : public ZelkoError {
public:
    enum class Kind {
        server,
        sessionExpired,
        deviceInactive,
        rateLimited,
        invalidCursor,
        encryptionAlreadyInitialized,
        encryptionNotInitialized,
        encryptionEpochMismatch,
        encryptionProofRequired,
        reauthenticationRequired,
    };

    explicit ZelkoCloudV1Error(Kind kind);
    // One of our own sentences, already in the interface language.
    static ZelkoCloudV1Error server(const QString& sentence);
    // `text` as the server gave it; `shown` what the user sees.
    static ZelkoCloudV1Error server(const QString& text, const QString& shown);

    Kind kind() const noexcept { return m_kind; }
    // The carried text of `server`; empty for the other cases. Not for display.
    const QString& text() const noexcept { return m_text; }

    bool operator==(const ZelkoCloudV1Error& other) const {
        return m_kind == other.m_kind && m_text == other.m_text;
    }

private:
    ZelkoCloudV1Error(Kind kind, QString text, QString shown);
    Kind m_kind;
    QString m_text;
};

} // namespace zelko
