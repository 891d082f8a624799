// Rings up lines as fast as it can and reports each one after its commit returned:
//   L <sale> <line> <amount>   a new line
//   M <sale> <line>            a quantity merged into a line
//   F <sale>                   the sale was finished (as the back office would)
//   E <text>                   an operation failed (reported to the user as failed)
// The crash test kills it at random moments and checks that every reported change survived.
// With VK_WRITER_SECONDS it rings up for that long like a screen would (a pause and a reload of the
// sale after each change, as terminal VK_WRITER_TERMINAL) and exits; a failure is reported, not fatal.
#include "core/appsettings.h"
#include "core/db.h"
#include "core/vkprompt.h"
#include "data/rdtoproduct.h"
#include "data/session.h"
#include "repository/rpbasesql.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlQuery>
#include <QThread>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir);
    QSettings settings(QStringLiteral("58kodlama"), QStringLiteral("velkaro"));
    AppSettings::setStore(&settings);
    const QString terminal = qEnvironmentVariableIsSet("VK_WRITER_TERMINAL")
                                 ? qEnvironmentVariable("VK_WRITER_TERMINAL")
                                 : QStringLiteral("T1");
    const int seconds = qEnvironmentVariableIntValue("VK_WRITER_SECONDS");
    const int paceMs = qEnvironmentVariableIntValue("VK_WRITER_PACE_MS");
    AppSettings::setValue(SettingKey::terminalId, terminal);
    Db::setDataDirectory(dir);
    if (!Db::database(QStringLiteral("main"), QStringLiteral("QSQLITE"), QStringLiteral("crash.db"),
                      QString(), 0, QString(), QString(), !qEnvironmentVariableIsSet("VK_WRITER_NO_WAL"))
             .isValid())
        return 2;
    RPBaseSql repo(QStringLiteral("main"));
    auto cashier = std::make_unique<ActiveUser>();
    cashier->type = 1;
    cashier->code = QStringLiteral("0042");
    Session::setActiveUser(std::move(cashier));
    std::vector<std::unique_ptr<RDtoProduct>> products;
    for (int i = 0; i < 20; ++i)
        products.push_back(repo.findProduct(QStringLiteral("P%1").arg(i), false));
    auto* rng = QRandomGenerator::global();
    std::unique_ptr<RDtoSale> sale = repo.loadSale(-1);
    const bool skip = true;
    QElapsedTimer clock;
    clock.start();
    for (int n = 0;; ++n) {
        if (seconds > 0 && clock.elapsed() > seconds * 1000)
            return 0;
        const RDtoProduct& p = *products[rng->bounded(20)];
        const LineValues v = pricedLine(p, 1000 + rng->bounded(3) * 500);
        try {
            if (!sale) {
                sale = repo.startSale(10, terminal, nullptr, p, v);
                std::printf("L %lld %lld %lld\n", sale->id, sale->items.first()->id, v.lineTotal);
            } else if (n % 4 == 3) {
                const qint64 merged = repo.mergeSaleItem(sale->id, QString(), p.barcode, 0, 1000);
                if (merged >= 0)
                    std::printf("M %lld %lld\n", sale->id, merged);
            } else {
                const qint64 id = repo.addSaleItem(*sale, p, -1, v, &skip);
                if (id < 0) {
                    if (seconds <= 0)
                        return 3;
                    std::printf("E line refused\n");
                } else {
                    std::printf("L %lld %lld %lld\n", sale->id, id, v.lineTotal);
                }
            }
            std::fflush(stdout);
            if (n % 25 == 24) {
                Db::beginWrite(QStringLiteral("main"));
                QSqlQuery q(QSqlDatabase::database(QStringLiteral("main"), false));
                q.exec(QStringLiteral("update POS_SALE set finished_at='2024-01-01 00:00:00' where id=%1")
                           .arg(sale->id));
                repo.commit(true);
                std::printf("F %lld\n", sale->id);
                std::fflush(stdout);
                sale.reset();
            }
            if (paceMs > 0) {
                // A screen shows the sale again after each change, and the cashier takes a moment.
                if (sale)
                    repo.loadSale(sale->id);
                QThread::msleep(paceMs);
            }
        } catch (const std::exception& e) {
            if (seconds <= 0)
                throw;
            std::printf("E %s\n", e.what());
            std::fflush(stdout);
        }
    }
}
