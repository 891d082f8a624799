// Rings up lines as fast as it can and reports each one after its commit returned:
//   L <sale> <line> <amount>   a new line
//   M <sale> <line>            a quantity merged into a line
//   F <sale>                   the sale was finished (as the back office would)
// The crash test kills it at random moments and checks that every reported change survived.
#include "appsettings.h"
#include "db.h"
#include "rpbasesql.h"
#include "serviceaccount.h"
#include "vkprompt.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlQuery>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir);
    QSettings settings(QStringLiteral("58kodlama"), QStringLiteral("velkaro"));
    AppSettings::setStore(&settings);
    AppSettings::setValue(SettingKey::terminalId, QStringLiteral("T1"));
    Db::setDataDirectory(dir);
    if (!Db::database(QStringLiteral("main"), QStringLiteral("QSQLITE"), QStringLiteral("crash.db"),
                      QString(), 0, QString(), QString(), true)
             .isValid())
        return 2;
    RPBaseSql repo(QStringLiteral("main"));
    ServiceAccount::setPassword(QStringLiteral("crash-test"));
    repo.login(QString(), QStringLiteral("crash-test"));
    std::vector<std::unique_ptr<RDtoProduct>> products;
    for (int i = 0; i < 20; ++i)
        products.push_back(repo.findProduct(QStringLiteral("P%1").arg(i), false));
    auto* rng = QRandomGenerator::global();
    std::unique_ptr<RDtoSale> sale = repo.loadSale(-1);
    const bool skip = true;
    for (int n = 0;; ++n) {
        const RDtoProduct& p = *products[rng->bounded(20)];
        const LineValues v = pricedLine(p, 1000 + rng->bounded(3) * 500);
        if (!sale) {
            sale = repo.startSale(10, QStringLiteral("T1"), nullptr, p, v);
            std::printf("L %lld %lld %lld\n", sale->id, sale->items.first()->id, v.lineTotal);
        } else if (n % 4 == 3) {
            const qint64 merged = repo.mergeSaleItem(sale->id, QString(), p.barcode, 0, 1000);
            if (merged >= 0)
                std::printf("M %lld %lld\n", sale->id, merged);
        } else {
            const qint64 id = repo.addSaleItem(*sale, p, -1, v, &skip);
            if (id < 0)
                return 3;
            std::printf("L %lld %lld %lld\n", sale->id, id, v.lineTotal);
        }
        std::fflush(stdout);
        if (n % 25 == 24) {
            QSqlQuery q(QSqlDatabase::database(QStringLiteral("main"), false));
            q.exec(QStringLiteral("update POS_SALE set finished_at='2024-01-01 00:00:00' where id=%1")
                       .arg(sale->id));
            repo.commit(true);
            std::printf("F %lld\n", sale->id);
            std::fflush(stdout);
            sale.reset();
        }
    }
}
