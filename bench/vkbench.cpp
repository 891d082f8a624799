// Measures the data layer against the raw SQLite C API doing the same work on the same schema, data
// and durability settings (WAL, synchronous as SQLite defaults it for WAL: FULL).
//
//   vkbench               all cases
//   vkbench --quick       smaller sizes, for a smoke run
//   vkbench --menu-only N import N products, then load the menu once (for peak memory with time -v)
//   vkbench --only items  only the item entry cases
//   vkbench --only menu [N]  only loadMenu, on N products (10,000 unless given)
//   vkbench --only import [N]  only importMenu of N products (10,000 unless given)
//   vkbench --only lookup [N]  only findProduct, in a catalogue of N products (10,000 unless given)
//   vkbench --only kitchen  only the kitchen send: a touch on "Mutfak Bildir" to the first byte at a
//                         simulated kitchen printer on a loopback port
//   vkbench --terminals S 1, 2, 4 and 8 terminals (threads, one connection each) ringing up lines on
//                         four shared tables for S seconds each, on the PostgreSQL server that
//                         VK_PGHOST, VK_PGPORT and VK_PGUSER name (a database "vkbench_terminals" is
//                         created there and dropped again)
//   vkbench --screen      the sale screen with its real widgets (offscreen): scan to painted line,
//                         opening a group, start-up to the login dialog (with --quick: 10,000 products),
//                         opening the table selection of 200 tables and refreshing its tiles

#include "core/appsettings.h"
#include "core/db.h"
#include "core/serviceaccount.h"
#include "core/vkexception.h"
#include "core/vkprompt.h"
#include "data/printerdao.h"
#include "data/rdtoproduct.h"
#include "data/saleitemdao.h"
#include "data/schema.h"
#include "data/session.h"
#include "devsim/devicesimulator.h"
#include "devsim/printermodels.h"
#include "repository/printjob.h"
#include "repository/repositoryfactory.h"
#include "repository/rpbasesql.h"
#include "repository/saleactions.h"
#include "repository/saleasker.h"
#include "repository/salesession.h"
#include "vkscreenbench.h"

#include <QApplication>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <sqlite3.h>
#include <thread>

namespace
{

// Set once in main to the temporary directory that is also handed to Db::setDataDirectory, so the
// removes in openOurs hit the same files the connections open.
QString g_dir;

// Builds the import source in memory: 10 categories of groups/10 groups each, with the products
// spread evenly over the groups. Each product gets a barcode, a price and a tax rate derived from
// its running index n, so any case can rebuild a product's barcode from its index alone.
ImportSource catalogue(int products, int groups)
{
    ImportSource s;
    s.code = QStringLiteral("BENCH");
    s.name = QStringLiteral("Bench");
    const int categories = 10;
    const int groupsPerCategory = groups / categories;
    int n = 0;
    for (int c = 0; c < categories; ++c) {
        ImportCategory cat;
        cat.name = QStringLiteral("Kategori %1").arg(c);
        for (int g = 0; g < groupsPerCategory; ++g) {
            ImportGroup grp;
            grp.name = QStringLiteral("Grup %1-%2").arg(c).arg(g);
            // The remainder products go one each to the lowest group indices. For 1,001 products
            // in 500 groups, every group gets 1001/500 = 2, and group 0 gets one more because 0 <
            // 1001 % 500 = 1, giving 1,001 in all.
            const int count = products / groups + ((c * groupsPerCategory + g) < products % groups ? 1 : 0);
            for (int i = 0; i < count; ++i, ++n) {
                ImportProduct p;
                // "869" followed by n zero-padded to 10 digits, e.g. n = 42 gives "8690000000042".
                // benchLookups and benchItemEntry format barcodes the same way to find products by
                // index.
                p.product.barcode = QStringLiteral("869%1").arg(n, 10, 10, QLatin1Char('0'));
                p.product.name = QStringLiteral("Ürün %1").arg(n);
                p.product.unit = QStringLiteral("Adet");
                // Prices cycle through 100..50,099; the tax rate cycles 1, 10, 20 with n % 3,
                // matching the three departments rawImport creates.
                p.product.price = 100 + n % 50000;
                p.product.tax_rate = (n % 3 == 0) ? 1 : (n % 3 == 1) ? 10 : 20;
                grp.products.push_back(std::move(p));
            }
            cat.groups.push_back(std::move(grp));
        }
        s.categories.push_back(std::move(cat));
    }
    return s;
}

// Deletes the database file and its WAL before opening, so every import round starts on an empty
// file. The connection is named "c_" plus the file name, and that name is returned for use with
// RPBaseSql.
QString openOurs(const QString& file)
{
    QFile::remove(g_dir + QLatin1Char('/') + file);
    QFile::remove(g_dir + QLatin1Char('/') + file + QStringLiteral("-wal"));
    const QString name = QStringLiteral("c_") + file;
    Db::database(name, QStringLiteral("QSQLITE"), file, QString(), 0, QString(), QString(), true);
    return name;
}

// The same schema in a file for the raw baseline, created by our builder and closed again.
sqlite3* openRaw(const QString& file)
{
    // The schema is made by the same builder our side uses, so both files get identical tables and
    // indexes. The Qt connection is then closed, leaving the raw handle as the file's only user
    // during timing.
    const QString conn = openOurs(file);
    Schema::create(conn, true);
    Db::closeConnection(conn);
    sqlite3* db = nullptr;
    sqlite3_open(Db::dataFilePath(file).toUtf8().constData(), &db);
    // Journal mode is set explicitly so the raw side runs in WAL like ours. Synchronous stays at
    // SQLite's default.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    return db;
}

// OK, DONE and ROW all count as success. Any other code prints SQLite's message and ends the
// process with status 2, so a failed step never yields a timing.
void check(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::exit(2);
    }
}

// A length of -1 makes SQLite read the SQL up to its NUL terminator. A prepare that fails ends the
// run through check.
sqlite3_stmt* prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* s = nullptr;
    check(sqlite3_prepare_v2(db, sql, -1, &s, nullptr), db);
    return s;
}

// SQLITE_TRANSIENT makes SQLite copy the bytes at once; this is required because the UTF-8 buffer
// is a local that dies when the function returns.
void bindText(sqlite3_stmt* s, int i, const QString& v)
{
    const QByteArray b = v.toUtf8();
    sqlite3_bind_text(s, i, b.constData(), b.size(), SQLITE_TRANSIENT);
}

// Wall time of one call of work, in milliseconds with nanosecond resolution: 2,500,000 ns gives
// 2.5.
double ms(const std::function<void()>& work)
{
    QElapsedTimer t;
    t.start();
    work();
    return t.nsecsElapsed() / 1e6;
}

// The ratio is ours/raw, so 1.50x means our path took half as long again. A raw time of 0 prints a
// ratio of 0 instead of dividing by zero.
void row(const char* name, double ours, double raw, const char* unit = "ms")
{
    std::printf("%-44s %12.2f %12.2f %8.2fx  (%s)\n", name, ours, raw, raw > 0 ? ours / raw : 0.0, unit);
    std::fflush(stdout);
}

// The two paths run by turns and each keeps its median, so a busy moment of a shared machine falls on
// both alike and the ratio holds even where the absolute figures wander.
struct Pair {
    // Median milliseconds (or other units) of each path, as returned by alternate.
    double ours, raw;
};

// Takes the vector by value so sorting leaves the caller's samples alone. {3,1,2} gives 2,
// {4,1,3,2} gives (2+3)/2 = 2.5, and an empty list gives 0.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Runs each path rounds times: on even rounds ours goes first, on odd rounds raw goes first. Each
// callable returns its own measured time, so set-up done inside it but outside its ms() is not
// counted.
Pair alternate(int rounds, const std::function<double()>& ours, const std::function<double()>& raw)
{
    std::vector<double> a, b;
    for (int r = 0; r < rounds; ++r) {
        // Which path goes first changes too: the second one finds the caches warm.
        if (r % 2 == 0) {
            a.push_back(ours());
            b.push_back(raw());
        } else {
            b.push_back(raw());
            a.push_back(ours());
        }
    }
    return {median(a), median(b)};
}

void rawImport(sqlite3* db, const ImportSource& s)
{
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (int rate : {1, 10, 20}) {
        // The department statement is prepared and finalized per rate; there are only three rows,
        // so reuse would save nothing measurable.
        sqlite3_stmt* d = prepare(
            db,
            "insert into POS_DEPARTMENT (code,name,tax_rate,subtotal_for_food,subtotal_for_non_food) values (?,?,?,0,0)");
        bindText(d, 1, QStringLiteral("R%1").arg(rate));
        bindText(d, 2, QStringLiteral("BENCH aktarımı %1").arg(rate));
        sqlite3_bind_int(d, 3, rate);
        check(sqlite3_step(d), db);
        sqlite3_finalize(d);
    }
    sqlite3_stmt* g = prepare(
        db,
        "insert into POS_MENU_GROUP (group_code,name,group_path,order_no,sub_group,pos_inserted,has_image) values (?,?,?,?,?,0,0)");
    sqlite3_stmt* p = prepare(
        db,
        "insert into POS_PRODUCT (barcode, parent_barcode, plu, name, department_code, price, bulk_department_code, bulk_price, unit, sale_type, group_code, listing_order_no, active, has_notes, has_variants, has_bundles, has_images,uses_multiplier, promotion_applicable,bonus_applicable, pos_inserted,variant_color_code,variant_color_name,variant_size_code,variant_size_name,variant_drop_code,variant_drop_name,variant_capacity_code,variant_capacity_name) values (?,NULL,NULL,?,?,?,NULL,NULL,?,'H',NULL,0,1,0,0,0,0,0,1,1,0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL)");
    sqlite3_stmt* i =
        prepare(db, "insert into POS_MENU_GROUP_ITEM (group_code,barcode,order_no) values (?,?,?)");
    // Binds all five group columns and resets after the step, so the one prepared statement serves
    // every group. Bindings are overwritten on each call.
    auto group = [&](const QString& code, const QString& name, const QString& path, int order, int sub) {
        bindText(g, 1, code);
        bindText(g, 2, name);
        bindText(g, 3, path);
        sqlite3_bind_int(g, 4, order);
        sqlite3_bind_int(g, 5, sub);
        check(sqlite3_step(g), db);
        sqlite3_reset(g);
    };
    // The root gets sub_group 0 and all other groups get 1; the menu query only joins items to
    // groups with sub_group=1.
    group(s.code, s.name, s.code + QLatin1Char('.'), 0, 0);
    for (size_t c = 0; c < s.categories.size(); ++c) {
        const QString cc = QStringLiteral("\u00e9%1-%2").arg(s.code).arg(c);
        const QString cp = s.code + QLatin1Char('.') + cc + QLatin1Char('.');
        group(cc, s.categories[c].name, cp, int(c), 1);
        for (size_t gi = 0; gi < s.categories[c].groups.size(); ++gi) {
            const ImportGroup& grp = s.categories[c].groups[gi];
            const QString gc = QStringLiteral("%1-%2").arg(cc).arg(gi);
            group(gc, grp.name, cp + gc + QLatin1Char('.'), int(gi), 1);
            // order_no restarts at 0 in each group and follows the source order of its products.
            int pos = 0;
            for (const ImportProduct& rec : grp.products) {
                const RDtoProduct& pr = rec.product;
                bindText(p, 1, pr.barcode);
                bindText(p, 2, pr.name);
                // Department code "R" plus the tax rate points at one of the three departments
                // inserted above, so the lookup and menu joins find d.tax_rate.
                bindText(p, 3, QStringLiteral("R%1").arg(pr.tax_rate));
                sqlite3_bind_int(p, 4, pr.price);
                bindText(p, 5, pr.unit);
                check(sqlite3_step(p), db);
                sqlite3_reset(p);
                bindText(i, 1, gc);
                bindText(i, 2, pr.barcode);
                sqlite3_bind_int(i, 3, pos++);
                check(sqlite3_step(i), db);
                sqlite3_reset(i);
            }
        }
    }
    sqlite3_finalize(g);
    sqlite3_finalize(p);
    sqlite3_finalize(i);
    // Only the commit's result is checked; a failing insert has already ended the process through
    // check.
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
}

// The catalogue is built once, outside any timing. In each round both paths recreate their file
// and schema untimed and then time only the import. The rate line is n / seconds: 10,000 products
// in 250 ms gives 40,000 products/s.
void benchImport(int n, const char* label, int rounds)
{
    const ImportSource s = catalogue(n, 500);
    const Pair t = alternate(
        rounds,
        [&] {
            const QString conn = openOurs(QStringLiteral("import_ours.db"));
            RPBaseSql repo(conn);
            repo.createSchema();
            return ms([&] { repo.importMenu(s); });
        },
        [&] {
            // openRaw goes through openOurs, so the raw file is deleted and rebuilt each round
            // just as ours is.
            sqlite3* raw = openRaw(QStringLiteral("import_raw.db"));
            const double t = ms([&] { rawImport(raw, s); });
            sqlite3_close(raw);
            return t;
        });
    row(label, t.ours, t.raw);
    std::printf("%-44s %12.0f %12.0f           (products/s)\n", "  rate", n / (t.ours / 1000),
                n / (t.raw / 1000));
}

// A 100,000-product catalogue in both files, with PLUs, for the look-up and menu cases.
void buildCatalogue(const ImportSource& s, const QString& oursFile, const QString& rawFile)
{
    // Imports the same catalogue into both files. It then sets each product's PLU to its rowid as
    // text, through a separate raw handle, in both files. benchLookups relies on the product with
    // index k having PLU k+1, which holds when products land in an empty table in catalogue order.
    const QString conn = openOurs(oursFile);
    {
        RPBaseSql repo(conn);
        repo.createSchema();
        repo.importMenu(s);
    }
    sqlite3* raw = openRaw(rawFile);
    rawImport(raw, s);
    for (const QString& f : {oursFile, rawFile}) {
        sqlite3* db = nullptr;
        sqlite3_open(Db::dataFilePath(f).toUtf8().constData(), &db);
        check(sqlite3_exec(db, "update POS_PRODUCT set plu=cast(rowid as text)", nullptr, nullptr, nullptr),
              db);
        sqlite3_close(db);
    }
    sqlite3_close(raw);
}

// Draws lookups random product indices once and builds two key lists from them: barcodes and
// "?"-prefixed PLUs. Both paths get exactly the same keys in the same order, and the alternate
// rounds repeat those lists.
void benchLookups(int n, int lookups)
{
    QStringList codes, plus;
    auto* rng = QRandomGenerator::global();
    for (int i = 0; i < lookups; ++i) {
        const int k = int(rng->bounded(n));
        codes << QStringLiteral("869%1").arg(k, 10, 10, QLatin1Char('0'));
        plus << QStringLiteral("?%1").arg(k + 1);
    }
    // Opened directly rather than through openOurs, so the catalogue buildCatalogue left in
    // cat_ours.db is kept.
    const QString conn = QStringLiteral("c_lookup");
    Db::database(conn, QStringLiteral("QSQLITE"), QStringLiteral("cat_ours.db"), QString(), 0, QString(),
                 QString(), true);
    RPBaseSql repo(conn);
    int found = 0;
    auto ours = [&](const QStringList& list) {
        return ms([&] {
            for (const QString& c : list)
                found += repo.findProduct(c, false) != nullptr;
        });
    };
    sqlite3* db = nullptr;
    sqlite3_open(Db::dataFilePath(QStringLiteral("cat_raw.db")).toUtf8().constData(), &db);
    // The raw query mirrors the product lookup, matching either barcode or PLU. It computes the
    // effective price from update_price_after in SQL and reads the tax rate from the department.
    sqlite3_stmt* q = prepare(
        db,
        "select t.barcode,t.plu,t.department_code,t.name,t.unit,(case when datetime(t.update_price_after)<=(DATETIME(CURRENT_TIMESTAMP, 'localtime')) then t.update_price_value else t.price end),t.sale_type,t.lane_number,t.group_code,t.no_sale_reason,t.has_variants,t.has_bundles,t.has_prices,t.uses_multiplier,t.special_code,t.promotion_applicable,t.bonus_applicable,t.smilecard_applicable,d.tax_rate from POS_PRODUCT t left outer join POS_DEPARTMENT d on (d.code=t.department_code) where (t.barcode=? or t.plu=?) and t.active=1");
    int rawFound = 0;
    auto raw = [&](const QStringList& list) {
        return ms([&] {
            for (const QString& c : list) {
                bindText(q, 1, c);
                // For "?N" the PLU parameter gets N and the barcode parameter gets "?N", which no
                // barcode starts with. For a barcode, the PLU parameter gets a value no PLU can
                // equal, since every PLU was set to digits.
                bindText(q, 2, c.startsWith(QLatin1Char('?')) ? c.mid(1) : QStringLiteral("\u00e9"));
                // Only the first row is read per key, then the statement is reset for the next
                // key.
                if (sqlite3_step(q) == SQLITE_ROW) {
                    ++rawFound;
                    // Read every column, as the store does.
                    for (int col = 0; col < 19; ++col)
                        (void)sqlite3_column_text(q, col);
                }
                sqlite3_reset(q);
            }
        });
    };
    const int rounds = 5;
    const Pair barcode = alternate(
        rounds, [&] { return ours(codes); }, [&] { return raw(codes); });
    const Pair plu = alternate(
        rounds, [&] { return ours(plus); }, [&] { return raw(plus); });
    const double oursBarcode = barcode.ours, rawBarcode = barcode.raw, oursPlu = plu.ours, rawPlu = plu.raw;
    sqlite3_finalize(q);
    sqlite3_close(db);
    // found and rawFound count across both key kinds and all rounds, so the expected total is 2 ×
    // lookups × rounds; with 2,000 look-ups and 5 rounds that is 20,000. A difference shows as an
    // extra line rather than stopping the run.
    if (found != rawFound || found != 2 * lookups * rounds)
        std::printf("  (found %d, raw %d of %d)\n", found, rawFound, 2 * lookups * rounds);
    // Converts one round's median milliseconds to microseconds per key: 40 ms for 2,000 look-ups
    // gives 20 us.
    row(qPrintable(QStringLiteral("findProduct by barcode (%1 look-ups, us)").arg(lookups)),
        oursBarcode * 1000 / lookups, rawBarcode * 1000 / lookups, "us per look-up");
    row(qPrintable(QStringLiteral("findProduct by ?PLU (%1 look-ups, us)").arg(lookups)),
        oursPlu * 1000 / lookups, rawPlu * 1000 / lookups, "us per look-up");
}

// Times a full menu load over the catalogue already in cat_ours.db and cat_raw.db. The raw side
// steps the whole joined result and reads all 22 columns of each row. The product count printed
// comes from our last round; n is not used. main closes "c_menu" before rebuilding the catalogue
// and calling this again.
void benchMenu(int n)
{
    const QString conn = QStringLiteral("c_menu");
    Db::database(conn, QStringLiteral("QSQLITE"), QStringLiteral("cat_ours.db"), QString(), 0, QString(),
                 QString(), true);
    RPBaseSql repo(conn);
    int products = 0;
    sqlite3* db = nullptr;
    sqlite3_open(Db::dataFilePath(QStringLiteral("cat_raw.db")).toUtf8().constData(), &db);
    // Products hang off groups through POS_MENU_GROUP_ITEM; the left joins keep groups without
    // products. The ordering by group_path, then order_no, then name matches the path layout
    // rawImport writes.
    sqlite3_stmt* q = prepare(
        db,
        "select g.group_code,g.name,g.group_path,p.barcode,p.name,p.plu,p.unit,p.sale_type,p.department_code,(case when datetime(p.update_price_after)<=(DATETIME(CURRENT_TIMESTAMP, 'localtime')) then p.update_price_value else p.price end),d.tax_rate,p.lane_number,p.group_code,p.no_sale_reason,p.special_code,p.promotion_applicable,p.bonus_applicable,p.smilecard_applicable,p.has_bundles,p.has_variants,p.has_prices,p.uses_multiplier from POS_MENU_GROUP g left join POS_MENU_GROUP_ITEM i on (i.group_code=g.group_code and g.sub_group=1) left join POS_PRODUCT p on (p.barcode=i.barcode and p.sale_type<>'B' and p.active=1) left join POS_DEPARTMENT d on (d.code=p.department_code) where g.active=1 order by g.group_path,i.order_no,p.name");
    const Pair t = alternate(
        5, [&] { return ms([&] { products = repo.loadMenu()->productCount(); }); },
        [&] {
            return ms([&] {
                while (sqlite3_step(q) == SQLITE_ROW)
                    for (int col = 0; col < 22; ++col)
                        (void)sqlite3_column_text(q, col);
                sqlite3_reset(q);
            });
        });
    const double ours = t.ours, raw = t.raw;
    sqlite3_finalize(q);
    sqlite3_close(db);
    row(qPrintable(QStringLiteral("loadMenu, %1 products").arg(products)), ours, raw);
    Q_UNUSED(n);
}

// Runs on a 1,000-product catalogue with a logged-in service account. Barcodes are taken as i %
// 1000, so up to 1,000 lines are distinct products and more would repeat. Every line is priced
// with quantity 1000, the same value the raw insert writes into initial_quantity and
// summarized_quantity.
void benchItemEntry(int lines)
{
    const QString conn = openOurs(QStringLiteral("sale_ours.db"));
    RPBaseSql repo(conn);
    repo.createSchema();
    repo.importMenu(catalogue(1000, 500));
    ServiceAccount::setPassword(QStringLiteral("bench"));
    repo.login(QString(), QStringLiteral("bench"));
    std::vector<std::unique_ptr<RDtoProduct>> products;
    for (int i = 0; i < lines; ++i)
        products.push_back(
            repo.findProduct(QStringLiteral("869%1").arg(i % 1000, 10, 10, QLatin1Char('0')), false));
    auto values = [](const RDtoProduct& p) { return pricedLine(p, 1000); };
    // Holds the sale of the latest add round; the merge and load cases work on that sale.
    std::unique_ptr<RDtoSale> sale;
    const bool skip = true;

    sqlite3* db = openRaw(QStringLiteral("sale_raw.db"));
    // A new sale header per round with fixed values. Its id is taken from
    // sqlite3_last_insert_rowid right after the step.
    sqlite3_stmt* head = prepare(
        db,
        "insert into POS_SALE (started_by,terminal_id,items_amount,type,document_number,workflow_code,workflow_status) values ('0.','T1',0,10,1,0,20)");
    // Parameters 6 to 10 are initial_unit_price, unit_price, total_price, amount and vat_total,
    // all bound to the product price in the loop below.
    sqlite3_stmt* ins = prepare(
        db,
        "insert into POS_SALE_ITEM (sale_id, product_barcode, product_name, product_plu, entered_barcode, department_code, lane_number, group_code, special_code,selection_type, tax_rate, unit, initial_quantity,quantity_multiplier, summarized_quantity, initial_unit_price, variants_total_price,unit_price, total_price, amount, vat_total, discount_rate, discount_total, price_number, instalment_count, was_promotion_applicable,was_bonus_applicable,was_smilecard_applicable,serial_no,sale_type,edited_item,extratip_item,salesclerk,parent_id,delivery_type,section_table_id,section_table_chair,kitchen_printed_at,kitchen_printed_by,medicine_order_number,medicine_part_number,medicine_last_date,medicine_special_code,issued_by) values (?,?,?,NULL,NULL,?,NULL,NULL,NULL,9,?,'Adet',1000,NULL,1000,?,0,?,?,?,?,0,0,0,0,1,1,0,NULL,'H',0,0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,'0.')");
    // The same work as ours: a line adds its money to the sale, and a merge finds its line by barcode.
    sqlite3_stmt* totals = prepare(
        db,
        "update POS_SALE set items_amount=items_amount+?,vat_total=vat_total+?,amount=amount+? where id=?");
    // Picks the newest mergeable line of that barcode in the sale, or -1 when there is none. The
    // update that follows then matches no row.
    sqlite3_stmt* find = prepare(
        db,
        "select coalesce(max(id),-1) from POS_SALE_ITEM where sale_id=? and parent_id is null and product_barcode=? and coalesce(quantity_multiplier,1000)=1000 and edited_item=0 and summarized_quantity>0 and treated_item=0 and notes is null and bill_printed_at is null and kitchen_printed_at is null and payment_performed_at is null and sale_type!='E' and sale_type!='B' and sale_type!='P' and sale_type!='T'");
    // The line amount is bound twice because it raises both items_amount and amount. Both callers
    // pass 0 for VAT.
    auto addTotals = [&](qint64 sale, qint64 amount, qint64 vat) {
        sqlite3_bind_int64(totals, 1, amount);
        sqlite3_bind_int64(totals, 2, vat);
        sqlite3_bind_int64(totals, 3, amount);
        sqlite3_bind_int64(totals, 4, sale);
        check(sqlite3_step(totals), db);
        sqlite3_reset(totals);
    };
    // A merge adds one unit (1000) to both quantities and one unit_price to the line's totals.
    sqlite3_stmt* upd = prepare(
        db,
        "update POS_SALE_ITEM set initial_quantity=initial_quantity+1000,summarized_quantity=summarized_quantity+1000,total_price=total_price+unit_price,amount=amount+unit_price where id=?");
    sqlite3_stmt* sel = prepare(db, "select * from POS_SALE_ITEM where sale_id=? order by id desc");
    // Overwritten by each raw add round, so merge and load use the last raw sale, as ours does.
    qint64 rawSale = 0;

    // Each round commits a thousand times: the disk's own pace varies, so five rounds.
    const int rounds = 5;
    // Each side makes one sale of lines lines with one commit per line. Ours starts the sale with
    // the first product and adds lines-1 more; raw puts the header and the first line in one
    // transaction.
    const Pair add = alternate(
        rounds,
        [&] {
            return ms([&] {
                sale = repo.startSale(10, QStringLiteral("T1"), nullptr, *products[0], values(*products[0]));
                for (int i = 1; i < lines; ++i)
                    repo.addSaleItem(*sale, *products[size_t(i)], -1, values(*products[size_t(i)]), &skip);
            });
        },
        [&] {
            return ms([&] {
                sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
                check(sqlite3_step(head), db);
                sqlite3_reset(head);
                rawSale = sqlite3_last_insert_rowid(db);
                // The document and its first line are one transaction, as startSale makes them.
                for (int i = 0; i < lines; ++i) {
                    const RDtoProduct& p = *products[size_t(i)];
                    if (i > 0)
                        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
                    sqlite3_bind_int64(ins, 1, rawSale);
                    bindText(ins, 2, p.barcode);
                    bindText(ins, 3, p.name);
                    bindText(ins, 4, p.department_code);
                    sqlite3_bind_int(ins, 5, p.tax_rate);
                    for (int k = 6; k <= 10; ++k)
                        sqlite3_bind_int(ins, k, p.price);
                    check(sqlite3_step(ins), db);
                    sqlite3_reset(ins);
                    addTotals(rawSale, p.price, 0);
                    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
                }
            });
        });
    // Cycles over the first 50 products, which all already have a line because every run has at
    // least 100 lines. With 100 lines each of the 50 is merged twice per round.
    const Pair merge = alternate(
        rounds,
        [&] {
            return ms([&] {
                for (int i = 0; i < lines; ++i)
                    repo.mergeSaleItem(sale->id, QString(), products[size_t(i % 50)]->barcode, 0, 1000);
            });
        },
        [&] {
            return ms([&] {
                for (int i = 0; i < lines; ++i) {
                    const RDtoProduct& p = *products[size_t(i % 50)];
                    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
                    sqlite3_bind_int64(find, 1, rawSale);
                    bindText(find, 2, p.barcode);
                    check(sqlite3_step(find), db);
                    // Column 0 is the coalesced id, so an empty match still yields a row holding
                    // -1.
                    const qint64 line = sqlite3_column_int64(find, 0);
                    sqlite3_reset(find);
                    sqlite3_bind_int64(upd, 1, line);
                    check(sqlite3_step(upd), db);
                    sqlite3_reset(upd);
                    addTotals(rawSale, p.price, 0);
                    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
                }
            });
        });
    // Bound once: sqlite3_reset keeps bindings, so every round reads the same sale.
    sqlite3_bind_int64(sel, 1, rawSale);
    // 31 rounds rather than 5, since one load is short and an odd count gives a single middle
    // value.
    const Pair load = alternate(
        31, [&] { return ms([&] { repo.loadSale(sale->id); }); },
        [&] {
            return ms([&] {
                while (sqlite3_step(sel) == SQLITE_ROW)
                    for (int col = 0; col < sqlite3_column_count(sel); ++col)
                        (void)sqlite3_column_text(sel, col);
                sqlite3_reset(sel);
            });
        });
    sqlite3_finalize(head);
    sqlite3_finalize(ins);
    sqlite3_finalize(upd);
    sqlite3_finalize(totals);
    sqlite3_finalize(find);
    sqlite3_finalize(sel);
    sqlite3_close(db);
    // The label counts lines-1 additions because startSale adds the first line itself.
    row(qPrintable(QStringLiteral("startSale + %1 addSaleItem (each commits)").arg(lines - 1)), add.ours,
        add.raw);
    row(qPrintable(QStringLiteral("%1 x mergeSaleItem (each commits)").arg(lines)), merge.ours, merge.raw);
    row(qPrintable(QStringLiteral("loadSale, %1 lines").arg(lines)), load.ours, load.raw);
}

// The kitchen send as the till runs it: a table sale of 10 lines for two printers, each on a simulated
// printer behind a loopback port; from the touch on "Mutfak Bildir" to the first byte at a printer.
class SilentAsker : public ISaleAsker
{
public:
    // Every prompt returns at once with 0 or false, so the kitchen send runs without any input.
    qint64 askQuantity(const QString&) override { return 0; }
    qint64 askPrice(const QString&) override { return 0; }
    qint64 askStep(const QString&) override { return 0; }
    bool askText(const QString&, QString&) override { return false; }
};

// Opens a repository on a fresh kitchen.db and registers two simulated thermal printers on
// loopback TCP as printers 1 and 2. It enters ten dishes split between them. Each run rings up a
// new table sale, shows it in the session and triggers the "ktch" action. It records the time from
// that call to the first byte at any printer, and to the return of the call.
void benchKitchen(int runs)
{
    AppSettings::setValue(SettingKey::databaseName, QStringLiteral("kitchen.db"));
    AppSettings::setValue(SettingKey::terminalId, QStringLiteral("T1"));
    QFile::remove(Db::dataFilePath(QStringLiteral("kitchen.db")));
    IRepository* repo = Repository::openRepository(QStringLiteral("kitchen"), true, 0);
    if (!repo) {
        std::printf("kitchen: no repository\n");
        return;
    }
    repo->createSchema();
    auto user = std::make_unique<ActiveUser>();
    user->type = 1;
    user->code = QStringLiteral("0001");
    user->name = QStringLiteral("Garson");
    Session::setActiveUser(std::move(user));
    std::vector<std::unique_ptr<DeviceSimulator>> sims;
    std::atomic<qint64> firstByte{0};
    QElapsedTimer clock;
    clock.start();
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("kitchen"), false));
    for (int p = 1; p <= 2; ++p) {
        DeviceSimulator::Options options;
        options.transport = DeviceSimulator::Transport::Tcp;
        sims.push_back(std::make_unique<DeviceSimulator>(
            std::make_unique<PrinterModel>(PrinterModel::Thermal), options));
        // compare_exchange from 0 keeps only the first byte's time after each reset; bytes from
        // the second printer or later writes leave it unchanged. The value is atomic because the
        // observer and the run loop read and write it separately.
        sims.back()->setObserver([&](const QByteArray&, const QString&) {
            qint64 expected = 0;
            firstByte.compare_exchange_strong(expected, clock.nsecsElapsed());
        });
        q.prepare(QStringLiteral(
            "insert into POS_PRINTER (id,code,name,model_id,address,active) values (:id,:code,:name,'GENERIC_THERMAL',:address,1)"));
        q.bindValue(QStringLiteral(":id"), p);
        q.bindValue(QStringLiteral(":code"), QString::number(p));
        q.bindValue(QStringLiteral(":name"), QStringLiteral("Mutfak %1").arg(p));
        // The printer's address is the simulator's own port, so the print job connects to it.
        q.bindValue(QStringLiteral(":address"), sims.back()->portAddress());
        q.exec();
    }
    RDtoProduct product;
    product.unit = QStringLiteral("Adet");
    product.price = 4500;
    product.tax_rate = 10;
    product.department_code = QStringLiteral("1");
    std::vector<RDtoProduct> products;
    for (int i = 0; i < 10; ++i) {
        product.barcode = QStringLiteral("K%1").arg(i);
        product.name = QStringLiteral("Yemek %1").arg(i);
        products.push_back(product);
        q.prepare(QStringLiteral(
            "insert into POS_PRODUCT (barcode,name,department_code,price,unit,sale_type,kitchen_printer_codes,active,pos_inserted) values (:barcode,:name,'1',4500,'Adet','H',:codes,1,1)"));
        q.bindValue(QStringLiteral(":barcode"), product.barcode);
        q.bindValue(QStringLiteral(":name"), product.name);
        // kitchen_printer_codes alternates "1" and "2", so even dishes go to printer 1 and odd
        // ones to printer 2, five each.
        q.bindValue(QStringLiteral(":codes"), QString::number(1 + i % 2));
        q.exec();
    }
    // Commits the rows inserted through q on the repository's "kitchen" connection before any sale
    // reads them.
    repo->commit(true);

    SaleSession session;
    SilentAsker asker;
    HeadlessPrintJob runner(1500);
    SaleActions actions(session, asker, runner);
    actions.setPrinters([] { return nullptr; }, [] { return nullptr; });
    std::vector<double> latency, whole;
    for (int r = 0; r < runs; ++r) {
        LineValues values = pricedLine(products[0], 1000);
        // Each run uses table r+1, so every run's lines sit in their own table sale.
        values.sectionTableId = r + 1;
        std::unique_ptr<RDtoSale> sale =
            repo->startSale(10, QStringLiteral("T1"), nullptr, products[0], values);
        for (size_t i = 1; i < products.size(); ++i) {
            values = pricedLine(products[i], 1000);
            values.sectionTableId = r + 1;
            repo->addSaleItem(*sale, products[i], -1, values);
        }
        session.showSale(sale->id, nullptr);
        // Received data and firstByte are cleared after the sale is built, so only bytes caused by
        // this run's action are counted.
        for (auto& sim : sims)
            sim->clearReceived();
        firstByte = 0;
        const qint64 touch = clock.nsecsElapsed();
        actions.documentAction(QStringLiteral("ktch"), false);
        const qint64 done = clock.nsecsElapsed();
        for (auto& sim : sims)
            sim->receivedWhenQuiet(30, 2000);
        // With no byte the median would be meaningless, so the run ends without a summary.
        if (firstByte == 0) {
            std::printf("kitchen: run %d printed nothing\n", r);
            return;
        }
        latency.push_back(double(firstByte - touch) / 1e6);
        whole.push_back(double(done - touch) / 1e6);
    }
    // The median is the element at size/2 of the sorted list, the upper middle for an even count:
    // 20 runs give index 10. The limit check prints MISSED at 100 ms or more.
    std::sort(latency.begin(), latency.end());
    std::sort(whole.begin(), whole.end());
    std::printf("%-56s %10.2f ms  (limit 100 ms) %s\n", "kitchen send, touch to first byte (median)",
                latency[latency.size() / 2], latency[latency.size() / 2] < 100 ? "ok" : "MISSED");
    std::printf("%-56s %10.2f ms  (limit 100 ms) %s\n", "kitchen send, touch to first byte (worst)",
                latency.back(), latency.back() < 100 ? "ok" : "MISSED");
    std::printf("%-56s %10.2f ms\n", "kitchen send, two tickets printed and marked (median)",
                whole[whole.size() / 2]);
    Repository::closeRepository();
}

// Several terminals on one server: each thread is a terminal with its own connection and repository,
// adding one line per operation (each commits) to the open sale of a table that all terminals share.
struct PgServer {
    // Server address read from VK_PGHOST, VK_PGPORT and VK_PGUSER; no password is passed.
    QString host, user;
    int port = 0;
};

// Reports whether the named QPSQL connection to the given database came back valid.
bool openPg(const QString& name, const PgServer& s, const QString& database)
{
    return Db::database(name, QStringLiteral("QPSQL"), database, s.host, s.port, s.user, QString(), false)
        .isValid();
}

// Creates a fresh benchmark database with four tables, then for 1, 2, 4 and 8 threads adds lines
// to the four shared table sales for the given seconds. It prints lines, rate, p50 and p99 latency
// and failures per run, then checks header totals against their lines, and drops the database.
void benchTerminals(double seconds)
{
    PgServer server;
    server.host = qEnvironmentVariable("VK_PGHOST");
    server.port = qEnvironmentVariableIntValue("VK_PGPORT");
    server.user = qEnvironmentVariable("VK_PGUSER");
    // Only host and port are checked; without them nothing is created.
    if (server.host.isEmpty() || server.port <= 0) {
        std::printf("--terminals needs VK_PGHOST, VK_PGPORT and VK_PGUSER\n");
        return;
    }
    const QString database = QStringLiteral("vkbench_terminals");
    // Runs one statement over a short-lived connection to the "postgres" database, because
    // PostgreSQL cannot drop or create the database a session is connected to.
    auto admin = [&](const QString& sql) {
        Db::database(QStringLiteral("admin"), QStringLiteral("QPSQL"), QStringLiteral("postgres"),
                     server.host, server.port, server.user, QString(), false);
        QSqlQuery(QSqlDatabase::database(QStringLiteral("admin"), false)).exec(sql);
        Db::closeConnection(QStringLiteral("admin"));
    };
    admin(QStringLiteral("drop database if exists vkbench_terminals"));
    admin(QStringLiteral("create database vkbench_terminals"));
    // Set once, before any thread starts, and shared by every terminal thread.
    auto waiter = std::make_unique<ActiveUser>();
    waiter->type = 1;
    waiter->code = QStringLiteral("0001");
    Session::setActiveUser(std::move(waiter));
    constexpr int tables = 4;
    // The product is not inserted into POS_PRODUCT; it is passed whole to startSale and
    // addSaleItem.
    const RDtoProduct product = [] {
        RDtoProduct p;
        p.barcode = QStringLiteral("8690000000001");
        p.name = QStringLiteral("Çay");
        p.unit = QStringLiteral("Adet");
        p.department_code = QStringLiteral("1");
        p.price = 1500;
        p.tax_rate = 10;
        return p;
    }();
    {
        const QString setup = QStringLiteral("setup");
        openPg(setup, server, database);
        RPBaseSql repo(setup);
        repo.createSchema();
        QSqlQuery q(QSqlDatabase::database(setup, false));
        // Table ids 1..4 with tree paths "1." to "4.", the ids later used as sectionTableId.
        for (int t = 1; t <= tables; ++t)
            q.exec(QStringLiteral(
                       "insert into POS_SECTION_TABLE (id,tree_path,type,name) values (%1,'%1.',1,'Masa %1')")
                       .arg(t));
        repo.commit(true);
    }
    std::printf("%-10s %10s %10s %10s %10s %9s\n", "terminals", "lines", "lines/s", "p50 ms", "p99 ms",
                "failures");
    double single = 0;
    for (const int terminals : {1, 2, 4, 8}) {
        // Fresh sales on every table for each run, so every run starts from the same sale sizes.
        qint64 sales[tables];
        {
            const QString setup = QStringLiteral("setup");
            openPg(setup, server, database);
            RPBaseSql repo(setup);
            for (int t = 0; t < tables; ++t) {
                LineValues v = pricedLine(product, 1000);
                v.sectionTableId = t + 1;
                sales[t] = repo.startSale(10, QStringLiteral("T0"), nullptr, product, v)->id;
            }
        }
        // One latency vector per thread, each written only by its own thread, so no lock is needed
        // until they are merged after join.
        std::vector<std::vector<double>> latencies(static_cast<size_t>(terminals));
        std::atomic<int> failures{0}, ready{0};
        std::atomic<bool> stop{false};
        auto terminal = [&](int t) {
            const QString name = QStringLiteral("terminal%1").arg(t);
            // A failed connection still increments ready, otherwise the other threads and the main
            // thread would wait for it forever.
            if (!openPg(name, server, database)) {
                ++failures;
                ++ready;
                return;
            }
            RPBaseSql repo(name);
            const bool skip = true;
            ++ready;
            // Threads wait until all are connected, so the timed window starts with every terminal
            // able to write.
            while (ready < terminals)
                std::this_thread::yield();
            for (int i = 0; !stop; ++i) {
                // A sale object carrying only id and type is enough for addSaleItem here; it is
                // rebuilt for each line.
                RDtoSale sale;
                // Terminal t starts on table t % 4 and then steps through the tables, e.g.
                // terminal 2 goes 2, 3, 0, 1, so several terminals hit the same sale at once as
                // soon as there are more than one.
                const int table = (t + i) % tables;
                sale.id = sales[table];
                sale.type = 10;
                LineValues v = pricedLine(product, 1000);
                v.sectionTableId = table + 1;
                QElapsedTimer timer;
                timer.start();
                try {
                    // A negative result or a VkException counts as a failure, but its latency is
                    // still recorded.
                    if (repo.addSaleItem(sale, product, -1, v, &skip) < 0)
                        ++failures;
                } catch (const VkException&) {
                    ++failures;
                }
                latencies[size_t(t)].push_back(double(timer.nsecsElapsed()) / 1e6);
            }
        };
        std::vector<std::thread> threads;
        for (int t = 0; t < terminals; ++t)
            threads.emplace_back(terminal, t);
        // The wall clock starts only when every thread has passed its connection step.
        while (ready < terminals)
            std::this_thread::yield();
        QElapsedTimer wall;
        wall.start();
        std::this_thread::sleep_for(std::chrono::milliseconds(qint64(seconds * 1000)));
        // Operations already in flight finish before join, and the elapsed time is read after
        // join, so it includes that tail.
        stop = true;
        for (auto& th : threads)
            th.join();
        const double elapsed = double(wall.nsecsElapsed()) / 1e9;
        std::vector<double> all;
        for (const auto& l : latencies)
            all.insert(all.end(), l.begin(), l.end());
        std::sort(all.begin(), all.end());
        // Takes the element at floor(p × count), clamped to the last one: with 1,000 samples
        // p=0.99 gives index 990 and p=0.5 gives 500; an empty run gives 0.
        auto pct = [&](double p) {
            return all.empty() ? 0.0 : all[std::min(all.size() - 1, size_t(p * double(all.size())))];
        };
        const double rate = double(all.size()) / elapsed;
        // The first run has one terminal, so later runs print their rate as a multiple of it.
        if (terminals == 1)
            single = rate;
        std::printf("%-10d %10zu %10.0f %10.2f %10.2f %9d   (%.2fx one terminal)\n", terminals, all.size(),
                    rate, pct(0.5), pct(0.99), int(failures), single > 0 ? rate / single : 0.0);
    }
    {
        // Counts sales whose items_amount differs from the sum of their lines' amounts, so
        // concurrent additions that lost a total show as a nonzero count.
        const QString check = QStringLiteral("setup");
        openPg(check, server, database);
        QSqlQuery q(QSqlDatabase::database(check, false));
        q.exec(QStringLiteral(
            "select count(*) from POS_SALE s where items_amount<>(select coalesce(sum(amount),0) from POS_SALE_ITEM i where i.sale_id=s.id)"));
        q.next();
        std::printf("sales whose total differs from their lines: %d\n", q.value(0).toInt());
        q.finish();
        Db::closeConnection(check);
    }
    admin(QStringLiteral("drop database if exists vkbench_terminals"));
}

} // namespace

// --screen is looked for in argv before any application object exists, because the platform plugin
// must be chosen before QApplication is built and the widgets need QApplication rather than
// QCoreApplication.
int main(int argc, char** argv)
{
    bool screen = false;
    for (int i = 1; i < argc; ++i)
        screen = screen || qstrcmp(argv[i], "--screen") == 0;
    // An explicitly set platform is left alone; only an unset one becomes offscreen.
    if (screen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> application =
        screen ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication& app = *application;
    // Everything the run writes goes under this directory; it is removed at exit unless
    // VK_BENCH_KEEP is set.
    QTemporaryDir dir;
    // Kept for a look at the files afterwards (a query plan, the sqlite3 shell).
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("VK_BENCH_KEEP"));
    g_dir = dir.path();
    // Native user-scope settings are redirected into the temporary directory, so settings written
    // here, such as the kitchen case's database name, land there.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings settings(QStringLiteral("58kodlama"), QStringLiteral("velkaro"));
    AppSettings::setStore(&settings);
    Db::setDataDirectory(dir.path());
    const QStringList args = app.arguments();
    // The product count is the word after --menu-only; a missing or non-numeric one gives 0 and an
    // empty catalogue.
    if (args.contains(QStringLiteral("--menu-only"))) {
        const int n = args.value(args.indexOf(QStringLiteral("--menu-only")) + 1).toInt();
        const QString conn = openOurs(QStringLiteral("menu.db"));
        RPBaseSql repo(conn);
        repo.createSchema();
        repo.importMenu(catalogue(n, 500));
        // The peak resident size is reset first, with the import's freed memory handed back, so it
        // shows what reading the menu needs.
        malloc_trim(0);
        // On Linux, writing 5 to clear_refs resets the VmHWM peak to the current resident size. If
        // the file cannot be opened the peak still includes the import.
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
        clear.close();
        const double t = ms([&] { std::printf("menu products: %d\n", repo.loadMenu()->productCount()); });
        std::printf("loadMenu: %.1f ms\n", t);
        QFile status(QStringLiteral("/proc/self/status"));
        // VmHWM is the peak resident size since the reset and VmRSS the current one.
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("VmHWM") || line.startsWith("VmRSS"))
                    std::printf("%s\n", line.simplified().constData());
        return 0;
    }
    if (args.contains(QStringLiteral("--terminals"))) {
        // The seconds are capped at 10 and default to 2: "--terminals 30" runs 10 s per count, and
        // a missing value, which parses as 0, runs 2 s.
        const double seconds = args.value(args.indexOf(QStringLiteral("--terminals")) + 1).toDouble();
        benchTerminals(seconds > 0 ? std::min(seconds, 10.0) : 2.0);
        return 0;
    }
    const bool quick = args.contains(QStringLiteral("--quick"));
    // The screen bench takes over the whole run and its result becomes the exit status.
    if (screen)
        return runScreenBench(quick);
    // Each --only case reads the word after the first --only, and a size, where taken, from the
    // word after that.
    if (args.contains(QStringLiteral("--only")) &&
        args.value(args.indexOf(QStringLiteral("--only")) + 1) == QLatin1String("items")) {
        benchItemEntry(quick ? 100 : 500);
        return 0;
    }
    if (args.contains(QStringLiteral("--only")) &&
        args.value(args.indexOf(QStringLiteral("--only")) + 1) == QLatin1String("menu")) {
        // Absent sizes parse as 0 and become 10,000 for the catalogue; benchMenu receives the raw
        // value, which it does not use.
        const int n = args.value(args.indexOf(QStringLiteral("--only")) + 2).toInt();
        buildCatalogue(catalogue(n > 0 ? n : 10000, 500), QStringLiteral("cat_ours.db"),
                       QStringLiteral("cat_raw.db"));
        benchMenu(n);
        return 0;
    }
    if (args.contains(QStringLiteral("--only")) &&
        args.value(args.indexOf(QStringLiteral("--only")) + 1) == QLatin1String("import")) {
        const int n = args.value(args.indexOf(QStringLiteral("--only")) + 2).toInt();
        benchImport(n > 0 ? n : 10000, "importMenu (ms)", 3);
        return 0;
    }
    if (args.contains(QStringLiteral("--only")) &&
        args.value(args.indexOf(QStringLiteral("--only")) + 1) == QLatin1String("lookup")) {
        const int n = args.value(args.indexOf(QStringLiteral("--only")) + 2).toInt();
        buildCatalogue(catalogue(n > 0 ? n : 10000, 500), QStringLiteral("cat_ours.db"),
                       QStringLiteral("cat_raw.db"));
        benchLookups(n > 0 ? n : 10000, 2000);
        return 0;
    }
    if (args.contains(QStringLiteral("--only")) &&
        args.value(args.indexOf(QStringLiteral("--only")) + 1) == QLatin1String("kitchen")) {
        benchKitchen(quick ? 5 : 20);
        return 0;
    }
    // In a full run the menu and look-ups run on a 100,000-product catalogue, in a quick run on
    // the 10,000 one already built.
    const int big = quick ? 10000 : 100000;
    std::printf("%-44s %12s %12s %9s\n", "case", "velkaro", "raw sqlite3", "ratio");
    benchImport(10000, "importMenu 10,000 products (ms)", quick ? 3 : 5);
    if (!quick)
        benchImport(100000, "importMenu 100,000 products (ms)", 5);
    buildCatalogue(catalogue(10000, 500), QStringLiteral("cat_ours.db"), QStringLiteral("cat_raw.db"));
    benchMenu(10000);
    if (!quick) {
        // The menu connection is closed before buildCatalogue deletes and recreates cat_ours.db.
        Db::closeConnection(QStringLiteral("c_menu"));
        buildCatalogue(catalogue(big, 500), QStringLiteral("cat_ours.db"), QStringLiteral("cat_raw.db"));
        benchMenu(big);
    }
    // Keys are drawn from 0..big-1, so this needs the catalogue last built to hold big products,
    // which both branches above ensure.
    benchLookups(big, quick ? 2000 : 20000);
    benchItemEntry(quick ? 100 : 500);
    benchKitchen(quick ? 5 : 20);
    return 0;
}
