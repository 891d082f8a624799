// Item entry driven without a window: the sale rules on a real SQLite repository, with the questions
// answered from a script.
#include "core/appsettings.h"
#include "core/db.h"
#include "data/codewpqdao.h"
#include "data/productdao.h"
#include "data/session.h"
#include "repository/irepository.h"
#include "repository/itementry.h"
#include "repository/repositoryfactory.h"
#include "repository/salerights.h"
#include "repository/salesession.h"
#include "scriptedasker.h"
#include "support/dbfixture.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"

#include <QSqlQuery>
#include <QtTest>

// Runs the item entry rules against one SQLite repository that is opened once for all test
// functions, and rings codes up on fresh Till objects. Refusals are read back from the prompt's
// record of warnings, and stored lines are read back through loadSale.
class TstItemEntry : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    // Installed once in initTestCase. Each shown warning lands in its asked list as
    // "warning|Error|" followed by the message, and init clears the list before every test
    // function.
    ScriptedPrompt* prompt = nullptr;
    // Raised by init before each test function, which gives terminal ids T1, T2 and so on, so a
    // later test function does not start on an earlier one's terminal id.
    int terminal = 0;

    IRepository* repo() { return Repository::current(); }

    // Inserts through the import's DAO, then sets no_sale_reason with a separate update, so a
    // product can carry a reason that refuses its sale.
    void addProduct(const QString& barcode, int price, const QString& saleType, const QString& noSale = {})
    {
        ProductDao dao(QStringLiteral("main"));
        DaoQuery q(QStringLiteral("main"));
        dao.prepareInsert(q);
        ProductEntity p;
        p.barcode = barcode;
        p.department_code = QStringLiteral("1");
        p.name = QStringLiteral("Ürün ") + barcode;
        p.price = price;
        p.unit = QStringLiteral("Adet");
        p.sale_type = saleType;
        p.pos_inserted = true;
        dao.insert(q, p);
        // The import's insert leaves the reason to the back office's update.
        QSqlQuery u(QSqlDatabase::database(QStringLiteral("main")));
        u.prepare(QStringLiteral("update POS_PRODUCT set no_sale_reason=:reason where barcode=:barcode"));
        // An empty noSale binds a null string, leaving the column NULL rather than an empty text;
        // only YASAK gets a reason.
        u.bindValue(QStringLiteral(":reason"),
                    noSale.isEmpty() ? QVariant(QVariant::String) : QVariant(noSale));
        u.bindValue(QStringLiteral(":barcode"), barcode);
        QVERIFY(u.exec());
    }

    // Every rule here takes a two-character prefix, a two-character barcode and a five-digit
    // value. For example, "2712012505" is expected to store product 2712 with quantity 1250.
    void addRule(const QString& code, const QString& type)
    {
        CodeWPQEntity rule;
        rule.code = code;
        rule.type = type;
        rule.barcode_length = 2;
        rule.value_length = 5;
        CodeWPQDao(QStringLiteral("main")).insert(rule);
    }

    // One till: a session, the scripted questions and the entry rules, on a terminal of its own.
    struct Till {
        SaleSession session;
        ScriptedAsker asker;
        // Built from references to session and asker, so those two members must stay declared
        // above entry to be constructed first.
        ItemEntry entry{session, asker};
        // Any right listed here makes the session's right check return false. The check ignores
        // its second argument.
        QList<int> denied;
        Till()
        {
            session.setRightCheck([this](int right, bool) { return !denied.contains(right); });
        }
        // The defaults are no given price (-1), a quantity of 1000 and selection 0. The rows show
        // 1000 storing as a quantity of 1000 for a single piece.
        ItemEntryResult ring(const QString& code, qint64 price = -1, qint64 quantity = 1000,
                             int selection = 0)
        {
            // The product may be null, for unknown codes or codes that only a rule resolves. The
            // unique_ptr keeps it alive until add returns, because the request holds only the raw
            // pointer.
            std::unique_ptr<RDtoProduct> product = Repository::current()->findProduct(code, false);
            ItemEntryRequest request;
            request.selectionType = selection;
            request.code = code;
            request.product = product.get();
            request.quantity = quantity;
            request.price = price;
            // Bundle lookup is requested only for selection 0; rows that ask a question pass
            // selection 2.
            request.bundleLookup = selection == 0;
            return entry.add(request);
        }
    };

private slots:
    void initTestCase()
    {
        prompt = ScriptedPrompt::install();
        Db::setDataDirectory(env.dir());
        AppSettings::setValue(SettingKey::databaseName, QStringLiteral("entry.db"));
        // Opens the shared "main" repository used by every DAO and query in this file.
        QVERIFY(Repository::openRepository(QStringLiteral("main"), true, 0));
        repo()->createSchema();
        addProduct(QStringLiteral("8690000000050"), 1500, QStringLiteral("H"));
        addProduct(QStringLiteral("ACIK"), 0, QStringLiteral("P"));
        addProduct(QStringLiteral("YASAK"), 900, QStringLiteral("H"), QStringLiteral("Stokta yok"));
        addProduct(QStringLiteral("2712"), 50000, QStringLiteral("E"));
        addProduct(QStringLiteral("2899"), 9999, QStringLiteral("H"));
        addProduct(QStringLiteral("TART"), 20000, QStringLiteral("E"));
        addRule(QStringLiteral("27"), QStringLiteral("G"));
        addRule(QStringLiteral("28"), QStringLiteral("T"));
        // Commits the products and rules before any test rings them up.
        repo()->commit(true);
        DbFixture::setActiveUser(1, QStringLiteral("0001"));
    }

    void cleanupTestCase() { Repository::closeRepository(); }

    void init()
    {
        // Removing saleItemsMerge puts each test function back on the setting's default, which
        // merging overrides. The active user is reset because rules and tableSaleOfAnotherUser
        // replace it.
        AppSettings::setValue(SettingKey::terminalId, QStringLiteral("T%1").arg(++terminal));
        AppSettings::remove(SettingKey::saleItemsMerge);
        DbFixture::setActiveUser(1, QStringLiteral("0001"));
        prompt->asked.clear();
    }

    // One code rung up on an empty till: what is refused with which warning, and what the line holds.
    void rules_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<qint64>("price");
        QTest::addColumn<qint64>("quantity");
        QTest::addColumn<int>("selection");
        QTest::addColumn<QList<int>>("denied");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QList<qint64>>("answers");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("barcode");
        QTest::addColumn<qint64>("lineQuantity");
        QTest::addColumn<qint64>("unitPrice");
        // A price of -1 means none was given. The priced-code rows pass 0 and take the price from
        // the code. A quantity of 0 with selection 2 leaves the weight to a question.
        const QList<int> none;
        const QList<qint64> noAnswers;
        QTest::newRow("EAN-13 with check digit 0")
            << "8690000000050" << -1ll << 1000ll << 0 << none << "" << noAnswers << ""
            << "8690000000050" << 1000ll << 1500ll;
        QTest::newRow("EAN-13 with a wrong check digit")
            << "8690000000051" << -1ll << 1000ll << 0 << none << "" << noAnswers << "Invalid barcode entered!"
            << "" << 0ll << 0ll;
        QTest::newRow("unknown code")
            << "8691234567043" << -1ll << 1000ll << 0 << none << "" << noAnswers << "Barcode not found"
            << "" << 0ll << 0ll;
        // The answered 1250 becomes the stored unit price unchanged.
        QTest::newRow("asked price is kuruş")
            << "ACIK" << -1ll << 1000ll << 2 << none << "" << QList<qint64>{1250} << ""
            << "ACIK" << 1000ll << 1250ll;
        // No answer is queued, so the question goes unanswered. The line is dropped without any
        // warning, and no sale is opened.
        QTest::newRow("asked price cancelled")
            << "ACIK" << -1ll << 1000ll << 2 << none << "" << noAnswers << ""
            << "" << 0ll << 0ll;
        QTest::newRow("asked price needs the price right")
            << "ACIK" << -1ll << 1000ll << 2 << QList<int>{Right::ChangePrice} << "" << QList<qint64>{1250}
            << "Insufficient privileges!"
            << "" << 0ll << 0ll;
        QTest::newRow("no-sale reason")
            << "YASAK" << -1ll << 1000ll << 0 << none << "" << noAnswers << "Stokta yok"
            << "" << 0ll << 0ll;
        // The value 01250 is read as the quantity 1250, while the product's own price of 50000
        // stays the unit price.
        QTest::newRow("weighed code") << "2712012505" << -1ll << 1000ll << 0 << none << "" << noAnswers << ""
                                      << "2712" << 1250ll << 50000ll;
        // The value 01250 becomes the unit price 1250, replacing the product's 9999.
        QTest::newRow("priced code carries its price")
            << "289901250" << 0ll << 1000ll << 0 << none << "" << noAnswers << ""
            << "2899" << 1000ll << 1250ll;
        // A value of 00000 gives price 0, which is refused with a warning instead of falling back
        // to the product price.
        QTest::newRow("priced code with a zero price")
            << "289900000" << 0ll << 1000ll << 0 << none << "" << noAnswers
            << "Entered price is invalid for the product"
            << "" << 0ll << 0ll;
        // Quantity 0 leads to a weight question. The answered 750 becomes the line quantity, and
        // the unit price stays 20000.
        QTest::newRow("weight asked") << "TART" << -1ll << 0ll << 2 << none << "" << QList<qint64>{750} << ""
                                      << "TART" << 750ll << 20000ll;
        QTest::newRow("weight cancelled") << "TART" << -1ll << 0ll << 2 << none << "" << noAnswers << ""
                                          << "" << 0ll << 0ll;
        QTest::newRow("no right to sell") << "8690000000050" << -1ll << 1000ll << 0 << QList<int>{Right::Sell}
                                          << "" << noAnswers << "Insufficient privileges!"
                                          << "" << 0ll << 0ll;
        QTest::newRow("service level never sells") << "8690000000050" << -1ll << 1000ll << 0 << none << "S"
                                                   << noAnswers << "Insufficient privileges!"
                                                   << "" << 0ll << 0ll;
        QTest::newRow("table required")
            << "8690000000050" << -1ll << 1000ll << 0 << QList<int>{Right::SellWithoutTable} << ""
            << noAnswers << "Please select a table first!"
            << "" << 0ll << 0ll;
    }
    void rules()
    {
        QFETCH(QString, code);
        QFETCH(qint64, price);
        QFETCH(qint64, quantity);
        QFETCH(int, selection);
        QFETCH(QString, level);
        QFETCH(QList<qint64>, answers);
        QFETCH(QString, warning);
        QFETCH(QString, barcode);
        // The Till is built before denied is applied; the right check reads the list only when
        // ring runs.
        Till till;
        QFETCH(QList<int>, denied);
        till.denied = denied;
        // Copies the current user and changes only its level. init restores user 0001 for the next
        // row.
        if (!level.isEmpty()) {
            auto user = std::make_unique<ActiveUser>(*Session::activeUser());
            user->authorizationLevel = level;
            Session::setActiveUser(std::move(user));
        }
        // Queued answers are consumed in order by the asker's numeric questions.
        for (qint64 a : answers)
            till.asker.numbers.enqueue(a);
        const ItemEntryResult result = till.ring(code, price, quantity, selection);
        // Each row expects either no prompt at all or exactly one warning with its message.
        QCOMPARE(prompt->asked,
                 warning.isEmpty() ? QStringList() : QStringList{QStringLiteral("warning|Error|") + warning});
        QCOMPARE(result.added, !barcode.isEmpty());
        // A refused code must also leave the till without a sale.
        if (barcode.isEmpty()) {
            QVERIFY(!till.session.sale());
            return;
        }
        QCOMPARE(result.code, barcode);
        QVERIFY(till.session.sale());
        QCOMPARE(till.session.sale()->type, SaleType::CounterSale);
        QCOMPARE(till.session.sale()->items.size(), 1);
        // What was stored, not what the entry believes.
        std::unique_ptr<RDtoSale> stored = repo()->loadSale(till.session.sale()->id);
        const RDtoSaleItem* line = stored->items.first();
        QCOMPARE(line->product_barcode, barcode);
        QTEST(line->initial_quantity, "lineQuantity");
        QTEST(line->initial_unit_price, "unitPrice");
        // With a single line, the sale amount must equal that line's total.
        QCOMPARE(stored->amount, line->total_price);
    }

    // The rules that depend on the sale already on the till.
    void lockedSaleRefusesLines()
    {
        Till till;
        QVERIFY(till.ring(QStringLiteral("8690000000050")).added);
        // Locks the items in the stored sale. reload is needed so the session sees the lock before
        // the next entry.
        QVERIFY(repo()->setItemsLocked(till.session.sale()->id, true, false));
        till.session.reload();
        QVERIFY(!till.ring(QStringLiteral("8690000000050")).added);
        QCOMPARE(prompt->asked, QStringList{QStringLiteral(
                                    "warning|Error|Document was locked. Please Unlock before editing!")});
        // The refused ring must leave the stored sale at one line.
        QCOMPARE(repo()->loadSale(till.session.sale()->id)->items.size(), 1);
    }

    void tableSaleOfAnotherUser()
    {
        Till till;
        // The table value 7 reappears as section_table_id on the sale created by the first ring.
        const SectionTableSelection table{7, -1};
        till.session.setTable(&table);
        QVERIFY(till.ring(QStringLiteral("8690000000050")).added);
        QCOMPARE(till.session.sale()->section_table_id, 7);
        QCOMPARE(till.session.table(), &table);
        // Switching to user 0002 and denying OthersDocument makes the same sale refuse new lines.
        // Clearing the denial lets the next ring through.
        DbFixture::setActiveUser(1, QStringLiteral("0002"));
        till.denied = {Right::OthersDocument};
        QVERIFY(!till.ring(QStringLiteral("8690000000050")).added);
        QCOMPARE(prompt->asked,
                 QStringList{QStringLiteral("warning|Error|Document Started by another user!")});
        prompt->asked.clear();
        till.denied.clear();
        QVERIFY(till.ring(QStringLiteral("8690000000050")).added);
        // With the merge setting removed by init, the repeated barcode is stored as a second line,
        // so the sale holds two lines.
        QCOMPARE(repo()->loadSale(till.session.sale()->id)->items.size(), 2);
        // A chosen table reopens its sale on another till.
        Till other;
        // Given the same table selection, a second Till finds the sale id that the first Till
        // created.
        other.session.showSale(-2, &table);
        QVERIFY(other.session.sale());
        QCOMPARE(other.session.sale()->id, till.session.sale()->id);
    }

    void merging_data()
    {
        QTest::addColumn<bool>("merge");
        QTest::addColumn<int>("lines");
        QTest::newRow("merge on") << true << 1;
        QTest::newRow("merge off") << false << 2;
    }
    // Two rings of the same barcode store one line when merging is on and two when it is off.
    // items_amount is 3000 either way, since 2 × 1500 = 3000.
    void merging()
    {
        QFETCH(bool, merge);
        AppSettings::setValue(SettingKey::saleItemsMerge, merge);
        Till till;
        QVERIFY(till.ring(QStringLiteral("8690000000050")).added);
        QVERIFY(till.ring(QStringLiteral("8690000000050")).added);
        std::unique_ptr<RDtoSale> stored = repo()->loadSale(till.session.sale()->id);
        QTEST(int(stored->items.size()), "lines");
        QCOMPARE(stored->items_amount, 3000);
        // A weighed code still sells with merging on: the rule applies when nothing merged.
        QVERIFY(till.ring(QStringLiteral("2712001000")).added);
        QVERIFY(prompt->asked.isEmpty());
    }
};

// Builds a Qt application and runs every private slot in declaration order. The _data slots feed
// their matching tests row by row.
QTEST_MAIN(TstItemEntry)
#include "tst_itementry.moc"
