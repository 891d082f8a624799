#pragma once

#include <QByteArray>
#include <QString>

namespace Update
{

struct UpdateEntry {
    QString version, link, notes, sha256;
    bool isEmpty() const { return version.isEmpty(); }
};

struct UpdateChoice {
    UpdateEntry latest;   // the newest accepted entry
    UpdateEntry critical; // the last accepted critical entry, which may be older than `latest`
    bool isEmpty() const { return latest.isEmpty() && critical.isEmpty(); }
};

// Largest update document and signature file read from the server.
inline constexpr qint64 maxDocumentBytes = 256 * 1024;
inline constexpr qint64 maxSignatureBytes = 1024;

// A number that orders versions part by part, a missing part counting as 0: "2.0" and "2.0.0" are
// equal and newer than "1.1.0". Up to four parts of one to three digits, each in its own step of
// 1000 ("1.0.127" -> 1000127000). Anything else (a part of 1000 or more, letters, empty parts)
// answers -1, so "1.0.1000" can never pass for "1.1.0".
qint64 versionNumber(const QString& version);
// The update document's entries newer than this program that apply to the given scopes. Only
// entries with a link and a SHA-256 of the package are accepted.
UpdateChoice chooseUpdate(const QByteArray& document, const QString& scopes);
// Whether `signatureFile` (Base64, as the signing tool writes it) is the signature of `document`
// made with the private half of signingKey().
bool documentSigned(const QByteArray& document, const QByteArray& signatureFile);
UpdateChoice fetchUpdateChoice(const QString& scopes);
// True when start-up may continue.
bool checkForUpdates();
// The folder of this platform on the update server ("linux/x64/").
QString platformFolder();
QString updaterScriptPath();
// Tests point the hand-over at a script of their own; empty restores the one beside the program.
void setUpdaterScriptPath(const QString& path);

// The Ed25519 public key (32 raw bytes) update documents must be signed for: the one given at
// configure time, or none (every update refused). Tests sign with a throw-away pair and set its
// public half; an empty key stands for a build without one.
QByteArray signingKey();
void setSigningKey(const QByteArray& publicKey);
void useBuiltInSigningKey();
// The version under which the signed `document` vouches for the package file (its SHA-256 named by
// an entry newer than this program), or empty with the reason in `why`. The root side of the
// updater asks this before it installs anything.
QString verifiedPackageVersion(const QByteArray& document, const QByteArray& signatureFile,
                               const QString& packageFile, QString* why);
// Time allowed for the update document and its signature, 10 s unless a test shortens it
// (0 or less restores the default).
int requestTimeoutMs();
void setRequestTimeoutMs(int ms);

} // namespace Update
