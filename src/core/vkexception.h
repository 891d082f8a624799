#pragma once

#include <QSqlError>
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
    // A failed statement: the driver's whole text as the message, and the database's own words kept.
    VkDBException(const QSqlError& error, const QString& connectionName, const QString& sql);
    QString connectionName;
    QString sql;
    // The driver's own code: an SQLite result code ("19") or a PostgreSQL SQLSTATE ("23505").
    QString nativeErrorCode;
    // What the database itself said, without the driver's phrase ("Unable to fetch row").
    QString databaseText;
    // The database's reason in one line ("database or disk is full"), for a message to the user;
    // the message when the database said nothing.
    QString reason() const;
    // A duplicate key on either dialect.
    bool isUniqueViolation() const;
};
