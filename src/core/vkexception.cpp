#include "core/vkexception.h"

VkException::VkException(const QString& msg) : message(msg), m_utf8(msg.toStdString()) {}

const char* VkException::what() const noexcept
{
    return m_utf8.empty() ? "Unknown exception" : m_utf8.c_str();
}

VkDBException::VkDBException(const QString& msg, const QString& connection, const QString& statement,
                             const QString& nativeCode)
    : VkException(msg), connectionName(connection), sql(statement), nativeErrorCode(nativeCode)
{
}

bool VkDBException::isUniqueViolation() const
{
    return nativeErrorCode == QLatin1String("23505") ||
           (nativeErrorCode == QLatin1String("19") && message.contains(QLatin1String("UNIQUE constraint")));
}
