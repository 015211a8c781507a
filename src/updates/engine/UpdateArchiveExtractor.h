#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace zelko {

// Unpacks an update archive (a .tar.xz of the install tree) into an empty folder. Every entry
// must stay inside that folder: absolute paths, ".." components, device nodes, FIFOs, sockets,
// links whose target leaves the tree and writes through a link are refused, and the whole
// extraction fails at the first such entry. Set-id bits are dropped. Runs on any thread.
class UpdateArchiveExtractor {
public:
    // fraction: 0..1 of the archive's bytes read so far.
    using Progress = std::function<void(double fraction)>;

    // Absent on success, else a short English description of the refusal (for the log).
    static std::optional<QString> extract(const QString& archivePath, const QString& destination,
                                          const Progress& progress = {});

    // Whether an archive entry path stays inside the tree: relative, no "..", not empty.
    static bool isSafeEntryPath(const QString& path);
    // Whether a link at `entryPath` with `target` resolves inside the tree: relative, and ".."
    // only as leading components that climb no higher than the link's own folder's depth, so
    // that no chain of links can climb out either.
    static bool isSafeLinkTarget(const QString& entryPath, const QString& target);
};

} // namespace zelko
