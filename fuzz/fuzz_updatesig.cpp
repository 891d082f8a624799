#include "core/updatecheck.h"

#include <QCryptographicHash>
#include <openssl/evp.h>

#include <cstdint>

// A key for fuzzing only, derived from a fixed text so the committed seeds verify. It signs nothing
// that any installation trusts.
static QByteArray fuzzPublicKey()
{
    const QByteArray seed =
        QCryptographicHash::hash("velkaro fuzz key, not for releases", QCryptographicHash::Sha256);
    EVP_PKEY* key = EVP_PKEY_new_raw_private_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(seed.constData()), 32);
    QByteArray pub(32, 0);
    size_t len = 32;
    EVP_PKEY_get_raw_public_key(key, reinterpret_cast<unsigned char*>(pub.data()), &len);
    EVP_PKEY_free(key);
    return pub;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool keySet = (Update::setSigningKey(fuzzPublicKey()), true);
    (void)keySet;
    // The first line is the signature file, the rest the update document; a document that verifies
    // goes on to be read.
    const QByteArray all(reinterpret_cast<const char*>(data), int(size));
    const int nl = all.indexOf('\n');
    const QByteArray signature = nl < 0 ? all : all.left(nl);
    const QByteArray document = nl < 0 ? QByteArray() : all.mid(nl + 1);
    if (Update::documentSigned(document, signature))
        (void)Update::chooseUpdate(document, QString());
    return 0;
}
