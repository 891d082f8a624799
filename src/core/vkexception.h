#pragma once

#include <QString>
#include <exception>
#include <string>

class VkException : public std::exception
{
public:
    VkException() = default;
    explicit VkException(const QString& message);
    const char* what() const noexcept override;
    QString message;

private:
    std::string m_utf8;
};

class VkDBException : public VkException
{
public:
    // Logs nothing: whoever catches it decides whether it is an error worth a log line.
    VkDBException(const QString& message, const QString& connectionName, const QString& sql,
                  const QString& nativeErrorCode = QString());
    QString connectionName;
    QString sql;
    // The driver's own code: an SQLite result code ("19") or a PostgreSQL SQLSTATE ("23505").
    QString nativeErrorCode;
    // A duplicate key on either dialect.
    bool isUniqueViolation() const;
};
