/*
 * Exercises the sale-line arithmetic of RDtoSaleItem and the storing, cancelling, merging,
 * quantity-changing and querying done by SaleItemDao and SaleItemVariantDao, on every database
 * dialect the fixture provides. Each data-driven test builds its rows per dialect connection name,
 * starts a fresh sale through DbFixture, and inserts lines built by the line helper. It then
 * checks the results through the DAO's own readers or through direct SQL on POS_SALE_ITEM.
 * initTestCase must run first so the active user and schema exist; cleanup runs after each row,
 * and cleanupTestCase closes the dialects at the end. Quantities are thousandths of a unit, and
 * VAT totals carry four decimals.
 */
#include "core/db.h"
#include "core/vkmoney.h"
#include "data/rdtosale.h"
#include "data/saledao.h"
#include "data/saleitemdao.h"
#include "data/saleitemvariantdao.h"
#include "data/schema.h"
#include "support/dbfixture.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"

#include <QSqlQuery>
#include <QtTest>

using Code = qint64;

class TstSaleItems : public QObject
{
    Q_OBJECT
    VkTestEnv env;

    // A priced line as the caller hands it to the store.
    static RDtoSaleItem line(const QString& barcode, qint64 quantity, qint64 unitPrice, int tax = 10)
    {
        // Fills every field a stored line needs, so callers only vary barcode, quantity, price and
        // tax.
        RDtoSaleItem i;
        i.product_barcode = barcode;
        i.product_name = QStringLiteral("Ürün ") + barcode;
        i.unit = QStringLiteral("Adet");
        i.department_code = QStringLiteral("D1");
        i.tax_rate = tax;
        i.initial_quantity = quantity;
        // Multiplier 0 keeps the unit price as given: in the '1.5 kg' arithmetic row, a price of
        // 2000 stays a unit price of 2000.
        i.quantity_multiplier = 0;
        i.initial_unit_price = unitPrice;
        // Prices are computed before amounts. Callers that set a discount afterwards rerun
        // computeAmounts themselves, as cancellation does.
        i.computePrices();
        i.computeAmounts();
        return i;
    }

    static qint64 newSale(const QString& conn) { return DbFixture::startSale(conn, 10); }

    // Reads the summarized quantity of each line of a sale in id order, so an empty list shows
    // that a refused insert wrote no row. The false argument takes the already opened connection
    // without opening it.
    static QList<qint64> summarized(const QString& conn, qint64 saleId)
    {
        QList<qint64> out;
        QSqlQuery q(QSqlDatabase::database(conn, false));
        q.prepare(
            QStringLiteral("select summarized_quantity from POS_SALE_ITEM where sale_id=? order by id"));
        q.addBindValue(saleId);
        q.exec();
        while (q.next())
            out << q.value(0).toLongLong();
        return out;
    }

private slots:
    void initTestCase()
    {
        // The user set here is what insertValidation expects back as issued_by, '1.0042'.
        DbFixture::setActiveUser(1, QStringLiteral("0042"));
        VK_INIT_SCHEMA_DIALECTS(env.dir());
    }
    // Qt calls cleanup after every test function and every data row, so one row's lines are rolled
    // back before the next.
    void cleanup() { DbFixture::rollbackAll(); }
    void cleanupTestCase() { DbFixture::closeDialects(); }

    void arithmetic_data()
    {
        // Quantities are thousandths, so the '1.5 kg' row gives 1500 × 2000 / 1000 = 3000. Its VAT
        // at 10 % is 30.00 − 30.00/1.10 = 2.7273, kept as 27273.
        QTest::addColumn<qint64>("quantity");
        QTest::addColumn<qint64>("multiplier");
        QTest::addColumn<qint64>("unitPrice");
        QTest::addColumn<qint64>("variants");
        QTest::addColumn<int>("rate");
        QTest::addColumn<bool>("treated");
        QTest::addColumn<int>("tax");
        QTest::addColumn<qint64>("expUnit");
        QTest::addColumn<qint64>("expTotal");
        QTest::addColumn<int>("expRate");
        QTest::addColumn<qint64>("expDiscount");
        QTest::addColumn<qint64>("expAmount");
        QTest::addColumn<qint64>("expVat");
        //                                   qty    mult  price var rate  treat tax  unit  total  rate  disc
        //                                   amount vat
        QTest::newRow("1.5 kg") << 1500LL << 0LL << 2000LL << 0LL << 0 << false << 10 << 2000LL << 3000LL << 0
                                << 0LL << 3000LL << 27273LL;
        // 1999 scaled by multiplier 500 is 999.5, rounded up to a unit price of 1000. The negative
        // row below shows that the total keeps the quantity's sign.
        QTest::newRow("multiplier half up") << 1000LL << 500LL << 1999LL << 0LL << 0 << false << 0 << 1000LL
                                            << 1000LL << 0 << 0LL << 1000LL << 0LL;
        QTest::newRow("multiplier half negative") << -1000LL << 500LL << 1999LL << 0LL << 0 << false << 0
                                                  << 1000LL << -1000LL << 0 << 0LL << -1000LL << 0LL;
        // 500 × 1001 / 1000 = 500.5 rounds to 501, and to −501 for −500, so halves round away from
        // zero.
        QTest::newRow("quantity half") << 500LL << 0LL << 1001LL << 0LL << 0 << false << 0 << 1001LL << 501LL
                                       << 0 << 0LL << 501LL << 0LL;
        QTest::newRow("negative quantity half") << -500LL << 0LL << 1001LL << 0LL << 0 << false << 0 << 1001LL
                                                << -501LL << 0 << 0LL << -501LL << 0LL;
        // The 150 of variants is added to 2000 × 500 / 1000 = 1000, giving 1150.
        QTest::newRow("variants added") << 2000LL << 0LL << 500LL << 150LL << 0 << false << 0 << 500LL
                                        << 1150LL << 0 << 0LL << 1150LL << 0LL;
        // A rate of 150 is clamped to 100, so the whole 1000 becomes discount and the amount is 0.
        QTest::newRow("discount clamp 150") << 1000LL << 0LL << 1000LL << 0LL << 150 << false << 0 << 1000LL
                                            << 1000LL << 100 << 1000LL << 0LL << 0LL;
        // A negative rate acts as a surcharge: −10 % of 1000 is a discount of −100 and an amount
        // of 1100. A rate of −300 is clamped to −100, doubling the amount to 2000.
        QTest::newRow("surcharge -10") << 1000LL << 0LL << 1000LL << 0LL << -10 << false << 0 << 1000LL
                                       << 1000LL << -10 << -100LL << 1100LL << 0LL;
        QTest::newRow("surcharge clamp -300") << 1000LL << 0LL << 1000LL << 0LL << -300 << false << 0
                                              << 1000LL << 1000LL << -100 << -1000LL << 2000LL << 0LL;
        // 10 % of 25 is 2.5, stored as a discount of 3, which leaves 22.
        QTest::newRow("discount half")
            << 1000LL << 0LL << 25LL << 0LL << 10 << false << 0 << 25LL << 25LL << 10 << 3LL << 22LL << 0LL;
        // On a negative line the rate still yields a discount of 100, and the amount becomes −1000
        // − 100 = −1100.
        QTest::newRow("discount on cancel line") << -1000LL << 0LL << 1000LL << 0LL << 10 << false << 0
                                                 << 1000LL << -1000LL << 10 << 100LL << -1100LL << 0LL;
        // A treated line keeps its 1500 total but carries no amount and no VAT.
        QTest::newRow("treated") << 2000LL << 0LL << 750LL << 0LL << 0 << true << 20 << 750LL << 1500LL << 0
                                 << 0LL << 0LL << 0LL;
        // VAT is taken out of the gross amount: 1.18 − 1.18/1.18 = 0.18, kept as 1800.
        QTest::newRow("vat 18 of 118") << 1000LL << 0LL << 118LL << 0LL << 0 << false << 18 << 118LL << 118LL
                                       << 0 << 0LL << 118LL << 1800LL;
        // 99.99 − 99.99/1.20 = 16.665 exactly, kept as 166650.
        QTest::newRow("vat 20 half") << 1000LL << 0LL << 9999LL << 0LL << 0 << false << 20 << 9999LL << 9999LL
                                     << 0 << 0LL << 9999LL << 166650LL;
        QTest::newRow("vat negative") << -1000LL << 0LL << 118LL << 0LL << 0 << false << 18 << 118LL << -118LL
                                      << 0 << 0LL << -118LL << -1800LL;
        // 999999 × 2147483 / 1000 = 2147480852.517, rounded to 2147480853, just under 2^31. The
        // VAT at 1 % is 212621.8666…, kept as 2126218666.
        QTest::newRow("near 32-bit total")
            << 999999LL << 0LL << 2147483LL << 0LL << 0 << false << 1 << 2147483LL << 2147480853LL << 0 << 0LL
            << 2147480853LL << 2126218666LL;
        // Here both the total 99999899000 and the VAT exceed 32 bits and must still come out exact
        // in qint64.
        QTest::newRow("beyond 32-bit stays exact")
            << 999999LL << 0LL << 99999999LL << 0LL << 0 << false << 20 << 99999999LL << 99999899000LL << 0
            << 0LL << 99999899000LL << 1666664983333LL;
    }
    void arithmetic()
    {
        QFETCH(qint64, quantity);
        QFETCH(qint64, multiplier);
        QFETCH(qint64, unitPrice);
        QFETCH(qint64, variants);
        QFETCH(int, rate);
        QFETCH(bool, treated);
        QFETCH(int, tax);
        // A bare RDtoSaleItem is filled field by field, so each input column reaches computePrices
        // and computeAmounts without the defaults of the line helper.
        RDtoSaleItem i;
        i.initial_quantity = quantity;
        i.quantity_multiplier = multiplier;
        i.initial_unit_price = unitPrice;
        i.variants_total_price = variants;
        i.discount_rate = rate;
        i.treated_item = treated;
        i.tax_rate = tax;
        i.computePrices();
        i.computeAmounts();
        // QTEST compares each value against the column of the same name in the current data row.
        QTEST(i.unit_price, "expUnit");
        QTEST(i.total_price, "expTotal");
        QTEST(i.discount_rate, "expRate");
        QTEST(i.discount_total, "expDiscount");
        QTEST(i.amount, "expAmount");
        QTEST(i.vat_total, "expVat");
    }

    // Each row gives the expected return of insertItem: a positive id when stored, otherwise the
    // exact code. 999999 is the largest quantity stored. 1000000 comes back as −1, and so does the
    // amount 999999 × 99999999 / 1000, which the arithmetic rows show is exact in memory. A zero
    // price is refused with selection 9 but stored with selection 3.
    void insertValidation_data()
    {
        QTest::addColumn<QString>("conn");
        QTest::addColumn<int>("tax");
        QTest::addColumn<qint64>("price");
        QTest::addColumn<int>("selection");
        QTest::addColumn<qint64>("quantity");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<qint64>("code");
        // Each dialect gets the same rows, tagged with its connection name so a failure shows
        // which database it came from.
        for (const QString& c : DbFixture::dialects()) {
            // Returns a pointer to the new row, so the call can be dereferenced and streamed into
            // with <<.
            auto row = [&](const char* n) {
                return &QTest::newRow(qPrintable(c + QLatin1Char(' ') + QLatin1String(n)));
            };
            *row("negative tax") << c << -1 << 100LL << 9 << 1000LL << false << Code(-9973);
            *row("zero price") << c << 10 << 0LL << 9 << 1000LL << false << Code(-9970);
            *row("zero price allowed") << c << 10 << 0LL << 3 << 1000LL << true << Code(0);
            *row("zero quantity") << c << 10 << 100LL << 9 << 0LL << false << Code(-9970);
            *row("column maximum") << c << 10 << 100LL << 9 << 999999LL << true << Code(0);
            *row("beyond the column") << c << 10 << 100LL << 9 << 1000000LL << false << Code(-1);
            *row("amount beyond 32 bits") << c << 10 << 99999999LL << 9 << 999999LL << false << Code(-1);
        }
    }
    void insertValidation()
    {
        QFETCH(QString, conn);
        QFETCH(int, tax);
        QFETCH(qint64, price);
        QFETCH(int, selection);
        QFETCH(qint64, quantity);
        QFETCH(bool, stored);
        QFETCH(qint64, code);
        const qint64 sale = newSale(conn);
        // The line helper has already computed amounts, so the stored amount can be compared to
        // the in-memory one.
        RDtoSaleItem i = line(QStringLiteral("A"), quantity, price, tax);
        i.selection_type = selection;
        const qint64 id = SaleItemDao(conn).insertItem(sale, 10, i);
        if (stored) {
            QVERIFY(id > 0);
            auto back = SaleItemDao(conn).readItem(id);
            QCOMPARE(back->initial_quantity, quantity);
            QCOMPARE(back->amount, i.amount);
            // issued_by is formed from the active user id and code set in initTestCase.
            QCOMPARE(back->issued_by, QStringLiteral("1.0042"));
        } else {
            QCOMPARE(id, code);
            // A refused insert must leave the sale without any line at all.
            QVERIFY(summarized(conn, sale).isEmpty());
        }
    }

    void insertBindsNullsAndSpecialTypes_data() { DbFixture::dialectRows(); }
    void insertBindsNullsAndSpecialTypes()
    {
        QFETCH(QString, conn);
        const qint64 sale = newSale(conn);
        SaleItemDao dao(conn);
        RDtoSaleItem a = line(QStringLiteral("A"), 1000, 500);
        // An entered barcode equal to the product barcode is read back as empty.
        a.entered_barcode = QStringLiteral("A");
        // This name is longer than 20 characters and is read back cut to 20.
        a.product_name = QStringLiteral("Çok uzun bir ürün adı, yirmi karakteri aşar");
        const qint64 ia = dao.insertItem(sale, 10, a);
        RDtoSaleItem t = line(QStringLiteral("T"), 2000, 500);
        t.sale_type = QStringLiteral("T");
        // Line T gets multiplier 250, yet it reads back with multiplier 1 and with zero amount,
        // total and VAT, although line computed non-zero prices for it.
        t.quantity_multiplier = 250;
        // '?12' differs from the product barcode, so it is kept as entered.
        t.entered_barcode = QStringLiteral("?12");
        const qint64 it = dao.insertItem(sale, 10, t);
        auto ra = dao.readItem(ia);
        QCOMPARE(ra->entered_barcode, QString());
        QCOMPARE(ra->product_name.size(), 20);
        QCOMPARE(ra->quantity_multiplier, qint64(1000)); // NULL reads as 1000
        // Parent and section table ids that were never set read back as −1.
        QCOMPARE(ra->parent_id, qint64(-1));
        QCOMPARE(ra->section_table_id, qint64(-1));
        auto rt = dao.readItem(it);
        QCOMPARE(rt->entered_barcode, QStringLiteral("?12"));
        QCOMPARE(rt->quantity_multiplier, qint64(1));
        QCOMPARE(rt->amount, qint64(0));
        QCOMPARE(rt->total_price, qint64(0));
        QCOMPARE(rt->vat_total, qint64(0));
    }

    void cancellation_data()
    {
        QTest::addColumn<QString>("conn");
        QTest::addColumn<QString>("lines"); // quantity[d = discount rate, a = discount amount only, c =
                                            // salesclerk, E/P = sale type], oldest first
        QTest::addColumn<qint64>("cancel");
        QTest::addColumn<qint64>("code");   // 0: a new line id
        QTest::addColumn<QString>("after"); // summarized quantities afterwards, oldest first
        // Each cancel is a negative quantity of product K, inserted after the listed lines. When
        // stored, 'after' ends with the cancel line's own summarized quantity. In 'partial from
        // newest', the newest 2000 gives up 1500, leaving 500, and the cancel line records 0. In
        // 'across lines', 2500 empties the two newest lines and takes 500 from the oldest. A type
        // E line is used only when it matches the quantity whole; otherwise older plain lines are
        // consumed.
        for (const QString& c : DbFixture::dialects()) {
            auto row = [&](const char* n) {
                return &QTest::newRow(qPrintable(c + QLatin1Char(' ') + QLatin1String(n)));
            };
            *row("partial from newest") << c << "1000,2000" << -1500LL << Code(0) << "1000,500,0";
            *row("across lines") << c << "1000,1000,1000" << -2500LL << Code(0) << "500,0,0,0";
            *row("exact whole discounted") << c << "1000d" << -1000LL << Code(0) << "0,0";
            *row("whole-only wrong quantity") << c << "1000d" << -500LL << Code(-9974) << "1000";
            // A discount given as an amount, without a rate, binds the line just the same.
            *row("amount discount exact whole") << c << "1000a" << -1000LL << Code(0) << "0,0";
            *row("amount discount not split") << c << "2000a" << -500LL << Code(-9974) << "2000";
            *row("amount discount beside a plain line")
                << c << "1000,1000a" << -1500LL << Code(-9975) << "1000,1000";
            *row("salesclerk whole-only") << c << "2000c,1000" << -1500LL << Code(-9975) << "2000,1000";
            *row("type E matched whole") << c << "1000,1000E" << -1000LL << Code(0) << "1000,0,0";
            *row("type E skipped, others used") << c << "1000,2000E" << -1000LL << Code(0) << "0,2000,0";
            *row("not enough in force") << c << "1000,1000" << -3000LL << Code(-9975) << "1000,1000";
            *row("nothing of the product") << c << "" << -1000LL << Code(-9975) << "";
        }
    }
    void cancellation()
    {
        QFETCH(QString, conn);
        QFETCH(QString, lines);
        QFETCH(qint64, cancel);
        QFETCH(qint64, code);
        QFETCH(QString, after);
        const qint64 sale = newSale(conn);
        SaleItemDao dao(conn);
        qint64 discountedId = -1;
        // spec.left(4) reads the quantity, so every quantity in the specs must be four digits. The
        // trailing letter, if any, marks the line.
        for (const QString& spec : lines.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            RDtoSaleItem l = line(QStringLiteral("K"), spec.left(4).toLongLong(), 1000, 18);
            if (spec.endsWith(QLatin1Char('d')))
                l.discount_rate = 10;
            if (spec.endsWith(QLatin1Char('a')))
                l.discount_total = 150;
            if (spec.endsWith(QLatin1Char('c')))
                l.salesclerk = QStringLiteral("1.0007");
            if (spec.endsWith(QLatin1Char('E')))
                l.sale_type = QStringLiteral("E");
            // Recomputes amounts after a discount rate or amount was set, since the helper
            // computed them before.
            l.computeAmounts();
            const qint64 id = dao.insertItem(sale, 10, l);
            QVERIFY(id > 0);
            // Only the last discounted line's id is kept, and each spec here has at most one such
            // line.
            if (spec.endsWith(QLatin1Char('d')) || spec.endsWith(QLatin1Char('a')))
                discountedId = id;
        }
        // An unrelated product must never be touched.
        QVERIFY(dao.insertItem(sale, 10, line(QStringLiteral("OTHER"), 1000, 100)) > 0);
        // The cancelling line uses the same price and tax as the K lines, so its amounts can be
        // compared to those of the discounted one.
        const qint64 result = dao.insertItem(sale, 10, line(QStringLiteral("K"), cancel, 1000, 18));
        if (code == 0)
            QVERIFY(result > 0);
        else
            QCOMPARE(result, code);
        QList<qint64> expected;
        for (const QString& v : after.split(QLatin1Char(','), Qt::SkipEmptyParts))
            expected << v.toLongLong();
        QList<qint64> actual;
        QSqlQuery q(QSqlDatabase::database(conn, false));
        // Filtering on barcode K keeps the OTHER line out of the list, so only K lines are
        // compared.
        q.prepare(QStringLiteral(
            "select summarized_quantity from POS_SALE_ITEM where sale_id=? and product_barcode='K' order by id"));
        q.addBindValue(sale);
        q.exec();
        while (q.next())
            actual << q.value(0).toLongLong();
        QCOMPARE(actual, expected);
        // Checked only when the cancel was stored and a discounted line exists.
        if (discountedId > 0 && result > 0) {
            // The cancelling line offsets the discounted one exactly.
            auto orig = dao.readItem(discountedId), neg = dao.readItem(result);
            QCOMPARE(neg->amount, -orig->amount);
            QCOMPARE(neg->vat_total, -orig->vat_total);
            QCOMPARE(neg->discount_total, -orig->discount_total);
            QCOMPARE(neg->unit_price, orig->unit_price);
        }
    }

    void returnDocumentsDoNotCancel_data()
    {
        QTest::addColumn<QString>("conn");
        QTest::addColumn<int>("saleType");
        QTest::addColumn<bool>("stored");
        for (const QString& c : DbFixture::dialects())
            for (int type : {10, 11, 12})
                // On a sale a negative line cancels (here: nothing to cancel); returns store it as it is.
                QTest::newRow(qPrintable(c + QStringLiteral(" type %1").arg(type)))
                    << c << type << (type != 10);
    }
    void returnDocumentsDoNotCancel()
    {
        QFETCH(QString, conn);
        QFETCH(int, saleType);
        QFETCH(bool, stored);
        const qint64 sale = newSale(conn);
        // This is the only line in the sale, so under type 10 nothing can absorb the −1000.
        const qint64 r = SaleItemDao(conn).insertItem(sale, saleType, line(QStringLiteral("R"), -1000, 500));
        if (stored)
            QVERIFY(r > 0);
        else
            QCOMPARE(r, SaleItemCode::NotEnoughInForce);
    }

    // Every row changes one column of a freshly inserted line M before asking for a merge
    // candidate. In these rows, only the untouched line and sale type H stay mergeable.
    void mergeRule_data()
    {
        QTest::addColumn<QString>("conn");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("merges");
        for (const QString& c : DbFixture::dialects()) {
            auto row = [&](const char* n) {
                return &QTest::newRow(qPrintable(c + QLatin1Char(' ') + QLatin1String(n)));
            };
            *row("untouched") << c << ""
                              << "" << true;
            *row("sent to kitchen") << c << "kitchen_printed_at"
                                    << "2024-01-01 10:00:00" << false;
            *row("billed") << c << "bill_printed_at"
                           << "2024-01-01 10:00:00" << false;
            *row("paid") << c << "payment_performed_at"
                         << "2024-01-01 10:00:00" << false;
            *row("notes") << c << "notes"
                          << "soğansız" << false;
            *row("edited") << c << "edited_item"
                           << "1" << false;
            *row("treated") << c << "treated_item"
                            << "1" << false;
            *row("type B") << c << "sale_type"
                           << "B" << false;
            *row("type P") << c << "sale_type"
                           << "P" << false;
            *row("type H") << c << "sale_type"
                           << "H" << true;
            *row("cancelled away") << c << "summarized_quantity"
                                   << "0" << false;
            *row("sub-line of a menu") << c << "parent_id"
                                       << "" << false;
        }
    }
    void mergeRule()
    {
        QFETCH(QString, conn);
        QFETCH(QString, column);
        QFETCH(QString, value);
        QFETCH(bool, merges);
        const qint64 sale = newSale(conn);
        SaleItemDao dao(conn);
        const qint64 id = dao.insertItem(sale, 10, line(QStringLiteral("M"), 1000, 700));
        // For parent_id the value must be a real line id, so a MENU line is inserted and its id is
        // used.
        if (column == QLatin1String("parent_id"))
            value = QString::number(dao.insertItem(sale, 10, line(QStringLiteral("MENU"), 1000, 5000)));
        if (!column.isEmpty()) {
            QSqlQuery q(QSqlDatabase::database(conn, false));
            // The column name is spliced in with arg because placeholders bind only values.
            q.prepare(QStringLiteral("update POS_SALE_ITEM set %1=? where id=?")
                          .arg(column)); // column from the table above
            q.addBindValue(value);
            q.addBindValue(id);
            QVERIFY(q.exec());
        }
        // findMergeCandidate returns the mergeable line's id, or −1 when no line qualifies.
        QCOMPARE(dao.findMergeCandidate(sale, QStringLiteral("M"), 0), merges ? id : -1);
        QCOMPARE(dao.findMergeCandidate(sale, QStringLiteral("M"), 500), qint64(-1)); // other multiplier
        QCOMPARE(dao.findMergeCandidate(sale + 1000, QStringLiteral("M"), 0), qint64(-1));
    }

    void quantityChange_data() { DbFixture::dialectRows(); }
    void quantityChange()
    {
        QFETCH(QString, conn);
        const qint64 sale = newSale(conn);
        SaleItemDao dao(conn);
        // The menu is one unit at 5000. The drink, side and sauce become its sub-lines through
        // parent_id.
        const qint64 menu = dao.insertItem(sale, 10, line(QStringLiteral("MENU"), 1000, 5000, 10));
        RDtoSaleItem drink = line(QStringLiteral("AYRAN"), 1000, 333, 20);
        drink.parent_id = menu;
        const qint64 d = dao.insertItem(sale, 10, drink);
        RDtoSaleItem side = line(QStringLiteral("SALATA"), 500, 1001, 10);
        side.parent_id = menu;
        const qint64 s = dao.insertItem(sale, 10, side); // 500 per menu: does not follow (not equal to 1000)
        RDtoSaleItem sauce = line(QStringLiteral("SOS"), 2000, 150, 10);
        sauce.parent_id = menu;
        QSqlQuery q(QSqlDatabase::database(conn, false));
        const qint64 so = dao.insertItem(sale, 10, sauce);
        // Forcing the sauce's summarized quantity to 1000 makes it equal the menu's, so it follows
        // the menu although it was inserted as 2000.
        q.exec(QStringLiteral("update POS_SALE_ITEM set summarized_quantity=1000 where id=%1")
                   .arg(so)); // two per menu
        // Adding 1000 returns the menu id. Sub-lines whose summarized quantity equals the menu's
        // 1000 grow with it, each by its own per-menu quantity: the drink by 1000 and the sauce by
        // 2000, while the side at 500 stays.
        QCOMPARE(dao.changeQuantity(menu, 1000, false), menu);
        auto m = dao.readItem(menu);
        QCOMPARE(m->initial_quantity, qint64(2000));
        QCOMPARE(m->summarized_quantity, qint64(2000));
        QCOMPARE(m->amount, qint64(10000));
        QCOMPARE(m->vat_total,
                 qint64(90909)); // 100.00 - 100.00/1.10 = 9.0909, stored ×10000 as the shared format has it
        auto rd = dao.readItem(d);
        QCOMPARE(rd->summarized_quantity, qint64(2000));
        // 2000 × 333 / 1000 = 666.
        QCOMPARE(rd->amount, qint64(666));
        QCOMPARE(rd->vat_total, qint64(11100)); // 6.66 - 6.66/1.20 = 1.11
        QCOMPARE(dao.readItem(s)->summarized_quantity, qint64(500));
        QCOMPARE(dao.readItem(so)->summarized_quantity, qint64(3000)); // its own 2000 per menu added
        // Decrease removes a discount total; below zero is refused and changes nothing.
        QCOMPARE(dao.changeQuantity(menu, -3000, false), qint64(-1));
        QCOMPARE(dao.readItem(menu)->summarized_quantity, qint64(2000));
        QCOMPARE(dao.readItem(d)->summarized_quantity, qint64(2000));
        // Puts a discount of 700 on the menu so the next decrease can be seen to drop it.
        QSqlQuery(QSqlDatabase::database(conn, false))
            .exec(QStringLiteral("update POS_SALE_ITEM set discount_total=700,amount=9300 where id=%1")
                      .arg(menu));
        // With true, 1000 is taken off the menu alone: 1000 × 5000 / 1000 = 5000 with no discount,
        // while the drink keeps 2000.
        QCOMPARE(dao.changeQuantity(menu, -1000, true), menu);
        QCOMPARE(dao.readItem(menu)->discount_total, qint64(0)); // a decrease drops the discount
        QCOMPARE(dao.readItem(menu)->amount, qint64(5000));
        QCOMPARE(dao.readItem(d)->summarized_quantity, qint64(2000)); // skipped
        // An id with no line is refused with −1.
        QCOMPARE(dao.addQuantity(123456789, 1000, false), qint64(-1));
        // 2000 + 999999 exceeds the 999999 column maximum seen in insertValidation.
        QCOMPARE(dao.addQuantity(menu, 999999, false), qint64(-1)); // beyond the column
    }

    void queries_data() { DbFixture::dialectRows(); }
    void queries()
    {
        QFETCH(QString, conn);
        const qint64 sale = newSale(conn);
        SaleItemDao dao(conn);
        const qint64 a = dao.insertItem(sale, 10, line(QStringLiteral("A"), 1000, 100));
        const qint64 b = dao.insertItem(sale, 10, line(QStringLiteral("B"), 1000, 200));
        RDtoSaleItem child = line(QStringLiteral("C"), 1000, 50);
        child.parent_id = a;
        const qint64 c = dao.insertItem(sale, 10, child);
        // cancelB is a −1000 line of product B, inserted after the child c, so the ids run a, b,
        // c, cancelB.
        const qint64 cancelB = dao.insertItem(sale, 10, line(QStringLiteral("B"), -1000, 200));
        dao.addNote(a, QStringLiteral("N1"), QStringLiteral("acısız"), 0);
        dao.addNote(a, QStringLiteral("N2"), QStringLiteral("bol soslu"), 0);
        using Mode = SaleItemDao::QuantityMode;
        // Runs queryItems with the given filters and collects the first column of each result row
        // as an id.
        auto ids = [&](Mode mode, bool newest, const QString& barcode = QString(), qint64 parent = -1) {
            DaoQuery q(conn);
            SaleItemDao::ItemQuery what;
            what.withBonus = true;
            what.withClerkName = true;
            what.barcode = barcode;
            what.quantityMode = mode;
            what.parentId = parent;
            what.newestFirst = newest;
            dao.queryItems(q, sale, what);
            QList<qint64> out;
            while (q.next())
                out << q.value(0).toLongLong();
            return out;
        };
        // Newest first is cancelB, c, b, a. Oldest first puts c last, after cancelB, so it is not
        // a plain reversal.
        QCOMPARE(ids(Mode::All, true), (QList<qint64>{cancelB, c, b, a}));
        QCOMPARE(ids(Mode::All, false), (QList<qint64>{a, b, cancelB, c}));
        QCOMPARE(ids(Mode::NotCancelled, true), (QList<qint64>{cancelB, c, b, a}));
        // Positive keeps only a and c, while NotCancelled above still lists b and cancelB.
        QCOMPARE(ids(Mode::Positive, true), (QList<qint64>{c, a}));
        QCOMPARE(ids(Mode::WithNotes, true), (QList<qint64>{a})); // distinct although two notes
        QCOMPARE(ids(Mode::All, true, QStringLiteral("B")), (QList<qint64>{cancelB, b}));
        QCOMPARE(ids(Mode::All, true, QString(), a), (QList<qint64>{c}));
        // Notes are joined in insertion order with a comma and a space.
        QCOMPARE(dao.readItem(a)->notes, QStringLiteral("acısız, bol soslu"));
        QList<RDtoSaleItem*> list;
        SaleItemDao::ItemQuery positive;
        positive.quantityMode = Mode::Positive;
        // listItems allocates the items it appends, and the caller deletes them, here with
        // qDeleteAll.
        QVERIFY(dao.listItems(list, sale, positive));
        QCOMPARE(list.size(), 2);
        qDeleteAll(list);
        list.clear();
        // A sale with no lines makes listItems return false.
        QVERIFY(!dao.listItems(list, sale + 999, SaleItemDao::ItemQuery()));

        SaleItemVariantDao variants(conn);
        // V2 is inserted on a before V1 is inserted on c, yet variantsOfSale returns c's variant
        // first.
        variants.insert(a, QStringLiteral("V2"), QStringLiteral("Büyük"), 150, 1000);
        variants.insert(c, QStringLiteral("V1"), QStringLiteral("Acılı"), 0, 1000);
        const auto v = variants.variantsOfSale(sale);
        QCOMPARE(int(v.size()), 2);
        QCOMPARE(v[0].variation_name, QStringLiteral("Acılı"));
        QCOMPARE(v[1].price, qint64(150));
        QVERIFY(variants.variantsOfSale(sale + 999).empty());
    }
};

QTEST_GUILESS_MAIN(TstSaleItems)
#include "tst_saleitems.moc"
