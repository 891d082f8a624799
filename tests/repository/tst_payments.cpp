// Taking payment at the till on both dialects: the tenders stored, what they applied, the sale closed
// with its lines; refusals that store nothing; a failure in the middle that keeps nothing; and two
// terminals closing the same sale at once on PostgreSQL.
#include "core/appsettings.h"
#include "core/db.h"
#include "core/vkcodes.h"
#include "data/creditaccountdao.h"
#include "data/rdtoproduct.h"
#include "data/salesyncdao.h"
#include "data/session.h"
#include "repository/paymentactions.h"
#include "repository/rpbasesql.h"
#include "support/dbfixture.h"
#include "support/salechecks.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>
#include <atomic>
#include <map>
#include <thread>

namespace
{
// Builds product n with barcode P<n> and the given price in kuruş, so 6000 is 60,00. Callers build
// it twice with the same arguments, once as the product and once inside pricedLine, so both carry
// the same price.
RDtoProduct product(int n, qint64 price)
{
    RDtoProduct p;
    p.barcode = QStringLiteral("P%1").arg(n);
    p.name = QStringLiteral("Ürün %1").arg(n);
    p.unit = QStringLiteral("Adet");
    p.department_code = QStringLiteral("D1");
    p.price = price;
    p.tax_rate = 10;
    return p;
}

// The accounts of the till: cash, a card, a meal card, an open account.
std::vector<CreditAccountEntity> accounts()
{
    // Each account is made from its key, its name and the two flags. Key 1 is the only
    // no_card_payment account and key 9 the only open one. Key 7 is not among them, which the "no
    // account" refusal in closings relies on.
    const auto a = [](int key, const char* name, bool noCard, bool open) {
        CreditAccountEntity e;
        e.key = key;
        e.name = QString::fromUtf8(name);
        e.no_card_payment = noCard;
        e.open_account = open;
        return e;
    };
    // accountsImportedOnce expects exactly these four read back in this order, with payment types
    // 1, 2, 3 and 5.
    return {a(1, "Nakit", true, false), a(2, "Kredi Kartı", false, false), a(3, "Yemek Kartı", false, false),
            a(9, "Açık Hesap", false, true)};
}

// The key expected in issued_by, finished_by and payment_performed_by for the active user set in
// initTestCase. storedRows and checkSale compare against it, so any other writer shows up as a
// difference.
const QString User = QStringLiteral("1.0007");
} // namespace
// Registers PaymentResult with Qt's meta-type system so that a QVariant can hold it.
Q_DECLARE_METATYPE(PaymentResult)

class TstPayments : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    // Dialect name to the name of the connection DbFixture::openFresh returned for it.
    QHash<QString, QString> m_conn;
    // One repository per dialect, bound to that dialect's connection. cleanupTestCase clears them
    // before the connections are closed.
    std::map<QString, std::unique_ptr<RPBaseSql>> m_repo;

    static QSqlQuery run(const QString& conn, const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(conn, false));
        if (!q.exec(sql))
            qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        return q;
    }
    static qint64 value(const QString& conn, const QString& sql)
    {
        QSqlQuery q = run(conn, sql);
        return q.next() ? q.value(0).toLongLong() : -1;
    }
    static QString text(const QString& conn, const QString& sql)
    {
        QSqlQuery q = run(conn, sql);
        return q.next() ? q.value(0).toString() : QStringLiteral("<none>");
    }

    // A sale of the kind asked for, committed: its id.
    //  plain: 60,00 + 40,00 = 100,00
    //  odd:   100,01 in one line (three shares leave kuruş over)
    //  treats: 60,00 + 40,00 + a treated 25,00, then 10 % off everything: 90,00
    //  customer: plain, for a customer (an open account may take it)
    qint64 newSale(RPBaseSql& repo, const QString& conn, const QString& kind)
    {
        // The odd sale is one line of 10001. Three shares of it cannot be equal, and the closings
        // row for it expects 3333, 3333 and then 3335.
        if (kind == QLatin1String("odd")) {
            auto sale = repo.startSale(SaleType::Sale, QStringLiteral("T1"), nullptr, product(1, 10001),
                                       pricedLine(product(1, 10001), 1000));
            return sale->id;
        }
        // Every other kind starts with the same two lines of 6000 and 4000, 10000 in all.
        auto sale = repo.startSale(SaleType::Sale, QStringLiteral("T1"), nullptr, product(1, 6000),
                                   pricedLine(product(1, 6000), 1000));
        repo.addSaleItem(*sale, product(2, 4000), -1, pricedLine(product(2, 4000), 1000));
        if (kind == QLatin1String("treats")) {
            // The 2500 line is added, treated and then discounted with the rest. The closings row
            // then closes the sale with a card payment of exactly 9000.
            const qint64 treat =
                repo.addSaleItem(*sale, product(3, 2500), -1, pricedLine(product(3, 2500), 1000));
            const QList<qint64> ids{treat};
            // A refusal here only warns; the later comparisons of amounts fail instead.
            if (repo.setItemsTreated(sale->id, &ids, true) != EditResult::Done)
                qWarning("treat refused");
            DiscountInput tenPercent;
            tenPercent.rate = 10;
            if (repo.applyDiscount(sale->id, nullptr, tenPercent) != EditResult::Done)
                qWarning("discount refused");
        }
        if (kind == QLatin1String("customer")) {
            // The customer code is written straight into the table and committed. The open-account
            // row then expects the stored tender to carry C1.
            run(conn, QStringLiteral("update POS_SALE set customer_code='C1' where id=%1").arg(sale->id));
            Db::commit(conn);
        }
        return sale->id;
    }

    // What the till sends: the sale's due as stored now, `shares` equal parts of it.
    static PaymentRequest request(const QString& conn, qint64 saleId, int shares,
                                  const QList<TenderInput>& tenders)
    {
        // The due is read from the database on each call, never remembered. After two shares of
        // the odd sale, amount 10001 minus paid 6666 gives a due of 3335.
        const qint64 amount =
            value(conn, QStringLiteral("select amount from POS_SALE where id=%1").arg(saleId));
        const qint64 paid =
            value(conn, QStringLiteral("select payment_total from POS_SALE where id=%1").arg(saleId));
        PaymentRequest r;
        r.saleId = saleId;
        // settle is the part this payment is meant to cover. With one share it equals the due; for
        // example, amount 10000 with 2500 paid gives 7500.
        r.due = amount - paid;
        r.settle = PaymentActions::shareAmount(amount, paid, shares);
        r.tenders = tenders;
        return r;
    }

    // Gives each stored tender as type/key/payment/amount, in the order stored. Open-account rows
    // get @customer and rows issued by anyone but User get "!by <user>". An expected string
    // without those marks therefore also checks both fields. A sale with no tenders gives an empty
    // string.
    static QString storedRows(const QString& conn, qint64 saleId)
    {
        QStringList out;
        QSqlQuery q =
            run(conn, QStringLiteral("select type,credit_key,payment,amount,issued_by,open_account,"
                                     "coalesce(open_account_customer_code,'') from POS_SALE_PAYMENT "
                                     "where sale_id=%1 order by id")
                          .arg(saleId));
        while (q.next()) {
            QString row = QStringLiteral("%1/%2/%3/%4")
                              .arg(q.value(0).toInt())
                              .arg(q.value(1).toInt())
                              .arg(q.value(2).toLongLong())
                              .arg(q.value(3).toLongLong());
            if (q.value(5).toInt() == 1)
                row += QLatin1Char('@') + q.value(6).toString();
            if (q.value(4).toString() != User)
                row += QStringLiteral("!by ") + q.value(4).toString();
            out << row;
        }
        return out.join(QLatin1Char(','));
    }

    // What must hold for any sale whatever happened to it: the payment total is what its tenders
    // applied, and it is closed with every line paid exactly when the tenders cover its amount.
    static void checkSale(const QString& conn, qint64 saleId, bool closed)
    {
        // The total must equal the amounts applied by tenders that are not cancelled, not what was
        // handed over. A 20000 cash payment on a 10000 sale counts as 10000.
        QCOMPARE(value(conn, QStringLiteral("select payment_total from POS_SALE where id=%1").arg(saleId)),
                 value(conn, QStringLiteral("select coalesce(sum(amount),0) from POS_SALE_PAYMENT where "
                                            "sale_id=%1 and canceled_at is null")
                                 .arg(saleId)));
        // finished_at is set exactly when the sale is expected closed.
        QCOMPARE(value(conn,
                       QStringLiteral("select count(*) from POS_SALE where id=%1 and finished_at is not null")
                           .arg(saleId)),
                 qint64(closed ? 1 : 0));
        // A closed sale names User as its closer; an open one names nobody.
        QCOMPARE(
            text(conn,
                 QStringLiteral("select coalesce(finished_by,'') from POS_SALE where id=%1").arg(saleId)),
            closed ? User : QString());
        // A part payment must mark no line paid, and a closing must mark every line paid by User.
        const qint64 lines =
            value(conn, QStringLiteral("select count(*) from POS_SALE_ITEM where sale_id=%1").arg(saleId));
        QCOMPARE(value(conn, QStringLiteral("select count(*) from POS_SALE_ITEM where sale_id=%1 and "
                                            "payment_performed_at is not null and payment_performed_by='%2'")
                                 .arg(saleId)
                                 .arg(User)),
                 closed ? lines : qint64(0));
        // A closed sale never records more than its amount, even when change was given.
        if (closed)
            QVERIFY(
                value(conn,
                      QStringLiteral("select payment_total-amount from POS_SALE where id=%1").arg(saleId)) ==
                0);
        // SaleChecks runs over the whole connection, so a fault left by any earlier test also
        // fails here. Only the first ten problems are printed.
        const QStringList problems = SaleChecks::problems(conn);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 10).join(QLatin1Char('\n'))));
    }

    // Everything of a sale an edit could touch.
    static QString snapshot(const QString& conn, qint64 saleId)
    {
        // Collects, in a fixed order, the tenders, the sale header and every line. The order lets
        // two snapshots be compared as text before and after refused edits.
        QStringList out{storedRows(conn, saleId)};
        QSqlQuery q =
            run(conn, QStringLiteral("select amount,items_locked,coalesce(document_description,''),"
                                     "coalesce(bill_printed_at,finished_at) from POS_SALE where id=%1")
                          .arg(saleId));
        while (q.next())
            for (int c = 0; c < 4; ++c)
                out << q.value(c).toString();
        // Lines are ordered by id so the text is stable. The kitchen print time is reduced to 0 or
        // 1, so only whether it is set is compared.
        q = run(
            conn,
            QStringLiteral(
                "select id,summarized_quantity,amount,treated_item,coalesce(notes,''),"
                "case when kitchen_printed_at is null then 0 else 1 end from POS_SALE_ITEM where sale_id=%1 order by id")
                .arg(saleId));
        while (q.next())
            for (int c = 0; c < 6; ++c)
                out << q.value(c).toString();
        return out.join(QLatin1Char(','));
    }

    // "shares|key:payment,key:payment" -> the tenders; shares 1 pays all that is due.
    static QList<TenderInput> tenders(const QString& spec, int* shares)
    {
        // "2|2:5000" gives two shares and one tender of 5000 on key 2. "1|1:-500,1:10500" gives
        // two tenders. A missing part reads as 0, and "1|" gives no tenders.
        const QStringList parts = spec.split(QLatin1Char('|'));
        *shares = parts.value(0).toInt();
        QList<TenderInput> out;
        for (const QString& t : parts.value(1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QStringList kp = t.split(QLatin1Char(':'));
            out.append({kp.value(0).toInt(), kp.value(1).toLongLong()});
        }
        return out;
    }

private slots:
    // Runs once for the whole test. The prompt stub and the T1 and meal-card settings are in place
    // before any repository exists. Each dialect gets a fresh schema, committed before the
    // accounts are imported for T1. accountsImportedOnce relies on this first import having
    // happened.
    void initTestCase()
    {
        ScriptedPrompt::install();
        VK_INIT_DIALECTS(env.dir());
        DbFixture::setActiveUser(1, QStringLiteral("0007"));
        AppSettings::setValue(SettingKey::terminalId, QStringLiteral("T1"));
        AppSettings::setValue(SettingKey::mealCardAccountKeys, QStringLiteral("3"));
        for (const QString& dialect : DbFixture::dialects()) {
            const QString conn = DbFixture::openFresh(dialect, env.dir());
            QVERIFY(!conn.isEmpty());
            m_repo[dialect] = std::make_unique<RPBaseSql>(conn);
            m_repo[dialect]->createSchema();
            Db::commit(conn);
            m_conn.insert(dialect, conn);
            // A failed QVERIFY returns from initTestCase, leaving later dialects unset.
            QVERIFY(m_repo[dialect]->importCreditAccounts(accounts(), QStringLiteral("T1")));
        }
    }
    // Repositories go before the connections they use are closed.
    void cleanupTestCase()
    {
        m_repo.clear();
        DbFixture::closeDialects();
    }

    // The rows pin the split by example. 10000 in three shares pays 3333, then 3333, and the last
    // takes 3334. A remainder smaller than the shares still makes a positive payment (2 in three
    // gives 2), and nothing left gives 0.
    void shareAmount_data()
    {
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<qint64>("paid");
        QTest::addColumn<int>("shares");
        QTest::addColumn<qint64>("next");
        QTest::newRow("first of three") << qint64(10000) << qint64(0) << 3 << qint64(3333);
        QTest::newRow("second of three") << qint64(10000) << qint64(3333) << 3 << qint64(3333);
        QTest::newRow("last takes the kuruş") << qint64(10000) << qint64(6666) << 3 << qint64(3334);
        QTest::newRow("last of 11 in three") << qint64(11) << qint64(6) << 3 << qint64(5);
        QTest::newRow("fewer kuruş than shares") << qint64(5) << qint64(2) << 3 << qint64(3);
        QTest::newRow("less than a kuruş each") << qint64(2) << qint64(0) << 3 << qint64(2);
        QTest::newRow("whole") << qint64(10000) << qint64(2500) << 1 << qint64(7500);
        QTest::newRow("nothing left") << qint64(10000) << qint64(10000) << 2 << qint64(0);
    }
    // A pure calculation, so no connection is involved.
    void shareAmount()
    {
        QFETCH(qint64, amount);
        QFETCH(qint64, paid);
        QFETCH(int, shares);
        QFETCH(qint64, next);
        QCOMPARE(PaymentActions::shareAmount(amount, paid, shares), next);
    }

    // Each row starts a new sale of the named kind and runs its steps in order. It then checks the
    // results, the stored tenders, the change of the last step and the closed state. In "card then
    // cash with change", the card applies 7000 and the 5000 cash applies only 3000, giving 2000
    // change. Every refused row must store nothing and leave the sale open.
    void closings_data()
    {
        QTest::addColumn<QString>("dialect");
        QTest::addColumn<QString>("sale");
        QTest::addColumn<QStringList>("steps"); // one payment each: "shares|key:payment,..."
        QTest::addColumn<QString>("results");   // PaymentResult of each step, as numbers
        QTest::addColumn<QString>("rows");      // type/key/payment/amount of every stored tender
        QTest::addColumn<qint64>("change");     // of the last step
        QTest::addColumn<bool>("closed");
        // Results are compared as comma-joined numbers, so one text comparison covers every step.
        const auto r = [](std::initializer_list<PaymentResult> list) {
            QStringList out;
            for (PaymentResult p : list)
                out << QString::number(int(p));
            return out.join(QLatin1Char(','));
        };
        using P = PaymentResult;
        // Both dialects get the same rows. In "cash nothing is left for", the card alone covers
        // 10000, so the extra cash is refused as Overpaid rather than turned into change.
        for (const QString& d : DbFixture::dialects()) {
            // The dialect prefix keeps row names unique across dialects.
            const auto row = [&](const char* name) {
                return &QTest::newRow(qPrintable(d + QLatin1Char(' ') + QLatin1String(name)));
            };
            *row("cash exact") << d << "plain" << QStringList{"1|1:10000"} << r({P::Closed})
                               << "1/1/10000/10000" << qint64(0) << true;
            *row("cash with change") << d << "plain" << QStringList{"1|1:20000"} << r({P::Closed})
                                     << "1/1/20000/10000" << qint64(10000) << true;
            *row("card then cash with change")
                << d << "plain" << QStringList{"1|2:7000,1:5000"} << r({P::Closed})
                << "2/2/7000/7000,1/1/5000/3000" << qint64(2000) << true;
            *row("meal card and card") << d << "plain" << QStringList{"1|3:2550,2:7450"} << r({P::Closed})
                                       << "3/3/2550/2550,2/2/7450/7450" << qint64(0) << true;
            *row("treats and discount") << d << "treats" << QStringList{"1|2:9000"} << r({P::Closed})
                                        << "2/2/9000/9000" << qint64(0) << true;
            *row("open account for a customer")
                << d << "customer" << QStringList{"1|9:10000"} << r({P::Closed}) << "5/9/10000/10000@C1"
                << qint64(0) << true;
            *row("three shares, the last with the kuruş")
                << d << "odd" << QStringList{"3|1:3333", "3|2:3333", "3|1:5000"}
                << r({P::PartPaid, P::PartPaid, P::Closed}) << "1/1/3333/3333,2/2/3333/3333,1/1/5000/3335"
                << qint64(1665) << true;
            *row("one share of two, the rest open")
                << d << "plain" << QStringList{"2|2:5000"} << r({P::PartPaid}) << "2/2/5000/5000" << qint64(0)
                << false;
            *row("refused: card above due") << d << "plain" << QStringList{"1|2:10001"}
                                            << r({P::CardAboveDue}) << "" << qint64(0) << false;
            *row("refused: zero") << d << "plain" << QStringList{"1|1:0"} << r({P::InvalidAmount}) << ""
                                  << qint64(0) << false;
            *row("refused: negative") << d << "plain" << QStringList{"1|1:-500,1:10500"}
                                      << r({P::InvalidAmount}) << "" << qint64(0) << false;
            *row("refused: no account")
                << d << "plain" << QStringList{"1|7:10000"} << r({P::NoAccount}) << "" << qint64(0) << false;
            *row("refused: open account without customer")
                << d << "plain" << QStringList{"1|9:10000"} << r({P::NoCustomer}) << "" << qint64(0) << false;
            *row("refused: not covered") << d << "plain" << QStringList{"1|1:4000,2:5000"}
                                         << r({P::NotCovered}) << "" << qint64(0) << false;
            *row("refused: cash nothing is left for") << d << "plain" << QStringList{"1|2:10000,1:500"}
                                                      << r({P::Overpaid}) << "" << qint64(0) << false;
            *row("refused: paid again once closed")
                << d << "plain" << QStringList{"1|1:10000", "1|1:10000"} << r({P::Closed, P::NotOpen})
                << "1/1/10000/10000" << qint64(0) << true;
        }
    }
    void closings()
    {
        QFETCH(QString, dialect);
        QFETCH(QString, sale);
        QFETCH(QStringList, steps);
        QFETCH(QString, results);
        QFETCH(QString, rows);
        QFETCH(qint64, change);
        QFETCH(bool, closed);
        const QString conn = m_conn.value(dialect);
        RPBaseSql& repo = *m_repo[dialect];
        // A new sale per row, so no row depends on another's payments.
        const qint64 id = newSale(repo, conn, sale);
        QStringList seen;
        PaymentOutcome last;
        for (const QString& step : steps) {
            int shares = 1;
            const QList<TenderInput> given = tenders(step, &shares);
            // Each step reads the due afresh, so a later share is sized by what earlier steps
            // applied.
            PaymentRequest req = request(conn, id, shares, given);
            // In the paid-again row, the second request would read a due of 0 from the closed
            // sale. Setting it to 10000 mimics a till still showing the old due, so the refusal is
            // for the sale not being open, not for a zero due.
            if (seen.size() == 1 && results.endsWith(QString::number(int(PaymentResult::NotOpen))))
                req.due = req.settle = 10000; // what the second touch still showed
            last = repo.takePayment(req);
            seen << QString::number(int(last.result));
        }
        QCOMPARE(seen.join(QLatin1Char(',')), results);
        QCOMPARE(storedRows(conn, id), rows);
        // Change is skipped only when a multi-step row ends in NotOpen, where the refused step's
        // change means nothing.
        if (steps.size() == 1 || last.result != PaymentResult::NotOpen)
            QCOMPARE(last.change, change);
        checkSale(conn, id, closed);
    }

    // The amount changed after the screen showed it (a line added on another terminal): nothing stored.
    void changedDueStoresNothing()
    {
        for (const QString& dialect : DbFixture::dialects()) {
            const QString conn = m_conn.value(dialect);
            RPBaseSql& repo = *m_repo[dialect];
            // The request is built before a 500 line is added, so its due of 10000 is stale
            // against the new 10500. takePayment must refuse it as Changed and store nothing.
            const qint64 id = newSale(repo, conn, QStringLiteral("plain"));
            PaymentRequest req = request(conn, id, 1, {{1, 10000}});
            auto sale = repo.loadSale(id);
            repo.addSaleItem(*sale, product(4, 500), -1, pricedLine(product(4, 500), 1000));
            QCOMPARE(repo.takePayment(req).result, PaymentResult::Changed);
            QCOMPARE(storedRows(conn, id), QString());
            checkSale(conn, id, false);
            // A request read after the change carries 10500 and closes the sale.
            QCOMPARE(repo.takePayment(request(conn, id, 1, {{1, 10500}})).result, PaymentResult::Closed);
            checkSale(conn, id, true);
        }
    }

    // Once a share is paid the sale never costs less than what was taken: cancelling it, a line or a
    // discount that would is refused whole; a treat that leaves enough is kept.
    void paidShareHoldsTheAmount()
    {
        for (const QString& dialect : DbFixture::dialects()) {
            const QString conn = m_conn.value(dialect);
            RPBaseSql& repo = *m_repo[dialect];
            const qint64 id = newSale(repo, conn, QStringLiteral("plain"));
            // Half of 10000 is paid by card, leaving the sale open with 5000 taken.
            QCOMPARE(repo.takePayment(request(conn, id, 2, {{2, 5000}})).result, PaymentResult::PartPaid);
            auto sale = repo.loadSale(id);
            qint64 big = -1, small = -1;
            // Lines are told apart by amount: the 6000 line is big and the 4000 line small.
            for (const RDtoSaleItem* line : sale->items)
                (line->amount == 6000 ? big : small) = line->id;
            // Cancelling the sale, the 6000 line (leaving 4000) or applying 100 % off would each
            // bring the amount under 5000. All are refused, and the unchanged snapshot shows no
            // partial edit.
            const QString before = snapshot(conn, id);
            QCOMPARE(repo.cancelSale(id), EditResult::Failed);
            QVERIFY(!repo.cancelItems(id, {big}));
            DiscountInput all;
            all.rate = 100;
            QCOMPARE(repo.applyDiscount(id, nullptr, all), EditResult::Failed);
            QCOMPARE(snapshot(conn, id), before);
            const QList<qint64> treat{small};
            // Treating the 4000 line leaves 6000, still above the 5000 taken, so it is kept. Then
            // 1000 cash closes it: 6000 - 5000.
            QCOMPARE(repo.setItemsTreated(id, &treat, true), EditResult::Done);
            QCOMPARE(repo.takePayment(request(conn, id, 1, {{1, 1000}})).result, PaymentResult::Closed);
            checkSale(conn, id, true);
        }
    }

    // Nothing this terminal does changes a paid sale again.
    void closedSaleRefusesEdits()
    {
        for (const QString& dialect : DbFixture::dialects()) {
            const QString conn = m_conn.value(dialect);
            RPBaseSql& repo = *m_repo[dialect];
            const qint64 id = newSale(repo, conn, QStringLiteral("plain"));
            // The sale is loaded before payment, so the edits below act on an object that still
            // looks open.
            auto sale = repo.loadSale(id);
            const qint64 line = sale->items.first()->id;
            QCOMPARE(repo.takePayment(request(conn, id, 1, {{1, 10000}})).result, PaymentResult::Closed);
            const QString before = snapshot(conn, id);
            // Adding a line and changing a quantity throw. The other edits answer Stale or false
            // instead, and none of them may change the snapshot.
            QVERIFY_EXCEPTION_THROWN(
                repo.addSaleItem(*sale, product(5, 100), -1, pricedLine(product(5, 100), 1000)),
                VkSaleLockedException);
            QVERIFY_EXCEPTION_THROWN(repo.changeItemQuantity(line, 1000), VkSaleLockedException);
            const QList<qint64> ids{line};
            QCOMPARE(repo.setItemsTreated(id, &ids, true), EditResult::Stale);
            QCOMPARE(repo.cancelSale(id), EditResult::Stale);
            QVERIFY(!repo.cancelItems(id, ids));
            QVERIFY(!repo.setItemsLocked(id, true, true));
            QVERIFY(!repo.markKitchenPrinted(id, ids, false));
            QVERIFY(!repo.setItemNote(line, QStringLiteral("not")));
            const QString after = snapshot(conn, id);
            QCOMPARE(after, before);
            checkSale(conn, id, true);
        }
    }

    // The database refuses the last statement of a closing (a full disk, a lost server): the tenders
    // stored before it go too, the sale stays open, and once the fault is gone it closes.
    void failureKeepsNothing()
    {
        for (const QString& dialect : DbFixture::dialects()) {
            const QString conn = m_conn.value(dialect);
            RPBaseSql& repo = *m_repo[dialect];
            const qint64 id = newSale(repo, conn, QStringLiteral("plain"));
            // The trigger fails the update that marks lines paid during a closing. SQLite takes it
            // as a plain trigger; PostgreSQL needs a function.
            if (dialect == QLatin1String("sqlite")) {
                run(conn, QStringLiteral(
                              "create trigger vk_full before update of payment_performed_at on "
                              "POS_SALE_ITEM begin select raise(abort,'database or disk is full'); end"));
            } else {
                run(conn,
                    QStringLiteral("create or replace function vk_full() returns trigger as $$ begin raise "
                                   "exception 'could not extend file: No space left on device'; end $$ "
                                   "language plpgsql"));
                run(conn, QStringLiteral("create trigger vk_full before update of payment_performed_at on "
                                         "POS_SALE_ITEM for each row execute function vk_full()"));
            }
            // Committed so that rolling back the failed payment cannot also undo the trigger,
            // since PostgreSQL rolls back DDL too.
            Db::commit(conn);
            const PaymentOutcome failed = repo.takePayment(request(conn, id, 1, {{2, 4000}, {1, 6000}}));
            QCOMPARE(failed.result, PaymentResult::Failed);
            // The reason passes on the database's own message, whichever dialect raised it.
            QVERIFY2(failed.reason.contains(QLatin1String("full")) ||
                         failed.reason.contains(QLatin1String("space")),
                     qPrintable(failed.reason));
            // Empty rows show the tenders of the failed payment were undone with it.
            QCOMPARE(storedRows(conn, id), QString());
            checkSale(conn, id, false);
            // PostgreSQL's drop trigger needs the table name; SQLite's takes none.
            run(conn,
                QStringLiteral("drop trigger vk_full") +
                    (dialect == QLatin1String("sqlite") ? QString() : QStringLiteral(" on POS_SALE_ITEM")));
            Db::commit(conn);
            QCOMPARE(repo.takePayment(request(conn, id, 1, {{2, 4000}, {1, 6000}})).result,
                     PaymentResult::Closed);
            QCOMPARE(storedRows(conn, id), QStringLiteral("2/2/4000/4000,1/1/6000/6000"));
            checkSale(conn, id, true);
        }
    }

    // The server goes away in the middle of a closing (the connection ends inside the transaction):
    // nothing is stored, the repository reconnects, and the same payment closes the sale afterwards.
    void serverLostMidClosing()
    {
        // Needs a server backend that can be terminated, so the test runs only on PostgreSQL.
        if (!m_conn.contains(QStringLiteral("pg")))
            QSKIP("no PostgreSQL");
        const QString conn = m_conn.value(QStringLiteral("pg"));
        RPBaseSql& repo = *m_repo[QStringLiteral("pg")];
        const qint64 id = newSale(repo, conn, QStringLiteral("plain"));
        // The trigger ends its own session, so the connection dies inside the closing's
        // transaction.
        run(conn,
            QStringLiteral("create or replace function vk_lost() returns trigger as $$ begin perform "
                           "pg_terminate_backend(pg_backend_pid()); return new; end $$ language plpgsql"));
        run(conn,
            QStringLiteral("create trigger vk_lost before update of payment_performed_at on POS_SALE_ITEM "
                           "for each row execute function vk_lost()"));
        Db::commit(conn);
        const PaymentRequest req = request(conn, id, 1, {{1, 10000}});
        QCOMPARE(repo.takePayment(req).result, PaymentResult::Failed);
        // The repository's connection is a new one now; the test's statements use it too.
        run(conn, QStringLiteral("drop trigger vk_lost on POS_SALE_ITEM"));
        Db::commit(conn);
        QCOMPARE(storedRows(conn, id), QString());
        checkSale(conn, id, false);
        // The same request is valid again: nothing was stored, so the due is still 10000.
        QCOMPARE(repo.takePayment(req).result, PaymentResult::Closed);
        QCOMPARE(storedRows(conn, id), QStringLiteral("1/1/10000/10000"));
        checkSale(conn, id, true);
    }

    // A site's own accounts stay; the ready-made ones go only to a terminal without any.
    void accountsImportedOnce()
    {
        for (const QString& dialect : DbFixture::dialects()) {
            const QString conn = m_conn.value(dialect);
            RPBaseSql& repo = *m_repo[dialect];
            // T1 already holds its four accounts from initTestCase, so a second import is refused
            // and adds none.
            QVERIFY(!repo.importCreditAccounts(accounts(), QStringLiteral("T1")));
            QCOMPARE(
                value(conn, QStringLiteral("select count(*) from POS_CREDIT_ACCOUNT where terminal_id='T1'")),
                qint64(4));
            std::vector<TenderAccount> list;
            repo.tenderAccounts(list);
            QStringList seen;
            for (const TenderAccount& a : list)
                seen << QStringLiteral("%1:%2:%3").arg(a.key).arg(a.name).arg(a.paymentType);
            QCOMPARE(seen.join(QLatin1Char(',')),
                     QStringLiteral("1:Nakit:1,2:Kredi Kartı:2,3:Yemek Kartı:3,9:Açık Hesap:5"));
            // T2 has none yet, so it gets its own four, making 8 in the table.
            QVERIFY(repo.importCreditAccounts(accounts(), QStringLiteral("T2")));
            QCOMPARE(value(conn, QStringLiteral("select count(*) from POS_CREDIT_ACCOUNT")), qint64(8));
        }
    }

    // Two terminals close the same table at the same moment: one closing, no doubled rows.
    void racingClosings()
    {
        if (!m_conn.contains(QStringLiteral("pg")))
            QSKIP("no PostgreSQL");
        const QString setup = m_conn.value(QStringLiteral("pg"));
        RPBaseSql& repo = *m_repo[QStringLiteral("pg")];
        // The setup connection's host, user, name and port are reused to open one more connection
        // per terminal.
        const QSqlDatabase db = QSqlDatabase::database(setup, false);
        const QString host = db.hostName(), user = db.userName(), name = db.databaseName();
        const int port = db.port();
        // The race is repeated over 12 rounds, each on a new sale.
        for (int round = 0; round < 12; ++round) {
            const qint64 id = newSale(repo, setup, QStringLiteral("plain"));
            const PaymentRequest req = request(setup, id, 1, {{2, 3000}, {1, 7000}});
            // Failed is the default, so a thread that could not connect makes the checks fail.
            PaymentResult results[2] = {PaymentResult::Failed, PaymentResult::Failed};
            // Each thread counts itself in after connecting, or after failing to, then spins until
            // both have. This starts the two payments as close together as possible. A failing
            // thread still counts in so the other does not spin forever.
            std::atomic<int> ready{0};
            auto terminal = [&](int t) {
                // Names differ per terminal and round so no two threads or rounds share a
                // connection.
                const QString conn = QStringLiteral("payer%1_%2").arg(t).arg(round);
                if (!Db::database(conn, QStringLiteral("QPSQL"), name, host, port, user, QString(), false)
                         .isValid()) {
                    ++ready;
                    return;
                }
                RPBaseSql own(conn);
                ++ready;
                while (ready < 2)
                    std::this_thread::yield();
                // Both terminals send the same request; each result is read only after the threads
                // are joined.
                results[t] = own.takePayment(req).result;
            };
            std::thread first(terminal, 0), second(terminal, 1);
            first.join();
            second.join();
            const QString seen =
                QStringLiteral("round %1: %2 and %3").arg(round).arg(int(results[0])).arg(int(results[1]));
            // Exactly one terminal closes the sale; the other must see it as no longer open.
            QVERIFY2((results[0] == PaymentResult::Closed) != (results[1] == PaymentResult::Closed),
                     qPrintable(seen));
            for (PaymentResult r : results)
                QVERIFY2(r == PaymentResult::Closed || r == PaymentResult::NotOpen, qPrintable(seen));
            // One set of tenders only, never doubled.
            QCOMPARE(storedRows(setup, id), QStringLiteral("2/2/3000/3000,1/1/7000/7000"));
            checkSale(setup, id, true);
        }
    }
};

QTEST_MAIN(TstPayments)
#include "tst_payments.moc"
