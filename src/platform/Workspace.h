#pragma once

#include "platform/WindowList.h"

#include <QString>
#include <QUrl>
#include <optional>

namespace zelko {

// The desktop's applications and its open/reveal services. Main thread only.
class Workspace {
public:
    virtual ~Workspace() = default;

    // The application that owns the active window; absent when none can be told.
    virtual std::optional<RunningApplicationInfo> frontmostApplication() const = 0;
    // Whether one of Zelko's own windows is active.
    virtual bool isZelkoActive() const = 0;
    // Opens an http, https or mailto link with the user's default handler; false for any other
    // scheme or when the desktop refused.
    virtual bool openLink(const QUrl& url) = 0;
    // Opens a file with its default handler. Executables, scripts and .desktop files are never
    // run: they are revealed instead. False when nothing could be done.
    virtual bool openFile(const QString& path) = 0;
    // Shows the file selected in the file manager; false when the file manager did not take it.
    virtual bool revealInFileManager(const QString& path) = 0;
};

} // namespace zelko
