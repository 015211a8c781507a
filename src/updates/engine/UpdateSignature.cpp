/*
 * Verifies an Ed25519 signature over a message held in memory through OpenSSL's EVP interface. The
 * size checks come first because OpenSSL gets raw pointers, and the smart pointers free the key
 * and context on each return path.
 */
#include "updates/engine/UpdateSignature.h"

#include <memory>
#include <openssl/evp.h>

namespace zelko {

bool isValidEd25519Signature(const QByteArray& publicKey, const QByteArray& message,
                             const QByteArray& signature) {
    if (publicKey.size() != ed25519PublicKeySize || signature.size() != ed25519SignatureSize)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(publicKey.constData()),
                                    size_t(publicKey.size())),
        &EVP_PKEY_free);
    if (!key)
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // The digest argument stays null because Ed25519 does its own hashing and takes no separate
    // digest.
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Ed25519 is verified in one call over the whole message. The result is 1 for a match, 0 for a
    // mismatch and possibly negative for other errors, so it must be compared with 1 and not used
    // as a truth value.
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                            size_t(signature.size()),
                            reinterpret_cast<const unsigned char*>(message.constData()),
                            size_t(message.size())) == 1;
}

} // namespace zelko
