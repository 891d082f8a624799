// The line and document actions without a window: kitchen tickets and bills printed on simulated
// printers over loopback TCP, exactly once, only the change, and never held by a dead printer.
#include "core/appsettings.h"
#include "core/db.h"
#include "data/printerdao.h"
#include "data/productdao.h"
#include "data/session.h"
#include "device/devicefactory.h"
#include "device/printer/iprinterdevice.h"
#include "devsim/devicesimulator.h"
#include "devsim/printermodels.h"
#include "repository/irepository.h"
#include "repository/itementry.h"
#include "repository/printjob.h"
#include "repository/repositoryfactory.h"
#include "repository/saleactions.h"
#include "repository/salerights.h"
#include "repository/salesession.h"
#include "scriptedasker.h"
#include "support/dbfixture.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"

#include <QSqlQuery>
#include <QtTest>

namespace
{
// One simulated printer on a loopback port.
struct SimPrinter {
    // Raw pointer into the model that sim owns; it is valid only while sim lives.
    PrinterModel* model = nullptr;
    std::unique_ptr<DeviceSimulator> sim;
    // Every printer is a thermal model served over TCP on a loopback port. addPrinter reads the
    // port back with portAddress.
    SimPrinter()
    {
        auto m = std::make_unique<PrinterModel>(PrinterModel::Thermal);
        model = m.get();
        DeviceSimulator::Options options;
        options.transport = DeviceSimulator::Transport::Tcp;
        sim = std::make_unique<DeviceSimulator>(std::move(m), options);
    }
    // Everything printed so far, once the bytes stopped coming.
    QStringList printed() const
    {
        // Waits for the incoming bytes to pause before reading the rendered lines, so a ticket
        // still arriving is counted. The whole preview since the start is returned, so callers
        // slice it with mid() to see one ticket.
        sim->receivedWhenQuiet(150, 3000);
        return model->preview();
    }
    int count(const QString& text) const
    {
        // Counts printed lines that contain the text, so two tickets naming the same dish give 2.
        const QStringList lines = printed();
        return int(
            std::count_if(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(text); }));
    }
};

const QString Kebap = QStringLiteral("Adana Kebap");
const QString Ayran = QStringLiteral("Ayran");
const QString Corba = QStringLiteral("Mercimek Çorbası");
// These banners are matched as printed lines: Banner marks a cancellation, Again a reprint and
// Moved a transfer to another table.
const QString Banner = QStringLiteral("! ! ! İ P T A L ! ! !");
const QString Again = QStringLiteral("! ! ! T E K R A R ! ! !");
const QString Moved = QStringLiteral("! ! ! T A Ş I N D I ! ! !");
} // namespace

// Every test shares one database, actions.db, opened as the "main" repository in initTestCase.
// init gives each test new simulated printers and a new table number.
class TstSaleActions : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    // Records each warning and question as "kind|title|text". Queued answers reply to questions,
    // and a question with no answer queued is declined.
    ScriptedPrompt* prompt = nullptr;
    // Recreated in init. grill and bar are stored as printers 1 and 2, while cashier is reached
    // only as a till's bill device.
    std::unique_ptr<SimPrinter> grill, bar, cashier;
    // Incremented before each test. A till loads its table's open sale from the database, so a
    // fresh number keeps the sales of earlier tests out.
    int table = 0;

    IRepository* repo() { return Repository::current(); }
    static QSqlDatabase db() { return QSqlDatabase::database(QStringLiteral("main")); }

    void addProduct(const QString& barcode, const QString& name, int price, const QString& kitchen)
    {
        // The product is inserted through ProductDao, then kitchen_printer_codes is set with raw
        // SQL. Codes "1" and "2" route to the grill and bar printers. An empty kitchen leaves the
        // column unset, so such a product reaches no kitchen.
        ProductDao dao(QStringLiteral("main"));
        DaoQuery q(QStringLiteral("main"));
        dao.prepareInsert(q);
        ProductEntity p;
        p.barcode = barcode;
        p.department_code = QStringLiteral("1");
        p.name = name;
        p.price = price;
        p.unit = QStringLiteral("Adet");
        p.sale_type = QStringLiteral("H");
        p.pos_inserted = true;
        dao.insert(q, p);
        if (!kitchen.isEmpty()) {
            QSqlQuery u(db());
            u.prepare(
                QStringLiteral("update POS_PRODUCT set kitchen_printer_codes=:codes where barcode=:barcode"));
            u.bindValue(QStringLiteral(":codes"), kitchen);
            u.bindValue(QStringLiteral(":barcode"), barcode);
            QVERIFY(u.exec());
        }
    }

    void addPrinter(int id, const QString& code, const QString& name, const SimPrinter& printer)
    {
        // Stores an active printer whose address is the simulator's loopback port. The code is
        // what products route to.
        QSqlQuery q(db());
        q.prepare(QStringLiteral(
            "insert into POS_PRINTER (id,code,name,model_id,address,active) values (:id,:code,:name,:model,:address,1)"));
        q.bindValue(QStringLiteral(":id"), id);
        q.bindValue(QStringLiteral(":code"), code);
        q.bindValue(QStringLiteral(":name"), name);
        q.bindValue(QStringLiteral(":model"), QStringLiteral("GENERIC_THERMAL"));
        q.bindValue(QStringLiteral(":address"), printer.sim->portAddress());
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }

    // One till: the sale session at a table, the questions answered from a script, printing headless.
    struct Till {
        SaleSession session;
        ScriptedAsker asker;
        HeadlessPrintJob runner{1500};
        // Members are initialized in declaration order, so session, asker and runner must stay
        // above entry and actions, which keep references to them.
        ItemEntry entry{session, asker};
        SaleActions actions{session, asker, runner};
        // Kept inside the Till, so the pointer handed to setTable stays valid for as long as the
        // till lives.
        SectionTableSelection table;
        // Null when the till has no bill printer; a "bill" action then warns that none is
        // configured.
        std::unique_ptr<IPrinterDevice> billDevice;
        explicit Till(int tableId, const SimPrinter* bill)
        {
            table.tableId = tableId;
            session.setTable(&table);
            if (bill)
                billDevice.reset(createPrinter(QStringLiteral("GENERIC_THERMAL"), bill->sim->portAddress()));
            // The bill device is handed over through a lambda that reads billDevice when called.
            // The second provider always returns none.
            actions.setPrinters([this] { return billDevice.get(); }, [] { return nullptr; });
            // The first number matches the three "Marking a printed document failed" log lines
            // that failedMarkingIsRetriedAndReported expects.
            actions.setMarkRetries(3, 10);
            // As a till after a restart: the table's open sale from the database.
            session.showSale(-2, &table);
        }
        void ring(const QString& code, qint64 quantity = 1000)
        {
            // Quantity is in thousandths, 1000 per portion. A failed QVERIFY here only returns
            // from ring; the test is marked failed but the caller goes on.
            std::unique_ptr<RDtoProduct> product = Repository::current()->findProduct(code, false);
            ItemEntryRequest request;
            request.code = code;
            request.product = product.get();
            request.quantity = quantity;
            QVERIFY(entry.add(request).added);
        }
        qint64 lineOf(const QString& barcode) const
        {
            // Returns the first top-level line of the product with a positive quantity, or -1.
            // Deleted lines, which have zero quantity, and child lines are skipped.
            for (const RDtoSaleItem* item : session.sale()->items)
                if (item->product_barcode == barcode && item->parent_id < 0 && item->summarized_quantity > 0)
                    return item->id;
            return -1;
        }
        void item(const char* action, const QList<qint64>& ids, bool longPress = false)
        {
            // Forwards the action code to SaleActions; longPress selects the action's long-press
            // form.
            actions.itemAction(QLatin1String(action), longPress, ids);
        }
        void document(const char* action, bool longPress = false)
        {
            actions.documentAction(QLatin1String(action), longPress);
        }
    };

    // Whether the stored line carries a kitchen mark.
    bool marked(qint64 itemId)
    {
        // True only when the row exists and its kitchen_printed_at is set.
        QSqlQuery q(db());
        q.prepare(QStringLiteral("select kitchen_printed_at from POS_SALE_ITEM where id=:id"));
        q.bindValue(QStringLiteral(":id"), itemId);
        return q.exec() && q.next() && !q.value(0).isNull();
    }

private slots:
    void initTestCase()
    {
        prompt = ScriptedPrompt::install();
        Db::setDataDirectory(env.dir());
        AppSettings::setValue(SettingKey::databaseName, QStringLiteral("actions.db"));
        AppSettings::setValue(SettingKey::terminalId, QStringLiteral("T1"));
        // true allows opening before the schema exists; createSchema follows.
        QVERIFY(Repository::openRepository(QStringLiteral("main"), true, 0));
        repo()->createSchema();
        // KEBAP and CORBA route to kitchen "1" (the grill) and AYRAN to "2" (the bar), while SU
        // goes nowhere. Prices are 45000, 1500, 9000 and 500.
        addProduct(QStringLiteral("KEBAP"), Kebap, 45000, QStringLiteral("1"));
        addProduct(QStringLiteral("AYRAN"), Ayran, 1500, QStringLiteral("2"));
        addProduct(QStringLiteral("CORBA"), Corba, 9000, QStringLiteral("1"));
        addProduct(QStringLiteral("SU"), QStringLiteral("Su"), 500, QString());
        repo()->commit(true);
        DbFixture::setActiveUser(1, QStringLiteral("0001"));
        QSqlQuery users(db());
        // Two users of type 1, Ali Kaya (0001) and Mehmet (0077). In editActions they appear in
        // the waiter choice, and Mehmet is stored as "1.0077".
        QVERIFY(users.exec(QStringLiteral(
            "insert into POS_USER (type,code,name,password,authorization_level) values (1,'0001','Ali Kaya','x','K'),(1,'0077','Mehmet','x','K')")));
        Db::commit(QStringLiteral("main"));
    }

    void cleanupTestCase() { Repository::closeRepository(); }

    void init()
    {
        // New simulators for every test, so received bytes and previews start empty.
        grill = std::make_unique<SimPrinter>();
        bar = std::make_unique<SimPrinter>();
        cashier = std::make_unique<SimPrinter>();
        QSqlQuery q(db());
        // The printer rows are rewritten, because the new simulators listen on new ports.
        QVERIFY(q.exec(QStringLiteral("delete from POS_PRINTER")));
        addPrinter(1, QStringLiteral("1"), QStringLiteral("Izgara"), *grill);
        addPrinter(2, QStringLiteral("2"), QStringLiteral("Bar"), *bar);
        Db::commit(QStringLiteral("main"));
        // A fresh table and an empty prompt script for each test.
        ++table;
        prompt->asked.clear();
        prompt->answers.clear();
    }

    // Each kitchen gets its own lines once; a second send of the unchanged order prints nothing.
    void tableSaleToTwoKitchens()
    {
        Till till(table, nullptr);
        // Two kebabs go on a single line of 2000 thousandths.
        till.ring(QStringLiteral("KEBAP"), 2000);
        till.ring(QStringLiteral("AYRAN"));
        till.ring(QStringLiteral("SU"));
        // The first send gives the grill only the kebab and the bar only the ayran. SU, routed
        // nowhere, stays unmarked.
        till.document("ktch");
        QVERIFY2(prompt->asked.isEmpty(), qPrintable(prompt->asked.join('\n')));
        QCOMPARE(grill->count(Kebap), 1);
        QCOMPARE(grill->count(Ayran), 0);
        QCOMPARE(bar->count(Ayran), 1);
        QCOMPARE(bar->count(Kebap), 0);
        QVERIFY(marked(till.lineOf(QStringLiteral("KEBAP"))));
        QVERIFY(marked(till.lineOf(QStringLiteral("AYRAN"))));
        QVERIFY(!marked(till.lineOf(QStringLiteral("SU"))));
        // Byte snapshots taken before a second document send and a send of the kebab line alone.
        // The qWait lets any late bytes arrive before the comparison shows nothing was added.
        const QByteArray grillBytes = grill->sim->received(), barBytes = bar->sim->received();
        till.document("ktch");
        till.item("ktchn", {till.lineOf(QStringLiteral("KEBAP"))});
        QTest::qWait(200);
        QCOMPARE(grill->sim->received(), grillBytes);
        QCOMPARE(bar->sim->received(), barBytes);
        QVERIFY(prompt->asked.isEmpty());
    }

    // A printer that is off holds neither the till nor the other kitchen; its lines go with the next
    // send, once, also from a till started again.
    void deadPrinterPrintsLater()
    {
        {
            // The inner scope destroys this till before the restart below.
            Till till(table, nullptr);
            till.ring(QStringLiteral("KEBAP"));
            till.ring(QStringLiteral("AYRAN"));
            // The first printer of the route is the dead one: the second still gets its ticket.
            grill->sim->unplug();
            // The send must not wait on the dead printer: it finishes under 3 s with one warning
            // naming Izgara.
            QElapsedTimer t;
            t.start();
            till.document("ktch");
            QVERIFY2(t.elapsed() < 3000, qPrintable(QString::number(t.elapsed())));
            QCOMPARE(prompt->asked, QStringList{QStringLiteral("warning|Error|Couldnt print on Izgara")});
            QCOMPARE(bar->count(Ayran), 1);
            QVERIFY(marked(till.lineOf(QStringLiteral("AYRAN"))));
            // The kebab stays unmarked, so the next send picks it up.
            QVERIFY(!marked(till.lineOf(QStringLiteral("KEBAP"))));
        }
        prompt->asked.clear();
        // plug must succeed, so the grill listens again before the restarted till sends.
        QVERIFY(grill->sim->plug());
        // A new till at the same table loads the open sale from the database, as after a restart.
        Till restarted(table, nullptr);
        QVERIFY(restarted.session.sale());
        restarted.document("ktch");
        QVERIFY2(prompt->asked.isEmpty(), qPrintable(prompt->asked.join('\n')));
        QCOMPARE(grill->count(Kebap), 1);
        QCOMPARE(bar->count(Ayran), 1);
        // A second send prints nothing more.
        restarted.document("ktch");
        QCOMPARE(grill->count(Kebap), 1);
    }

    void outOfPaperPrintsLater()
    {
        Till till(table, nullptr);
        till.ring(QStringLiteral("KEBAP"));
        // command returns an empty string when the simulator takes the command.
        QCOMPARE(grill->sim->command(QStringLiteral("paper out")), QString());
        till.document("ktch");
        QCOMPARE(prompt->asked, QStringList{QStringLiteral("warning|Error|Couldnt print on Izgara")});
        QVERIFY(!marked(till.lineOf(QStringLiteral("KEBAP"))));
        QCOMPARE(grill->count(Kebap), 0);
        // Between jobs the printer is not connected: the paper goes in on the printer itself.
        grill->model->setPaper(true, false);
        // With paper back, the next send prints the kebab once and marks it.
        till.document("ktch");
        QCOMPARE(grill->count(Kebap), 1);
        QVERIFY(marked(till.lineOf(QStringLiteral("KEBAP"))));
    }

    // Ten quick touches on "Mutfak Bildir", most of them while the first send is printing.
    void rapidTouchesPrintOnce()
    {
        Till till(table, nullptr);
        till.ring(QStringLiteral("KEBAP"));
        // The direct call below counts as the first touch, and the timer adds nine more.
        int touches = 1;
        QTimer storm;
        // A timer in this thread fires only while events are processed. Touches therefore land
        // inside the first send whenever it processes events, and QTRY_COMPARE spins the loop
        // until all ten have happened.
        connect(&storm, &QTimer::timeout, this, [&] {
            if (touches < 10) {
                ++touches;
                till.document("ktch");
            }
        });
        storm.start(1);
        till.document("ktch");
        QTRY_COMPARE(touches, 10);
        storm.stop();
        // Exactly one kebab reaches the grill despite ten sends.
        QCOMPARE(grill->count(Kebap), 1);
        QVERIFY(prompt->asked.isEmpty());
    }

    // After a send the kitchen hears only of a change: a reduction under the cancellation banner, an
    // increase as a new order of the added quantity; a line not yet sent waits for the next send.
    void onlyTheChangeIsPrinted()
    {
        Till till(table, nullptr);
        till.ring(QStringLiteral("KEBAP"), 3000);
        till.document("ktch");
        const qint64 kebap = till.lineOf(QStringLiteral("KEBAP"));
        // Received bytes are cleared and the preview length noted, so mid(before) holds only
        // tickets printed from here on.
        grill->sim->clearReceived();
        const int before = grill->printed().size();

        // qtyd lowers the line by one, from 3 to 2. The ticket carries the cancellation banner and
        // "1 Adana Kebap", and 2000 is stored.
        till.item("qtyd", {kebap});
        QStringList ticket = grill->printed().mid(before);
        QCOMPARE(ticket.filter(Banner).size(), 1);
        QCOMPARE(ticket.filter(Kebap).size(), 1);
        QVERIFY2(ticket.filter(Kebap).first().trimmed().startsWith(QStringLiteral("1 ")),
                 qPrintable(ticket.filter(Kebap).first()));
        QCOMPARE(repo()->loadSale(till.session.sale()->id)->items.first()->summarized_quantity, 2000);

        int seen = grill->printed().size();
        // A long press on qtyi asks for a number. The queued 4 is added, making 2 + 4 = 6, and the
        // kitchen gets a plain ticket for 4.
        till.asker.numbers.enqueue(4);
        till.item("qtyi", {kebap}, true);
        ticket = grill->printed().mid(seen);
        QCOMPARE(ticket.filter(Banner).size(), 0);
        QCOMPARE(ticket.filter(Again).size(), 0);
        QCOMPARE(ticket.filter(Kebap).size(), 1);
        QVERIFY2(ticket.filter(Kebap).first().trimmed().startsWith(QStringLiteral("4 ")),
                 qPrintable(ticket.filter(Kebap).first()));

        seen = grill->printed().size();
        // The soup has not been sent yet. A short qtyi makes it 2 but prints nothing, and the next
        // send prints 2 soups and no kebab, which is unchanged since its last ticket.
        till.ring(QStringLiteral("CORBA"));
        till.item("qtyi", {till.lineOf(QStringLiteral("CORBA"))});
        QCOMPARE(grill->printed().size(), seen);
        till.document("ktch");
        ticket = grill->printed().mid(seen);
        QCOMPARE(ticket.filter(Corba).size(), 1);
        QVERIFY(ticket.filter(Corba).first().trimmed().startsWith(QStringLiteral("2 ")));
        QCOMPARE(ticket.filter(Kebap).size(), 0);

        // Cancelling a sent line tells the kitchen what it no longer makes.
        seen = grill->printed().size();
        // Confirms the cancel question.
        prompt->answers << true;
        till.item("delt", {till.lineOf(QStringLiteral("CORBA"))});
        ticket = grill->printed().mid(seen);
        QCOMPARE(ticket.filter(Banner).size(), 1);
        QCOMPARE(ticket.filter(Corba).size(), 1);
        QCOMPARE(ticket.filter(Kebap).size(), 0);

        // A long press prints everything sent so far again, under its banner.
        seen = grill->printed().size();
        // A long press reprints everything sent so far under the Again banner, with the kebab at
        // its full 6.
        till.document("ktch", true);
        ticket = grill->printed().mid(seen);
        QCOMPARE(ticket.filter(Again).size(), 1);
        QCOMPARE(ticket.filter(Kebap).size(), 1);
        QVERIFY(ticket.filter(Kebap).first().trimmed().startsWith(QStringLiteral("6 ")));
        // The delete confirmation is the only question asked in this whole test.
        QVERIFY2(prompt->asked ==
                     QStringList{QStringLiteral("question||Selected items will be canceled.\nAre you sure?")},
                 qPrintable(prompt->asked.join('\n')));
    }

    // A marking that keeps failing after the ticket printed is tried again and then reported; the
    // lines stay unsent, so the next send prints them again rather than lose them.
    void failedMarkingIsRetriedAndReported()
    {
        Till till(table, nullptr);
        till.ring(QStringLiteral("KEBAP"));
        QSqlQuery q(db());
        // The trigger refuses every update of kitchen_printed_at, so printing succeeds but marking
        // fails.
        QVERIFY(q.exec(QStringLiteral(
            "create trigger refuse_marks before update of kitchen_printed_at on POS_SALE_ITEM begin select raise(fail, 'disk full'); end")));
        Db::commit(QStringLiteral("main"));
        // The log is started at level 0 and receives the failure line once per attempt, three
        // times in all, as setMarkRetries set.
        const QString log = env.startLog(0, QStringLiteral("marks.log"));
        till.document("ktch");
        QCOMPARE(grill->count(Kebap), 1);
        QCOMPARE(prompt->count(QStringLiteral("warning")), 1);
        QVERIFY2(prompt->asked.first().contains(QStringLiteral("Izgara")), qPrintable(prompt->asked.first()));
        QCOMPARE(readFile(log).count(QStringLiteral("Marking a printed document failed")), 3);
        QVERIFY(!marked(till.lineOf(QStringLiteral("KEBAP"))));
        // With the trigger dropped, the line is still unmarked, so the next send prints the kebab
        // again (2 in total) and marks it without a warning.
        QVERIFY(q.exec(QStringLiteral("drop trigger refuse_marks")));
        Db::commit(QStringLiteral("main"));
        prompt->asked.clear();
        till.document("ktch");
        QCOMPARE(grill->count(Kebap), 2);
        QVERIFY(marked(till.lineOf(QStringLiteral("KEBAP"))));
        QVERIFY(prompt->asked.isEmpty());
    }

    // The bill prints on the bill printer and locks the sale; a locked sale takes no change until it
    // is unlocked.
    void billLocksUntilUnlocked()
    {
        {
            // This till has no bill device, so the bill warns and the sale stays unlocked.
            Till none(table, nullptr);
            none.ring(QStringLiteral("AYRAN"));
            none.document("bill");
            QCOMPARE(prompt->asked, QStringList{QStringLiteral("warning|Error|No Bill Printer configured!")});
            QVERIFY(!repo()->loadSale(none.session.sale()->id)->items_locked);
        }
        prompt->asked.clear();
        // Same table, so this till loads the same open sale with its ayran. The cashier simulator
        // serves as its bill printer.
        Till till(table, cashier.get());
        till.document("bill");
        QVERIFY2(prompt->asked.isEmpty(), qPrintable(prompt->asked.join('\n')));
        QVERIFY(cashier->count(Ayran) >= 1);
        QVERIFY(till.session.sale()->items_locked);
        QVERIFY(repo()->loadSale(till.session.sale()->id)->items_locked);
        const qint64 ayran = till.lineOf(QStringLiteral("AYRAN"));
        // Both the quantity change and the kitchen send are refused with the locked warning, and
        // the bar prints nothing.
        till.item("qtyi", {ayran});
        till.document("ktch");
        const QString locked =
            QStringLiteral("warning|Error|Document was locked. Please Unlock before editing!");
        QCOMPARE(prompt->asked, QStringList({locked, locked}));
        QCOMPARE(bar->count(Ayran), 0);
        prompt->asked.clear();
        // unlc asks for confirmation. Once confirmed, the lock is cleared in memory and in the
        // database, and the next qtyi is stored as 1000 + 1000 = 2000.
        prompt->answers << true;
        till.document("unlc");
        QVERIFY(!till.session.sale()->items_locked);
        QVERIFY(!repo()->loadSale(till.session.sale()->id)->items_locked);
        till.item("qtyi", {ayran});
        QCOMPARE(repo()->loadSale(till.session.sale()->id)->items.first()->summarized_quantity, 2000);
    }

    void billPrinterOff()
    {
        Till till(table, cashier.get());
        till.ring(QStringLiteral("AYRAN"));
        // Unplugging the bill printer gives one warning, and the sale is locked neither in memory
        // nor in storage.
        cashier->sim->unplug();
        till.document("bill");
        QCOMPARE(prompt->asked.size(), 1);
        QVERIFY2(prompt->asked.first().startsWith(QStringLiteral("warning|Error|Couldnt print on")),
                 qPrintable(prompt->asked.first()));
        QVERIFY(!till.session.sale()->items_locked);
        QVERIFY(!repo()->loadSale(till.session.sale()->id)->items_locked);
    }

    void rightsAndConfirmations_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("right");
        // Each action is paired with the right it needs. gift and ungift share Gift, dscnt and
        // surch share Discount, and trnf and fork share Transfer.
        QTest::newRow("qtyi") << "qtyi" << Right::Quantity;
        QTest::newRow("delt") << "delt" << Right::DeleteItem;
        QTest::newRow("rtrn") << "rtrn" << Right::ReturnItem;
        QTest::newRow("ktchn") << "ktchn" << Right::Kitchen;
        QTest::newRow("bill") << "bill" << Right::Bill;
        QTest::newRow("dscnt") << "dscnt" << Right::Discount;
        QTest::newRow("gift") << "gift" << Right::Gift;
        QTest::newRow("ungift") << "ungift" << Right::Gift;
        QTest::newRow("surch") << "surch" << Right::Discount;
        QTest::newRow("chprc") << "chprc" << Right::ChangePrice;
        QTest::newRow("slcrk") << "slcrk" << Right::SalesClerk;
        QTest::newRow("trnf") << "trnf" << Right::Transfer;
        QTest::newRow("fork") << "fork" << Right::Transfer;
    }
    void rightsAndConfirmations()
    {
        QFETCH(QString, action);
        QFETCH(int, right);
        Till till(table, cashier.get());
        till.ring(QStringLiteral("KEBAP"));
        till.ring(QStringLiteral("AYRAN"));
        // The check refuses only the right of this row.
        till.session.setRightCheck([right](int r, bool) { return r != right; });
        // Bytes before the action; the refused action must add none.
        const QByteArray before = grill->sim->received() + cashier->sim->received();
        till.actions.itemAction(action, false, {till.lineOf(QStringLiteral("KEBAP"))});
        QCOMPARE(prompt->asked, QStringList{QStringLiteral("warning|Error|Insufficient privileges!")});
        std::unique_ptr<RDtoSale> stored = repo()->loadSale(till.session.sale()->id);
        QCOMPARE(stored->items.size(), 2);
        // 46500 is the kebab's 45000 plus the ayran's 1500, unchanged.
        QCOMPARE(stored->items_amount, 46500);
        QCOMPARE(grill->sim->received() + cashier->sim->received(), before);
    }

    // Dishes sent, some moved to another table, one split off, the kitchen told again and every part
    // billed: each dish reaches the kitchen once (the moved one once more, as moved), and the bills
    // add up to the order.
    void movedAndSplitDishesReachTheKitchenOnce()
    {
        // The target table is offset by 1000 from this test's table. Both tables get rows named
        // "Masa <id>", and the moved ticket names the previous one.
        const int target = 1000 + table;
        QSqlQuery q(db());
        for (int id : {table, target})
            QVERIFY(q.exec(QStringLiteral("insert into POS_SECTION_TABLE (id,tree_path,type,name) values "
                                          "(%1,'%1.',1,'Masa %1')")
                               .arg(id)));
        Db::commit(QStringLiteral("main"));
        Till till(table, cashier.get());
        till.ring(QStringLiteral("KEBAP"));
        till.ring(QStringLiteral("AYRAN"));
        till.ring(QStringLiteral("CORBA"));
        till.document("ktch");
        const qint64 kebap = till.lineOf(QStringLiteral("KEBAP"));
        // A second portion the kitchen has not had yet: a line of its own.
        till.ring(QStringLiteral("KEBAP"));
        // Picks the kebab line that is not the one already sent.
        qint64 second = -1;
        for (const RDtoSaleItem* item : till.session.sale()->items)
            if (item->product_barcode == QLatin1String("KEBAP") && item->id != kebap)
                second = item->id;
        QVERIFY(second > 0);
        const qint64 source = till.session.sale()->id;
        // The amount before any move or split, compared with the sum of the bills at the end.
        const qint64 ordered = repo()->loadSale(source)->amount;

        // Answers the table question with the target.
        till.asker.tables << target;
        till.item("trnf", {kebap, second});
        QCOMPARE(till.asker.asked, QStringList{QStringLiteral("table|Masa Değiştir")});
        QVERIFY(till.session.sale());
        const qint64 moved = till.session.sale()->id;
        // The move creates a new sale at the target table, and the till shows it.
        QVERIFY(moved != source);
        QCOMPARE(till.session.sale()->section_table_id, qint64(target));
        // One Moved ticket naming the previous table. The sent kebab stays marked, and the unsent
        // one stays unmarked so that it is sent later.
        QCOMPARE(grill->count(Moved), 1);
        QCOMPARE(grill->count(QStringLiteral("Önceki masa : Masa %1").arg(table)), 1);
        QVERIFY(marked(kebap));
        QVERIFY(!marked(second));

        // The unsent second kebab is split off into a sale of its own.
        till.item("fork", {second});
        const qint64 forked = till.session.sale()->id;
        QVERIFY(forked != moved && forked != source);
        // Each sale is shown and sent. Only the unsent portion prints, which brings the kebab to 3
        // in total.
        for (qint64 id : {forked, moved, source}) {
            till.session.showSale(id, &till.table);
            till.document("ktch");
        }
        QCOMPARE(grill->count(Kebap), 3); // the first send, the moved ticket, the split-off portion
        QCOMPARE(grill->count(Corba), 1);
        QCOMPARE(bar->count(Ayran), 1);
        QCOMPARE(grill->count(Banner), 0);

        // Each bill locks its sale, and the three amounts must add up to what was ordered.
        qint64 billed = 0;
        for (qint64 id : {source, moved, forked}) {
            till.session.showSale(id, &till.table);
            till.document("bill");
            std::unique_ptr<RDtoSale> stored = repo()->loadSale(id);
            QVERIFY(stored->items_locked);
            billed += stored->amount;
        }
        QCOMPARE(billed, ordered);
        QCOMPARE(prompt->asked, QStringList());
    }

    // What the waiter is told when a move cannot be made; nothing moves and nothing prints.
    void transferRefused_data()
    {
        QTest::addColumn<bool>("atTable");
        QTest::addColumn<int>("chosen"); // offset from the till's table; -1000: the choice is cancelled
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("targetBilled"); // the chosen table's open check has its bill printed
        QTest::newRow("counter sale") << false << 1 << "Yalnızca masadaki bir satış taşınabilir." << false;
        QTest::newRow("same table") << true << 0 << "Satış zaten bu masada." << false;
        QTest::newRow("unknown table") << true << 5000 << "Masa bulunamadı." << false;
        QTest::newRow("cancelled") << true << -1000 << QString() << false;
        QTest::newRow("target billed")
            << true << 1000 << "Seçilen masanın adisyonu basılmış; önce o masada kilidi açınız." << true;
    }
    void transferRefused()
    {
        QFETCH(bool, atTable);
        QFETCH(int, chosen);
        QFETCH(QString, told);
        QFETCH(bool, targetBilled);
        QSqlQuery q(db());
        for (int t : {table, table + 1000})
            QVERIFY(q.exec(QStringLiteral("insert into POS_SECTION_TABLE (id,tree_path,type,name) values "
                                          "(%1,'%1.',1,'Masa %1')")
                               .arg(t)));
        Db::commit(QStringLiteral("main"));
        // Another till opens a sale at the target and locks it directly, as a printed bill would.
        if (targetBilled) {
            Till other(table + 1000, nullptr);
            other.ring(QStringLiteral("AYRAN"));
            QVERIFY(repo()->setItemsLocked(other.session.sale()->id, true, true));
        }
        Till till(table, nullptr);
        if (!atTable)
            till.session.showSale(-1, nullptr); // a new sale at the counter
        till.ring(QStringLiteral("KEBAP"));
        till.ring(QStringLiteral("AYRAN"));
        till.document("ktch");
        const qint64 saleId = till.session.sale()->id;
        // Bytes after the send; the refused move must add none.
        const QByteArray printed = grill->sim->received() + bar->sim->received();
        // The asker returns -1 to cancel the choice; otherwise it returns table + offset.
        till.asker.tables << (chosen == -1000 ? -1 : table + chosen);
        till.item("trnf", {till.lineOf(QStringLiteral("KEBAP"))});
        // A cancelled choice shows nothing, while every other row shows one warning with its text.
        // The sale and both of its lines stay as they were.
        QCOMPARE(prompt->asked,
                 told.isEmpty() ? QStringList() : QStringList{QStringLiteral("warning|Error|") + told});
        QCOMPARE(till.session.sale()->id, saleId);
        QCOMPARE(repo()->loadSale(saleId)->items.size(), 2);
        QCOMPARE(grill->sim->received() + bar->sim->received(), printed);
    }

    // Deleting the document takes every line out of force, tells each kitchen what it will not cook
    // and leaves the till without a sale; a declined question changes nothing.
    void deletingTheDocumentTellsTheKitchen()
    {
        Till till(table, nullptr);
        till.ring(QStringLiteral("KEBAP"));
        till.ring(QStringLiteral("AYRAN"));
        till.document("ktch");
        till.ring(QStringLiteral("CORBA")); // never sent: nothing to cancel in the kitchen
        const qint64 saleId = till.session.sale()->id;
        // No answer is queued, so the question is declined and the sale stays uncancelled.
        till.document("trsh");
        QCOMPARE(prompt->asked, QStringList{QStringLiteral("question||Belge silinecek.\nEmin misiniz?")});
        QVERIFY(repo()->loadSale(saleId)->canceled_at.isEmpty());
        prompt->answers << true;
        // Once confirmed, canceled_at is set, the reason is 1, the amount is 0 and the till holds
        // no sale.
        till.document("trsh");
        std::unique_ptr<RDtoSale> stored = repo()->loadSale(saleId);
        QVERIFY(!stored->canceled_at.isEmpty());
        QCOMPARE(stored->canceled_reason, 1);
        QCOMPARE(stored->amount, qint64(0));
        QVERIFY(!till.session.sale());
        // Each kitchen gets one cancellation for what it had, so kebab and ayran each appear
        // twice. The soup was never sent and never prints.
        QCOMPARE(grill->count(Banner), 1);
        QCOMPARE(grill->count(Kebap), 2); // ordered, then cancelled
        QCOMPARE(bar->count(Banner), 1);
        QCOMPARE(bar->count(Ayran), 2);
        QCOMPARE(grill->count(Corba), 0);
    }

    // A single line of several portions: the waiter says how many leave; a cancelled question splits
    // nothing, and as many as the line has take the whole line.
    void forkAsksHowManyPortions_data()
    {
        QTest::addColumn<qint64>("answer");
        QTest::addColumn<qint64>("left"); // thousandths of kebap left on the first sale; -1: no split
        QTest::newRow("one of three") << qint64(1) << qint64(2000);
        QTest::newRow("all three") << qint64(3) << qint64(0);
        QTest::newRow("cancelled") << qint64(0) << qint64(-1);
    }
    void forkAsksHowManyPortions()
    {
        QFETCH(qint64, answer);
        QFETCH(qint64, left);
        Till till(table, nullptr);
        till.ring(QStringLiteral("KEBAP"), 3000);
        till.ring(QStringLiteral("AYRAN"));
        const qint64 first = till.session.sale()->id;
        const qint64 kebap = till.lineOf(QStringLiteral("KEBAP"));
        // Answers the "Ayrılacak miktar" question with a portion count.
        till.asker.numbers << answer;
        till.item("fork", {kebap});
        QCOMPARE(till.asker.asked, QStringList{QStringLiteral("step|Ayrılacak miktar")});
        QCOMPARE(prompt->asked, QStringList());
        const qint64 shown = till.session.sale()->id;
        // A new sale is shown only when a split happened.
        QCOMPARE(shown == first, left < 0);
        qint64 kebapLeft = 0;
        const std::unique_ptr<RDtoSale> stored = repo()->loadSale(first);
        for (const RDtoSaleItem* item : stored->items)
            if (item->product_barcode == QLatin1String("KEBAP"))
                kebapLeft += item->summarized_quantity;
        // The kebab left is 3000 − 1000 × answer: 2000 for one portion and 0 for all three. A
        // cancelled question leaves 3000.
        QCOMPARE(kebapLeft, left < 0 ? 3000 : left);
        // The new sale holds 45000 per portion moved: 45000 for one, 135000 for all three.
        if (left >= 0)
            QCOMPARE(repo()->loadSale(shown)->items_amount, 45000 * (3000 - left) / 1000);
    }

    void lineActionsChangeTheSale()
    {
        Till till(table, nullptr);
        till.ring(QStringLiteral("KEBAP"));
        till.ring(QStringLiteral("AYRAN"));
        const qint64 ayran = till.lineOf(QStringLiteral("AYRAN"));
        // The blanks around the note are trimmed when it is stored.
        till.asker.texts << QStringLiteral(" acısız ");
        till.item("note", {ayran});
        QCOMPARE(till.asker.asked, QStringList{QStringLiteral("text|Not")});
        // Copies the ayran line out of a freshly loaded sale, so every check reads the database.
        const auto stored = [&] {
            std::unique_ptr<RDtoSale> sale = repo()->loadSale(till.session.sale()->id);
            for (RDtoSaleItem* item : sale->items)
                if (item->id == ayran)
                    return std::make_unique<RDtoSaleItem>(*item);
            return std::unique_ptr<RDtoSaleItem>();
        };
        QCOMPARE(stored()->notes, QStringLiteral("acısız"));
        prompt->answers << true;
        // A confirmed rtrn sets delivery_type 3, and a confirmed unretr moves it off 3.
        till.item("rtrn", {ayran});
        QCOMPARE(stored()->delivery_type, 3);
        prompt->answers << true;
        till.item("unretr", {ayran});
        QVERIFY(stored()->delivery_type != 3);
        // Declined: nothing changes.
        till.item("delt", {ayran});
        QVERIFY(stored()->summarized_quantity > 0);
        prompt->answers << true;
        till.item("delt", {ayran});
        // The ayran line is at zero, leaving 45000, the kebab alone.
        QCOMPARE(stored()->summarized_quantity, 0);
        QCOMPARE(repo()->loadSale(till.session.sale()->id)->items_amount, 45000);
    }

    // The edits ask what they need, store it, and say why when nothing was stored.
    void editActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("on");            // "kebap", "both" lines or the "document"
        QTest::addColumn<QList<qint64>>("numbers"); // prices and person counts typed, choices made
        QTest::addColumn<QString>("typed");         // a note, or a discount: "r10" a rate, "a1000" kuruş
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<qint64>("itemsAmount");
        QTest::addColumn<QString>("column"); // of the stored sale ("item.": its kebap line), as after
        QTest::addColumn<QString>("stored");
        // Empty lists for rows that queue nothing or ask nothing.
        const QList<qint64> none;
        const QStringList nothing;
        const QString discount = QStringLiteral("discount|İndirim"),
                      extra = QStringLiteral("discount|Ek Ücret");
        // Gifting the kebab leaves 46500 − 45000 = 1500, and gifting the document leaves 0.
        QTest::newRow("gift a line") << "gift"
                                     << "kebap" << none << "" << nothing << "" << qint64(1500) << ""
                                     << "";
        QTest::newRow("gift the document") << "gift"
                                           << "document" << none << "" << nothing << "" << qint64(0) << ""
                                           << "";
        // 10% off the kebab line gives 46500 − 4500 = 42000, and the document's discount_rate
        // stays 0.
        QTest::newRow("10% off a line")
            << "dscnt"
            << "kebap" << none << "r10" << QStringList{discount} << "" << qint64(42000) << "discount_rate"
            << "0";
        // a1000 adds 1000 to the kebab line, giving 47500.
        QTest::newRow("10.00 surcharge on a line")
            << "surch"
            << "kebap" << none << "a1000" << QStringList{extra} << "" << qint64(47500) << ""
            << "";
        // 10% off the document gives 46500 × 0.9 = 41850 with rate 10. A 10% surcharge gives 46500
        // × 1.1 = 51150, stored as rate -10.
        QTest::newRow("10% off the document")
            << "dscn"
            << "document" << none << "r10" << QStringList{discount} << "" << qint64(41850) << "discount_rate"
            << "10";
        QTest::newRow("10% surcharge on the document")
            << "srch"
            << "document" << none << "r10" << QStringList{extra} << "" << qint64(51150) << "discount_rate"
            << "-10";
        // A rate of 101 is refused with a warning, and the total stays 46500.
        QTest::newRow("a rate out of range")
            << "dscnt"
            << "kebap" << none << "r101" << QStringList{discount}
            << "İndirim oranı -100 ile 100 arasında olmalı." << qint64(46500) << ""
            << "";
        // With no discount queued, the question is cancelled and nothing changes.
        QTest::newRow("discount cancelled")
            << "dscnt"
            << "kebap" << none << "" << QStringList{discount} << "" << qint64(46500) << ""
            << "";
        // A new unit price of 40000 plus the ayran's 1500 gives 41500.
        QTest::newRow("a new price") << "chprc"
                                     << "kebap" << QList<qint64>{40000} << ""
                                     << QStringList{"price|Yeni Birim Fiyatı"} << "" << qint64(41500) << ""
                                     << "";
        // The note is stored without its surrounding blanks.
        QTest::newRow("document note")
            << "note"
            << "document" << none << " Kapı yanı " << QStringList{"text|Belge Notu"} << "" << qint64(46500)
            << "document_description"
            << "Kapı yanı";
        QTest::newRow("person count")
            << "prsc"
            << "document" << QList<qint64>{4} << "" << QStringList{"persons|Kişi Sayısı"} << ""
            << qint64(46500) << "bill_person_count"
            << "4";
        // Without rows in POS_PRODUCT_PRICE there is nothing to choose, so it warns. With KEBAP at
        // 40000 in list 2, choice 1 picks "Fiyat listesi 2", giving 41500 and price_number 2.
        QTest::newRow("no price lists")
            << "prgr"
            << "document" << none << "" << nothing << "Bu satışın ürünleri için fiyat listesi yok."
            << qint64(46500) << ""
            << "";
        QTest::newRow("price list chosen") << "prgr"
                                           << "document" << QList<qint64>{1} << ""
                                           << QStringList{"choose|Fiyat Listesi|Liste fiyatı,Fiyat listesi 2"}
                                           << "" << qint64(41500) << "price_number"
                                           << "2";
        // Choice 2 picks Mehmet, stored on the kebab line as "1.0077".
        QTest::newRow("waiter for a line")
            << "slcrk"
            << "kebap" << QList<qint64>{2} << "" << QStringList{"choose|Garson|Garson yok,Ali Kaya,Mehmet"}
            << "" << qint64(46500) << "item.salesclerk"
            << "1.0077";
        // With no choice queued, the question is cancelled and salesclerk stays empty.
        QTest::newRow("waiter choice cancelled")
            << "slcr"
            << "document" << none << "" << QStringList{"choose|Garson|Garson yok,Ali Kaya,Mehmet"} << ""
            << qint64(46500) << "item.salesclerk"
            << "";
        QTest::newRow("package") << "pckg"
                                 << "kebap" << none << "" << nothing << "" << qint64(46500) << ""
                                 << "";
        // Choices need exactly one line, and a product without choices is refused with a warning.
        QTest::newRow("choices of two lines")
            << "opts"
            << "both" << none << "" << nothing << "Seçenekler için tek bir satır seçiniz." << qint64(46500)
            << ""
            << "";
        QTest::newRow("a product without choices")
            << "bndl"
            << "kebap" << none << "" << nothing << "Bu ürünün seçenekleri yok." << qint64(46500) << ""
            << "";
    }
    void editActions()
    {
        QFETCH(QString, action);
        QFETCH(QString, on);
        QFETCH(QList<qint64>, numbers);
        QFETCH(QString, typed);
        QFETCH(QStringList, asked);
        QFETCH(QString, warning);
        QFETCH(qint64, itemsAmount);
        QFETCH(QString, column);
        QFETCH(QString, stored);
        Till till(table, nullptr);
        till.ring(QStringLiteral("KEBAP"));
        till.ring(QStringLiteral("AYRAN"));
        const qint64 saleId = till.session.sale()->id;
        // Each number is queued both as a number and as a choice index, because a row uses one
        // list for either kind of question.
        for (qint64 n : numbers) {
            till.asker.numbers << n;
            till.asker.choices << int(n);
        }
        // A price list for one of the products, only where a row chooses one.
        QSqlQuery prices(db());
        // The price list is planted only for the row that expects a chosen list.
        const bool withList = action == QLatin1String("prgr") && !stored.isEmpty();
        if (withList) {
            QVERIFY(prices.exec(QStringLiteral(
                "insert into POS_PRODUCT_PRICE (barcode,price_number,price) values ('KEBAP',2,40000)")));
            Db::commit(QStringLiteral("main"));
        }
        // The scope guard runs on any return, including a failed QCOMPARE, so the price row never
        // reaches later rows.
        const auto dropList = qScopeGuard([&] {
            if (withList) {
                prices.exec(QStringLiteral("delete from POS_PRODUCT_PRICE"));
                Db::commit(QStringLiteral("main"));
            }
        });
        // An 'r' or 'a' prefix is parsed into a rate or an amount discount. Any other non-empty
        // text is queued as a typed answer.
        if (typed.startsWith(QLatin1Char('r')) || typed.startsWith(QLatin1Char('a'))) {
            DiscountInput input;
            input.byRate = typed.startsWith(QLatin1Char('r'));
            if (input.byRate)
                input.rate = typed.mid(1).toInt();
            else
                input.amount = typed.mid(1).toLongLong();
            till.asker.discounts << input;
        } else if (!typed.isEmpty()) {
            till.asker.texts << typed;
        }
        ActionOutcome outcome;
        if (on == QLatin1String("document"))
            outcome = till.actions.documentAction(action, false);
        else if (on == QLatin1String("both"))
            outcome = till.actions.itemAction(
                action, false, {till.lineOf(QStringLiteral("KEBAP")), till.lineOf(QStringLiteral("AYRAN"))});
        else
            outcome = till.actions.itemAction(action, false, {till.lineOf(QStringLiteral("KEBAP"))});
        QCOMPARE(till.asker.asked, asked);
        QCOMPARE(prompt->asked, warning.isEmpty() ? QStringList() : QStringList{"warning|Error|" + warning});
        std::unique_ptr<RDtoSale> sale = repo()->loadSale(saleId);
        // The stored total and the till's in-memory total must both match the expected value.
        QCOMPARE(sale->items_amount, itemsAmount);
        QCOMPARE(till.session.sale()->items_amount, itemsAmount);
        if (!column.isEmpty()) {
            QSqlQuery q(db());
            // "item." columns are read from the kebab line and the others from the sale row.
            // Values are compared as text.
            const bool line = column.startsWith(QLatin1String("item."));
            QVERIFY(
                q.exec(line ? QStringLiteral("select %1 from POS_SALE_ITEM where id=%2")
                                  .arg(column.mid(5))
                                  .arg(till.lineOf(QStringLiteral("KEBAP")))
                            : QStringLiteral("select %1 from POS_SALE where id=%2").arg(column).arg(saleId)));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toString(), stored);
        }
        // The selection goes once the change is on screen.
        const bool cancelled = QByteArray(QTest::currentDataTag()).contains("cancelled");
        QCOMPARE(outcome.clearSelection, warning.isEmpty() && !cancelled);
    }
};

QTEST_MAIN(TstSaleActions)
#include "tst_saleactions.moc"
