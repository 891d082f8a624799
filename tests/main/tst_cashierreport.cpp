// The cashier report as the cashier reaches it: the sidebar's "Kasiyer" entry on the real window, the
// figures of the signed-in user's day on the page, printing on a simulated bill printer over loopback,
// and what the page says when it cannot read.
#include "backoffice/backofficefactory.h"
#include "backoffice/bcdemo.h"
#include "component/vksidebar.h"
#include "core/appsettings.h"
#include "core/db.h"
#include "core/vkcodes.h"
#include "core/vkmoney.h"
#include "data/rdtoproduct.h"
#include "data/session.h"
#include "device/devicefactory.h"
#include "devsim/devicesimulator.h"
#include "devsim/printermodels.h"
#include "guitest.h"
#include "main/cashierreportview.h"
#include "main/startup.h"
#include "main/vkcontent.h"
#include "main/vkmainwindow.h"
#include "repository/irepository.h"
#include "repository/repositoryfactory.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"

#include <QPushButton>
#include <QSqlQuery>
#include <QStackedWidget>

class TstCashierReport : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    ScriptedPrompt* prompt = nullptr;
    // Set in initTestCase from the session right after the demo cashier signs in; each test
    // compares the report's user key and each sale's closer against it.
    QString cashier; // the demo cashier's user key

    IRepository* repo() { return Repository::current(); }

    // Runs one statement on the "main" connection, binding each map entry to the placeholder of
    // the same name with a leading colon. A failed statement records a test failure and returns
    // from this helper only, so the calling test goes on.
    void exec(const QString& sql, const QVariantMap& values = {})
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("main")));
        q.prepare(sql);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            q.bindValue(QLatin1Char(':') + it.key(), it.value());
        QVERIFY2(q.exec(), qPrintable(sql + QLatin1Char(' ') + q.lastError().text()));
    }

    // A counter sale of `quantity` pieces of a demo product, closed now by `by` with one tender.
    qint64 closedSale(int quantity, int type, const QString& name, qint64 payment, const QString& by)
    {
        // Each sale uses the first product of the first group of the first category, so every sale
        // in a test has the same line price.
        const auto menu = repo()->loadMenu();
        const RDtoProduct& p = *menu->categories.first()->groups.first()->products.first();
        // The quantity is scaled by QuantityOne, so 2 pieces become 2 * QuantityOne in the priced
        // line.
        auto sale = repo()->startSale(SaleType::Sale, QStringLiteral("T1"), nullptr, p,
                                      pricedLine(p, quantity * QuantityOne));
        // The sale's amount is read before the SQL below closes it, and is returned so tests can
        // build the expected totals.
        const qint64 amount = sale->amount;
        // The tender is written directly. Its payment is at least the amount, so passing 0 records
        // an exact payment. Passing 100000 records that figure, and the difference becomes change
        // on the report.
        exec(
            QStringLiteral(
                "insert into POS_SALE_PAYMENT (sale_id,type,credit_key,card_name,payment,amount,issued_by,fmu_serial_no) values (:s,:t,1,:n,:p,:a,:by,'')"),
            {{"s", sale->id},
             {"t", type},
             {"n", name},
             {"p", qMax(payment, amount)},
             {"a", amount},
             {"by", by}});
        // Closing sets finished_at to the local current time, so the sale falls on today's report.
        // finished_by decides which user's report counts it.
        exec(QStringLiteral("update POS_SALE set payment_total=amount,finished_at=") +
                 QStringLiteral("(DATETIME(CURRENT_TIMESTAMP, 'localtime')),finished_by=:by where id=:id"),
             {{"by", by}, {"id", sale->id}});
        // Committed so the page, reading through the repository, sees the closed sale.
        Db::commit(QStringLiteral("main"));
        return amount;
    }

    // The page's figure rows as "label|count|amount".
    static QStringList rowsOf(CashierReportView* page)
    {
        // Row indices 0 to 39 are probed, and missing indices are skipped. Wherever lbLabel_i
        // exists, the matching lbCount_i and lbAmount_i labels are dereferenced without a check,
        // so the page must create all three together.
        QStringList rows;
        for (int i = 0; i < 40; ++i) {
            auto* label = page->findChild<QLabel*>(QStringLiteral("lbLabel_%1").arg(i));
            if (!label)
                continue;
            rows << label->text() + QLatin1Char('|') +
                        page->findChild<QLabel*>(QStringLiteral("lbCount_%1").arg(i))->text() +
                        QLatin1Char('|') +
                        page->findChild<QLabel*>(QStringLiteral("lbAmount_%1").arg(i))->text();
        }
        return rows;
    }

    // Every visible button a finger must hit, and every label whose text does not fit its width.
    static QStringList problems(QWidget* root)
    {
        // A button smaller than 40 pixels in either direction is reported as "name WxH". A
        // non-wrapping label is reported when its preferred width is more than one pixel over its
        // actual width. Hidden widgets are skipped.
        QStringList out;
        for (QWidget* w : root->findChildren<QWidget*>()) {
            if (!w->isVisible())
                continue;
            if (qobject_cast<QAbstractButton*>(w) && (w->width() < 40 || w->height() < 40))
                out << QStringLiteral("%1 %2x%3").arg(w->objectName()).arg(w->width()).arg(w->height());
            if (auto* l = qobject_cast<QLabel*>(w))
                if (!l->wordWrap() && l->sizeHint().width() > l->width() + 1)
                    out << QStringLiteral("%1 cut: %2").arg(l->objectName(), l->text());
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        // The scripted prompt records each message the app would show, so tests can require no
        // prompts or exactly one.
        prompt = ScriptedPrompt::install();
        GuiTest::applyTheme();
        GuiTest::installTurkish();
        Db::setDataDirectory(env.dir());
        AppSettings::setValue(SettingKey::demoContentUrl, QStringLiteral("qrc:"));
        AppSettings::setValue(SettingKey::osdKeyboardEnabled, false);
        // The demo database is prepared in the test's own data directory, then opened with the
        // demo users and menu committed before anyone signs in.
        VkStartup::prepareDemo();
        QVERIFY(Repository::openRepository(QStringLiteral("main"), false));
        BcDemo demo(repo());
        demo.importUsers();
        demo.importMenu();
        repo()->commit(true);
        // A successful login returns an empty string; any text is the refusal.
        QVERIFY(repo()->login(QStringLiteral("kasiyer"), QStringLiteral("507318")).isEmpty());
        cashier = Session::activeUserKey();
    }

    void cleanupTestCase()
    {
        // Devices are released before the back office and repository close, so no device is left
        // using a closed repository.
        releaseDevices();
        BackOffice::closeBackOffice();
        Repository::closeRepository();
    }

    void fromTheSidebar()
    {
        // Two sales of the cashier closed today in cash and by card, one of the manager's: the page
        // shows hers, and prints them on the bill printer.
        const qint64 cash = closedSale(2, PaymentType::Cash, QStringLiteral("NAKİT"), 100000, cashier);
        const qint64 card = closedSale(1, PaymentType::Card, QStringLiteral("KREDİ KARTI"), 0, cashier);
        closedSale(3, PaymentType::Cash, QStringLiteral("NAKİT"), 0, QStringLiteral("1.yonetici"));

        // The paper model is kept as a raw pointer before ownership moves into the simulator, so
        // its preview can be read after printing.
        auto model = std::make_unique<PrinterModel>(PrinterModel::Thermal);
        PrinterModel* paper = model.get();
        DeviceSimulator::Options options;
        options.transport = DeviceSimulator::Transport::Tcp;
        DeviceSimulator printer(std::move(model), options);
        // The settings point the bill printer at the simulator's loopback port, and releaseDevices
        // drops any open device so the next use reopens it from these settings.
        AppSettings::setValue(SettingKey::billPrinterModel, QStringLiteral("GENERIC_THERMAL"));
        AppSettings::setValue(SettingKey::billPrinterPort, printer.portAddress());
        releaseDevices();

        VkMainWindow window;
        // The login handler signs the demo cashier in again whenever the window asks, so
        // initialize() needs no input.
        window.setLoginHandler([this](QWidget*) {
            return repo()->login(QStringLiteral("kasiyer"), QStringLiteral("507318")).isEmpty();
        });
        window.resize(1024, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.initialize();
        QTest::mouseClick(window.findChild<QAbstractButton*>(QStringLiteral("btMenu")), Qt::LeftButton);
        auto* bar = window.findChild<VkSidebar*>();
        QVERIFY(bar);
        auto* entry = bar->findChild<QPushButton*>(QStringLiteral("btKasiyerRaporu"));
        QVERIFY(entry->isEnabled());
        // Cleared just before opening the page, so the check after the click catches only prompts
        // raised by the page itself.
        prompt->asked.clear();
        QTest::mouseClick(entry, Qt::LeftButton);
        auto* content = window.findChild<VkContent*>(QStringLiteral("content"));
        auto* page = qobject_cast<CashierReportView*>(content->currentWidget());
        QVERIFY(page);
        QVERIFY2(prompt->asked.isEmpty(), qPrintable(prompt->asked.join('\n')));
        QCOMPARE(page->report().userKey, cashier);
        // Amounts are in kuruş and formatted with two decimals, the same way the page formats
        // them, so the comparison is exact text.
        const auto money = [](qint64 kurus) { return VkPlatform::formatAmount(kurus, true, 2); };
        // Two closed sales with one tender each give count 1 for each tender row. Rows with no
        // count have an empty middle field.
        QCOMPARE(rowsOf(page), (QStringList{
                                   QStringLiteral("Kapanan satış|2|") + money(cash + card),
                                   QStringLiteral("NAKİT|1|") + money(cash),
                                   QStringLiteral("KREDİ KARTI|1|") + money(card),
                                   QStringLiteral("Ödemeler toplamı||") + money(cash + card),
                                   QStringLiteral("Para üstü||") + money(100000 - cash),
                                   QStringLiteral("İkram|0|") + money(0),
                                   QStringLiteral("İndirim||") + money(0),
                                   QStringLiteral("İptal edilen fiş|0|") + money(0),
                                   QStringLiteral("İptal edilen satır|0|") + money(0),
                               }));
        // Pending layout events are processed first, so the size checks see the final geometry.
        QApplication::processEvents();
        QVERIFY2(problems(page).isEmpty(), qPrintable(problems(page).join(", ")));
        GuiTest::saveShot(&window, QStringLiteral("cashier-report-1024x768"));

        auto* print = page->findChild<QPushButton*>(QStringLiteral("btPrint"));
        QVERIFY(print->isEnabled());
        QTest::mouseClick(print, Qt::LeftButton);
        // Gives the print job time to reach the simulated printer before its paper preview is
        // read.
        printer.receivedWhenQuiet(150, 5000);
        const QString text = paper->preview().join(QLatin1Char('\n'));
        for (const QString& wanted : {QStringLiteral("KASİYER RAPORU"), QStringLiteral("Demo Kasiyer"),
                                      QStringLiteral("Kapanan satış"), QStringLiteral("FRM-CASHIER-01")})
            QVERIFY2(text.contains(wanted), qPrintable(text));
        QVERIFY2(prompt->asked.isEmpty(), qPrintable(prompt->asked.join('\n')));

        // Closing the page leaves one widget in the content stack and removes the sidebar. Both
        // are polled, because they can settle after the click.
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btClose")), Qt::LeftButton);
        QTRY_COMPARE(content->count(), 1);
        QTRY_VERIFY(!window.findChild<VkSidebar*>());
        // The printer settings are removed and the devices released, because the simulator is
        // destroyed when this test returns.
        AppSettings::remove(SettingKey::billPrinterModel);
        AppSettings::remove(SettingKey::billPrinterPort);
        releaseDevices();
    }

    void smallestTill()
    {
        // The content area of the smallest till: the rows fit, the buttons take a finger.
        CashierReportView page([](const CashierReport&) {});
        page.resize(600, 690);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // At this point the cashier from initTestCase is still signed in, so the load succeeds and
        // fills the rows.
        QVERIFY(page.load(QDate::currentDate()));
        QApplication::processEvents();
        QVERIFY2(problems(&page).isEmpty(), qPrintable(problems(&page).join(", ")));
        GuiTest::saveShot(&page, QStringLiteral("cashier-report-600x690"));
    }

    void cannotRead()
    {
        // No signed-in user: nothing to show and nothing to print. A database that refuses the read: the
        // cashier is told, and the page stays empty.
        Session::setActiveUser(nullptr);
        {
            // Each page lives in its own block, so it is destroyed before the session or the
            // schema changes.
            CashierReportView page([](const CashierReport&) {});
            QVERIFY(!page.load(QDate::currentDate()));
            QVERIFY(!page.findChild<QPushButton*>(QStringLiteral("btPrint"))->isEnabled());
            QVERIFY(page.findChild<QLabel*>(QStringLiteral("lbInfo"))
                        ->text()
                        .contains(QStringLiteral("kullanıcı")));
        }
        QVERIFY(repo()->login(QStringLiteral("kasiyer"), QStringLiteral("507318")).isEmpty());
        // Renaming the payments table makes the report query fail while the cashier is signed in.
        // That failure must produce exactly one warning prompt.
        exec(QStringLiteral("alter table POS_SALE_PAYMENT rename to POS_SALE_PAYMENT_GONE"));
        Db::commit(QStringLiteral("main"));
        prompt->asked.clear();
        {
            CashierReportView page([](const CashierReport&) {});
            QVERIFY(!page.load(QDate::currentDate()));
            QVERIFY(!page.findChild<QPushButton*>(QStringLiteral("btPrint"))->isEnabled());
            QCOMPARE(prompt->asked.size(), 1);
            QVERIFY2(prompt->asked.first().startsWith(QStringLiteral("warning|Hata|Rapor okunamadı: ")),
                     qPrintable(prompt->asked.first()));
        }
        // The table's name is restored and committed, so the database is whole again for
        // cleanupTestCase.
        exec(QStringLiteral("alter table POS_SALE_PAYMENT_GONE rename to POS_SALE_PAYMENT"));
        Db::commit(QStringLiteral("main"));
    }
};

QTEST_MAIN(TstCashierReport)
#include "tst_cashierreport.moc"
