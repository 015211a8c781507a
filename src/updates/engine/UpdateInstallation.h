#pragma once

#include <QString>
#include <optional>

namespace zelko {

// Where the running program is installed, and whether it may replace itself there.
//
// Only a tree of its own that the user owns is ever replaced: a folder made with
// `cmake --install <build> --prefix <folder>` that holds nothing but the program's install tree
// (bin/zelko, share/...), for example ~/.local/opt/zelko. Installations of the system (under
// /usr, /opt and the like, or owned by another user, as a package manager's are) are never
// touched: their updates come from the package manager.
struct UpdateInstallation {
    enum class Kind {
        UserTree, // may be updated in place
        System,   // belongs to the system's package manager
        Foreign,  // the user's, but not a tree of its own (a shared prefix such as ~/.local, a build)
    };

    Kind kind = Kind::System;
    QString prefix;         // the install tree's root
    QString executablePath; // prefix + "/bin/zelko"

    bool canUpdateInPlace() const { return kind == Kind::UserTree; }

    // Looks at the program installed at `executablePath` (the running one for the program).
    static UpdateInstallation inspect(const QString& executablePath);
    static UpdateInstallation running();

    // The path of the program inside an install tree.
    static QString executableInTree(const QString& treeRoot);
    // The folders at the top of a tree of the program's own.
    static bool isInstallTreeEntry(const QString& name);

    // Swaps the complete tree at `newTree` (on the same file system as `prefix`) in for
    // the installed one in one atomic exchange of names, then removes the old tree, which after
    // the exchange lies at `newTree`. At any moment `prefix` holds one complete version. Absent on
    // success, else a short English description for the log.
    std::optional<QString> replaceWith(const QString& newTree) const;
};

} // namespace zelko
