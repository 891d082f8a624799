// What a closed sale and a cashier's day leave on paper: the information slip read from the sale, its
// lines and its tenders on both dialects and printed on simulated printers over loopback, and the
// cashier report's figures.
#include "core/appsettings.h"
#include "core/db.h"
#include "core/vkcodes.h"
#include "core/vklocale.h"
#include "data/session.h"
#include "device/devicefactory.h"
#include "device/printer/iprinterdevice.h"
#include "devsim/devicesimulator.h"
#include "devsim/printermodels.h"
#include "devsim/receiptpreview.h"
#include "repository/irepository.h"
#include "repository/printedforms.h"
#include "repository/printjob.h"
#include "repository/repositoryfactory.h"
#include "repository/rpbasesql.h"
#include "repository/saleactions.h"
#include "repository/salesession.h"
#include "scriptedasker.h"
#include "support/dbfixture.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"
#include "vkversion.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QtTest>

namespace
{

// Checks a closed sale's information slip and a cashier's day report against fixed expectations,
// for each database dialect. Each test builds a small shop database, rings sales up through the
// repository and closes them by writing tender rows directly. The slip text is then compared row
// by row, printed through the sale actions to simulated printers on loopback TCP, and rendered to
// an image whose QR symbol is read back. The session's active user, the terminal id set in
// initTestCase and the installed translation are shared by all tests, so any test that changes
// them restores them.
RDtoProduct product(const QString& barcode, const QString& name, qint64 price)
{
    RDtoProduct p;
    p.barcode = barcode;
    p.name = name;
    p.unit = QStringLiteral("Adet");
    p.department_code = QStringLiteral("D1");
    p.price = price;
    p.tax_rate = 10;
    return p;
}

// Prices are in hundredths: 42000 prints as *420,00 on the slip, and a quantity of 1000 prints as
// 1 Adet.
const RDtoProduct kebap = product(QStringLiteral("KEBAP"), QStringLiteral("Adana Kebap"), 42000);
const RDtoProduct ayran = product(QStringLiteral("AYRAN"), QStringLiteral("Ayran"), 3000);
const RDtoProduct salata = product(QStringLiteral("SALAT"), QStringLiteral("Çoban Salata"), 6500);

// These codes are written into issued_by and finished_by when a sale is closed, and the cashier
// report is asked for by Ayse's code, so sales closed under Ali are left out of it.
const QString Ayse = QStringLiteral("1.0042");
const QString Ali = QStringLiteral("1.0001");

// The slip header names whoever is the active user, which is why every test that switches users
// switches back to Ayşe.
void login(const QString& code, const QString& name)
{
    auto u = std::make_unique<ActiveUser>();
    u->type = 1;
    u->code = code;
    u->name = name;
    Session::setActiveUser(std::move(u));
}

// A tender as another program (or the closing) stores it: what was handed over and what was applied.
struct Tender {
    int type = PaymentType::Cash;
    QString name;
    qint64 payment = 0, amount = 0;
    bool canceled = false;
};

// Joins the day as yyyy-MM-dd with a literal time, e.g. "2026-12-13 14:05:09", the text form
// written into finished_at.
QString stamp(const QDate& day, const char* time)
{
    return day.toString(QStringLiteral("yyyy-MM-dd ")) + QLatin1String(time);
}

// A database with a table, the products and two users; sales are rung up through the repository and
// closed with the rows a closing writes.
struct Shop {
    QString conn;
    // Points at own when openShop builds the repository, or at the process-wide repository in the
    // printer tests, where own stays null.
    IRepository* repo = nullptr;
    std::unique_ptr<RPBaseSql> own;
    // Stays -1 until fill inserts the table row.
    int table = -1;

    // Each map key is bound with a leading colon, so {"s", 5} fills :s. Because QVERIFY2 returns
    // from this void method on failure, a failed statement stops that step and reports the SQL
    // together with the driver error.
    void exec(const QString& sql, const QVariantMap& values = {})
    {
        QSqlQuery q(QSqlDatabase::database(conn, false));
        q.prepare(sql);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            q.bindValue(QLatin1Char(':') + it.key(), it.value());
        QVERIFY2(q.exec(), qPrintable(sql + QLatin1Char(' ') + q.lastError().text()));
    }
    void fill()
    {
        // The section tree has a parent "Salon" of type 1 and the table "4" of type 2 under it.
        // The table's display label "Salon 4" is what the slip prints after "Masa".
        SectionTableEntity salon;
        salon.name = QStringLiteral("Salon");
        salon.type = 1;
        SectionTableDao tables(conn);
        const int parent = tables.insert(salon);
        SectionTableEntity four;
        four.name = QStringLiteral("4");
        four.displayLabel = QStringLiteral("Salon 4");
        four.type = 2;
        four.parentId = parent;
        table = tables.insert(four);
        // Products and users are inserted with plain SQL rather than through the repository, then
        // committed in one go.
        for (const RDtoProduct* p : {&kebap, &ayran, &salata})
            exec(
                QStringLiteral(
                    "insert into POS_PRODUCT (barcode,name,unit,price,sale_type) values (:b,:n,'Adet',:p,'H')"),
                {{"b", p->barcode}, {"n", p->name}, {"p", p->price}});
        exec(QStringLiteral(
            "insert into POS_USER (type,code,name,password,authorization_level) values (1,'0042','Ayşe Güneş','x','K')"));
        exec(QStringLiteral(
            "insert into POS_USER (type,code,name,password,authorization_level) values (1,'0001','Ali Kaya','x','K')"));
        Db::commit(conn);
    }
    // A line of a new sale (at the table, or a counter sale), or of `saleId`.
    qint64 line(qint64& saleId, bool atTable, const RDtoProduct& p, qint64 quantity = 1000)
    {
        LineValues v = pricedLine(p, quantity);
        v.sectionTableId = atTable ? table : -1;
        // When saleId is still negative, a new sale is started and its id is written back through
        // the reference. The first line's id is returned, so later calls with the same variable
        // add to that sale.
        if (saleId < 0) {
            auto sale = repo->startSale(SaleType::Sale, QStringLiteral("T1"), nullptr, p, v);
            saleId = sale->id;
            return sale->items.first()->id;
        }
        RDtoSale sale;
        sale.id = saleId;
        sale.type = SaleType::Sale;
        // A pointer to a true flag is passed as the last argument of addSaleItem.
        const bool skip = true;
        return repo->addSaleItem(sale, p, -1, v, &skip);
    }
    void close(qint64 saleId, const QString& by, const QString& at, const QList<Tender>& tenders)
    {
        qint64 total = 0;
        // A null string variant, so a tender that is not cancelled binds NULL into canceled_at and
        // canceled_by.
        const QVariant none(QVariant::String);
        for (const Tender& t : tenders) {
            exec(
                QStringLiteral(
                    "insert into POS_SALE_PAYMENT (sale_id,type,credit_key,card_name,payment,amount,issued_by,fmu_serial_no,canceled_at,canceled_by) values (:s,:t,1,:n,:p,:a,:by,'',:ca,:cb)"),
                {{"s", saleId},
                 {"t", t.type},
                 {"n", t.name},
                 {"p", t.payment},
                 {"a", t.amount},
                 {"by", by},
                 {"ca", t.canceled ? QVariant(at) : none},
                 {"cb", t.canceled ? QVariant(by) : none}});
            // Only applied amounts of tenders that are not cancelled add up to payment_total. For
            // {50000 given, 48000 applied} the total is 48000, and a cancelled 5000 adds nothing.
            if (!t.canceled)
                total += t.amount;
        }
        exec(QStringLiteral(
                 "update POS_SALE set payment_total=:total,finished_at=:at,finished_by=:by where id=:id"),
             {{"total", total}, {"at", at}, {"by", by}, {"id", saleId}});
        // Every line of the sale gets the same closing time and user as the sale itself.
        exec(
            QStringLiteral(
                "update POS_SALE_ITEM set payment_performed_at=:at,payment_performed_by=:by where sale_id=:id"),
            {{"at", at}, {"by", by}, {"id", saleId}});
        Db::commit(conn);
    }
};

Shop openShop(const QString& dialect, const QString& dir)
{
    Shop s;
    s.conn = DbFixture::openFresh(dialect, dir);
    // If no fresh connection can be opened, the Shop comes back with a null repo, which callers
    // check.
    if (s.conn.isEmpty())
        return s;
    s.own = std::make_unique<RPBaseSql>(s.conn);
    s.repo = s.own.get();
    s.repo->createSchema();
    s.fill();
    return s;
}

// The form without its line padding and this build's version.
QString shown(const QStringList& lines)
{
    QStringList out;
    // Matches one or more spaces, then "Velkaro" and this build's version at the end of a line.
    // "FRM-INFO-01    T1 Velkaro 1.2" becomes "FRM-INFO-01    T1 Velkaro <version>", which keeps
    // the expected footer the same from build to build.
    static const QRegularExpression version(QStringLiteral(" +Velkaro ") +
                                            QRegularExpression::escape(QStringLiteral(VK_VERSION)) +
                                            QLatin1Char('$'));
    for (QString l : lines) {
        l.replace(version, QStringLiteral(" Velkaro <version>"));
        // Trailing padding is stripped, so the expected texts can be written without the spaces
        // that fill each row to its width.
        while (l.endsWith(QLatin1Char(' ')))
            l.chop(1);
        out << l;
    }
    return out.join(QLatin1Char('\n'));
}

// One simulated printer on a loopback port.
struct SimPrinter {
    // Taken before ownership moves into the simulator and read through preview later. It is valid
    // only while sim lives.
    PrinterModel* model = nullptr;
    std::unique_ptr<DeviceSimulator> sim;
    // Declared after sim so that it is destroyed before the simulator whose port it was created
    // on.
    std::unique_ptr<IPrinterDevice> device;
    SimPrinter(PrinterModel::Family family, const char* modelCode)
    {
        auto m = std::make_unique<PrinterModel>(family);
        model = m.get();
        DeviceSimulator::Options options;
        options.transport = DeviceSimulator::Transport::Tcp;
        sim = std::make_unique<DeviceSimulator>(std::move(m), options);
        device.reset(createPrinter(QLatin1String(modelCode), sim->portAddress()));
    }
    QStringList printed() const
    {
        // Waits for traffic to the simulator to settle before the model's rendered preview is
        // read.
        sim->receivedWhenQuiet(150, 3000);
        return model->preview();
    }
};

// GS ( k as the ESC/POS manual gives it: store the data of a QR symbol, then print the symbol.
QByteArray qrStoreAndPrint(const QByteArray& data)
{
    // The length counts the data plus the three bytes that follow the length field, and is written
    // low byte first. For a number "1234" it is 7, sent as bytes 07 00.
    const int length = int(data.size()) + 3;
    return QByteArray::fromHex("1d286b") + char(length & 0xff) + char(length >> 8) +
           QByteArray::fromHex("315030") + data + QByteArray::fromHex("1d286b0300315130");
}

// The slip's body below its header, for a sale of `number` at the table "Salon 4" (or none).
QString slipHead(const QString& number, const QString& place, const QString& when)
{
    QString head = QStringLiteral("@BIGSTART\n@BOLDSTART\n") + QString(19, QLatin1Char(' ')) +
                   QStringLiteral("BİLGİ FİŞİ\n@BOLDEND\n@BIGEND\n\n");
    // A counter sale passes an empty place and gets no "Masa" row at all.
    if (!place.isEmpty())
        head += QStringLiteral("Masa      : ") + place + QLatin1Char('\n');
    head += QStringLiteral("Belge No  : ") + number + QLatin1Char('\n');
    head += QStringLiteral("Tarih     : ") + when + QLatin1Char('\n');
    head += QStringLiteral("Kasiyer   : Ayşe Güneş\n@HR\n");
    return head;
}

// The QR marker carries the document number. The last row, switched to the small font, ends with
// the terminal id and the version marker that shown writes.
QString slipFoot(const QString& number)
{
    return QStringLiteral("@HR\n\n@BOLDSTART\n       Bilgi fişidir, mali değeri yoktur\n@BOLDEND\n\n@QR:") +
           number + QStringLiteral("\n\n@FONTB\nFRM-INFO-01                 T1 Velkaro <version>");
}

// The figures of a cashier report by name, as the rows of the test table give them.
QString figure(const CashierReport& r, const QString& name)
{
    // Formats count and amount as one string, e.g. "3 102000", to match the expected column of the
    // data rows.
    const auto pair = [](qint64 count, qint64 amount) {
        return QStringLiteral("%1 %2").arg(count).arg(amount);
    };
    if (name == QLatin1String("closed sales"))
        return pair(r.saleCount, r.salesTotal);
    if (name == QLatin1String("tenders")) {
        QStringList out;
        for (const CashierTender& t : r.tenders)
            out << QStringLiteral("%1:%2:%3:%4").arg(t.type).arg(t.name).arg(t.count).arg(t.amount);
        return out.join(QLatin1Char(' '));
    }
    if (name == QLatin1String("tender total"))
        return QString::number(r.paymentTotal);
    if (name == QLatin1String("change"))
        return QString::number(r.change);
    if (name == QLatin1String("treats"))
        return pair(r.treatCount, r.treatTotal);
    if (name == QLatin1String("discounts"))
        return QString::number(r.discountTotal);
    if (name == QLatin1String("cancelled sales"))
        return pair(r.canceledSaleCount, r.canceledSaleTotal);
    if (name == QLatin1String("cancelled lines"))
        return pair(r.canceledLineCount, r.canceledLineTotal);
    if (name == QLatin1String("user"))
        return r.userName;
    // An unknown figure name yields "?", so a mistyped data row fails the comparison rather than
    // passing.
    return QStringLiteral("?");
}

} // namespace

class TstSlip : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    ScriptedPrompt* prompt = nullptr;
    // Cached because each row of cashierReport_data asks for the same day, which is then built
    // only once per dialect.
    QHash<QString, CashierReport> reports; // by dialect, read once from the day below

    // A day at the till, mostly Ayşe's: three sales closed today, one closed yesterday, one by Ali, an
    // open sale with a cancelled line and a whole sale cancelled, and one cancelled by Ali.
    CashierReport dayOf(const QString& dialect)
    {
        // Later calls return the cached report without opening a database.
        if (reports.contains(dialect))
            return reports.value(dialect);
        Shop s = openShop(dialect, env.dir());
        if (!s.repo)
            return {};
        const QDate today = QDate::currentDate();
        login(QStringLiteral("0042"), QStringLiteral("Ayşe Güneş"));
        // Each variable starts at -1 so that its first line starts a new sale.
        qint64 a = -1, b = -1, c = -1, d = -1, e = -1, f = -1, g = -1, h = -1;
        s.line(a, true, kebap);
        s.line(a, true, ayran, 2000);
        // Sale a closes at the first second of today: 42000 + 2×3000 = 48000 applied, with 50000
        // cash taken, which leaves 2000 change.
        s.close(a, Ayse, stamp(today, "00:00:00"),
                {{PaymentType::Cash, QStringLiteral("NAKİT"), 50000, 48000}});
        s.line(b, false, salata, 2000);
        DiscountInput discount;
        discount.byRate = false;
        discount.amount = 1000;
        // QCOMPARE and QVERIFY return from the enclosing function on failure. That only compiles
        // in a void function, so they are wrapped in immediately called lambdas inside this method
        // that returns a report.
        [&] { QCOMPARE(s.repo->applyDiscount(b, nullptr, discount), EditResult::Done); }();
        // Sale b is 2×6500 = 13000 less the fixed 1000 discount, paid as 12000 by card.
        s.close(b, Ayse, stamp(today, "12:30:00"),
                {{PaymentType::Card, QStringLiteral("KREDİ KARTI"), 12000, 12000}});
        s.line(c, true, kebap);
        const QList<qint64> treated{s.line(c, true, salata)};
        [&] { QCOMPARE(s.repo->setItemsTreated(c, &treated, true), EditResult::Done); }();
        // Sale c closes at the last second of today. Its treated salad is worth nothing, so it is
        // 42000, paid as 20000 by card and 22000 cash, while the cancelled 5000 cash row is kept
        // out of the totals.
        s.close(c, Ayse, stamp(today, "23:59:59"),
                {{PaymentType::Card, QStringLiteral("KREDİ KARTI"), 20000, 20000},
                 {PaymentType::Cash, QStringLiteral("NAKİT"), 5000, 5000, true},
                 {PaymentType::Cash, QStringLiteral("NAKİT"), 22000, 22000}});
        s.line(d, false, ayran);
        // Sale d is closed yesterday and sale e by Ali. Both fall outside Ayşe's report for today.
        s.close(d, Ayse, stamp(today.addDays(-1), "23:59:59"),
                {{PaymentType::Cash, QStringLiteral("NAKİT"), 3000, 3000}});
        s.line(e, false, ayran);
        s.close(e, Ali, stamp(today, "13:00:00"), {{PaymentType::Cash, QStringLiteral("NAKİT"), 3000, 3000}});
        s.line(f, false, kebap);
        const QList<qint64> gone{s.line(f, false, ayran)};
        // Sale f stays open, with its ayran line cancelled; that line is worth 3000.
        [&] { QVERIFY(s.repo->cancelItems(f, gone)); }();
        s.line(g, false, salata);
        // Sale g, a single salad worth 6500, is cancelled whole while Ayşe is logged in.
        [&] { QCOMPARE(s.repo->cancelSale(g), EditResult::Done); }();
        // Sale h is started and cancelled under Ali, so that cancellation counts as his and is
        // left out of Ayşe's figures.
        login(QStringLiteral("0001"), QStringLiteral("Ali Kaya"));
        s.line(h, false, kebap);
        [&] { QCOMPARE(s.repo->cancelSale(h), EditResult::Done); }();
        // Switched back to Ayşe because later slips expect her as the cashier.
        login(QStringLiteral("0042"), QStringLiteral("Ayşe Güneş"));
        reports.insert(dialect, s.repo->cashierReport(Ayse, today));
        return reports.value(dialect);
    }

private slots:
    void initTestCase()
    {
        // The installed prompt records every message shown, which the printer tests clear and then
        // inspect.
        prompt = ScriptedPrompt::install();
        VK_INIT_DIALECTS(env.dir());
        // The terminal id T1 appears in each form's footer.
        AppSettings::setValue(SettingKey::terminalId, QStringLiteral("T1"));
        login(QStringLiteral("0042"), QStringLiteral("Ayşe Güneş"));
    }
    void cleanupTestCase()
    {
        // Closes the process-wide repository first, then the per-dialect connections.
        Repository::closeRepository();
        DbFixture::closeDialects();
    }

    void informationSlip_data()
    {
        QTest::addColumn<QString>("dialect");
        QTest::addColumn<QString>("scenario");
        for (const QString& d : DbFixture::dialects())
            for (const char* scenario :
                 {"cash with change", "card and cash", "treat and discount", "open sale", "cancelled sale"})
                QTest::addRow("%s %s", qPrintable(d), scenario) << d << QString::fromLatin1(scenario);
    }
    void informationSlip()
    {
        // The sale as stored, its tenders as stored (a cancelled one left out), the change from cash
        // only; nothing for a sale that was not paid.
        QFETCH(QString, dialect);
        QFETCH(QString, scenario);
        Shop s = openShop(dialect, env.dir());
        QVERIFY(s.repo);
        const QDate today = QDate::currentDate();
        const QString at = stamp(today, "14:05:09");
        // Closed sales are stamped at 14:05:09 today, and the slip shows that as dd/MM/yyyy.
        const QString when = today.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 14:05:09");
        qint64 sale = -1;
        QString body, place;
        if (scenario == QLatin1String("cash with change")) {
            s.line(sale, true, kebap);
            s.line(sale, true, ayran, 2000);
            s.close(sale, Ayse, at, {{PaymentType::Cash, QStringLiteral("NAKİT"), 50000, 48000}});
            place = QStringLiteral("Salon 4");
            body = QStringLiteral("Adana Kebap                 1  Adet     *420,00\n"
                                  "Ayran                       2  Adet      *60,00\n"
                                  "@HR\n"
                                  "@BIGSTART\n@BOLDSTART\n"
                                  "AMOUNT                                   *480,00\n"
                                  "@BOLDEND\n@BIGEND\n"
                                  "@HR\n"
                                  "NAKİT                                    *500,00\n"
                                  "PARA ÜSTÜ                                 *20,00\n");
        } else if (scenario == QLatin1String("card and cash")) {
            // Counter sale of 2 kebaps = 84000, met by 50000 card + 20000 food card + 14000 cash
            // applied. The cash row took 15000, so the change is 1000 (*10,00), and the cancelled
            // 10000 is left out.
            s.line(sale, false, kebap, 2000);
            // A tender the cashier took back before closing is no part of the slip; nor is the
            // change of a card, which has none.
            s.close(sale, Ayse, at,
                    {{PaymentType::Card, QStringLiteral("KREDİ KARTI"), 50000, 50000},
                     {PaymentType::Cash, QStringLiteral("NAKİT"), 10000, 10000, true},
                     {PaymentType::FoodCard, QStringLiteral(""), 20000, 20000},
                     {PaymentType::Cash, QStringLiteral("NAKİT"), 15000, 14000}});
            // The food-card tender is stored with an empty name, yet the slip is expected to show
            // it as "Yemek Kartı".
            body = QStringLiteral("Adana Kebap                 2  Adet     *840,00\n"
                                  "@HR\n"
                                  "@BIGSTART\n@BOLDSTART\n"
                                  "AMOUNT                                   *840,00\n"
                                  "@BOLDEND\n@BIGEND\n"
                                  "@HR\n"
                                  "KREDİ KARTI                              *500,00\n"
                                  "Yemek Kartı                              *200,00\n"
                                  "NAKİT                                    *150,00\n"
                                  "PARA ÜSTÜ                                 *10,00\n");
        } else if (scenario == QLatin1String("treat and discount")) {
            s.line(sale, true, kebap);
            const QList<qint64> treat{s.line(sale, true, salata)};
            QCOMPARE(s.repo->setItemsTreated(sale, &treat, true), EditResult::Done);
            DiscountInput discount;
            discount.byRate = true;
            discount.rate = 10;
            QCOMPARE(s.repo->applyDiscount(sale, nullptr, discount), EditResult::Done);
            s.close(sale, Ayse, at, {{PaymentType::Card, QStringLiteral("KREDİ KARTI"), 37800, 37800}});
            place = QStringLiteral("Salon 4");
            // The 10% discount is expected on the kebap alone: 42000 × 10% = 4200 (42,00), which
            // leaves 37800 to pay, because the treated salad is priced at nothing.
            body = QStringLiteral("Adana Kebap                 1  Adet     *420,00\n"
                                  "Çoban Salata                1  Adet       TREAT\n"
                                  "@HR\n"
                                  "DISCOUNT                                   42,00\n"
                                  "@BIGSTART\n@BOLDSTART\n"
                                  "AMOUNT                                   *378,00\n"
                                  "@BOLDEND\n@BIGEND\n"
                                  "@HR\n"
                                  "KREDİ KARTI                              *378,00\n");
        } else if (scenario == QLatin1String("open sale")) {
            s.line(sale, true, kebap);
        } else {
            s.line(sale, true, kebap);
            QCOMPARE(s.repo->cancelSale(sale), EditResult::Done);
        }
        QStringList lines;
        // The slip is 48 characters wide, and 64 for the small-font footer.
        s.repo->informationSlipText(lines, sale, 48, 64);
        if (body.isEmpty()) {
            QCOMPARE(lines, QStringList());
            return;
        }
        const auto stored = s.repo->loadSale(sale);
        const QString number = QString::number(stored->document_number);
        QCOMPARE(shown(lines), slipHead(number, place, when) + body + slipFoot(number));
        // Every row within the line; the footer in the small font ends at its edge.
        for (const QString& line : lines.mid(0, lines.size() - 1))
            QCOMPARE(line.size(), 48);
        QCOMPARE(lines.last().size(), 64);
        // The applied amounts are what the sale was paid with.
        qint64 applied = 0;
        // This requires salePayments to leave cancelled tenders out. In the card and cash case,
        // 50000 + 20000 + 14000 = 84000 matches the sale's amount only without the cancelled
        // 10000.
        for (const RDtoSalePayment& p : s.repo->salePayments(sale))
            applied += p.amount;
        QCOMPARE(applied, stored->amount);
    }

    void slipOnThePrinter_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("qr");
        QTest::newRow("thermal prints the QR symbol")
            << int(PrinterModel::Thermal) << "GENERIC_THERMAL" << true;
        // The QR marker only becomes a GS ( k symbol on the thermal model. For the Epson model,
        // neither the bytes nor a "[qr]" preview line may appear.
        QTest::newRow("Epson leaves it out") << int(PrinterModel::Epson) << "EPSON_TMH6000III" << false;
    }
    void slipOnThePrinter()
    {
        // The slip through the bill's print path, once: a second call for the same closing prints
        // nothing. The QR symbol goes out as GS ( k where the model has it and is left out where not.
        QFETCH(int, family);
        QFETCH(QString, model);
        QFETCH(bool, qr);
        Db::setDataDirectory(env.dir());
        // Each model row gets its own database file, so each run starts with an empty schema.
        AppSettings::setValue(SettingKey::databaseName, QStringLiteral("slip-%1.db").arg(model));
        QVERIFY(Repository::openRepository(QStringLiteral("main"), true, RepositoryType::SingleSqlite));
        Shop s;
        s.conn = QStringLiteral("main");
        s.repo = Repository::current();
        s.repo->createSchema();
        s.fill();
        qint64 sale = -1;
        s.line(sale, true, kebap);
        s.close(sale, Ayse, stamp(QDate::currentDate(), "20:15:00"),
                {{PaymentType::Cash, QStringLiteral("NAKİT"), 50000, 42000}});
        const QString number = QString::number(s.repo->loadSale(sale)->document_number);

        SimPrinter printer(PrinterModel::Family(family), qPrintable(model));
        SaleSession session;
        ScriptedAsker asker;
        HeadlessPrintJob runner(1500);
        SaleActions actions(session, asker, runner);
        // The first provider supplies the simulated printer. The second one returns none.
        actions.setPrinters([&] { return printer.device.get(); }, [] { return nullptr; });
        prompt->asked.clear();
        actions.printInformationSlip(sale);
        const QStringList paper = printer.printed();
        // The print must finish without showing any message.
        QVERIFY2(prompt->asked.isEmpty(), qPrintable(prompt->asked.join('\n')));
        const QString text = paper.join(QLatin1Char('\n'));
        for (const QString& wanted :
             {QStringLiteral("Bilgi fişidir, mali değeri yoktur"), QStringLiteral("Masa      : Salon 4"),
              QStringLiteral("PARA ÜSTÜ"), QStringLiteral("*80,00")})
            QVERIFY2(text.contains(wanted), qPrintable(text));
        const QByteArray bytes = printer.sim->received();
        QCOMPARE(bytes.contains(qrStoreAndPrint(number.toLatin1())), qr);
        QCOMPARE(paper.contains(QStringLiteral("[qr] ") + number), qr);
        // The @QR marker must be turned into printer output, never printed as text.
        QVERIFY(!text.contains(QStringLiteral("@QR")));

        printer.sim->clearReceived();
        actions.printInformationSlip(sale);
        // Nothing may arrive after the second call, because the slip for this closing was already
        // printed.
        QVERIFY(!printer.sim->waitForReceived(1, 300));
        Repository::closeRepository();
    }

    void deadPrinterIsReportedAndTriedAgain()
    {
        // The sale is closed whatever the printer does: a slip that did not print is said so and
        // prints on the next call; a till without a bill printer prints none and says nothing.
        Db::setDataDirectory(env.dir());
        AppSettings::setValue(SettingKey::databaseName, QStringLiteral("slip-dead.db"));
        QVERIFY(Repository::openRepository(QStringLiteral("main"), true, RepositoryType::SingleSqlite));
        Shop s;
        s.conn = QStringLiteral("main");
        s.repo = Repository::current();
        s.repo->createSchema();
        s.fill();
        qint64 sale = -1;
        s.line(sale, false, ayran);
        s.close(sale, Ayse, stamp(QDate::currentDate(), "09:00:00"),
                {{PaymentType::Cash, QStringLiteral("NAKİT"), 3000, 3000}});

        SimPrinter printer(PrinterModel::Thermal, "GENERIC_THERMAL");
        // This name is what the warning shows when printing fails.
        printer.device->setName(QStringLiteral("Kasa"));
        SaleSession session;
        ScriptedAsker asker;
        HeadlessPrintJob runner(500);
        SaleActions actions(session, asker, runner);
        IPrinterDevice* configured = nullptr;
        actions.setPrinters([&] { return configured; }, [] { return nullptr; });
        prompt->asked.clear();
        actions.printInformationSlip(sale);
        // With no printer configured, the first call prints nothing and shows no message.
        QCOMPARE(prompt->asked, QStringList());

        configured = printer.device.get();
        printer.sim->unplug();
        actions.printInformationSlip(sale);
        // After unplugging, the slip fails and exactly one warning naming "Kasa" is shown.
        QCOMPARE(prompt->asked, QStringList{QStringLiteral("warning|Error|Couldnt print on Kasa")});
        QVERIFY(printer.sim->plug());
        actions.printInformationSlip(sale);
        // After plugging back in, the next call prints the slip that failed, and no new message is
        // added.
        QVERIFY(printer.printed().join('\n').contains(QStringLiteral("Bilgi fişidir")));
        QCOMPARE(prompt->asked.size(), 1);
        Repository::closeRepository();
    }

    void preview()
    {
        // The slip as the thermal printer puts it on paper, for a reviewer (and the README); the QR
        // symbol on it reads back as the document number.
        Shop s = openShop(QStringLiteral("sqlite"), env.dir());
        qint64 sale = -1;
        s.line(sale, true, kebap, 2000);
        s.line(sale, true, ayran, 2000);
        const QList<qint64> treat{s.line(sale, true, salata)};
        QCOMPARE(s.repo->setItemsTreated(sale, &treat, true), EditResult::Done);
        s.close(sale, Ayse, stamp(QDate::currentDate(), "21:40:00"),
                {{PaymentType::Card, QStringLiteral("KREDİ KARTI"), 60000, 60000},
                 {PaymentType::Cash, QStringLiteral("NAKİT"), 50000, 30000}});
        // In the till's language, as a guest gets it.
        QVERIFY(VkPlatform::installTranslations(QStringLiteral("velkaro"), QStringLiteral("tr")));
        QStringList lines;
        s.repo->informationSlipText(lines, sale, 48, 64);
        // The translation is removed straight away, because the other tests expect untranslated
        // text such as "AMOUNT".
        VkPlatform::installTranslations(QStringLiteral("velkaro"), QString());
        QVERIFY(lines.join('\n').contains(QStringLiteral("TOPLAM")));
        auto model = std::make_unique<PrinterModel>(PrinterModel::Thermal);
        PrinterModel* paper = model.get();
        DeviceSimulator sim(std::move(model), DeviceSimulator::Options());
        {
            std::unique_ptr<IPrinterDevice> printer(
                createPrinter(QStringLiteral("GENERIC_THERMAL"), sim.portAddress()));
            QVERIFY(printer->print(true, &lines));
        }
        sim.receivedWhenQuiet();
        for (const PrintedLine& p : paper->printed())
            QVERIFY2(p.text.size() <= (p.fontB ? 64 : 48), qPrintable(p.text));
        QVector<QRect> areas;
        const QImage picture = renderReceipt(paper->printed(), &areas);
        // The render must contain exactly one QR area. Its modules are then compared with those
        // generated for the document number.
        QCOMPARE(areas.size(), 1);
        const QString number = QString::number(s.repo->loadSale(sale)->document_number);
        const QVector<QVector<bool>> modules = qrModules(number);
        QCOMPARE(readQrModules(picture, areas.first(), int(modules.size())), modules);
        const QString dir = QStringLiteral(VK_BUILD_DIR "/previews");
        QDir().mkpath(dir);
        // The image is written under the build directory so that it can be looked at outside the
        // test.
        QVERIFY(picture.save(dir + QStringLiteral("/information-slip.png")));
    }

    void cashierReport_data()
    {
        QTest::addColumn<QString>("dialect");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("expected");
        for (const QString& d : DbFixture::dialects()) {
            const auto row = [&](const char* figure, const QString& expected) {
                QTest::addRow("%s %s", qPrintable(d), figure) << d << QString::fromLatin1(figure) << expected;
            };
            row("user", QStringLiteral("Ayşe Güneş"));
            // Today's three, from the first second of the day to its last; not yesterday's, not Ali's.
            row("closed sales", QStringLiteral("3 102000"));
            // By tender, cancelled tenders left out; cash counts what it applied, not what it took.
            row("tenders", QStringLiteral("1:NAKİT:2:70000 2:KREDİ KARTI:2:32000"));
            row("tender total", QStringLiteral("102000"));
            // Only sale a took more than it applied: 50000 − 48000.
            row("change", QStringLiteral("2000"));
            row("treats", QStringLiteral("1 6500"));
            row("discounts", QStringLiteral("1000"));
            // Her cancelled sale with what its lines were worth, and her cancelled line on a sale
            // still open; Ali's cancellation is his.
            row("cancelled sales", QStringLiteral("1 6500"));
            row("cancelled lines", QStringLiteral("1 3000"));
        }
    }
    void cashierReport()
    {
        QFETCH(QString, dialect);
        QFETCH(QString, figure);
        QFETCH(QString, expected);
        const CashierReport report = dayOf(dialect);
        QCOMPARE(::figure(report, figure), expected);
    }

    void cashierReportForm()
    {
        // The same rows on paper, every one within the line.
        CashierReport report = dayOf(QStringLiteral("sqlite"));
        PrintedForms::FormContext context;
        context.terminalId = QStringLiteral("T1");
        // A fixed time keeps the form independent of the clock.
        context.now = QStringLiteral("13/12/2026 21:00:00");
        const QStringList lines = PrintedForms::cashierReport(context, report);
        const QString text = shown(lines);
        // Amounts print with a thousands separator: 102000 becomes *1.020,00. A row must match a
        // whole line, either between newlines or as the text's end for the footer.
        for (const QString& row : {QStringLiteral("Kasiyer   : Ayşe Güneş (1.0042)"),
                                   QStringLiteral("Kapanan satış                3         *1.020,00"),
                                   QStringLiteral("NAKİT                        2           *700,00"),
                                   QStringLiteral("KREDİ KARTI                  2           *320,00"),
                                   QStringLiteral("Ödemeler toplamı                       *1.020,00"),
                                   QStringLiteral("Para üstü                                 *20,00"),
                                   QStringLiteral("İkram                        1            *65,00"),
                                   QStringLiteral("İndirim                                   *10,00"),
                                   QStringLiteral("İptal edilen fiş             1            *65,00"),
                                   QStringLiteral("İptal edilen satır           1            *30,00"),
                                   QStringLiteral("FRM-CASHIER-01              T1 Velkaro <version>")})
            QVERIFY2(text.contains(QLatin1Char('\n') + row + QLatin1Char('\n')) || text.endsWith(row),
                     qPrintable(row + QStringLiteral("\n---\n") + text));
        // The footer is the only row not held to 48 characters.
        for (const QString& line : lines.mid(0, lines.size() - 1))
            QCOMPARE(line.size(), 48);
    }
};

QTEST_MAIN(TstSlip)
#include "tst_slip.moc"
