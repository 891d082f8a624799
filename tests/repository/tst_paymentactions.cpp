// The payment rules without a window: tenders, shares and the closing, with the cash drawer kicked
// through a simulated receipt printer over loopback TCP for the tenders configured for it.
#include "core/appsettings.h"
#include "core/db.h"
#include "core/vkcodes.h"
#include "data/creditaccountdao.h"
#include "data/rdtoproduct.h"
#include "data/session.h"
#include "device/devicefactory.h"
#include "devsim/devicesimulator.h"
#include "devsim/printermodels.h"
#include "repository/paymentactions.h"
#include "repository/printjob.h"
#include "repository/repositoryfactory.h"
#include "repository/saleactions.h"
#include "repository/salesession.h"
#include "scriptedasker.h"
#include "support/dbfixture.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"

#include <QSqlQuery>
#include <QtTest>

namespace
{
// Builds a product whose barcode and name follow n; prices are in hundredths, so 6000 is the 60,00
// that the comment on newSale gives.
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

// The receipt printer the drawer hangs on, simulated on a loopback port.
struct SimPrinter {
    // The model pointer is taken before ownership of the model moves into the simulator, so the
    // test can still read its preview. It stays valid for as long as sim holds the model.
    PrinterModel* model = nullptr;
    std::unique_ptr<DeviceSimulator> sim;
    SimPrinter()
    {
        auto m = std::make_unique<PrinterModel>(PrinterModel::Thermal);
        model = m.get();
        DeviceSimulator::Options options;
        options.transport = DeviceSimulator::Transport::Tcp;
        sim = std::make_unique<DeviceSimulator>(std::move(m), options);
    }
    // Waits first for the received traffic to settle, so that a late drawer pulse is still
    // counted. It then counts the drawer markers in the preview. A new printer is built in init
    // for each test, so the count covers the current test only.
    int kicks() const
    {
        sim->receivedWhenQuiet(150, 2000);
        return int(model->preview().count(QStringLiteral("[drawer A]")));
    }
};

// One till showing one sale.
struct Till {
    // Members are built in declaration order, and actions takes references to session, asker and
    // runner while payment takes references to session and actions. Reordering these fields would
    // hand over members that are not yet built.
    SaleSession session;
    ScriptedAsker asker;
    HeadlessPrintJob runner{1500};
    SaleActions actions{session, asker, runner};
    PaymentActions payment{session, actions};
    // Each Till loads the sale by id on its own, so two Tills can show the same sale at the same
    // time.
    explicit Till(qint64 saleId) { session.showSale(saleId, nullptr); }
};
} // namespace

class TstPaymentActions : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    ScriptedPrompt* prompt = nullptr;
    std::unique_ptr<SimPrinter> printer;

    static QString conn() { return QStringLiteral("main"); }
    // Reads the first column of the first row as an integer, or returns -1 when the query fails or
    // gives no rows. A missing row therefore never equals a real count.
    static qint64 value(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(conn()));
        return q.exec(sql) && q.next() ? q.value(0).toLongLong() : -1;
    }
    // A sale of 60,00 + 40,00 on the counter, committed.
    static qint64 newSale()
    {
        // The first product opens the sale and the second is added to it, so the sale is due 6000
        // + 4000 = 10000.
        auto sale = Repository::current()->startSale(SaleType::CounterSale, QStringLiteral("T1"), nullptr,
                                                     product(1, 6000), pricedLine(product(1, 6000), 1000));
        Repository::current()->addSaleItem(*sale, product(2, 4000), -1, pricedLine(product(2, 4000), 1000));
        return sale->id;
    }
    static bool finished(qint64 saleId)
    {
        // Counts as finished only when the sale row has finished_at set.
        return value(QStringLiteral("select count(*) from POS_SALE where id=%1 and finished_at is not null")
                         .arg(saleId)) == 1;
    }
    // Returns the position of the first account with this payment type, or -1 when there is none.
    // selectAccount works by position, not by type.
    static int indexOf(const PaymentActions& p, int paymentType)
    {
        for (int i = 0; i < int(p.accounts().size()); ++i)
            if (p.accounts()[size_t(i)].paymentType == paymentType)
                return i;
        return -1;
    }

private slots:
    void initTestCase()
    {
        // The prompt is installed before the repository opens, so every question asked later lands
        // in prompt->asked.
        prompt = ScriptedPrompt::install();
        Db::setDataDirectory(env.dir());
        AppSettings::setValue(SettingKey::databaseName, QStringLiteral("payments.db"));
        AppSettings::setValue(SettingKey::terminalId, QStringLiteral("T1"));
        // Only account key 3 is listed here, the one named as the meal card below.
        AppSettings::setValue(SettingKey::mealCardAccountKeys, QStringLiteral("3"));
        QVERIFY(Repository::openRepository(conn(), true, 0));
        Repository::current()->createSchema();
        Repository::current()->commit(true);
        DbFixture::setActiveUser(1, QStringLiteral("0001"));
        // Three accounts with keys 1 to 3; only the first sets no_card_payment.
        std::vector<CreditAccountEntity> accounts(3);
        accounts[0].key = 1;
        accounts[0].name = QStringLiteral("Nakit");
        accounts[0].no_card_payment = true;
        accounts[1].key = 2;
        accounts[1].name = QStringLiteral("Kredi Kartı");
        accounts[2].key = 3;
        accounts[2].name = QStringLiteral("Yemek Kartı");
        // Imported for T1, the same terminal set in terminalId, so that terminal's sales see these
        // accounts.
        QVERIFY(Repository::current()->importCreditAccounts(accounts, QStringLiteral("T1")));
    }
    void cleanupTestCase()
    {
        releaseDevices();
        Repository::closeRepository();
    }
    void init()
    {
        // A fresh simulator for each test gives a new loopback port and a kick count that starts
        // at zero; the port is written to the settings next.
        printer = std::make_unique<SimPrinter>();
        AppSettings::setValue(SettingKey::printerModel, QStringLiteral("GENERIC_THERMAL"));
        AppSettings::setValue(SettingKey::printerPort, printer->sim->portAddress());
        AppSettings::setValue(SettingKey::cashDrawerModel, QStringLiteral("CASHDRAWER_PRINTER"));
        // Drawer tenders are removed so each test starts from the default, and a drawer data row
        // sets them again only when it needs to.
        AppSettings::remove(SettingKey::cashDrawerTenders);
        // Called after the device settings are written, so no device held from the previous test's
        // printer carries over.
        releaseDevices();
        // Cleared so that count() and first() see only this test's prompts.
        prompt->asked.clear();
    }

    void drawer_data()
    {
        QTest::addColumn<int>("tender");
        QTest::addColumn<QString>("drawerTenders"); // empty: the default, cash
        QTest::addColumn<int>("kicks");
        QTest::newRow("cash opens it") << int(PaymentType::Cash) << QString() << 1;
        QTest::newRow("a card does not") << int(PaymentType::Card) << QString() << 0;
        QTest::newRow("a meal card when configured")
            << int(PaymentType::FoodCard) << QStringLiteral("1,3") << 1;
    }
    void drawer()
    {
        QFETCH(int, tender);
        QFETCH(QString, drawerTenders);
        QFETCH(int, kicks);
        // An empty row leaves the setting removed by init, so the default applies.
        if (!drawerTenders.isEmpty())
            AppSettings::setValue(SettingKey::cashDrawerTenders, drawerTenders);
        const qint64 id = newSale();
        Till till(id);
        QVERIFY(till.payment.start(tender));
        QCOMPARE(till.payment.accounts()[size_t(till.payment.selectedAccount())].paymentType, tender);
        // The full 10000 of the sale is due in this tender.
        QCOMPARE(till.payment.due(), qint64(10000));
        QCOMPARE(till.payment.addTender(10000), QString());
        QCOMPARE(till.payment.close(), PaymentResult::Closed);
        // With the drawer answering, closing must not ask or warn anything.
        QVERIFY2(prompt->asked.isEmpty(), qPrintable(prompt->asked.join('\n')));
        // Back to a new counter sale.
        QVERIFY(!till.session.sale());
        QVERIFY(finished(id));
        QCOMPARE(printer->kicks(), kicks);
    }

    // A drawer that does not answer is told; the payment is kept and the sale closed.
    void deadDrawer()
    {
        // Unplugged before the sale starts, so the drawer kick at closing gets no answer.
        printer->sim->unplug();
        const qint64 id = newSale();
        Till till(id);
        QVERIFY(till.payment.start(PaymentType::Cash));
        QCOMPARE(till.payment.addTender(20000), QString());
        // 20000 tendered against 10000 due gives 10000 change.
        QCOMPARE(till.payment.change(), qint64(10000));
        QCOMPARE(till.payment.close(), PaymentResult::Closed);
        QCOMPARE(prompt->count(QStringLiteral("warning")), 1);
        QVERIFY2(prompt->asked.first().contains(QStringLiteral("çekmece açılamadı")),
                 qPrintable(prompt->asked.first()));
        QVERIFY(finished(id));
        // The stored payment total is the sale's 10000, not the 20000 handed over.
        QCOMPARE(value(QStringLiteral("select payment_total from POS_SALE where id=%1").arg(id)),
                 qint64(10000));
    }

    // Quick amounts round up from what is missing; tenders the rules refuse never join the list.
    void tendersAndQuickAmounts()
    {
        Till till(newSale());
        QVERIFY(till.payment.start(PaymentType::Cash));
        // With nothing paid yet, the list holds the exact 10000 and 20000.
        QCOMPARE(till.payment.quickAmounts(), (QList<qint64>{10000, 20000}));
        QCOMPARE(till.payment.addTender(3750), QString());
        QCOMPARE(till.payment.remaining(), qint64(6250));
        // After 3750 the list starts at the exact 6250, with 7000, 10000 and 20000 after it.
        QCOMPARE(till.payment.quickAmounts(), (QList<qint64>{6250, 7000, 10000, 20000}));
        QVERIFY(!till.payment.addTender(0).isEmpty());
        QVERIFY(!till.payment.addTender(-100).isEmpty());
        till.payment.selectAccount(indexOf(till.payment, PaymentType::Card));
        // 10001 on the card is refused, and the tender list still holds only the 3750 cash.
        QVERIFY(!till.payment.addTender(10001).isEmpty());
        QCOMPARE(till.payment.tenders().size(), 1);
        QCOMPARE(till.payment.addTender(6000), QString());
        // The 3750 cash and 6000 card leave 250 missing.
        QVERIFY(!till.payment.canClose());
        till.payment.selectAccount(indexOf(till.payment, PaymentType::Cash));
        QCOMPARE(till.payment.addTender(500), QString());
        // 500 cash against the missing 250 gives 250 change.
        QCOMPARE(till.payment.change(), qint64(250));
        QVERIFY(till.payment.canClose());
        // The card removed: the cash no longer covers it.
        till.payment.removeTender(1);
        // Without the card at position 1: 10000 - 3750 - 500 = 5750 remaining.
        QCOMPARE(till.payment.remaining(), qint64(5750));
        QCOMPARE(till.payment.change(), qint64(0));
        QVERIFY(!till.payment.canClose());
    }

    // Two shares: the first leaves the sale open on screen with what it paid, the second closes it.
    void shares()
    {
        const qint64 id = newSale();
        Till till(id);
        QVERIFY(till.payment.start(PaymentType::Card));
        // Two shares of the 10000 due make settle propose 5000.
        till.payment.setShares(2);
        QCOMPARE(till.payment.settle(), qint64(5000));
        QCOMPARE(till.payment.addTender(5000), QString());
        // The first share closes as PartPaid. The sale stays open with 5000 recorded, 5000 still
        // due and the tender list emptied for the next share.
        QCOMPARE(till.payment.close(), PaymentResult::PartPaid);
        QVERIFY(till.session.sale());
        QCOMPARE(till.session.sale()->payment_total, qint64(5000));
        QCOMPARE(till.payment.due(), qint64(5000));
        QVERIFY(till.payment.tenders().isEmpty());
        QVERIFY(!finished(id));
        QCOMPARE(till.payment.addTender(5000), QString());
        QCOMPARE(till.payment.close(), PaymentResult::Closed);
        QVERIFY(finished(id));
        // Both shares were paid by card, so the drawer is never kicked.
        QCOMPARE(printer->kicks(), 0);
    }

    // Two screens on the same sale (or a second touch that reached the database): one closing.
    void secondClosingRefused()
    {
        const qint64 id = newSale();
        Till first(id), second(id);
        // Both screens tender the full amount before either one closes.
        for (Till* t : {&first, &second}) {
            QVERIFY(t->payment.start(PaymentType::Cash));
            QCOMPARE(t->payment.addTender(10000), QString());
        }
        QCOMPARE(first.payment.close(), PaymentResult::Closed);
        // The second closing finds the sale already closed. It warns once, drops the sale from its
        // screen and adds no payment row.
        QCOMPARE(second.payment.close(), PaymentResult::NotOpen);
        QCOMPARE(prompt->count(QStringLiteral("warning")), 1);
        QVERIFY(!second.session.sale());
        QCOMPARE(value(QStringLiteral("select count(*) from POS_SALE_PAYMENT where sale_id=%1").arg(id)),
                 qint64(1));
        // Only the closing that went through kicks the drawer.
        QCOMPARE(printer->kicks(), 1);
    }

    // A closing the database refuses says that nothing was kept; the same tenders close it afterwards.
    void failureIsTold()
    {
        const qint64 id = newSale();
        Till till(id);
        QVERIFY(till.payment.start(PaymentType::Cash));
        QCOMPARE(till.payment.addTender(10000), QString());
        QSqlQuery q(QSqlDatabase::database(conn()));
        // The trigger aborts every payment insert with a full-disk error, so closing fails inside
        // the database.
        QVERIFY(q.exec(QStringLiteral("create trigger vk_full before insert on POS_SALE_PAYMENT begin "
                                      "select raise(abort,'database or disk is full'); end")));
        // Committed so the trigger is in place for the closing that follows.
        Db::commit(conn());
        QCOMPARE(till.payment.close(), PaymentResult::Failed);
        QCOMPARE(prompt->count(QStringLiteral("warning")), 1);
        // The warning must say that nothing was kept and must pass on the database's error text.
        QVERIFY2(prompt->asked.first().contains(QStringLiteral("hiçbir şey saklanmadı")) &&
                     prompt->asked.first().contains(QStringLiteral("full")),
                 qPrintable(prompt->asked.first()));
        // After the failure the sale stays on screen unfinished, and the drawer stays shut.
        QVERIFY(till.session.sale());
        QVERIFY(!finished(id));
        QCOMPARE(printer->kicks(), 0);
        QVERIFY(q.exec(QStringLiteral("drop trigger vk_full")));
        Db::commit(conn());
        // With the trigger dropped, the same tenders close the sale and the drawer is kicked once.
        QCOMPARE(till.payment.close(), PaymentResult::Closed);
        QVERIFY(finished(id));
        QCOMPARE(printer->kicks(), 1);
    }
};

// Creates the application and runs every private slot above, with init before each test.
QTEST_MAIN(TstPaymentActions)
#include "tst_paymentactions.moc"
