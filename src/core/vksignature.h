#pragma once

#include <QByteArray>

// Detached Ed25519 signatures (RFC 8032) over whole documents.
namespace VkSignature
{

inline constexpr int publicKeySize = 32;
inline constexpr int signatureSize = 64;

// A signature file holds the 64 signature bytes in Base64; blanks and line ends around it are
// allowed. Anything else answers an empty array.
QByteArray decodeSignature(const QByteArray& text);
// True only when `signature` (raw bytes) is `publicKey`'s (raw bytes) signature of `message`.
bool verify(const QByteArray& publicKey, const QByteArray& message, const QByteArray& signature);

} // namespace VkSignature
