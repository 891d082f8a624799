#pragma once

#include <QString>

namespace VkLog
{

inline constexpr qint64 maxLogSize = 20242880;
inline constexpr int maxOldLogs = 20;

// Sets the level from the logLevel setting and adds the rotating file beside the program (or in
// `directory` when given); when no file can be made there, in the user's data folder instead.
void setup(const QString& fileName, const QString& directory = QString());
QString logFilePath();

} // namespace VkLog
