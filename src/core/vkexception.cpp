/*
 * Exceptions that keep their message both as a QString and as a std::string for what(). The
 * database variant also keeps the connection, the statement and the driver code, and uses them for
 * a reason line and a duplicate-key test.
 */
#include "core/vkexception.h"

VkException::VkException(const QString& msg) : message(msg), m_utf8(msg.toStdString()) {}

const char* VkException::what() const noexcept
{
    // An empty message gives a fixed fallback text, never an empty string.
    return m_utf8.empty() ? "Unknown exception" : m_utf8.c_str();
}

VkDBException::VkDBException(const QString& msg, const QString& connection, const QString& statement,
                             const QString& nativeCode)
    : VkException(msg), connectionName(connection), sql(statement), nativeErrorCode(nativeCode)
{
}

VkDBException::VkDBException(const QSqlError& error, const QString& connection, const QString& statement)
    : VkDBException(error.text(), connection, statement, error.nativeErrorCode())
{
    // Only this constructor fills databaseText; with the other one, reason() returns the message.
    databaseText = error.databaseText();
}

QString VkDBException::reason() const
{
    // PostgreSQL adds "ERROR:" in front and DETAIL lines with the row's values after.
    QString text = databaseText.section(QLatin1Char('\n'), 0, 0).trimmed();
    // For example, "ERROR:  duplicate key" becomes "duplicate key".
    if (text.startsWith(QLatin1String("ERROR:")))
        text = text.mid(6).trimmed();
    return text.isEmpty() ? message : text;
}

bool VkDBException::isUniqueViolation() const
{
    // SQLite's code 19 covers every constraint failure, so the message text narrows it to UNIQUE.
    return nativeErrorCode == QLatin1String("23505") ||
           (nativeErrorCode == QLatin1String("19") && message.contains(QLatin1String("UNIQUE constraint")));
}
