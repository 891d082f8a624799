#pragma once

#include <QString>

// Files that hold secrets (settings with passwords, the database with password hashes, the log)
// are kept from other users of the terminal.
namespace VkFiles
{

// Creates the file owner-only when it is missing and takes group and other access away from an
// existing one. The folder must exist. False when the file could not be created or changed.
bool makeOwnerOnly(const QString& filePath);

// `preferred` when a file can be created in it (the folder is made when missing); otherwise the
// user's data folder (XDG), made owner-only. Installed under a folder the cashier cannot write,
// the program still keeps its log and database.
QString writableFolder(const QString& preferred);
// The user's data folder of this program, made when missing.
QString userDataFolder();

} // namespace VkFiles
