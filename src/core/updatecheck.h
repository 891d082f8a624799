#pragma once

#include <QByteArray>
#include <QString>

namespace Update
{

struct UpdateChoice {
    QString version, link, notes, sha256;
    QString criticalVersion, criticalLink, criticalNotes, criticalSha256;
    bool isEmpty() const { return version.isEmpty() && criticalVersion.isEmpty(); }
};

// "1.0.127" -> 1000127; parts that are not numbers count as 0.
qint64 versionNumber(const QString& version);
// The update document's entries newer than this program that apply to the given scopes.
UpdateChoice chooseUpdate(const QByteArray& document, const QString& scopes);
UpdateChoice fetchUpdateChoice(const QString& scopes);
// True when start-up may continue.
bool checkForUpdates();
// The folder of this platform on the update server ("linux/x64/").
QString platformFolder();
QString updaterScriptPath();
// Tests point the hand-over at a script of their own; empty restores the one beside the program.
void setUpdaterScriptPath(const QString& path);

} // namespace Update
