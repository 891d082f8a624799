/*
 * Reads a Base64 signature file and checks an Ed25519 signature with OpenSSL; decodeSignature
 * turns the file's text into the raw bytes that verify expects.
 */
#include "core/vksignature.h"

#include <openssl/evp.h>

#include <memory>

namespace VkSignature
{

QByteArray decodeSignature(const QByteArray& text)
{
    const QByteArray trimmed = text.trimmed();
    // Base64 of 64 bytes is 88 characters with its padding.
    if (trimmed.size() != 88)
        return QByteArray();
    const auto decoded = QByteArray::fromBase64Encoding(trimmed, QByteArray::AbortOnBase64DecodingErrors);
    // The decoding result is false when any character is not Base64, and a length other than 64
    // bytes is refused as well.
    if (!decoded || decoded.decoded.size() != signatureSize)
        return QByteArray();
    return decoded.decoded;
}

bool verify(const QByteArray& publicKey, const QByteArray& message, const QByteArray& signature)
{
    if (publicKey.size() != publicKeySize || signature.size() != signatureSize)
        return false;
    // Each OpenSSL object is held by a unique_ptr with its free function, so every early return
    // releases what was made so far.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(publicKey.constData()),
                                    size_t(publicKey.size())),
        &EVP_PKEY_free);
    if (!key)
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Ed25519 hashes internally: no digest is named, and the message goes in one piece.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Only a return of exactly 1 counts as valid; 0 for a wrong signature and negative values for
    // errors both answer false.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                            size_t(signature.size()),
                            reinterpret_cast<const unsigned char*>(message.constData()),
                            size_t(message.size())) == 1;
}

} // namespace VkSignature
