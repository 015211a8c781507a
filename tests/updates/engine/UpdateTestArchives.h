#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

namespace zelko::testing {

// An Ed25519 key made for one test run.
class TestSigningKey {
public:
    TestSigningKey();
    ~TestSigningKey();
    QByteArray publicKey() const;
    QByteArray sign(const QByteArray& message) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

struct ArchiveEntry {
    enum class Type { File, Directory, Symlink, Hardlink, CharacterDevice, Fifo };
    QString path;
    Type type = Type::File;
    QByteArray content;
    QString linkTarget;
    int mode = 0644;
};

// A .tar.xz (pax) of the entries, as written, unchecked.
QByteArray makeTarXz(const QList<ArchiveEntry>& entries);

// A stand-in install tree: bin/zelko, a shell script that appends its arguments to
// `argumentLog` and names its `version`, and a share/ file that names it too.
QList<ArchiveEntry> standInTree(const QString& version, const QString& argumentLog);

} // namespace zelko::testing
