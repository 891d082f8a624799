#pragma once

#include <QByteArray>

typedef struct evp_pkey_st EVP_PKEY;

// A throw-away Ed25519 key pair made for one test run; its private half lives only in memory.
class TestSigner
{
public:
    TestSigner();
    ~TestSigner();
    TestSigner(const TestSigner&) = delete;
    TestSigner& operator=(const TestSigner&) = delete;
    // 32 raw bytes, as Update::setSigningKey takes them.
    QByteArray publicKey() const;
    // As the signing tool writes it: the signature in Base64 and a line end.
    QByteArray signatureFile(const QByteArray& document) const;

private:
    EVP_PKEY* m_key = nullptr;
};
