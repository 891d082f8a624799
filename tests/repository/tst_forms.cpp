/*
 * Tests the printed forms and the sale-line operations of RPBaseSql on each database dialect the
 * fixture provides. Most tests build a Shop through openShop, which is a fresh database with
 * sections, tables, printers, routing rules, products and users. They add lines through
 * Shop::line, which starts a sale with the first line and appends the rest, and then check the
 * kitchen routing, the kitchen order, bill and tailor slip text, marking and locking,
 * cancellation, returns, notes, table summaries and the one-sale-per-table rule. Form text goes
 * through shown, which masks the clock and build version and strips trailing spaces, so whole
 * forms compare verbatim. initTestCase must run first: it sets terminal T1 and logs in user 0042,
 * and the expected forms and marks depend on both.
 */
#include "core/appsettings.h"
#include "core/db.h"
#include "core/vkcodes.h"
#include "core/vkexception.h"
#include "core/vkmoney.h"
#include "data/customerdao.h"
#include "data/printerdao.h"
#include "data/printerselectiondao.h"
#include "data/saledao.h"
#include "data/saleitemdao.h"
#include "data/saleitemvariantdao.h"
#include "data/sectiontabledao.h"
#include "data/session.h"
#include "device/printer/printer_generic_thermal.h"
#include "devsim/devicesimulator.h"
#include "devsim/printermodels.h"
#include "devsim/receiptpreview.h"
#include "repository/printedforms.h"
#include "repository/rpbasesql.h"
#include "support/dbfixture.h"
#include "support/salechecks.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"
#include "vkversion.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <thread>

namespace
{

// Builds an in-memory product where only barcode, name and price vary; unit, department and tax
// rate are fixed. Prices are in hundredths: 42000 prints as 420,00 a portion.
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

// Replaces the session's active user with a type-1 user. The marking test later expects "1.0042"
// in the *_by columns after logging in code 0042.
void login(const QString& code, const QString& name)
{
    auto u = std::make_unique<ActiveUser>();
    u->type = 1;
    u->code = code;
    u->name = name;
    Session::setActiveUser(std::move(u));
}

// A restaurant on a fresh database: a salon and a garden, a table in each, kitchen printers 1, 3, 5
// and the garden's own printer 7, and a bill printer 9. Code 1 is rerouted to 7 in the garden, code 3
// to 5 everywhere in the salon.
struct Shop {
    // Connection name from DbFixture::openFresh; it stays empty when the dialect could not be
    // opened, and then repo stays null too.
    QString conn;
    std::unique_ptr<RPBaseSql> repo;
    // Row ids from SectionTableDao::insert, set by openShop. A table of -1 passed to line() means
    // a counter sale.
    int salon = -1, garden = -1, salonTable = -1, gardenTable = -1;

    // Binds each map key as ":key". QVERIFY2 returns only from this helper, so the calling test
    // goes on after a failed statement, but the failure is recorded with the SQL and the driver's
    // error.
    void exec(const QString& sql, const QVariantMap& values = {})
    {
        QSqlQuery q(QSqlDatabase::database(conn, false));
        q.prepare(sql);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            q.bindValue(QLatin1Char(':') + it.key(), it.value());
        QVERIFY2(q.exec(), qPrintable(sql + QLatin1Char(' ') + q.lastError().text()));
    }
    // Returns the first column of the first row. It gives an invalid QVariant both when the query
    // fails and when no row matches, and SQL null comes back as a null variant.
    QVariant value(const QString& sql, const QVariantMap& values = {})
    {
        QSqlQuery q(QSqlDatabase::database(conn, false));
        q.prepare(sql);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            q.bindValue(QLatin1Char(':') + it.key(), it.value());
        if (!q.exec() || !q.next())
            return QVariant();
        return q.value(0);
    }
    // Inserts straight into POS_PRODUCT, so only kitchen_printer_codes matters for routing here.
    // Line prices come from the RDtoProduct passed to line(), as the bill's 2 × 420,00 for kebap
    // shows, not from this row's price of 100.
    void addProduct(const QString& barcode, const QString& name, const QVariant& codes)
    {
        exec(
            QStringLiteral(
                "insert into POS_PRODUCT (barcode,name,unit,price,sale_type,kitchen_printer_codes) values (:b,:n,'Adet',100,'H',:k)"),
            {{"b", barcode}, {"n", name}, {"k", codes}});
    }
    // A line on the table (-1: a counter sale) of a new sale, or of `saleId`.
    qint64 line(qint64& saleId, int table, const RDtoProduct& p, qint64 quantity = 1000, qint64 parentId = -1)
    {
        // Quantities are in thousandths: 1000 is one portion, 2000 prints as 2 on the forms.
        LineValues v = pricedLine(p, quantity);
        v.sectionTableId = table;
        // The first call, with saleId still -1, starts the sale and writes its id back through the
        // reference, so later calls with the same variable append to that sale.
        if (saleId < 0) {
            auto sale = repo->startSale(SaleType::Sale, QStringLiteral("T1"), nullptr, p, v);
            saleId = sale->id;
            return sale->items.first()->id;
        }
        // A minimal RDtoSale carrying only id and type is enough for addSaleItem here. A parentId
        // of -1 adds a top-level line; any other value makes a sub-line under that line.
        RDtoSale sale;
        sale.id = saleId;
        sale.type = SaleType::Sale;
        const bool skip = true;
        return repo->addSaleItem(sale, p, parentId, v, &skip);
    }
    // Reloads the sale from the database, so changes made through exec() are seen.
    std::unique_ptr<RDtoSale> sale(qint64 id) { return repo->loadSale(id); }
};

// Returns a Shop with an empty conn and null repo when the dialect cannot be opened; routing
// checks s.repo before going on.
Shop openShop(const QString& dialect, const QString& dir)
{
    Shop s;
    s.conn = DbFixture::openFresh(dialect, dir);
    if (s.conn.isEmpty())
        return s;
    s.repo = std::make_unique<RPBaseSql>(s.conn);
    // The schema must exist before any DAO below inserts into it.
    s.repo->createSchema();
    SectionTableDao tables(s.conn);
    // Sections are inserted with type 1 and no parent, tables with type 2 under their section. The
    // display label is what forms print as the table, e.g. "Salon 4" on the kitchen order and
    // "Bahçe 12" on the bill.
    auto node = [&](const QString& name, int type, int parent, const QString& label = {},
                    const QString& printer = {}) {
        SectionTableEntity e;
        e.name = name;
        e.displayLabel = label;
        e.type = type;
        e.parentId = parent;
        e.printerCode = printer;
        return tables.insert(e);
    };
    s.salon = node(QStringLiteral("Salon"), 1, -1);
    s.garden = node(QStringLiteral("Bahçe"), 1, -1);
    s.salonTable = node(QStringLiteral("4"), 2, s.salon, QStringLiteral("Salon 4"));
    s.gardenTable = node(QStringLiteral("12"), 2, s.garden, QStringLiteral("Bahçe 12"));
    PrinterDao printers(s.conn);
    // Five printers share one model and address. Tests compare only codes and names, and routing
    // checks that the name is "Yazıcı " followed by the code.
    for (const char* code : {"1", "3", "5", "7", "9"}) {
        PrinterEntity p;
        p.code = QLatin1String(code);
        p.name = QStringLiteral("Yazıcı %1").arg(QLatin1String(code));
        p.model_id = QStringLiteral("GENERIC_THERMAL");
        p.address = QStringLiteral("T127.0.0.1:9100");
        printers.insert(p);
    }
    PrinterSelectionDao rules(s.conn);
    // A rule maps a product code to another printer inside one section: in the garden 1 becomes 7,
    // in the salon 3 becomes 5.
    rules.insert(s.garden, QStringLiteral("1"), QStringLiteral("7"));
    rules.insert(s.salon, QStringLiteral("3"), QStringLiteral("5"));
    // Codes are given comma-separated ("1,3"), space-separated ("1 3") or as a single code. Ayran
    // gets a null-string QVariant, which binds SQL null, so it has no kitchen codes.
    s.addProduct(QStringLiteral("KEBAP"), QStringLiteral("Adana Kebap"), QStringLiteral("1"));
    s.addProduct(QStringLiteral("LAHM"), QStringLiteral("Lahmacun"), QStringLiteral("1,3"));
    s.addProduct(QStringLiteral("PIDE"), QStringLiteral("Kıymalı Pide"), QStringLiteral("1 3"));
    s.addProduct(QStringLiteral("SALAT"), QStringLiteral("Çoban Salata"), QStringLiteral("3"));
    s.addProduct(QStringLiteral("AYRAN"), QStringLiteral("Ayran"), QVariant(QVariant::String));
    // Three users let the forms turn keys into names: 0042 is the logged-in user, 0001 is the
    // salesclerk on the tailor slip, and 0077 is the delivery person referenced as '1.0077'.
    s.exec(QStringLiteral(
        "insert into POS_USER (type,code,name,password,authorization_level) values (1,'0042','Ayşe Güneş','x','K')"));
    s.exec(QStringLiteral(
        "insert into POS_USER (type,code,name,password,authorization_level) values (1,'0001','Ali Kaya','x','K')"));
    s.exec(QStringLiteral(
        "insert into POS_USER (type,code,name,password,authorization_level) values (1,'0077','Kurye Mehmet','x','K')"));
    // Commits the whole setup at once so the repository and any other connection, such as the
    // racing terminals, see it.
    Db::commit(s.conn);
    return s;
}

// Shared products with prices in hundredths: kebap 420,00, lahmacun 90,00, pide 150,00, salad
// 65,00, ayran 30,00.
const RDtoProduct kebap = product(QStringLiteral("KEBAP"), QStringLiteral("Adana Kebap"), 42000);
const RDtoProduct lahmacun = product(QStringLiteral("LAHM"), QStringLiteral("Lahmacun"), 9000);
const RDtoProduct pide = product(QStringLiteral("PIDE"), QStringLiteral("Kıymalı Pide"), 15000);
const RDtoProduct salata = product(QStringLiteral("SALAT"), QStringLiteral("Çoban Salata"), 6500);
const RDtoProduct ayran = product(QStringLiteral("AYRAN"), QStringLiteral("Ayran"), 3000);

// The form as lines without their padding, the clock and this build's version.
QString shown(const QStringList& lines)
{
    // Setting VK_FORMS_DUMP prints the raw form with a '|' before each newline, so trailing spaces
    // show.
    if (qEnvironmentVariableIsSet("VK_FORMS_DUMP"))
        qInfo().noquote() << lines.join(QLatin1Char('|') + QLatin1Char('\n'));
    QStringList out;
    // Any "dd/dd/dddd dd:dd:dd" stamp becomes a fixed placeholder, so forms printed at any time
    // compare equal.
    static const QRegularExpression clock(QStringLiteral("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d"));
    for (QString l : lines) {
        l.replace(clock, QStringLiteral("DD/MM/YYYY hh:mm:ss"));
        // The version is right-aligned: its padding goes with it.
        static const QRegularExpression version(QStringLiteral(" +Velkaro ") +
                                                QRegularExpression::escape(QStringLiteral(VK_VERSION)) +
                                                QLatin1Char('$'));
        // Collapsing the padding to one space keeps the expected footer the same whatever the
        // version string's length.
        l.replace(version, QStringLiteral(" Velkaro <version>"));
        // Strips the padding up to the line width: a "@HR" tag padded to 48 compares as "@HR".
        while (l.endsWith(QLatin1Char(' ')))
            l.chop(1);
        out << l;
    }
    return out.join(QLatin1Char('\n'));
}

// Writes each route as "code:name+name" in the order the repository returned them, with routes
// joined by spaces, e.g. "1:kebap+lahmacun+pide". An id missing from names prints as an empty
// name.
QString routesText(const std::vector<KitchenRoute>& routes, const QHash<qint64, QString>& names)
{
    QStringList out;
    for (const KitchenRoute& r : routes) {
        QStringList lines;
        for (qint64 id : r.itemIds)
            lines << names.value(id);
        out << r.printer->code + QLatin1Char(':') + lines.join(QLatin1Char('+'));
    }
    return out.join(QLatin1Char(' '));
}

// PNG output goes under the build directory's "previews", which is created when missing.
QString previewDir()
{
    const QString dir = QStringLiteral(VK_BUILD_DIR "/previews");
    QDir().mkpath(dir);
    return dir;
}

} // namespace

// Each slot gets its databases under env.dir(); openShop starts from a fresh one each time it is
// called.
class TstForms : public QObject
{
    Q_OBJECT
    VkTestEnv env;

private slots:
    // The scripted prompt is installed before anything can ask for input. The terminal id "T1"
    // shows in every form footer, and the login provides the user name printed on forms.
    void initTestCase()
    {
        ScriptedPrompt::install();
        VK_INIT_DIALECTS(env.dir());
        AppSettings::setValue(SettingKey::terminalId, QStringLiteral("T1"));
        login(QStringLiteral("0042"), QStringLiteral("Ayşe Güneş"));
    }
    void cleanupTestCase() { DbFixture::closeDialects(); }

    // Rows and columns are 1-based. "abcdefghijKLM" is cut to its width of 10, then "12"
    // right-aligned in width 3 overwrites columns 5–7 to give "abcd 12hij". Row 1 is blank, and
    // the row-4 cell of width 20 is not cut to the line width of 12, so that row is 22 characters
    // long. wrapped returns the rows used: "az pişmiş" fills the 9 columns, and "soğansız" takes a
    // second row.
    void templateRendering()
    {
        // Later cells overwrite earlier ones; a tag row is the tag padded to the line width; a text
        // holding the field separator keeps it.
        PrintedForms::FormTemplate f;
        f.text("A", 2, 1, 10, QStringLiteral("abcdefghijKLM"));
        f.text("A", 2, 5, 3, QStringLiteral("12"), true);
        f.tag("A", 3, "@HR");
        f.text("B", 4, 3, 20, QStringLiteral("Crème brûlée"));
        QCOMPARE(f.render(12),
                 (QStringList{QString(12, QLatin1Char(' ')), QStringLiteral("abcd 12hij  "),
                              QStringLiteral("@HR         "), QStringLiteral("  Crème brûlée        ")}));
        QCOMPARE(f.wrapped("B", 5, 1, 9, QStringLiteral("az pişmiş soğansız")), 2);
    }

    // Worked routes. In the salon, code 3 goes to 5, so printer 1 gets kebap, lahmacun and pide
    // and printer 5 gets lahmacun, pide and salad. In the garden, code 1 goes to 7, so printer 3
    // gets lahmacun, pide and salad and printer 7 gets kebap, lahmacun and pide. A counter sale
    // has no section and keeps the codes. In every expected row the printers appear in ascending
    // code.
    void routing_data()
    {
        QTest::addColumn<QString>("dialect");
        QTest::addColumn<QString>("place"); // salon, garden or counter
        QTest::addColumn<QString>("expected");
        for (const QString& d : DbFixture::dialects()) {
            auto row = [&](const char* name) {
                return &QTest::newRow(qPrintable(d + QLatin1Char(' ') + name));
            };
            *row("salon") << d << "salon"
                          << "1:kebap+lahmacun+pide 5:lahmacun+pide+salata";
            *row("garden") << d << "garden"
                           << "3:lahmacun+pide+salata 7:kebap+lahmacun+pide";
            *row("counter") << d << "counter"
                            << "1:kebap+lahmacun+pide 3:lahmacun+pide+salata";
            // The table's own (bill) printer is nearer than the garden's rule: the kitchen then keeps
            // the product's code, and the bill printer takes no orders.
            *row("garden table with its printer") << d << "garden+printer"
                                                  << "1:kebap+lahmacun+pide 3:lahmacun+pide+salata";
        }
    }
    void routing()
    {
        // The product's codes, rerouted by where the table sits: code 1 goes to the garden's printer 7
        // only in the garden; "1,3" (and "1 3") reach two printers; a product without codes (ayran)
        // never reaches the kitchen.
        QFETCH(QString, dialect);
        QFETCH(QString, place);
        QFETCH(QString, expected);
        Shop s = openShop(dialect, env.dir());
        QVERIFY(s.repo);
        // Rows starting with "garden" include "garden+printer"; a counter sale uses table -1.
        const int table = place == QLatin1String("salon")             ? s.salonTable
                          : place.startsWith(QLatin1String("garden")) ? s.gardenTable
                                                                      : -1;
        // Gives the garden table its own printer code 9, which routing expects to stop the
        // garden's rule from applying.
        if (place.endsWith(QLatin1String("+printer"))) {
            s.exec(QStringLiteral("update POS_SECTION_TABLE set printer_code='9' where id=:id"),
                   {{"id", table}});
            Db::commit(s.conn);
        }
        qint64 sale = -1;
        QHash<qint64, QString> names;
        names.insert(s.line(sale, table, kebap), QStringLiteral("kebap"));
        names.insert(s.line(sale, table, ayran), QStringLiteral("ayran"));
        names.insert(s.line(sale, table, lahmacun), QStringLiteral("lahmacun"));
        names.insert(s.line(sale, table, pide), QStringLiteral("pide"));
        names.insert(s.line(sale, table, salata), QStringLiteral("salata"));
        // A null id list asks for all lines not yet sent.
        const auto routes = s.repo->printKitchenOrders(sale, nullptr);
        QCOMPARE(routesText(routes, names), expected);
        // Checks that the route carries the full printer record, not just the code taken from the
        // product.
        QCOMPARE(routes.front().printer->name, QStringLiteral("Yazıcı ") + routes.front().printer->code);

        // Sent lines are not sent again; a new line is; asking for printed lines finds them all.
        for (const KitchenRoute& r : routes)
            QVERIFY(s.repo->markKitchenPrinted(sale, r.itemIds, false));
        QVERIFY(s.repo->printKitchenOrders(sale, nullptr).empty());
        // One more kebap yields one route in every place: printer 1 in the salon, at the counter
        // and at the table with printer 9, and printer 7 in the garden.
        const qint64 more = s.line(sale, table, kebap);
        names.insert(more, QStringLiteral("more"));
        const auto again = s.repo->printKitchenOrders(sale, nullptr);
        QCOMPARE(int(again.size()), 1);
        QCOMPARE(again.front().itemIds, QList<qint64>{more});
        // All six ids, ayran included, with the last argument true so printed lines count again.
        // They spread over the same two printers as before, and ayran still adds none.
        const QList<qint64> ids = names.keys();
        QCOMPARE(int(s.repo->printKitchenOrders(sale, &ids, true).size()), 2);
    }

    // Printer code 8 exists only on the product. The route still carries it, with an empty
    // address, so the print can fail by name.
    void undefinedPrinterStillRouted()
    {
        // Dropping the lines of a printer nobody defined would lose the order; the print fails by
        // its name instead and the lines stay unsent.
        Shop s = openShop(QStringLiteral("sqlite"), env.dir());
        // Added after openShop, so it needs its own commit before the repository reads it.
        s.addProduct(QStringLiteral("KUNEFE"), QStringLiteral("Künefe"), QStringLiteral("8"));
        Db::commit(s.conn);
        qint64 sale = -1;
        const qint64 id =
            s.line(sale, s.salonTable, product(QStringLiteral("KUNEFE"), QStringLiteral("Künefe"), 9000));
        const auto routes = s.repo->printKitchenOrders(sale, nullptr);
        QCOMPARE(int(routes.size()), 1);
        QCOMPARE(routes.front().printer->code, QStringLiteral("8"));
        QVERIFY(routes.front().printer->address.isEmpty());
        QCOMPARE(routes.front().itemIds, QList<qint64>{id});
    }

    // dialectRows supplies a "conn" column; any value but "sqlite" opens PostgreSQL.
    void kitchenOrder_data() { DbFixture::dialectRows(); }
    void kitchenOrder()
    {
        QFETCH(QString, conn);
        Shop s = openShop(conn == QLatin1String("sqlite") ? QStringLiteral("sqlite") : QStringLiteral("pg"),
                          env.dir());
        qint64 sale = -1;
        const qint64 k = s.line(sale, s.salonTable, kebap, 2000);
        // A sub-line of two ayran under the kebap prints indented, with its quantity at the right.
        const qint64 sub = s.line(sale, s.salonTable, ayran, 2000, k);
        // A zero-priced variant still prints on the kitchen order, indented under its line.
        SaleItemVariantDao(s.conn).insert(k, QStringLiteral("AC"), QStringLiteral("Acılı"), 0, 1000);
        Db::commit(s.conn);
        // The padding is trimmed, and the note wraps into the width: "…yanında" on one row and
        // "közlenmiş biber" on the next, both indented.
        QVERIFY(s.repo->setItemNote(k, QStringLiteral("  az pişmiş, soğansız, yanında közlenmiş biber  ")));
        // A package line with multiplier 1500 prints as "Lahmacun (PK.)" with "x1,5", and its 3000
        // quantity prints as 3.
        LineValues pk = pricedLine(lahmacun, 3000);
        pk.deliveryType = DeliveryType::Package;
        pk.multiplier = 1500;
        RDtoSale ref;
        ref.id = sale;
        const qint64 l = s.repo->addSaleItem(ref, lahmacun, -1, pk);
        QVERIFY(l > 0);
        auto stored = s.sale(sale);
        QStringList lines;
        // 48 is the normal line width and 64 the small-font (@FONTB) width. The footer must reach
        // exactly 64 and every tag exactly 48.
        s.repo->kitchenOrderText(lines, stored.get(), nullptr, false, false, 48, 64);
        const QString number = QString::number(stored->document_number);
        // The first row pairs the table label left-justified to 33 with the document number
        // right-justified to 15, which fills the 48 columns.
        const QString expected =
            QStringLiteral("Bölüm / Masa                     Adisyon No\n"
                           "%1\n"
                           "@HR\n"
                           "Ayşe Güneş                  DD/MM/YYYY hh:mm:ss\n"
                           "@HR\n"
                           "@BIGSTART\n"
                           "@BOLDSTART\n"
                           "     2 Adana Kebap\n"
                           "        Acılı\n"
                           "         az pişmiş, soğansız, yanında\n"
                           "         közlenmiş biber\n"
                           "        Ayran                     2\n"
                           "     3 Lahmacun (PK.)            x1,5\n"
                           "@BOLDEND\n"
                           "@BIGEND\n"
                           "@HR\n"
                           "@INVERSESTART\n"
                           "    İlk Sipariş Zamanı : DD/MM/YYYY hh:mm:ss\n"
                           "@INVERSEEND\n"
                           "\n"
                           "\n"
                           "@FONTB\n"
                           "FRM-KTCHN-01                T1 Velkaro <version>")
                .arg(QStringLiteral("Salon 4").leftJustified(33) + number.rightJustified(15));
        QCOMPARE(shown(lines), expected);
        QCOMPARE(lines.last().size(), 64); // the version ends at the small font's edge
        for (const QString& line : lines)
            if (line.startsWith(QLatin1Char('@')))
                QCOMPARE(line.size(), 48); // a tag keeps its trailing space; "@HR" rules the width
        Q_UNUSED(sub);
    }

    // When both flags are set, the cancellation banner is used instead of the reprint banner.
    void banners_data()
    {
        QTest::addColumn<QString>("dialect");
        QTest::addColumn<bool>("reprint");
        QTest::addColumn<bool>("cancellation");
        QTest::addColumn<QString>("banner");
        for (const QString& d : DbFixture::dialects()) {
            auto row = [&](const char* name) {
                return &QTest::newRow(qPrintable(d + QLatin1Char(' ') + name));
            };
            *row("order") << d << false << false << QString();
            *row("reprint") << d << true << false << "! ! ! T E K R A R ! ! !";
            *row("cancellation") << d << false << true << "! ! ! İ P T A L ! ! !";
            *row("cancellation wins") << d << true << true << "! ! ! İ P T A L ! ! !";
        }
    }
    void banners()
    {
        QFETCH(QString, dialect);
        QFETCH(bool, reprint);
        QFETCH(bool, cancellation);
        QFETCH(QString, banner);
        Shop s = openShop(dialect, env.dir());
        qint64 sale = -1;
        // A counter sale of three kebap; the head then shows customer, document number and
        // delivery person instead of a table.
        const qint64 k = s.line(sale, -1, kebap, 3000);
        // delivered_by '1.0077' is printed as user 0077's name on the "Paketçi" row.
        s.exec(QStringLiteral(
                   "update POS_SALE set customer_title_address=:c,delivered_by='1.0077' where id=:id"),
               {{"c", QStringLiteral("Deniz Yılmaz")}, {"id", sale}});
        Db::commit(s.conn);
        const QList<qint64> ids{k};
        // The line must already be marked as sent for a cancellation to have something to reduce.
        QVERIFY(s.repo->markKitchenPrinted(sale, ids, false));
        // One portion less of the three sent: the change is what the kitchen is told.
        const QHash<qint64, qint64> change{{k, 1000}};
        auto stored = s.sale(sale);
        QStringList lines;
        s.repo->kitchenOrderText(lines, stored.get(), &ids, reprint, cancellation, 48, 64,
                                 cancellation ? &change : nullptr);
        const QString text = shown(lines);
        const QString head = QStringLiteral("Müşteri   :Deniz Yılmaz\n"
                                            "Adisyon No:%1\n"
                                            "Paketçi   :Kurye Mehmet\n"
                                            "@HR\n")
                                 .arg(QString::number(stored->document_number).rightJustified(36));
        QVERIFY2(text.startsWith(head), qPrintable(text));
        // The banner sits inside inverse, bold and big blocks after 12 spaces, and the ordered
        // lines follow in their own big/bold block.
        const QString bannerBlock =
            QStringLiteral("@HR\n@BIGSTART\n@BOLDSTART\n@INVERSESTART\n") + QString(12, QLatin1Char(' ')) +
            banner + QStringLiteral("\n@INVERSEEND\n@BOLDEND\n@BIGEND\n\n@BIGSTART\n@BOLDSTART\n");
        const QString line = (cancellation ? QStringLiteral("     1") : QStringLiteral("     3")) +
                             QStringLiteral(" Adana Kebap\n");
        // Without a banner the ordered line comes straight after the rule.
        if (banner.isEmpty()) {
            QVERIFY(!text.contains(QStringLiteral("! ! !")));
            QVERIFY(text.contains(QStringLiteral("@HR\n@BIGSTART\n@BOLDSTART\n") + line));
        } else {
            QVERIFY2(text.contains(bannerBlock + line), qPrintable(text));
        }
    }

    void cancellationTicket_data() { DbFixture::dialectRows(); }
    void cancellationTicket()
    {
        // Lines cancelled after they went to the kitchen are listed with what was ordered; lines never
        // sent and lines still in force are not; the cancelling lines themselves are bookkeeping.
        QFETCH(QString, conn);
        Shop s = openShop(conn == QLatin1String("sqlite") ? QStringLiteral("sqlite") : QStringLiteral("pg"),
                          env.dir());
        qint64 sale = -1;
        // Kebap and lahmacun are sent; pide is added later and never sent. Cancelling kebap and
        // pide then lists only the kebap, with the 2 portions that were ordered.
        const qint64 k = s.line(sale, s.salonTable, kebap, 2000);
        const qint64 l = s.line(sale, s.salonTable, lahmacun, 1000);
        QVERIFY(s.repo->markKitchenPrinted(sale, {k, l}, false));
        const qint64 p = s.line(sale, s.salonTable, pide, 1000);
        QVERIFY(s.repo->cancelItems(sale, {k, p}));
        auto stored = s.sale(sale);
        QStringList lines;
        s.repo->kitchenOrderText(lines, stored.get(), nullptr, false, true, 48, 64);
        const QString text = shown(lines);
        QVERIFY2(text.contains(QStringLiteral("@BOLDSTART\n     2 Adana Kebap\n@BOLDEND")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("! ! ! İ P T A L ! ! !")));
        // No cancellation: a cancelled sale still says so.
        s.exec(QStringLiteral("update POS_SALE set canceled_at=started_at where id=:id"), {{"id", sale}});
        Db::commit(s.conn);
        stored = s.sale(sale);
        const QList<qint64> ids{l};
        s.repo->kitchenOrderText(lines, stored.get(), &ids, false, false, 48, 64);
        QVERIFY(shown(lines).contains(QStringLiteral("! ! ! İ P T A L ! ! !\n@INVERSEEND")));
        // Nothing to print: nothing at all.
        const QList<qint64> none{p};
        s.repo->kitchenOrderText(lines, stored.get(), &none, false, false, 48, 64);
        QVERIFY(lines.isEmpty());
        // A null sale also gives an empty form.
        s.repo->kitchenOrderText(lines, nullptr, nullptr, false, false, 48, 64);
        QVERIFY(lines.isEmpty());
    }

    void bill_data()
    {
        QTest::addColumn<QString>("dialect");
        QTest::addColumn<bool>("discount");
        for (const QString& d : DbFixture::dialects()) {
            QTest::newRow(qPrintable(d + QStringLiteral(" with discount"))) << d << true;
            QTest::newRow(qPrintable(d + QStringLiteral(" without discount"))) << d << false;
        }
    }
    void bill()
    {
        QFETCH(QString, dialect);
        QFETCH(bool, discount);
        Shop s = openShop(dialect, env.dir());
        qint64 sale = -1;
        // Two kebap at 420,00 print as *840,00, and the ayran sub-line prints "x2" and *60,00.
        const qint64 k = s.line(sale, s.gardenTable, kebap, 2000);
        s.line(sale, s.gardenTable, ayran, 2000, k);
        SaleItemVariantDao variants(s.conn);
        // Variant price 750 with quantity 2000 prints as *15,00. The zero-priced "Acılı" variant
        // does not appear on the bill, though the kitchen order lists it.
        variants.insert(k, QStringLiteral("EK"), QStringLiteral("Ekstra lavaş"), 750, 2000);
        variants.insert(k, QStringLiteral("AC"), QStringLiteral("Acılı"), 0, 1000);
        const qint64 t = s.line(sale, s.gardenTable, salata, 1000);
        // On the house: the line costs nothing and says why.
        s.exec(QStringLiteral("update POS_SALE_ITEM set treated_item=1,amount=0,vat_total=0 where id=:id"),
               {{"id", t}});
        // Recomputes the sale totals after the direct item update, so the sale amount leaves out
        // the treated salad.
        SaleDao(s.conn).updateTotals(sale);
        // A sale discount of 1500 both adds the "DISCOUNT 15,00" row and lowers the amount printed
        // below it.
        if (discount)
            s.exec(QStringLiteral("update POS_SALE set discount_total=1500,amount=amount-1500 where id=:id"),
                   {{"id", sale}});
        // The preferred payment name and the document description are printed after the totals.
        s.exec(
            QStringLiteral(
                "update POS_SALE set preferred_payment_name='Kredi Kartı',document_description=:d where id=:id"),
            {{"d", QStringLiteral("Doğum günü masası")}, {"id", sale}});
        Db::commit(s.conn);
        auto stored = s.sale(sale);
        QStringList lines;
        s.repo->billText(lines, stored.get(), nullptr, 48, 64);
        // The total is taken from the stored sale and right-justified to 22 after "AMOUNT", so the
        // test does not hard-code the sum.
        const QString total = QStringLiteral("*") + VkPlatform::formatAmount(stored->amount);
        QString expected = QStringLiteral("@BIGSTART\n"
                                          "                B  I  L  L  - %1\n"
                                          "\n"
                                          "Divison / Table : Bahçe 12\n"
                                          "@BIGEND\n"
                                          "\n"
                                          "@HR\n"
                                          "Ayşe Güneş                  DD/MM/YYYY hh:mm:ss\n"
                                          "@HR\n"
                                          "Adana Kebap                 2  Adet     *840,00\n"
                                          "   Ekstra lavaş                 *15,00\n"
                                          "   Ayran                     x2          *60,00\n"
                                          "Çoban Salata                1  Adet       TREAT\n"
                                          "@HR\n"
                                          "@BIGSTART\n"
                                          "@BOLDSTART\n")
                               .arg(stored->document_number);
        if (discount)
            expected += QStringLiteral("                   DISCOUNT               15,00\n");
        expected += QStringLiteral("                   AMOUNT%1\n"
                                   "@BOLDEND\n"
                                   "@BIGEND\n"
                                   "@HR\n"
                                   "\n"
                                   "PAYMENT TYPE:Kredi Kartı\n"
                                   "\n"
                                   "Doğum günü masası\n"
                                   "\n"
                                   "\n"
                                   "@FONTB\n"
                                   "FRM-BILL-01                 T1 Velkaro <version>")
                        .arg(total.rightJustified(22));
        QCOMPARE(shown(lines), expected);
    }

    // Lines print their price before any discount or surcharge; one row below them gives the sum of
    // all of them, so a guest can check the bill by adding it up.
    void billDiscountRows_data()
    {
        // Worked sums. A line discount of 1500 plus a sale discount of 500 gives DISCOUNT 20,00. A
        // surcharge of 2000 against a 500 discount gives SURCHARGE 15,00. A 500 surcharge against
        // a 500 discount leaves no row. A 1500 line discount plus 300 on the menu part gives
        // 18,00. A treated line prints TREAT and adds no row.
        QTest::addColumn<qint64>("lineDiscount");
        QTest::addColumn<bool>("treated");
        QTest::addColumn<qint64>("saleDiscount");
        QTest::addColumn<qint64>("subDiscount"); // of a menu part under the line
        QTest::addColumn<QString>("lineText");
        QTest::addColumn<QString>("summary"); // the rows between @BOLDSTART and AMOUNT
        QTest::newRow("line discount") << qint64(1500) << false << qint64(0) << qint64(0) << "*120,00"
                                       << "DISCOUNT               15,00";
        QTest::newRow("line surcharge") << qint64(-1000) << false << qint64(0) << qint64(0) << "*120,00"
                                        << "SURCHARGE              10,00";
        QTest::newRow("line and sale discount")
            << qint64(1500) << false << qint64(500) << qint64(0) << "*120,00"
            << "DISCOUNT               20,00";
        QTest::newRow("surcharge outweighs sale discount")
            << qint64(-2000) << false << qint64(500) << qint64(0) << "*120,00"
            << "SURCHARGE              15,00";
        QTest::newRow("treat carries no discount")
            << qint64(1500) << true << qint64(0) << qint64(300) << "TREAT"
            << "";
        QTest::newRow("surcharge cancels discount")
            << qint64(-500) << false << qint64(500) << qint64(0) << "*120,00"
            << "";
        QTest::newRow("menu part's discount counts")
            << qint64(1500) << false << qint64(0) << qint64(300) << "*120,00"
            << "DISCOUNT               18,00";
    }
    // Builds the sale in memory and calls PrintedForms::bill directly, so no database is involved.
    void billDiscountRows()
    {
        QFETCH(qint64, lineDiscount);
        QFETCH(bool, treated);
        QFETCH(qint64, saleDiscount);
        QFETCH(qint64, subDiscount);
        QFETCH(QString, lineText);
        QFETCH(QString, summary);
        RDtoSale sale;
        sale.document_number = 7;
        auto* line = new RDtoSaleItem;
        line->id = 1;
        line->product_name = QStringLiteral("Karışık Izgara");
        line->unit = QStringLiteral("Adet");
        line->summarized_quantity = 1000;
        line->treated_item = treated;
        line->discount_total = lineDiscount;
        // The line's gross is always 12000, and that is the *120,00 printed in every untreated
        // row. A negative discount_total is a surcharge and raises the amount.
        line->amount = treated ? 0 : 12000 - lineDiscount;
        sale.items << line;
        sale.discount_total = saleDiscount;
        sale.amount = line->amount - saleDiscount;
        PrintedForms::FormContext c;
        c.sale = &sale;
        c.tableLabel = QStringLiteral("Salon 5");
        PrintedForms::FormLines lines;
        lines.topLevel.push_back(line);
        if (subDiscount) {
            auto* part = new RDtoSaleItem;
            part->id = 2;
            part->parent_id = 1;
            part->product_name = QStringLiteral("Ayran");
            part->summarized_quantity = 1000;
            part->initial_unit_price = 2000;
            part->treated_item = treated;
            part->discount_total = subDiscount;
            // The part's amount is added to the sale amount so the AMOUNT row covers it.
            part->amount = treated ? 0 : 2000 - subDiscount;
            sale.items << part;
            sale.amount += part->amount;
            lines.subLines[1] << part;
        }
        const QString text = shown(PrintedForms::bill(c, lines));
        QVERIFY2(text.contains(QStringLiteral("Karışık Izgara              1  Adet") +
                               lineText.rightJustified(12)),
                 qPrintable(text));
        // Takes the text after the first "@BOLDSTART" and before "AMOUNT", which holds only the
        // discount or surcharge row when there is one.
        const QString between =
            text.section(QStringLiteral("@BOLDSTART\n"), 1).section(QStringLiteral("AMOUNT"), 0, 0);
        QCOMPARE(between.trimmed(), summary);
        const QString total = QStringLiteral("*") + VkPlatform::formatAmount(sale.amount);
        QVERIFY2(text.contains(QStringLiteral("AMOUNT") + total.rightJustified(22)), qPrintable(text));
    }

    // The customer record's title and address span two text lines. The first follows "Müşteri : ",
    // and the rest is indented 10 and wraps at the width, which leaves "Ankara" on a row of its
    // own.
    void billWithoutTable()
    {
        // A package order: the customer's title and address from the customer record, line by line.
        Shop s = openShop(QStringLiteral("sqlite"), env.dir());
        CustomerEntity c;
        c.code = QStringLiteral("C1");
        c.title_address = QStringLiteral("Deniz Yılmaz\nAtatürk Cad. No 12 Daire 5 Çankaya Ankara");
        CustomerDao(s.conn).insert(c);
        Db::commit(s.conn);
        LineValues v = pricedLine(kebap, 1000);
        auto sale = s.repo->startSale(SaleType::Sale, QStringLiteral("T1"), &c, kebap, v);
        s.exec(QStringLiteral("update POS_SALE set delivered_by='1.0077' where id=:id"), {{"id", sale->id}});
        Db::commit(s.conn);
        auto stored = s.sale(sale->id);
        QStringList lines;
        s.repo->billText(lines, stored.get(), nullptr, 48, 64);
        const QString expected = QStringLiteral("@BIGSTART\n"
                                                "                B  I  L  L  - %1\n"
                                                "\n"
                                                "Müşteri : Deniz Yılmaz\n"
                                                "          Atatürk Cad. No 12 Daire 5 Çankaya\n"
                                                "          Ankara\n"
                                                "Adisyon No:%2\n"
                                                "Paketçi   :Kurye Mehmet\n"
                                                "@BIGEND\n"
                                                "@HR\n")
                                     .arg(stored->document_number)
                                     .arg(stored->document_number, 6);
        QVERIFY2(shown(lines).startsWith(expected), qPrintable(shown(lines)));
    }

    void tailorSlip()
    {
        Shop s = openShop(QStringLiteral("sqlite"), env.dir());
        qint64 sale = -1;
        const RDtoProduct pants = product(QStringLiteral("8690001"), QStringLiteral("Kumaş Pantolon"), 99000);
        LineValues v = pricedLine(pants, 1000);
        // The salesclerk key '1.0001' is printed as user 0001's name on the "Satış Asistanı" row.
        v.salesclerk = QStringLiteral("1.0001");
        auto started = s.repo->startSale(SaleType::Sale, QStringLiteral("T1"), nullptr, pants, v);
        sale = started->id;
        const qint64 id = started->items.first()->id;
        // A line with no note or variant: the slip leaves it out entirely.
        s.line(sale, -1, ayran, 1000);
        // The alterations list shows the variant first, then the note, each indented by three.
        SaleItemDao(s.conn).addNote(id, QStringLiteral("PB"), QStringLiteral("Paça 3 cm kısalacak"), 0);
        SaleItemVariantDao(s.conn).insert(id, QStringLiteral("BL"), QStringLiteral("Bel daraltma"), 0, 1000);
        Db::commit(s.conn);
        auto stored = s.sale(sale);
        QStringList lines;
        s.repo->tailorSlipText(lines, stored.get(), nullptr, 48, 64);
        const QString text = shown(lines);
        const QString number = QString::number(stored->document_number);
        QVERIFY2(
            text.startsWith(QStringLiteral("              TAILOR SLIP - ") + number + QStringLiteral("\n\n")),
            qPrintable(text));
        // The date row uses today's date, not the masked clock format.
        QVERIFY(text.contains(QStringLiteral("Tarih / No    :") +
                              QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) +
                              QStringLiteral(" / ") + number + QLatin1Char('\n')));
        QVERIFY(text.contains(QStringLiteral("Satış Asistanı:Ali Kaya\n")));
        QVERIFY(text.contains(QStringLiteral(
            "8690001                1       Adet\nKumaş Pantolon\n\n"
            "YAPILACAK TADİLATLAR :\n   Bel daraltma\n   Paça 3 cm kısalacak\n@HR\n@FONTB\n")));
        // The slip ends by switching back to the normal font and cutting the paper.
        QVERIFY(
            text.endsWith(QStringLiteral("FRM-TAILOR-01               T1 Velkaro <version>\n@FONTA\n@CUT")));
        QVERIFY(!text.contains(QStringLiteral("Ayran")));
    }

    void marking_data() { DbFixture::dialectRows(); }
    void marking()
    {
        QFETCH(QString, conn);
        Shop s = openShop(conn == QLatin1String("sqlite") ? QStringLiteral("sqlite") : QStringLiteral("pg"),
                          env.dir());
        // On a fresh database line ids start at 1, and the QCOMPAREs pin the ids the marking
        // expectations use.
        qint64 sale = -1;
        // Ids 1 to 10; lines 7 and 9 carry sub-lines (8, 10), line 5 one (6) that stays unmarked.
        s.line(sale, s.salonTable, kebap);
        for (int i = 2; i <= 4; ++i)
            s.line(sale, s.salonTable, lahmacun, 1000 * i);
        QCOMPARE(s.line(sale, s.salonTable, pide), qint64(5));
        s.line(sale, s.salonTable, ayran, 1000, 5);
        QCOMPARE(s.line(sale, s.salonTable, kebap, 2000), qint64(7));
        s.line(sale, s.salonTable, ayran, 2000, 7);
        QCOMPARE(s.line(sale, s.salonTable, salata), qint64(9));
        QCOMPARE(s.line(sale, s.salonTable, ayran, 1000, 9), qint64(10));
        // The user column is named by turning "_at" into "_by". The lambda returns {-1} if any
        // mark was made by someone other than 1.0042, so a wrong user fails the compare.
        auto marked = [&](const char* column) {
            QList<qint64> out;
            QSqlQuery q(QSqlDatabase::database(s.conn, false));
            q.exec(QStringLiteral("select id,%1 from POS_SALE_ITEM where %2 is not null order by id")
                       .arg(QString::fromLatin1(column).replace(QLatin1String("_at"), QLatin1String("_by")),
                            QLatin1String(column)));
            while (q.next()) {
                if (q.value(1).toString() != QLatin1String("1.0042"))
                    return QList<qint64>{-1};
                out << q.value(0).toLongLong();
            }
            return out;
        };
        // Marking a parent also marks its sub-line, so {7, 9} marks 7 to 10; clearing 9 clears 10
        // with it.
        QVERIFY(s.repo->markKitchenPrinted(sale, {7, 9}, false));
        QCOMPARE(marked("kitchen_printed_at"), (QList<qint64>{7, 8, 9, 10}));
        QVERIFY(s.repo->markKitchenPrinted(sale, {9}, true));
        QCOMPARE(marked("kitchen_printed_at"), (QList<qint64>{7, 8}));
        // Another sale's id changes nothing of this one.
        QVERIFY(s.repo->markKitchenPrinted(sale + 1, {1}, false));
        QCOMPARE(marked("kitchen_printed_at"), (QList<qint64>{7, 8}));

        const QList<qint64> bill{7, 9};
        // Marking chosen lines for the bill does not lock the sale. A null list with true marks
        // all ten lines, locks the sale and stamps the sale's own bill_printed_at and _by.
        QVERIFY(s.repo->markBillPrinted(sale, &bill, false));
        QCOMPARE(marked("bill_printed_at"), (QList<qint64>{7, 8, 9, 10}));
        QVERIFY(!s.sale(sale)->items_locked);
        QVERIFY(s.repo->markBillPrinted(sale, nullptr, true));
        QCOMPARE(marked("bill_printed_at").size(), 10);
        auto locked = s.sale(sale);
        QVERIFY(locked->items_locked);
        QVERIFY(!locked->bill_printed_at.isEmpty());
        QCOMPARE(locked->bill_printed_by, QStringLiteral("1.0042"));
        // A billed sale takes no more changes until it is unlocked.
        QVERIFY(!s.repo->cancelItems(sale, {1}));
        QVERIFY(!s.repo->setItemsReturned(sale, {1}, true));
        QVERIFY(!s.repo->setItemNote(1, QStringLiteral("x")));
        QVERIFY(!s.repo->markBillPrinted(sale + 100, nullptr, true));
    }

    void failedMarkingIsReported()
    {
        // The caller retries a marking that did not stick, so it must hear of it.
        Shop s = openShop(QStringLiteral("sqlite"), env.dir());
        qint64 sale = -1;
        const qint64 k = s.line(sale, s.salonTable, kebap);
        // The SQLite trigger aborts every update of POS_SALE_ITEM, so any marking fails at the
        // database.
        s.exec(QStringLiteral(
            "create trigger vk_refuse before update on POS_SALE_ITEM begin select raise(abort,'disk gone'); end"));
        Db::commit(s.conn);
        QVERIFY(!s.repo->markKitchenPrinted(sale, {k}, false));
        QVERIFY(!s.repo->markBillPrinted(sale, nullptr, true));
        // The sale is not left locked after its bill marking failed.
        QVERIFY(!s.sale(sale)->items_locked); // the lock went with the failed marking
        s.exec(QStringLiteral("drop trigger vk_refuse"));
        Db::commit(s.conn);
        QVERIFY(s.repo->markKitchenPrinted(sale, {k}, false));
        // With the trigger gone the retry sticks, and no unsent line remains.
        QVERIFY(s.repo->printKitchenOrders(sale, nullptr).empty());
    }

    void cancelItems_data() { DbFixture::dialectRows(); }
    void cancelItems()
    {
        QFETCH(QString, conn);
        Shop s = openShop(conn == QLatin1String("sqlite") ? QStringLiteral("sqlite") : QStringLiteral("pg"),
                          env.dir());
        qint64 sale = -1, other = -1;
        // Salad 65,00 stays. Three kebap make 1260,00 gross, and a 10% discount of 126,00 leaves
        // 1134,00. Three ayran make 90,00 under the kebap. foreign belongs to another sale.
        const qint64 keep = s.line(sale, s.salonTable, salata, 1000);
        const qint64 k = s.line(sale, s.salonTable, kebap, 3000);
        const qint64 sub = s.line(sale, s.salonTable, ayran, 3000, k);
        const qint64 foreign = s.line(other, s.gardenTable, pide, 1000);
        // A discounted line is cancelled to the kuruş, discount and VAT included.
        s.exec(
            QStringLiteral(
                "update POS_SALE_ITEM set discount_rate=10,discount_total=12600,amount=total_price-12600 where id=:id"),
            {{"id", k}});
        SaleDao(s.conn).updateTotals(sale);
        Db::commit(s.conn);
        // Refused whole: a line of another sale, a sub-line, a missing line.
        QVERIFY(!s.repo->cancelItems(sale, {k, foreign}));
        QVERIFY(!s.repo->cancelItems(sale, {sub}));
        QVERIFY(!s.repo->cancelItems(sale, {k, 999}));
        QCOMPARE(s.value(QStringLiteral("select count(*) from POS_SALE_ITEM where sale_id=:s"), {{"s", sale}})
                     .toInt(),
                 3);

        // A repeated id is cancelled once. Cancelling adds a negated copy of the kebap and of its
        // sub-line and zeroes the originals' summarized quantity, which leaves the sale at the
        // salad's 6500.
        QVERIFY(s.repo->cancelItems(sale, {k, k}));
        auto stored = s.sale(sale);
        qint64 sum = 0;
        for (const RDtoSaleItem* i : stored->items)
            sum += i->amount;
        QCOMPARE(stored->amount, sum);
        QCOMPARE(stored->amount, qint64(6500));
        QCOMPARE(SaleChecks::problems(s.conn), QStringList());
        QSqlQuery q(QSqlDatabase::database(s.conn, false));
        q.prepare(QStringLiteral(
            "select id,coalesce(parent_id,-1),initial_quantity,summarized_quantity,discount_total,total_price,amount,vat_total from POS_SALE_ITEM where sale_id=:s order by id"));
        q.bindValue(QStringLiteral(":s"), sale);
        QVERIFY(q.exec());
        QStringList rows;
        while (q.next()) {
            QStringList r;
            for (int c = 1; c < 8; ++c)
                r << q.value(c).toString();
            rows << r.join(QLatin1Char(','));
        }
        // The new negative kebap takes the id after foreign, the last line inserted, and its
        // negated ayran sits under it.
        const QString kId = QString::number(k), newK = QString::number(foreign + 1);
        // Columns are parent, initial and summarized quantity, discount, gross, amount and VAT.
        // Each cancelling row negates its original exactly, discount and VAT included.
        QCOMPARE(rows,
                 (QStringList{"-1,1000,1000,0,6500,6500,59091", "-1,3000,0,12600,126000,113400,1145455",
                              kId + ",3000,0,0,9000,9000,81818", "-1,-3000,0,-12600,-126000,-113400,-1145455",
                              newK + ",-3000,0,0,-9000,-9000,-81818"}));
        // Cancelled once is cancelled; the salad is still there.
        QVERIFY(!s.repo->cancelItems(sale, {k}));
        QCOMPARE(s.sale(sale)->items.size(), 5);
        QVERIFY(keep > 0);
    }

    void returnAndNote_data() { DbFixture::dialectRows(); }
    void returnAndNote()
    {
        QFETCH(QString, conn);
        Shop s = openShop(conn == QLatin1String("sqlite") ? QStringLiteral("sqlite") : QStringLiteral("pg"),
                          env.dir());
        qint64 sale = -1, other = -1;
        const qint64 k = s.line(sale, -1, kebap);
        const qint64 sub = s.line(sale, -1, ayran, 1000, k);
        const qint64 foreign = s.line(other, s.gardenTable, pide);
        auto delivery = [&](qint64 id) {
            return s
                .value(QStringLiteral("select coalesce(delivery_type,-1) from POS_SALE_ITEM where id=:id"),
                       {{"id", id}})
                .toInt();
        };
        // A list that holds another sale's line is refused whole, and the kebap keeps its null
        // delivery type.
        QVERIFY(!s.repo->setItemsReturned(sale, {k, foreign}, true));
        QCOMPARE(delivery(k), -1);
        // Returning a line carries to its sub-line. Undoing it sets InHouse, not null.
        QVERIFY(s.repo->setItemsReturned(sale, {k}, true));
        QCOMPARE(delivery(k), DeliveryType::Returned);
        QCOMPARE(delivery(sub), DeliveryType::Returned);
        QCOMPARE(delivery(foreign), -1);
        QVERIFY(s.repo->setItemsReturned(sale, {k}, false));
        QCOMPARE(delivery(k), DeliveryType::InHouse);
        QCOMPARE(delivery(sub), DeliveryType::InHouse);

        auto note = [&](qint64 id) {
            const QVariant v =
                s.value(QStringLiteral("select notes from POS_SALE_ITEM where id=:id"), {{"id", id}});
            return v.isNull() ? QStringLiteral("<null>") : v.toString();
        };
        // Notes are trimmed, cut to 200 characters, and stored as SQL null when blank. A missing
        // line id returns false.
        QVERIFY(s.repo->setItemNote(k, QStringLiteral("  soğansız \n")));
        QCOMPARE(note(k), QStringLiteral("soğansız"));
        QVERIFY(s.repo->setItemNote(k, QString(250, QChar(0x015F))));
        QCOMPARE(note(k), QString(200, QChar(0x015F)));
        QVERIFY(s.repo->setItemNote(k, QStringLiteral("   ")));
        QCOMPARE(note(k), QStringLiteral("<null>"));
        QVERIFY(!s.repo->setItemNote(999, QStringLiteral("x")));
    }

    void firstStartedBy_data() { DbFixture::dialectRows(); }
    void firstStartedBy()
    {
        // Ayşe (1.0042) opened the table first; Ali (1.0001, the lower key) opened a second sale later.
        QFETCH(QString, conn);
        Shop s = openShop(conn == QLatin1String("sqlite") ? QStringLiteral("sqlite") : QStringLiteral("pg"),
                          env.dir());
        SaleItemDao items(s.conn);
        // Starts a sale on the salon table as the given user through DbFixture, adds one line,
        // then overwrites started_at.
        auto open = [&](const QString& user, const QString& at) {
            DbFixture::setActiveUser(1, user);
            const qint64 id =
                DbFixture::startSale(s.conn, SaleType::Sale, 0, QStringLiteral("T1"), s.salonTable);
            RDtoSaleItem i;
            i.product_barcode = QStringLiteral("KEBAP");
            i.product_name = QStringLiteral("Adana Kebap");
            i.unit = QStringLiteral("Adet");
            i.department_code = QStringLiteral("D1");
            i.initial_quantity = 1000;
            i.initial_unit_price = 1000;
            i.computePrices();
            i.computeAmounts();
            QVERIFY(items.insertItem(id, SaleType::Sale, i) > 0);
            s.exec(QStringLiteral("update POS_SALE set started_at=:at where id=:id"),
                   {{"at", at}, {"id", id}});
        };
        // The lower key opens first in insertion order but gets the later start time, so the
        // summary must order by start time.
        open(QStringLiteral("0001"), QStringLiteral("2026-03-01 12:30:00"));
        open(QStringLiteral("0042"), QStringLiteral("2026-03-01 12:05:00"));
        Db::commit(s.conn);
        // open() changed the active user, so the usual login is restored for the tests that
        // follow.
        login(QStringLiteral("0042"), QStringLiteral("Ayşe Güneş"));
        std::vector<TableStatus> list;
        // Two sales on the same table give one summary row counting two slips. It is named after
        // the user whose sale started first.
        s.repo->openTableSummaries(list, s.salon, true, 2, 2, false);
        QCOMPARE(int(list.size()), 1);
        QCOMPARE(list[0].numOfSlips, 2);
        QCOMPARE(list[0].firstStartedBy, QStringLiteral("Ayşe Güneş"));
    }

    void tableOpensOnce()
    {
        // The second terminal to open an empty table adds its line to the sale the first one opened.
        Shop s = openShop(QStringLiteral("sqlite"), env.dir());
        qint64 first = -1;
        s.line(first, s.salonTable, kebap);
        LineValues v = pricedLine(pide, 1000);
        v.sectionTableId = s.salonTable;
        // A second terminal opening the occupied table gets the existing sale back, now holding
        // both lines.
        auto joined = s.repo->startSale(SaleType::Sale, QStringLiteral("T2"), nullptr, pide, v);
        QCOMPARE(joined->id, first);
        QCOMPARE(joined->items.size(), 2);
        // A counter sale is always a sale of its own.
        qint64 counter1 = -1, counter2 = -1;
        s.line(counter1, -1, kebap);
        s.line(counter2, -1, kebap);
        QVERIFY(counter1 != counter2);
    }

    void tableOpensOnceRacing()
    {
        if (!DbFixture::dialects().contains(QStringLiteral("pg")))
            QSKIP("no PostgreSQL");
        Shop s = openShop(QStringLiteral("pg"), env.dir());
        // Each round uses a fresh empty table, so both terminals race to open it.
        constexpr int rounds = 40;
        QList<int> tables;
        SectionTableDao dao(s.conn);
        for (int i = 0; i < rounds; ++i) {
            SectionTableEntity e;
            e.name = QStringLiteral("R%1").arg(i);
            e.type = 2;
            e.parentId = s.salon;
            tables << dao.insert(e);
        }
        Db::commit(s.conn);
        QSqlDatabase db = QSqlDatabase::database(s.conn, false);
        // Each thread opens its own PostgreSQL connection with the fixture's settings, since one
        // connection cannot serve two threads.
        const QString name = db.databaseName(), host = db.hostName(), user = db.userName();
        const int port = db.port();
        QString errors[2];
        std::atomic<bool> failed{false};
        std::atomic<int> turn[2];
        std::atomic<int> go{-1};
        turn[0] = turn[1] = -1;
        // Each terminal publishes the round it has reached in turn[t] and then spins until go
        // reaches it. An exception or a connection failure records the message, sets failed and
        // ends that thread.
        auto terminal = [&](int t) {
            const QString c = QStringLiteral("race%1").arg(t);
            if (!Db::database(c, QStringLiteral("QPSQL"), name, host, port, user, QString(), false)
                     .isValid()) {
                errors[t] = QStringLiteral("no connection");
                failed = true;
                return;
            }
            RPBaseSql repo(c);
            const bool skip = true;
            for (int i = 0; i < rounds; ++i) {
                turn[t] = i;
                while (go < i)
                    std::this_thread::yield();
                try {
                    LineValues v = pricedLine(kebap, 1000);
                    v.sectionTableId = tables[i];
                    repo.startSale(SaleType::Sale, QStringLiteral("T%1").arg(t + 1), nullptr, kebap, v, -1,
                                   &skip);
                } catch (const VkException& e) {
                    errors[t] = e.message;
                    failed = true;
                    return;
                }
            }
        };
        std::thread a(terminal, 0), b(terminal, 1);
        for (int i = 0; i < rounds; ++i) {
            // Both terminals wait at the same table, then start together.
            while ((turn[0] < i || turn[1] < i) && !failed)
                std::this_thread::yield();
            go = i;
        }
        a.join();
        b.join();
        QVERIFY2(errors[0].isEmpty() && errors[1].isEmpty(), qPrintable(errors[0] + errors[1]));
        QSqlQuery q(QSqlDatabase::database(s.conn, false));
        // Every table must end with exactly one sale holding both terminals' lines, and each of
        // the 40 tables must appear.
        QVERIFY(q.exec(QStringLiteral(
            "select s.section_table_id,count(distinct s.id),count(i.id) from POS_SALE s join POS_SALE_ITEM i on i.sale_id=s.id group by s.section_table_id")));
        int seen = 0;
        while (q.next()) {
            ++seen;
            QCOMPARE(q.value(1).toInt(), 1);
            QCOMPARE(q.value(2).toInt(), 2);
        }
        QCOMPARE(seen, rounds);
        // SaleChecks finds no inconsistency left by the race.
        QCOMPARE(SaleChecks::problems(s.conn), QStringList());
    }

    void previews()
    {
        // A demo table's bill, kitchen order and cancellation ticket as the thermal printer puts them on
        // paper, for a reviewer to look at.
        Shop s = openShop(QStringLiteral("sqlite"), env.dir());
        qint64 sale = -1;
        const qint64 k = s.line(sale, s.gardenTable, kebap, 2000);
        s.line(sale, s.gardenTable, ayran, 2000, k);
        SaleItemVariantDao(s.conn).insert(k, QStringLiteral("EK"), QStringLiteral("Ekstra lavaş"), 750, 2000);
        const qint64 l = s.line(sale, s.gardenTable, lahmacun, 3000);
        s.line(sale, s.gardenTable, salata, 1000);
        Db::commit(s.conn);
        QVERIFY(s.repo->setItemNote(k, QStringLiteral("az pişmiş, soğansız")));
        // The kitchen orders are routed before anything is marked, so every line is still unsent.
        const auto routes = s.repo->printKitchenOrders(sale, nullptr);
        QVERIFY(!routes.empty());
        auto stored = s.sale(sale);
        QStringList kitchen, bill, cancel;
        // The printer that gets the kebab, with its note and its drink.
        const auto withKebab = std::find_if(routes.begin(), routes.end(),
                                            [&](const KitchenRoute& r) { return r.itemIds.contains(k); });
        QVERIFY(withKebab != routes.end());
        s.repo->kitchenOrderText(kitchen, stored.get(), &withKebab->itemIds, false, false, 48, 64);
        for (const KitchenRoute& r : routes)
            QVERIFY(s.repo->markKitchenPrinted(sale, r.itemIds, false));
        s.repo->billText(bill, stored.get(), nullptr, 48, 64);
        // The cancellation ticket reduces the lahmacun by one portion of the three sent.
        const QList<qint64> reduced{l};
        const QHash<qint64, qint64> change{{l, 1000}};
        s.repo->kitchenOrderText(cancel, stored.get(), &reduced, false, true, 48, 64, &change);
        const QString dir = previewDir();
        for (const auto& [name, document] :
             {std::pair{QStringLiteral("kitchen-order"), kitchen}, std::pair{QStringLiteral("bill"), bill},
              std::pair{QStringLiteral("cancellation"), cancel}}) {
            QVERIFY(!document.isEmpty());
            // paper is taken before the model is moved into the simulator, so the printed lines
            // can still be read after printing.
            auto model = std::make_unique<PrinterModel>(PrinterModel::Thermal);
            PrinterModel* paper = model.get();
            DeviceSimulator sim(std::move(model), DeviceSimulator::Options());
            PrinterGenericThermal printer(sim.portAddress());
            // Copied because print takes a non-const list.
            QStringList lines = document;
            QVERIFY(printer.print(true, &lines));
            sim.receivedWhenQuiet();
            // Nothing of the form runs past the paper's edge.
            for (const PrintedLine& p : paper->printed())
                QVERIFY2(p.text.size() <= (p.fontB ? 64 : 48), qPrintable(p.text));
            const QImage picture = renderReceipt(paper->printed());
            // A form shorter than 200 pixels would mean little or nothing reached the paper.
            QVERIFY(picture.height() > 200);
            QVERIFY(picture.save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
        }
    }
};

// Provides main() for the test executable, which creates TstForms and runs each of its slots in
// turn.
QTEST_MAIN(TstForms)
#include "tst_forms.moc"
