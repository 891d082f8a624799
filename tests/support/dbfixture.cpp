/*
 * Opens the test databases and keeps the names of the connections that opened in a list at file
 * scope. dialects(), closeDialects(), rollbackAll() and dialectRows() all walk that list, so
 * initDialects() has to run first. It always tries SQLite, and tries PostgreSQL only when
 * VK_PGPORT is set. For PostgreSQL it re-creates a database named after the test program through a
 * separate admin connection. openFresh() gives a test a database of its own that stays out of the
 * list, and addProduct() and startSale() write rows through the program's DAOs.
 */
#include "support/dbfixture.h"

#include "core/db.h"
#include "data/productdao.h"
#include "data/saledao.h"
#include "data/session.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace DbFixture
{

// Connection names that initDialects() opened, "sqlite" first and then "pg"; emptied by
// initDialects() and closeDialects().
static QStringList g_open;

static QString env(const char* name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

bool postgresConfigured()
{
    // Only the port decides whether PostgreSQL was asked for; host and user fall back to defaults
    // in openPostgres().
    return !env("VK_PGPORT").isEmpty();
}

bool postgresRequired()
{
    // A server that was named but cannot be reached is a fault of the run, not a reason to skip.
    return env("CI") == QLatin1String("true") || postgresConfigured();
}

bool openSqlite(const QString& connectionName, const QString& directory, const QString& fileName)
{
    Db::setDataDirectory(directory);
    return Db::database(connectionName, QStringLiteral("QSQLITE"), fileName, QString(), 0, QString(),
                        QString(), true)
        .isValid();
}

bool openPostgres(const QString& connectionName, const QString& databaseName, QString* error)
{
    const QString host = env("VK_PGHOST").isEmpty() ? QStringLiteral("127.0.0.1") : env("VK_PGHOST");
    const int port = env("VK_PGPORT").toInt();
    const QString user = env("VK_PGUSER").isEmpty() ? QStringLiteral("postgres") : env("VK_PGUSER");
    const QString password = env("VK_PGPASSWORD");
    {
        // The admin connection uses the "postgres" database, because the target database is
        // dropped and created here and so cannot be the one connected to.
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("vk_admin"));
        admin.setHostName(host);
        admin.setPort(port);
        admin.setUserName(user);
        admin.setPassword(password);
        admin.setDatabaseName(QStringLiteral("postgres"));
        bool ok = admin.open();
        if (ok) {
            // WITH (FORCE) ends any session still attached to the old database, so the drop does
            // not fail on a leftover connection; template0 allows a locale that differs from the
            // template's.
            QSqlQuery q(admin);
            // Names come from the test program itself, never from outside.
            ok = q.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + databaseName +
                        QStringLiteral(" WITH (FORCE)")) &&
                 q.exec(QStringLiteral("CREATE DATABASE ") + databaseName +
                        QStringLiteral(
                            " ENCODING 'UTF8' LC_COLLATE 'C.UTF-8' LC_CTYPE 'C.UTF-8' TEMPLATE template0"));
            // The error text comes from the statement that failed, or from the connection when it
            // could not open at all.
            if (!ok && error)
                *error = q.lastError().text();
        } else if (error) {
            *error = admin.lastError().text();
        }
        admin.close();
        if (!ok) {
            // The handle is emptied before removeDatabase so that no QSqlDatabase still refers to
            // "vk_admin" while it is removed.
            admin = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("vk_admin"));
            return false;
        }
    }
    // By this point the block has destroyed the admin handle, so the name is removed with no live
    // reference to it.
    QSqlDatabase::removeDatabase(QStringLiteral("vk_admin"));
    const bool ok =
        Db::database(connectionName, QStringLiteral("QPSQL"), databaseName, host, port, user, password, false)
            .isValid();
    // Db::database gives no reason for a failure, so the error names only the database.
    if (!ok && error)
        *error = QStringLiteral("could not open ") + databaseName;
    return ok;
}

QStringList dialects()
{
    return g_open;
}

QString initDialects(const QString& directory)
{
    g_open.clear();
    if (openSqlite(QStringLiteral("sqlite"), directory))
        g_open << QStringLiteral("sqlite");
    // SQLite stays in the list even when PostgreSQL is missing; the returned reason lets
    // VK_INIT_DIALECTS decide between failing and skipping.
    if (!postgresConfigured())
        return QStringLiteral("VK_PGPORT is not set");
    QString error;
    // Example: an application named "store-test" gives "vk_storetest"; the hyphen is removed
    // because the name goes into SQL unquoted.
    const QString name =
        QStringLiteral("vk_") + QCoreApplication::applicationName().toLower().remove(QLatin1Char('-'));
    if (!openPostgres(QStringLiteral("pg"), name, &error))
        return error;
    g_open << QStringLiteral("pg");
    return QString();
}

void closeDialects()
{
    // Closes by name every connection the list holds, then forgets them all.
    for (const QString& c : qAsConst(g_open))
        Db::closeConnection(c);
    g_open.clear();
}

QString openFresh(const QString& dialect, const QString& directory)
{
    // The counter is shared by both dialects and makes each name unique in the process:
    // "sqlite_fresh1", then "pg_fresh2", and so on.
    static int counter = 0;
    const QString name = QStringLiteral("%1_fresh%2").arg(dialect).arg(++counter);
    bool ok = false;
    if (dialect == QLatin1String("sqlite")) {
        // A file left by an earlier run under the same name is deleted so the database starts
        // empty.
        QFile::remove(directory + QLatin1Char('/') + name + QStringLiteral(".db"));
        ok = openSqlite(name, directory, name + QStringLiteral(".db"));
    } else {
        // Example: dialect "pg", program "store-test", third call: database
        // "vk_storetest_pg_fresh3". No error text is collected here.
        ok = openPostgres(name, QStringLiteral("vk_") +
                                    QCoreApplication::applicationName().toLower().remove(QLatin1Char('-')) +
                                    QLatin1Char('_') + name);
    }
    // An empty name tells the caller that the database could not be opened.
    return ok ? name : QString();
}

void rollbackAll()
{
    // Each rollback is followed at once by a new write transaction, so the next test again runs
    // inside one.
    for (const QString& c : qAsConst(g_open)) {
        Db::rollback(c);
        Db::beginWrite(c);
    }
}

void setActiveUser(int type, const QString& code)
{
    // The session takes ownership of the user.
    auto u = std::make_unique<ActiveUser>();
    u->type = type;
    u->code = code;
    Session::setActiveUser(std::move(u));
}

void dialectRows()
{
    // Each row is named after its connection, so a failure shows "sqlite" or "pg".
    QTest::addColumn<QString>("conn");
    for (const QString& c : qAsConst(g_open))
        QTest::newRow(qPrintable(c)) << c;
}

} // namespace DbFixture

namespace DbFixture
{
bool addProduct(const QString& conn, const QString& barcode, const QString& name, int price,
                const QString& saleType)
{
    QSqlQuery dep(QSqlDatabase::database(conn));
    // min(code) picks the first department; an empty table still gives one row, with a null that
    // isNull(0) catches.
    if (!dep.exec(QStringLiteral("select min(code) from POS_DEPARTMENT")) || !dep.next() || dep.isNull(0))
        return false;
    ProductEntity p;
    p.department_code = dep.value(0).toString();
    p.barcode = barcode;
    p.name = name;
    p.price = price;
    p.unit = QStringLiteral("Kg");
    p.sale_type = saleType;
    p.pos_inserted = true;
    ProductDao dao(conn);
    DaoQuery q(conn);
    dao.prepareInsert(q);
    dao.insert(q, p);
    // Committed at once, unlike startSale(), which leaves its sale in the open transaction.
    Db::commit(conn);
    return true;
}

qint64 startSale(const QString& conn, int type, qint64 price, const QString& terminalId,
                 qint64 sectionTableId, const CustomerEntity* customer)
{
    SaleDao dao(conn);
    SaleDao::NewSale n;
    n.type = type;
    // The number is the next one of this type's series, asked for before the insert.
    n.documentNumber = dao.nextDocumentNumber(type);
    n.price = price;
    n.terminalId = terminalId;
    n.sectionTableId = sectionTableId;
    n.customer = customer;
    // Returns what insertSale gives, without committing.
    return dao.insertSale(n);
}
} // namespace DbFixture
