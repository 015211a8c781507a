/*
 * Makes the inputs for the update tests: an Ed25519 key that signs, an archive writer that takes
 * entries exactly as given, and a small install tree with a shell script for a program.
 * standInTree() gives the entries, makeTarXz() packs them in memory, and TestSigningKey signs the
 * resulting bytes. The writer does not check paths or links, so tests can build archives that an
 * extractor must refuse.
 */
#include "updates/engine/UpdateTestArchives.h"

#include <archive.h>
#include <archive_entry.h>
#include <openssl/evp.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace zelko::testing {

// Keeps the OpenSSL types out of the header.
struct TestSigningKey::Impl {
    EVP_PKEY* key = nullptr;
};

TestSigningKey::TestSigningKey() : m_impl(std::make_unique<Impl>()) {
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    // Key generation allocates the key itself, because the pointer passed in is null. These calls
    // report success as 1, so anything else counts as failure.
    if (!context || EVP_PKEY_keygen_init(context) != 1 || EVP_PKEY_keygen(context, &m_impl->key) != 1)
        throw std::runtime_error("cannot make an Ed25519 key");
    EVP_PKEY_CTX_free(context);
}

// Defined here, where Impl is a complete type, as the unique_ptr needs in order to delete it.
TestSigningKey::~TestSigningKey() {
    EVP_PKEY_free(m_impl->key);
}

QByteArray TestSigningKey::publicKey() const {
    // A raw Ed25519 public key is 32 bytes. `length` goes in as the room available and comes back
    // as the bytes written.
    QByteArray raw(32, '\0');
    size_t length = size_t(raw.size());
    EVP_PKEY_get_raw_public_key(m_impl->key, reinterpret_cast<unsigned char*>(raw.data()), &length);
    return raw;
}

QByteArray TestSigningKey::sign(const QByteArray& message) const {
    QByteArray signature(64, '\0');
    size_t length = size_t(signature.size());
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // The digest stays null because Ed25519 does its own hashing. It also takes the message in a
    // single call, so there is no update and final step.
    EVP_DigestSignInit(context, nullptr, nullptr, nullptr, m_impl->key);
    EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &length,
                   reinterpret_cast<const unsigned char*>(message.constData()), size_t(message.size()));
    EVP_MD_CTX_free(context);
    return signature;
}

QByteArray makeTarXz(const QList<ArchiveEntry>& entries) {
    // The whole compressed archive must fit in these 8 MiB, since the memory writer does not grow
    // its buffer.
    QByteArray buffer(8 * 1024 * 1024, '\0');
    size_t used = 0;
    archive* writer = archive_write_new();
    archive_write_add_filter_xz(writer);
    archive_write_set_format_pax_restricted(writer);
    archive_write_open_memory(writer, buffer.data(), size_t(buffer.size()), &used);
    for (const ArchiveEntry& item : entries) {
        archive_entry* entry = archive_entry_new();
        // libarchive copies the string, so the temporary may end with this statement. The same
        // goes for the link targets below.
        archive_entry_set_pathname(entry, item.path.toUtf8().constData());
        archive_entry_set_perm(entry, mode_t(item.mode));
        switch (item.type) {
        case ArchiveEntry::Type::File:
            archive_entry_set_filetype(entry, AE_IFREG);
            // The tar header holds the size, so it must be set before the header is written.
            archive_entry_set_size(entry, item.content.size());
            break;
        case ArchiveEntry::Type::Directory:
            archive_entry_set_filetype(entry, AE_IFDIR);
            break;
        case ArchiveEntry::Type::Symlink:
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_symlink(entry, item.linkTarget.toUtf8().constData());
            break;
        // Written as a regular file that names another entry. Its `content` is ignored, because
        // only the File type gets data.
        case ArchiveEntry::Type::Hardlink:
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_hardlink(entry, item.linkTarget.toUtf8().constData());
            break;
        case ArchiveEntry::Type::CharacterDevice:
            archive_entry_set_filetype(entry, AE_IFCHR);
            archive_entry_set_rdev(entry, makedev(1, 3));
            break;
        case ArchiveEntry::Type::Fifo:
            archive_entry_set_filetype(entry, AE_IFIFO);
            break;
        }
        archive_write_header(writer, entry);
        if (item.type == ArchiveEntry::Type::File && !item.content.isEmpty())
            archive_write_data(writer, item.content.constData(), size_t(item.content.size()));
        archive_entry_free(entry);
    }
    // Closing flushes the compressor and writes the end of the archive. `used` is final only after
    // that, so the buffer is cut down afterwards.
    archive_write_close(writer);
    archive_write_free(writer);
    buffer.truncate(qsizetype(used));
    return buffer;
}

QList<ArchiveEntry> standInTree(const QString& version, const QString& argumentLog) {
    // Started with "--a b", the 3.1 script appends the line "3.1 --a b". The log path stands in
    // single quotes, so spaces in it do no harm, but it must not hold a single quote itself.
    const QByteArray script = "#!/bin/sh\n"
                              "# zelko " +
                              version.toUtf8() +
                              "\n"
                              "printf '%s\\n' \"" +
                              version.toUtf8() + " $*\" >> '" + argumentLog.toUtf8() + "'\n";
    // Folders come before what they hold, which a reader that makes no missing folders relies on.
    // The version file has no line break, so its content can be compared with the version
    // directly.
    return {
        {QStringLiteral("bin"), ArchiveEntry::Type::Directory, {}, {}, 0755},
        {QStringLiteral("bin/zelko"), ArchiveEntry::Type::File, script, {}, 0755},
        {QStringLiteral("share"), ArchiveEntry::Type::Directory, {}, {}, 0755},
        {QStringLiteral("share/zelko"), ArchiveEntry::Type::Directory, {}, {}, 0755},
        {QStringLiteral("share/zelko/version"), ArchiveEntry::Type::File, version.toUtf8(), {}, 0644},
    };
}

} // namespace zelko::testing
