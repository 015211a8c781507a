#pragma once

#include "cloud/ZelkoCloudStatus.h"

#include <QCoroTask>
#include <QObject>
#include <QUrl>
#include <QUuid>
#include <optional>

namespace zelko {

// What the popup's views read of Cloud sync and ask of it: the footer badge, the download state
// of files from other devices, and fetching such a file. Main thread only.
class PopupCloudState : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isParticipating() const = 0;
    virtual bool isSynchronizing() const = 0;
    virtual ZelkoCloudStatus status() const = 0;
    // A download of the entry's file is running.
    virtual bool isDownloading(const QUuid& entryID) const = 0;
    // The last download failure of the entry; empty when none.
    virtual QString downloadError(const QUuid& entryID) const = 0;
    // Starts a download the user asked for.
    virtual void downloadFile(const QUuid& entryID) = 0;
    // The entry's local file: present, or after a running or new download; none when it cannot
    // be had.
    virtual QCoro::Task<std::optional<QUrl>> resolveFileURL(QUuid entryID) = 0;

Q_SIGNALS:
    // Participation, sync activity or status changed.
    void stateChanged();
    void downloadsChanged();
};

} // namespace zelko
