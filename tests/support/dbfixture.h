#pragma once

#include <QString>
#include <QStringList>

class CustomerEntity;

// Real databases for the tests: an SQLite file in a temporary folder and, when the environment names
// a server (VK_PGHOST, VK_PGPORT, VK_PGUSER), a fresh PostgreSQL database of this test program.
namespace DbFixture
{

bool postgresConfigured();
// True in CI, where a PostgreSQL test that cannot run is a failure, not a skip.
bool postgresRequired();
bool openSqlite(const QString& connectionName, const QString& directory,
                const QString& fileName = QStringLiteral("test.db"));
// Creates (or re-creates) the database `databaseName` and opens it as `connectionName`.
bool openPostgres(const QString& connectionName, const QString& databaseName, QString* error = nullptr);
// The connection names that initDialects() opened: "sqlite" and, when available, "pg".
QStringList dialects();
// Opens both dialects; answers an empty text or the reason PostgreSQL is missing.
QString initDialects(const QString& directory);
void closeDialects();
// A new empty database of the dialect of `dialect` ("sqlite" or "pg"), opened under a connection name
// of its own which is returned. For code that closes its connection when done (a repository).
QString openFresh(const QString& dialect, const QString& directory);
// Undoes what a test did on every open dialect and opens the next transaction: a store test works
// inside one, so that even its raw statements are undone.
void rollbackAll();
// Makes the given user the logged-in one, as a login would.
void setActiveUser(int type, const QString& code);
// Adds the column "conn" and one row per open dialect to a Qt Test data table.
void dialectRows();
// A sale document with the next number of its series, not committed.
qint64 startSale(const QString& conn, int type, qint64 price = 0,
                 const QString& terminalId = QStringLiteral("T1"), qint64 sectionTableId = -1,
                 const CustomerEntity* customer = nullptr);
// Stores a product as the import does, by the kilo, in the first department (so its lines carry a
// VAT rate), and commits. False when there is no department to put it in.
bool addProduct(const QString& conn, const QString& barcode, const QString& name, int price,
                const QString& saleType);

} // namespace DbFixture

// In initTestCase: opens the dialects and handles a missing PostgreSQL as the environment demands.
#define VK_INIT_DIALECTS(dir)                                                                                \
    do {                                                                                                     \
        const QString why_ = DbFixture::initDialects(dir);                                                   \
        if (!why_.isEmpty()) {                                                                               \
            if (DbFixture::postgresRequired())                                                               \
                QFAIL(qPrintable(QStringLiteral("PostgreSQL required in CI: ") + why_));                     \
            qWarning("PostgreSQL tests skipped: %s", qPrintable(why_));                                      \
        }                                                                                                    \
    } while (0)

// In initTestCase of a store test: a scripted prompt, both dialects, the whole schema committed.
#define VK_INIT_SCHEMA_DIALECTS(dir)                                                                         \
    do {                                                                                                     \
        ScriptedPrompt::install();                                                                           \
        VK_INIT_DIALECTS(dir);                                                                               \
        for (const QString& c_ : DbFixture::dialects())                                                      \
            Schema::create(c_, true);                                                                        \
        DbFixture::rollbackAll();                                                                            \
    } while (0)
