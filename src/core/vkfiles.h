#pragma once

#include <QString>

// Files that hold secrets (settings with passwords, the database with password hashes, the log)
// are kept from other users of the terminal.
namespace VkFiles
{

// Creates the file owner-only when it is missing and takes group and other access away from an
// existing one. The folder must exist. False when the file could not be created or changed.
bool makeOwnerOnly(const QString& filePath);

// Creates the folder (and any missing parent) owner-only, whatever the umask, and takes group and
// other access away from an existing one this user owns. False when the folder is missing or still
// open to others afterwards.
bool makeOwnerOnlyFolder(const QString& folder);

enum class FolderUse {
    // A folder of this program's own (its data, its settings): owner-only.
    Private,
    // The folder the program runs from, which the log shares: others may still read and run what is
    // in it, but nobody else may put or swap files there.
    ProgramFolder,
};

// `preferred` when a file can be created in it (the folder is made when missing) and it is not open
// to others as `use` says; otherwise the user's data folder (XDG), made owner-only. Installed under a
// folder the cashier cannot write, the program still keeps its log and database.
QString writableFolder(const QString& preferred, FolderUse use = FolderUse::Private);
// The user's data folder of this program, made owner-only when missing or looser.
QString userDataFolder();

// Whether the program runs from a system installation (the Debian package marks its program folder
// with the file `installedMarker`). Such a folder belongs to the system, not to whoever runs the
// program, so the log and the database always go to the user's data folder; root could write into
// the folder, but a till's data do not belong in /usr.
bool installedBySystem();
inline constexpr char installedMarker[] = "velkaro.installed";
// Where the log and the database live by default: the user's data folder for an installed program,
// otherwise `besideProgram` (relative to the program's folder) when it can be written as `use` says.
QString defaultFolder(const QString& besideProgram, FolderUse use);

} // namespace VkFiles
