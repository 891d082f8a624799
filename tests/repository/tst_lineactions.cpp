// The waiter's edits of lines and documents through the repository, on SQLite and PostgreSQL: what
// each stores on the lines, that the document's totals still equal its lines to the kuruş, and that a
// refused edit leaves every row as it was.
#include "core/appsettings.h"
#include "core/db.h"
#include "core/vkcodes.h"
#include "data/rdtoproduct.h"
#include "repository/rpbasesql.h"
#include "support/dbfixture.h"
#include "support/salechecks.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>
#include <map>

// Registers EditResult with the meta-type system so it can be a column in the data tables and be
// read back with QFETCH.
Q_DECLARE_METATYPE(EditResult)

// Named in a failed comparison.
char* toString(EditResult r)
{
    // Indexed by the enum's integer value, so the names must follow the enumerators' order; only
    // values 0 to 5 have a name here.
    static const char* const names[] = {"Done", "Locked", "Stale", "Invalid", "NotAllowed", "Failed"};
    // QTest frees the returned text with delete[], which is why it is copied with qstrdup and not
    // returned from the static array.
    return qstrdup(names[int(r)]);
}

namespace
{
// Three lines whose prices add up to 100.00 but do not divide by three.
const QList<qint64> Prices{3333, 3333, 3334};
// Type 1 and code 0042 joined by a dot, the user made active in initTestCase; lines with a
// discount expect it in discount_approved_by.
const QString User = QStringLiteral("1.0042");

// Product n for n from 1 to 3, matching the POS_PRODUCT row with barcode Pn; its price comes from
// Prices at n - 1, and only product 3 has tax rate 20.
RDtoProduct product(int n)
{
    RDtoProduct p;
    p.barcode = QStringLiteral("P%1").arg(n);
    p.name = QStringLiteral("Ürün %1").arg(n);
    p.unit = QStringLiteral("Adet");
    p.department_code = QStringLiteral("D1");
    p.price = Prices.at(n - 1);
    p.tax_rate = n == 3 ? 20 : 10;
    return p;
}

// Runs one statement on an already open connection; a failure fails the current case with the SQL
// and the driver's error, but QVERIFY2 returns only from this helper, so the caller goes on.
void exec(const QString& conn, const QString& sql)
{
    QSqlQuery q(QSqlDatabase::database(conn, false));
    QVERIFY2(q.exec(sql), qPrintable(sql + QLatin1Char(' ') + q.lastError().text()));
}

// Every column of the sale and its lines, to show that a refusal changed nothing.
QStringList snapshot(const QString& conn, qint64 saleId)
{
    // The sale row comes first, then its lines by id, each row's columns turned to text and joined
    // with '|', so two snapshots compare equal only if no stored value moved.
    QStringList out;
    for (const QString& sql : {QStringLiteral("select * from POS_SALE where id=%1"),
                               QStringLiteral("select * from POS_SALE_ITEM where sale_id=%1 order by id")}) {
        QSqlQuery q(QSqlDatabase::database(conn, false));
        q.exec(sql.arg(saleId));
        while (q.next()) {
            QStringList row;
            for (int c = 0; c < q.record().count(); ++c)
                row << q.value(c).toString();
            out << row.join(QLatin1Char('|'));
        }
    }
    return out;
}
} // namespace

// Each case rings up a fresh sale of the three products, performs one edit through RPBaseSql, then
// reads the rows back with plain SQL to check stored values, the totals and, for refusals, an
// unchanged snapshot.
class TstLineActions : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    // One database per dialect for the whole program; every case rings up a sale of its own.
    QHash<QString, QString> connections;
    // Owns one repository per dialect, created on first use by repo() and kept until
    // cleanupTestCase.
    std::map<QString, std::unique_ptr<RPBaseSql>> repos;

    RPBaseSql& repo(const QString& dialect)
    {
        // Only the first call for a dialect builds the database; later calls reuse it with its
        // earlier sales still in it.
        if (!repos.count(dialect)) {
            const QString conn = DbFixture::openFresh(dialect, env.dir());
            auto r = std::make_unique<RPBaseSql>(conn);
            r->createSchema();
            // The three products with the prices from Prices, so each line's price is known to the
            // kuruş.
            for (int n = 1; n <= 3; ++n)
                exec(
                    conn,
                    QStringLiteral(
                        "insert into POS_PRODUCT (barcode,name,unit,price,sale_type,pos_inserted) values ('P%1','Ürün %1','Adet',%2,'H',1)")
                        .arg(n)
                        .arg(Prices.at(n - 1)));
            // Price list 2 holds P1 at 4000 and P2 at 3000; P3 is only in list 3, so the sale's
            // lists are 2 and 3 and list 2 leaves P3 at its own price.
            exec(
                conn,
                QStringLiteral(
                    "insert into POS_PRODUCT_PRICE (barcode,price_number,price) values ('P1',2,4000),('P2',2,3000),('P3',3,5000)"));
            // Two active users, 0042 and 0077, and one inactive, 0099, for the waiter checks.
            exec(
                conn,
                QStringLiteral(
                    "insert into POS_USER (type,code,name,password,authorization_level,active) values (1,'0042','Ayşe','x','K',1),(1,'0077','Mehmet','x','K',1),(1,'0099','Eski','x','K',0)"));
            // Ends the seeding before any case works on the connection.
            Db::commit(conn);
            connections.insert(dialect, conn);
            repos[dialect] = std::move(r);
        }
        // A reference into the map, valid until cleanupTestCase clears it.
        return *repos[dialect];
    }
    QString conn(const QString& dialect) const { return connections.value(dialect); }

    // A sale of the three products, its line ids in the order rung up.
    qint64 ringUp(RPBaseSql& r, int type, QList<qint64>& lineIds, int firstSelectionType = 9)
    {
        // Cleared first, so if startSale fails the caller gets -1 and an empty list.
        lineIds.clear();
        LineValues first = pricedLine(product(1), 1000);
        // Only the first line gets the chosen selection type; the other two keep whatever
        // pricedLine gives them.
        first.selectionType = firstSelectionType;
        // Terminal "T1" matches the terminal id set in initTestCase.
        auto sale = r.startSale(type, QStringLiteral("T1"), nullptr, product(1), first);
        if (!sale)
            return -1;
        // The first line comes from the sale that startSale returns; the next two ids come from
        // addSaleItem, so index i always holds product i + 1 and Prices[i].
        lineIds << sale->items.first()->id;
        for (int n = 2; n <= 3; ++n)
            lineIds << r.addSaleItem(*sale, product(n), -1, pricedLine(product(n), 1000));
        return sale->id;
    }

    QVariant lineValue(const QString& dialect, qint64 id, const QString& column)
    {
        // The column name is spliced into the SQL as written, so only known column names may be
        // passed.
        QSqlQuery q(QSqlDatabase::database(conn(dialect), false));
        q.exec(QStringLiteral("select %1 from POS_SALE_ITEM where id=%2").arg(column).arg(id));
        // A null value when the row does not exist.
        return q.next() ? q.value(0) : QVariant();
    }
    QVariant saleValue(const QString& dialect, qint64 id, const QString& column)
    {
        QSqlQuery q(QSqlDatabase::database(conn(dialect), false));
        q.exec(QStringLiteral("select %1 from POS_SALE where id=%2").arg(column).arg(id));
        return q.next() ? q.value(0) : QVariant();
    }
    QList<qint64> lineNumbers(const QString& dialect, const QList<qint64>& ids, const QString& column)
    {
        QList<qint64> out;
        // Values read as 64-bit numbers; a missing row or a null column becomes 0.
        for (qint64 id : ids)
            out << lineValue(dialect, id, column).toLongLong();
        return out;
    }
    void checkTotals(const QString& dialect)
    {
        // Whatever SaleChecks finds wrong on the connection, one problem per line in the failure
        // message.
        const QStringList problems = SaleChecks::problems(conn(dialect));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

private slots:
    void initTestCase()
    {
        // Installs the scripted prompt before any repository is built.
        ScriptedPrompt::install();
        VK_INIT_DIALECTS(env.dir());
        // The active user whose "1.0042" the discount cases expect as the approver.
        DbFixture::setActiveUser(1, QStringLiteral("0042"));
        AppSettings::setValue(SettingKey::terminalId, QStringLiteral("T1"));
    }
    void cleanupTestCase()
    {
        // The repositories go before their connections are closed.
        repos.clear();
        DbFixture::closeDialects();
    }

    void treat_data()
    {
        QTest::addColumn<QString>("dialect");
        QTest::addColumn<int>("type");
        // An empty list makes treat pass nullptr, which applies the edit to the whole document.
        QTest::addColumn<QList<int>>("lines"); // indexes of the chosen lines; empty: the document
        QTest::addColumn<EditResult>("expected");
        QTest::addColumn<QList<qint64>>("amounts");
        for (const QString& d : DbFixture::dialects()) {
            const QByteArray p = d.toLatin1() + ": ";
            // Treating the second line sets only its amount to 0; the other two keep 3333 and
            // 3334.
            QTest::newRow(QByteArray(p + "one line of a table sale").constData())
                << d << SaleType::Sale << QList<int>{1} << EditResult::Done << QList<qint64>{3333, 0, 3334};
            QTest::newRow(QByteArray(p + "the whole table sale").constData())
                << d << SaleType::Sale << QList<int>{} << EditResult::Done << QList<qint64>{0, 0, 0};
            // A counter sale refuses a treat and keeps every price.
            QTest::newRow(QByteArray(p + "a counter sale").constData())
                << d << SaleType::CounterSale << QList<int>{0} << EditResult::NotAllowed << Prices;
        }
    }
    void treat()
    {
        QFETCH(QString, dialect);
        QFETCH(int, type);
        QFETCH(QList<int>, lines);
        QFETCH(EditResult, expected);
        QFETCH(QList<qint64>, amounts);
        RPBaseSql& r = repo(dialect);
        QList<qint64> ids;
        const qint64 saleId = ringUp(r, type, ids);
        QList<qint64> chosen;
        for (int i : lines)
            chosen << ids.at(i);
        // The chosen lines by id, or nullptr for the whole sale when no index is given.
        QCOMPARE(r.setItemsTreated(saleId, lines.isEmpty() ? nullptr : &chosen, true), expected);
        QCOMPARE(lineNumbers(dialect, ids, QStringLiteral("amount")), amounts);
        checkTotals(dialect);
        // A refusal changed nothing, so there is nothing to take back.
        if (expected != EditResult::Done)
            return;
        // Taking the treat back brings the prices back.
        QCOMPARE(r.setItemsTreated(saleId, lines.isEmpty() ? nullptr : &chosen, false), EditResult::Done);
        QCOMPARE(lineNumbers(dialect, ids, QStringLiteral("amount")), Prices);
        // Taking the treat back also clears the flag on every line, not only on the treated one.
        QCOMPARE(lineNumbers(dialect, ids, QStringLiteral("treated_item")), (QList<qint64>{0, 0, 0}));
        checkTotals(dialect);
    }

    void discount_data()
    {
        QTest::addColumn<QString>("dialect");
        QTest::addColumn<QList<int>>("lines"); // empty: the document
        QTest::addColumn<int>("earlierRate");  // given to the document first; 0: none
        QTest::addColumn<bool>("byRate");
        QTest::addColumn<qint64>("value"); // rate or kuruş; negative: a surcharge
        QTest::addColumn<EditResult>("expected");
        QTest::addColumn<QList<qint64>>("discounts");
        QTest::addColumn<int>("saleRate");
        // An empty index list, meaning the document.
        const QList<int> all;
        for (const QString& d : DbFixture::dialects()) {
            const QByteArray p = d.toLatin1() + ": ";
            // 10% of 3333 is 333.3 and of 3334 is 333.4; each line keeps 333, 999 in all, and the
            // sale records the rate 10.
            QTest::newRow(QByteArray(p + "10% of the document").constData())
                << d << all << 0 << true << qint64(10) << EditResult::Done << QList<qint64>{333, 333, 333}
                << 10;
            // A negative rate is a surcharge: -10% of 3333 gives a discount of -333, so the line's
            // amount rises to 3666.
            QTest::newRow(QByteArray(p + "10% surcharge on a line").constData())
                << d << QList<int>{0} << 0 << true << qint64(-10) << EditResult::Done
                << QList<qint64>{-333, 0, 0} << 0;
            // Rate 0 on a document that already has 10% clears every line's discount and the
            // sale's rate.
            QTest::newRow(QByteArray(p + "rate 0 removes").constData())
                << d << all << 10 << true << qint64(0) << EditResult::Done << QList<qint64>{0, 0, 0} << 0;
            // Rates stay within -100 to 100; both 101 and -101 are refused.
            QTest::newRow(QByteArray(p + "rate 101").constData())
                << d << all << 0 << true << qint64(101) << EditResult::Invalid << QList<qint64>{0, 0, 0} << 0;
            QTest::newRow(QByteArray(p + "rate -101").constData())
                << d << QList<int>{2} << 0 << true << qint64(-101) << EditResult::Invalid
                << QList<qint64>{0, 0, 0} << 0;
            // 100.00 is exactly what the three lines cost, so each discount equals its price and
            // every amount becomes 0.
            QTest::newRow(QByteArray(p + "100.00 over the three lines").constData())
                << d << all << 0 << false << qint64(10000) << EditResult::Done << Prices << 0;
            // Ten kuruş spread over 3333, 3333 and 3334 gives shares of 3, 3 and 4 whose sum is
            // the full 10.
            QTest::newRow(QByteArray(p + "10 kuruş over three lines").constData())
                << d << all << 0 << false << qint64(10) << EditResult::Done << QList<qint64>{3, 3, 4} << 0;
            // A 5.00 surcharge split as -167, -166 and -167, adding up to -500.
            QTest::newRow(QByteArray(p + "5.00 surcharge over three lines").constData())
                << d << all << 0 << false << qint64(-500) << EditResult::Done
                << QList<qint64>{-167, -166, -167} << 0;
            QTest::newRow(QByteArray(p + "more than the lines cost").constData())
                << d << QList<int>{0, 1} << 0 << false << qint64(6667) << EditResult::Invalid
                << QList<qint64>{0, 0, 0} << 0;
            QTest::newRow(QByteArray(p + "an amount replaces an earlier rate").constData())
                << d << QList<int>{0} << 10 << false << qint64(100) << EditResult::Done
                << QList<qint64>{100, 333, 333} << 0;
        }
    }
    void discount()
    {
        QFETCH(QString, dialect);
        QFETCH(QList<int>, lines);
        QFETCH(int, earlierRate);
        QFETCH(bool, byRate);
        QFETCH(qint64, value);
        QFETCH(EditResult, expected);
        QFETCH(QList<qint64>, discounts);
        QFETCH(int, saleRate);
        RPBaseSql& r = repo(dialect);
        QList<qint64> ids;
        const qint64 saleId = ringUp(r, SaleType::Sale, ids);
        // The earlier rate is applied before the snapshot, so a refusal is compared against the
        // state that includes it.
        if (earlierRate) {
            DiscountInput earlier;
            earlier.rate = earlierRate;
            QCOMPARE(r.applyDiscount(saleId, nullptr, earlier), EditResult::Done);
        }
        const QStringList before = snapshot(conn(dialect), saleId);
        QList<qint64> chosen;
        for (int i : lines)
            chosen << ids.at(i);
        DiscountInput input;
        input.byRate = byRate;
        // Only one of rate or amount is filled, as byRate chooses.
        if (byRate)
            input.rate = int(value);
        else
            input.amount = value;
        QCOMPARE(r.applyDiscount(saleId, lines.isEmpty() ? nullptr : &chosen, input), expected);
        checkTotals(dialect);
        if (expected != EditResult::Done) {
            QCOMPARE(snapshot(conn(dialect), saleId), before);
            return;
        }
        QCOMPARE(lineNumbers(dialect, ids, QStringLiteral("discount_total")), discounts);
        for (int i = 0; i < ids.size(); ++i) {
            // Each line's amount is its price less its discount; for a surcharge the discount is
            // negative and the amount rises.
            QCOMPARE(lineValue(dialect, ids[i], QStringLiteral("amount")).toLongLong(),
                     Prices[i] - discounts[i]);
            // The approver is set only on lines with a discount; lines at 0 keep it empty.
            QCOMPARE(lineValue(dialect, ids[i], QStringLiteral("discount_approved_by")).toString(),
                     discounts[i] ? User : QString());
        }
        QCOMPARE(saleValue(dialect, saleId, QStringLiteral("discount_rate")).toInt(), saleRate);
        // Discounts are stored on the lines; the sale's own discount_total stays 0 in every case.
        QCOMPARE(saleValue(dialect, saleId, QStringLiteral("discount_total")).toLongLong(), qint64(0));
    }

    void price_data()
    {
        QTest::addColumn<QString>("dialect");
        QTest::addColumn<int>("selectionType");
        QTest::addColumn<qint64>("price");
        QTest::addColumn<EditResult>("expected");
        for (const QString& d : DbFixture::dialects()) {
            const QByteArray p = d.toLatin1() + ": ";
            // Selection type 9 is the default ringUp gives the first line.
            QTest::newRow(QByteArray(p + "a new price").constData())
                << d << 9 << qint64(5000) << EditResult::Done;
            // A zero price is refused unless the line's selection type allows a free line.
            QTest::newRow(QByteArray(p + "zero").constData()) << d << 9 << qint64(0) << EditResult::Invalid;
            QTest::newRow(QByteArray(p + "zero where a free line may be").constData())
                << d << int(SelectionType::ZeroPriceAllowed) << qint64(0) << EditResult::Done;
            QTest::newRow(QByteArray(p + "negative").constData())
                << d << 9 << qint64(-1) << EditResult::Invalid;
            // Ten billion kuruş, above the largest price the repository accepts.
            QTest::newRow(QByteArray(p + "beyond the largest price").constData())
                << d << 9 << qint64(10000000000LL) << EditResult::Invalid;
        }
    }
    void price()
    {
        QFETCH(QString, dialect);
        QFETCH(int, selectionType);
        QFETCH(qint64, price);
        QFETCH(EditResult, expected);
        RPBaseSql& r = repo(dialect);
        QList<qint64> ids;
        const qint64 saleId = ringUp(r, SaleType::Sale, ids, selectionType);
        DiscountInput tenPercent;
        tenPercent.rate = 10;
        // The 10% on the document is given first, so a new price must carry the rate with it.
        QCOMPARE(r.applyDiscount(saleId, nullptr, tenPercent), EditResult::Done);
        // Taken after the discount, so a refused price must leave the discounted rows as they
        // were.
        const QStringList before = snapshot(conn(dialect), saleId);
        QCOMPARE(r.changeItemPrice(saleId, {ids[0]}, price), expected);
        checkTotals(dialect);
        if (expected != EditResult::Done) {
            QCOMPARE(snapshot(conn(dialect), saleId), before);
            return;
        }
        // The rate stays and follows the new price.
        QCOMPARE(lineValue(dialect, ids[0], QStringLiteral("total_price")).toLongLong(), price);
        // 5000 gives a discount of 500 and an amount of 4500; an allowed zero price gives 0 and 0.
        QCOMPARE(lineValue(dialect, ids[0], QStringLiteral("discount_total")).toLongLong(), price / 10);
        QCOMPARE(lineValue(dialect, ids[0], QStringLiteral("amount")).toLongLong(), price - price / 10);
        // Only the repriced line is marked as edited.
        QCOMPARE(lineValue(dialect, ids[0], QStringLiteral("edited_item")).toInt(), 1);
        QCOMPARE(lineValue(dialect, ids[1], QStringLiteral("edited_item")).toInt(), 0);
    }

    // The rows fill a column named "conn" whose value is the dialect name.
    void priceLists_data() { DbFixture::dialectRows(); }
    void priceLists()
    {
        // This local conn hides the member function of the same name, hence this->conn further
        // down.
        QFETCH(QString, conn);
        const QString dialect = conn;
        RPBaseSql& r = repo(dialect);
        QList<qint64> ids;
        const qint64 saleId = ringUp(r, SaleType::Sale, ids);
        QList<int> numbers;
        // The price lists that hold a price for at least one product of the sale: 2 and 3.
        r.salePriceNumbers(saleId, numbers);
        QCOMPARE(numbers, (QList<int>{2, 3}));
        // A price set by hand is kept; a product without a price in the list keeps its own.
        QCOMPARE(r.changeItemPrice(saleId, {ids[1]}, 2500), EditResult::Done);
        QCOMPARE(r.applyPriceNumber(saleId, 2), EditResult::Done);
        // P1 takes its list price 4000, P2 keeps the 2500 set by hand, and P3, not in list 2,
        // keeps 3334.
        QCOMPARE(lineNumbers(dialect, ids, QStringLiteral("amount")), (QList<qint64>{4000, 2500, 3334}));
        // Only the line that took a price from the list records the list number.
        QCOMPARE(lineNumbers(dialect, ids, QStringLiteral("price_number")), (QList<qint64>{2, 0, 0}));
        QCOMPARE(saleValue(dialect, saleId, QStringLiteral("price_number")).toInt(), 2);
        checkTotals(dialect);
        // List 0 brings back the products' own prices, still leaving the hand-set 2500.
        QCOMPARE(r.applyPriceNumber(saleId, 0), EditResult::Done);
        QCOMPARE(lineNumbers(dialect, ids, QStringLiteral("amount")), (QList<qint64>{3333, 2500, 3334}));
        checkTotals(dialect);
        const QStringList before = snapshot(this->conn(dialect), saleId);
        // List 7 holds no price for this sale and is not allowed; a negative number is invalid;
        // neither changes a row.
        QCOMPARE(r.applyPriceNumber(saleId, 7), EditResult::NotAllowed);
        QCOMPARE(r.applyPriceNumber(saleId, -1), EditResult::Invalid);
        QCOMPARE(snapshot(this->conn(dialect), saleId), before);
    }

    void documentAndLineFields_data()
    {
        QTest::addColumn<QString>("dialect");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("value");
        QTest::addColumn<EditResult>("expected");
        // A column starting with "item." is read from the first line after the five-character
        // prefix is cut off.
        QTest::addColumn<QString>("column"); // of the sale, or "item." of its first line
        QTest::addColumn<QVariant>("stored");
        const QVariant null;
        for (const QString& d : DbFixture::dialects()) {
            const QByteArray p = d.toLatin1() + ": ";
            // Surrounding blanks are trimmed and the tab inside collapses to one space.
            QTest::newRow(QByteArray(p + "note cleaned").constData())
                << d << "note"
                << " Pencere\tkenarı \n"
                << EditResult::Done << "document_description" << QVariant("Pencere kenarı");
            // A note longer than its column is cut to 250 characters and still accepted.
            QTest::newRow(QByteArray(p + "note cut to its column").constData())
                << d << "note" << QString(300, QLatin1Char('x')) << EditResult::Done << "document_description"
                << QVariant(QString(250, QLatin1Char('x')));
            // A note of blanks only is stored as null.
            QTest::newRow(QByteArray(p + "empty note").constData())
                << d << "note"
                << "  " << EditResult::Done << "document_description" << null;
            QTest::newRow(QByteArray(p + "4 persons").constData())
                << d << "persons"
                << "4" << EditResult::Done << "bill_person_count" << QVariant(4);
            // Zero persons clears the count to null, while 100 persons is refused.
            QTest::newRow(QByteArray(p + "0 persons clears").constData())
                << d << "persons"
                << "0" << EditResult::Done << "bill_person_count" << null;
            QTest::newRow(QByteArray(p + "100 persons").constData())
                << d << "persons"
                << "100" << EditResult::Invalid << "bill_person_count" << null;
            // Waiters are given as type and code joined by a dot; 0077 is active, 0099 inactive
            // and 9999 unknown.
            QTest::newRow(QByteArray(p + "an active waiter").constData())
                << d << "clerk"
                << "1.0077" << EditResult::Done << "item.salesclerk" << QVariant("1.0077");
            QTest::newRow(QByteArray(p + "an inactive waiter").constData())
                << d << "clerk"
                << "1.0099" << EditResult::NotAllowed << "item.salesclerk" << null;
            QTest::newRow(QByteArray(p + "an unknown waiter").constData())
                << d << "clerk"
                << "1.9999" << EditResult::NotAllowed << "item.salesclerk" << null;
            // Delivery types are stored by number; 5 is outside the known types and refused.
            QTest::newRow(QByteArray(p + "package").constData())
                << d << "delivery"
                << "2" << EditResult::Done << "item.delivery_type" << QVariant(2);
            QTest::newRow(QByteArray(p + "in house").constData())
                << d << "delivery"
                << "0" << EditResult::Done << "item.delivery_type" << QVariant(0);
            QTest::newRow(QByteArray(p + "a delivery that does not exist").constData())
                << d << "delivery"
                << "5" << EditResult::Invalid << "item.delivery_type" << null;
        }
    }
    void documentAndLineFields()
    {
        QFETCH(QString, dialect);
        QFETCH(QString, action);
        QFETCH(QString, value);
        QFETCH(EditResult, expected);
        QFETCH(QString, column);
        QFETCH(QVariant, stored);
        RPBaseSql& r = repo(dialect);
        QList<qint64> ids;
        const qint64 saleId = ringUp(r, SaleType::Sale, ids);
        QVERIFY(r.setItemsReturned(saleId, {ids[2]}, true));
        // Taken after the return, so a refused edit is compared with the returned state.
        const QStringList before = snapshot(conn(dialect), saleId);
        EditResult result = EditResult::Failed;
        if (action == QLatin1String("note"))
            result = r.setSaleNote(saleId, value);
        else if (action == QLatin1String("persons"))
            result = r.setPersonCount(saleId, value.toInt());
        else if (action == QLatin1String("clerk"))
            result = r.setSalesclerk(saleId, nullptr, value);
        else
            result = r.setItemsDelivery(saleId, nullptr, value.toInt());
        QCOMPARE(result, expected);
        checkTotals(dialect);
        if (expected != EditResult::Done)
            QCOMPARE(snapshot(conn(dialect), saleId), before);
        // Read for refusals too, where the stored value must still be null.
        const QVariant got = column.startsWith(QLatin1String("item."))
                                 ? lineValue(dialect, ids[0], column.mid(5))
                                 : saleValue(dialect, saleId, column);
        QCOMPARE(got.isNull(), stored.isNull());
        if (!stored.isNull())
            QCOMPARE(got.toString(), stored.toString());
        // A returned line keeps saying so.
        QCOMPARE(lineValue(dialect, ids[2], QStringLiteral("delivery_type")).toInt(),
                 int(DeliveryType::Returned));
    }

    // Locked, gone or closed: every action answers why and changes nothing.
    void refusals_data()
    {
        QTest::addColumn<QString>("dialect");
        QTest::addColumn<QString>("action");
        // A closed sale and a cancelled line are both answered with Stale.
        QTest::addColumn<QString>("state"); // locked, stale (an unknown line) or closed (the sale)
        QTest::addColumn<EditResult>("expected");
        for (const QString& d : DbFixture::dialects())
            for (const char* action :
                 {"treat", "discount", "price", "priceList", "note", "persons", "clerk", "delivery"}) {
                const QByteArray p = d.toLatin1() + ": " + action;
                QTest::newRow(QByteArray(p + ", locked").constData())
                    << d << action << "locked" << EditResult::Locked;
                QTest::newRow(QByteArray(p + ", closed").constData())
                    << d << action << "closed" << EditResult::Stale;
                // The price list, the note and the person count name no lines, so they get no
                // stale-line row.
                if (QByteArray(action) != "priceList" && QByteArray(action) != "note" &&
                    QByteArray(action) != "persons")
                    QTest::newRow(QByteArray(p + ", stale line").constData())
                        << d << action << "stale" << EditResult::Stale;
            }
    }
    void refusals()
    {
        QFETCH(QString, dialect);
        QFETCH(QString, action);
        QFETCH(QString, state);
        QFETCH(EditResult, expected);
        RPBaseSql& r = repo(dialect);
        QList<qint64> ids;
        const qint64 saleId = ringUp(r, SaleType::Sale, ids);
        if (state == QLatin1String("locked"))
            QVERIFY(r.setItemsLocked(saleId, true, true));
        if (state == QLatin1String("closed")) {
            // A cancel time on the sale closes it; it is committed so the action meets a closed
            // sale.
            exec(conn(dialect),
                 QStringLiteral("update POS_SALE set canceled_at=started_at where id=%1").arg(saleId));
            Db::commit(conn(dialect));
        }
        // A line that another terminal cancelled meanwhile.
        if (state == QLatin1String("stale"))
            QVERIFY(r.cancelItems(saleId, {ids[0]}));
        // Every line-taking action gets the first line, the cancelled one in the stale cases.
        const QList<qint64> chosen{ids[0]};
        // The snapshot is taken after the lock, close or cancel, so only the action's own changes
        // would show.
        const QStringList before = snapshot(conn(dialect), saleId);
        DiscountInput discount;
        discount.rate = 10;
        EditResult result = EditResult::Done;
        if (action == QLatin1String("treat"))
            result = r.setItemsTreated(saleId, &chosen, true);
        else if (action == QLatin1String("discount"))
            result = r.applyDiscount(saleId, &chosen, discount);
        else if (action == QLatin1String("price"))
            result = r.changeItemPrice(saleId, chosen, 100);
        else if (action == QLatin1String("priceList"))
            result = r.applyPriceNumber(saleId, 2);
        else if (action == QLatin1String("note"))
            result = r.setSaleNote(saleId, QStringLiteral("x"));
        else if (action == QLatin1String("persons"))
            result = r.setPersonCount(saleId, 3);
        else if (action == QLatin1String("clerk"))
            result = r.setSalesclerk(saleId, &chosen, QStringLiteral("1.0077"));
        else
            result = r.setItemsDelivery(saleId, &chosen, DeliveryType::Package);
        QCOMPARE(result, expected);
        // Whatever the reason for the refusal, the sale and its lines are unchanged column by
        // column.
        QCOMPARE(snapshot(conn(dialect), saleId), before);
        checkTotals(dialect);
    }
};

// Builds the application object and runs every private slot of the class, each data function
// feeding its test.
QTEST_MAIN(TstLineActions)
#include "tst_lineactions.moc"
