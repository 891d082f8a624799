/*
 * Generates an Ed25519 key with OpenSSL when constructed and frees it when destroyed. publicKey()
 * exports the raw 32-byte public half, and signatureFile() signs a document in one pass and
 * returns the 64-byte signature in Base64 followed by a newline.
 */
#include "support/testsigner.h"

#include <openssl/evp.h>

TestSigner::TestSigner()
{
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    if (!ctx || EVP_PKEY_keygen_init(ctx) != 1 || EVP_PKEY_keygen(ctx, &m_key) != 1)
        qFatal("no Ed25519 key pair");
    EVP_PKEY_CTX_free(ctx);
}

TestSigner::~TestSigner()
{
    EVP_PKEY_free(m_key);
}

QByteArray TestSigner::publicKey() const
{
    QByteArray raw(32, 0);
    size_t len = 32;
    EVP_PKEY_get_raw_public_key(m_key, reinterpret_cast<unsigned char*>(raw.data()), &len);
    return raw;
}

QByteArray TestSigner::signatureFile(const QByteArray& document) const
{
    QByteArray sig(64, 0);
    size_t len = 64;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // The digest is null because Ed25519 signs the message itself in one pass, without a separate
    // hash.
    EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, m_key);
    EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(sig.data()), &len,
                   reinterpret_cast<const unsigned char*>(document.constData()), size_t(document.size()));
    EVP_MD_CTX_free(ctx);
    QByteArray file = sig.toBase64();
    file.append('\n');
    return file;
}
