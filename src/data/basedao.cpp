#include "basedao.h"

#include "db.h"
#include "vkexception.h"

#include <QSqlDatabase>
#include <QSqlError>

DaoQuery::DaoQuery(const QString& connectionName)
    : QSqlQuery(QSqlDatabase::database(connectionName, false)), m_connection(connectionName)
{
}

void DaoQuery::fail(const QString& statement)
{
    const QSqlError e = lastError();
    throw VkDBException(e.text(), m_connection, statement, QString(), e.nativeErrorCode());
}

bool DaoQuery::prepare(const QString& sql)
{
    m_prepared = sql;
    if (!QSqlQuery::prepare(sql))
        fail(sql);
    return true;
}

bool DaoQuery::exec()
{
    if (!QSqlQuery::exec())
        fail(m_prepared.isEmpty() ? lastQuery() : m_prepared);
    return true;
}

bool DaoQuery::exec(const QString& sql)
{
    m_prepared.clear();
    if (!QSqlQuery::exec(sql))
        fail(sql);
    return true;
}

bool DaoQuery::execInsert()
{
    const bool sqlite = Db::isSqlite(m_connection);
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!sqlite)
        QSqlQuery(db).exec(QStringLiteral("SAVEPOINT vk_insert"));
    if (QSqlQuery::exec()) {
        if (!sqlite)
            QSqlQuery(db).exec(QStringLiteral("RELEASE SAVEPOINT vk_insert"));
        return true;
    }
    const QSqlError e = lastError();
    if (!sqlite)
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK TO SAVEPOINT vk_insert"));
    if (Db::isUniqueViolation(m_connection, e))
        return false;
    throw VkDBException(e.text(), m_connection, m_prepared, QString(), e.nativeErrorCode());
}

void DaoQuery::bindTextOrNull(const QString& text)
{
    addBindValue(text.isEmpty() ? QVariant(QVariant::String) : QVariant(text));
}

BaseDao::BaseDao(const QString& connection, QObject* parent) : QObject(parent), connectionName(connection) {}

bool BaseDao::isSqlite() const { return Db::isSqlite(connectionName); }
