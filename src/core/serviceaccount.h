#pragma once

#include <QString>

// The built-in service account: switched off until an installer sets its password, and then kept in
// the settings only as a salted hash.
namespace ServiceAccount
{

// Stores the salted hash of `password` in "serviceUserPassword"; an empty password switches the
// account off. For the preferences page of the installer.
void setPassword(const QString& password);
bool isEnabled();
// True when the pair opens the service account: an empty code or the service code, and the exact
// password (blanks count). A password found in clear in the settings is replaced by its hash first.
bool matches(const QString& code, const QString& password);

} // namespace ServiceAccount
