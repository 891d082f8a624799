// The payment page driven on the real sale screen: opened by "Ödeme" and "Kredi", tenders by quick
// amounts and by the keypad, a share paid, and a table closed and freed; on the demo's SQLite file.
#include "backoffice/backofficefactory.h"
#include "backoffice/bcdemo.h"
#include "core/appsettings.h"
#include "core/db.h"
#include "core/vkcodes.h"
#include "core/vkmoney.h"
#include "data/sectiontabledao.h"
#include "guitest.h"
#include "main/paymentview.h"
#include "main/settings/preferencesview.h"
#include "main/startup.h"
#include "main/vkmainwindow.h"
#include "repository/irepository.h"
#include "repository/repositoryfactory.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QStackedWidget>
#include <algorithm>

namespace
{
// Presses keypad buttons of the next numeric entry once it is on screen, inside its event loop.
class KeypadAnswerer : public QObject
{
public:
    // Takes the object names of the buttons to click, in order; the filter goes on the whole
    // application so that it also sees a dialog created later inside a modal loop.
    explicit KeypadAnswerer(QStringList buttons) : m_buttons(std::move(buttons))
    {
        qApp->installEventFilter(this);
    }
    // Removes the filter when the answerer leaves scope, so later tests' dialogs are not answered.
    ~KeypadAnswerer() override { qApp->removeEventFilter(this); }
    // Counts the numeric entries handled; it stops at one, so only the first dialog shown after
    // construction gets the clicks.
    int shown = 0;

protected:
    // Acts only on the first Show of a VkNumericEntry. Returning false lets every event go on to
    // its normal handler.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->inherits("VkNumericEntry") && !shown) {
            ++shown;
            // The QPointer turns null if the dialog is destroyed, so clicks after the dialog
            // closes on "btOK" are skipped rather than sent to a dead widget.
            QPointer<QWidget> dialog = static_cast<QWidget*>(watched);
            const QStringList buttons = m_buttons;
            // Two nested queued calls push the clicks past the Show event and one more pass of the
            // dialog's own event loop, so they land once the dialog is laid out and running its
            // loop, not during its show.
            QMetaObject::invokeMethod(
                qApp,
                [dialog, buttons] {
                    QMetaObject::invokeMethod(
                        qApp,
                        [dialog, buttons] {
                            for (const QString& name : buttons)
                                if (dialog)
                                    if (auto* bt = dialog->findChild<QAbstractButton*>(name))
                                        QTest::mouseClick(bt, Qt::LeftButton);
                        },
                        Qt::QueuedConnection);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QStringList m_buttons;
};

// Formats an amount in kuruş the way the page's amount labels are compared here, with two
// decimals; "lbTotalPaid" is compared with the other flag instead.
QString money(qint64 kurus)
{
    return VkPlatform::formatAmount(kurus, true, 2);
}
} // namespace

class TstPayment : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    ScriptedPrompt* prompt = nullptr;
    std::unique_ptr<VkMainWindow> window;
    SectionTableSelection table;
    int sectionId = -1;

    IRepository* repo() { return Repository::current(); }
    template <class T = QWidget> T* child(const char* name) const
    {
        return window->findChild<T*>(QLatin1String(name));
    }
    PaymentView* page() const
    {
        // Null whenever the content stack shows anything other than a payment page, which the
        // tests use as "the page is closed".
        return qobject_cast<PaymentView*>(child<QStackedWidget>("content")->currentWidget());
    }
    template <class T = QAbstractButton> T* onPage(const char* name) const
    {
        return page() ? page()->findChild<T*>(QLatin1String(name)) : nullptr;
    }
    void touch(const char* name)
    {
        // A button on the payment page wins over one of the same name elsewhere in the window;
        // without the page the whole window is searched.
        QAbstractButton* bt = page() && onPage(name) ? onPage(name) : child<QAbstractButton>(name);
        // A hidden or disabled button fails the test instead of being clicked silently.
        QVERIFY2(bt && bt->isVisible() && bt->isEnabled(), name);
        QTest::mouseClick(bt, Qt::LeftButton);
    }
    void scan(const QString& code)
    {
        // The sale screen's search field takes barcodes: the text plus Return adds that product to
        // the current sale.
        auto* search = child<QLineEdit>("teAllSearch");
        search->setText(code);
        QTest::keyClick(search, Qt::Key_Return);
    }
    QString barcode(int product) const
    {
        // Products are taken from the first group of the first category of the loaded demo menu,
        // by index.
        return window->menu()->categories.first()->groups.first()->products.at(product)->barcode;
    }
    qint64 openSalesOn(qint64 tableId)
    {
        // Counts the sales on a table that are neither finished nor canceled. It gives -1 if the
        // query returns no row.
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("main")));
        q.exec(QStringLiteral(
                   "select count(*) from POS_SALE where section_table_id=%1 and finished_at is null and "
                   "canceled_at is null")
                   .arg(tableId));
        return q.next() ? q.value(0).toLongLong() : -1;
    }
    // Two dishes on the first demo table.
    qint64 orderAtTable()
    {
        // Opens the sale on the stored table, then scans the first two products into it; the
        // result is the sale's id or -1 when no sale is open.
        window->showSale(-2, &table);
        scan(barcode(0));
        scan(barcode(1));
        return window->sale() ? window->sale()->id : -1;
    }

private slots:
    void initTestCase()
    {
        // The scripted prompt is installed first so that any question asked during setup is
        // recorded rather than blocking; the data directory is set before the demo is prepared so
        // the SQLite file lands in the test's own directory.
        prompt = ScriptedPrompt::install();
        GuiTest::installTurkish();
        GuiTest::applyTheme();
        Db::setDataDirectory(env.dir());
        AppSettings::setValue(SettingKey::demoContentUrl, QStringLiteral("qrc:"));
        AppSettings::setValue(SettingKey::osdKeyboardEnabled, false);
        VkStartup::prepareDemo();
        // The repository must be open before the demo users and menu are imported and committed
        // into it.
        QVERIFY(Repository::openRepository(QStringLiteral("main"), false));
        BcDemo demo(repo());
        demo.importUsers();
        demo.importMenu();
        repo()->commit(true);
        std::vector<SectionTableEntity> sections, tables;
        repo()->sectionTables(sections, -1, 10, 10);
        QVERIFY(!sections.empty());
        repo()->sectionTables(tables, sections.front().id, 70, 78);
        QVERIFY(!tables.empty());
        // Every test works on the first table of the first section found.
        table.tableId = tables.front().id;
        sectionId = sections.front().id;

        window = std::make_unique<VkMainWindow>();
        // The login handler treats an empty result from the repository's login as success.
        window->setLoginHandler([this](QWidget*) {
            return repo()->login(QStringLiteral("kasiyer"), QStringLiteral("507318")).isEmpty();
        });
        window->resize(1024, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // initialize runs after the window is exposed; the menu it loads is needed by barcode().
        window->initialize();
        QVERIFY(window->menu());
    }
    void cleanupTestCase()
    {
        window.reset();
        BackOffice::closeBackOffice();
        Repository::closeRepository();
    }
    void init()
    {
        // Each test starts from the till's default for closing sales, at full size (removeAndLeave
        // shrinks the window) and with no recorded prompts.
        AppSettings::remove(SettingKey::closeSalesOnTerminal);
        window->resize(1024, 768);
        prompt->asked.clear();
    }
    void cleanup()
    {
        // Any prompt asked during the test fails it; the list of questions is printed in the
        // message.
        QVERIFY2(prompt->asked.isEmpty(), qPrintable(prompt->asked.join('\n')));
        // An open sale is paused so the next test begins on the sale screen without it.
        if (window->sale())
            window->on_btPause_clicked();
    }

    // Cash with a round-up: the change shows large, "Tamam" closes the table and frees its tile, and
    // the screen is back to a new counter sale.
    void cashClosesTheTable()
    {
        const qint64 id = orderAtTable();
        QVERIFY(id >= 0);
        const qint64 amount = window->sale()->amount;
        // Exactly one open sale on the table before paying, so the zero checked after closing
        // shows that this sale was closed.
        QCOMPARE(openSalesOn(table.tableId), qint64(1));
        touch("btCash");
        QVERIFY(page());
        QVERIFY(onPage("btTender1")->isChecked()); // cash first
        QCOMPARE(onPage<QLabel>("lbDue")->text(), money(amount));
        // The next multiple of 20000 kuruş above the amount, strictly above even on an exact
        // multiple: 13500 gives (0+1)*20000 = 20000, and 40000 gives (2+1)*20000 = 60000.
        const qint64 roundUp = (amount / 20000 + 1) * 20000;
        // The biggest round-up is the last one shown.
        QAbstractButton* last = nullptr;
        // Quick buttons 1 to 4 are the round-ups; index 0 is the exact amount and is left out
        // here.
        for (int i = 1; i < 5; ++i)
            if (auto* bt = onPage(qPrintable(QStringLiteral("btQuick%1").arg(i))); bt && bt->isVisible())
                last = bt;
        QVERIFY(last);
        QCOMPARE(last->text(), money(roundUp));
        QTest::mouseClick(last, Qt::LeftButton);
        QCOMPARE(onPage<QLabel>("lbChange")->text(), money(roundUp - amount));
        QCOMPARE(onPage<QListWidget>("lwTenders")->count(), 1);
        QVERIFY(onPage("btOK")->isEnabled());
        GuiTest::saveShot(window.get(), QStringLiteral("payment-cash-1024x768"));
        // Two quick touches on "Tamam": one closing.
        QAbstractButton* ok = onPage("btOK");
        QTest::mouseClick(ok, Qt::LeftButton);
        // The second click goes in only while the same page and button are still showing; the
        // single payment row checked below shows that the double touch paid once.
        if (page() && page()->findChild<QAbstractButton*>(QStringLiteral("btOK")) == ok)
            QTest::mouseClick(ok, Qt::LeftButton);
        QTRY_VERIFY(!page());
        QSqlQuery rows(QSqlDatabase::database(QStringLiteral("main")));
        QVERIFY(rows.exec(QStringLiteral("select count(*) from POS_SALE_PAYMENT where sale_id=%1").arg(id)) &&
                rows.next());
        QCOMPARE(rows.value(0).toInt(), 1);
        QVERIFY(!window->sale());
        QCOMPARE(child<QLabel>("lbMasa")->text(), QStringLiteral("[ Ayaküstü ]"));
        QCOMPARE(openSalesOn(table.tableId), qint64(0));
        std::vector<TableStatus> tiles;
        // The table's tile must still be listed, with no slips left on it.
        repo()->openTableSummaries(tiles, sectionId, false, 70, 78, false);
        const auto tile = std::find_if(tiles.begin(), tiles.end(),
                                       [&](const TableStatus& t) { return t.id == table.tableId; });
        QVERIFY(tile != tiles.end());
        QCOMPARE(tile->numOfSlips, 0);
        // The stored sale is finished and its payment total equals the bill, not the round-up that
        // was handed over.
        const auto stored = repo()->loadSale(id);
        QVERIFY(!stored->finished_at.isEmpty());
        QCOMPARE(stored->payment_total, amount);
    }

    // "Kredi" starts with the card; half the bill is paid by card, the rest stays open on the table
    // and "Ödenen" shows what was paid; the keypad takes the second half in cash.
    void creditShareThenKeypad()
    {
        const qint64 id = orderAtTable();
        const qint64 amount = window->sale()->amount;
        touch("btCredit");
        QVERIFY(page());
        // "Kredi" opens the page with the card tender, the second one, already checked.
        QVERIFY(onPage("btTender2")->isChecked());
        touch("btSharesMore");
        QCOMPARE(onPage<QLabel>("lbShares")->text(), QStringLiteral("2 kişiye böl"));
        // Integer division, so the odd kuruş stays with the second half: 13501 gives 6750 now and
        // 6751 later.
        const qint64 half = amount / 2;
        QCOMPARE(onPage<QLabel>("lbDue")->text(), money(half));
        // Round-ups are for cash: a card shows only the exact amount.
        QVERIFY(!onPage("btQuick1")->isVisible());
        touch("btQuick0");
        GuiTest::saveShot(window.get(), QStringLiteral("payment-share-1024x768"));
        touch("btOK");
        // After a share is paid the page stays open on the same sale, because the rest is still
        // due.
        QVERIFY(page());
        QCOMPARE(window->sale()->id, id);
        // The paid total on the sale screen uses the other formatting flag, so it is compared with
        // its own call.
        QCOMPARE(child<QLabel>("lbTotalPaid")->text(), VkPlatform::formatAmount(half, false, 2));
        QCOMPARE(openSalesOn(table.tableId), qint64(1));
        QCOMPARE(onPage<QLabel>("lbDue")->text(), money(amount - half));

        touch("btTender1");
        // bt9_2 is the keypad's 9.
        KeypadAnswerer keypad({QStringLiteral("bt9_2"), QStringLiteral("bt9_2"), QStringLiteral("bt9_2"),
                               QStringLiteral("btOK")});
        touch("btAmount");
        // Waits for the queued keypad clicks to put the cash tender in the list.
        QTRY_COMPARE(onPage<QListWidget>("lwTenders")->count(), 1);
        QCOMPARE(keypad.shown, 1);
        // Three nines on the keypad give 999,00, which is 99900 kuruş, so the change is 99900
        // minus the remaining half.
        QCOMPARE(onPage<QLabel>("lbChange")->text(), money(99900 - (amount - half)));
        touch("btOK");
        QTRY_VERIFY(!page());
        QVERIFY(!window->sale());
        QCOMPARE(openSalesOn(table.tableId), qint64(0));
        QCOMPARE(repo()->loadSale(id)->payment_total, amount);
    }

    // A tender removed before closing; "Vazgeç" leaves the sale as it was.
    void removeAndLeave()
    {
        const qint64 id = orderAtTable();
        touch("btCash");
        touch("btQuick0");
        QCOMPARE(onPage<QListWidget>("lwTenders")->count(), 1);
        touch("btRemoveTender");
        QCOMPARE(onPage<QListWidget>("lwTenders")->count(), 0);
        // With no tender left, "Tamam" cannot be pressed.
        QVERIFY(!onPage("btOK")->isEnabled());
        // The page is shrunk to the smallest till size while open, then a tender is added again
        // for the screenshot.
        window->resize(600, 690);
        touch("btQuick0");
        GuiTest::saveShot(window.get(), QStringLiteral("payment-cash-600x690"));
        touch("btCancel");
        QTRY_VERIFY(!page());
        // "Vazgeç" returns to the same sale, still open on the table.
        QCOMPARE(window->sale()->id, id);
        QCOMPARE(openSalesOn(table.tableId), qint64(1));
    }

    // The page alone at the content area of the smallest till and of a 1024×768 one: every button takes a
    // finger and shows its whole caption, and the amounts are not cut.
    void fitsTheTill_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("600x690") << QSize(600, 690);
        QTest::newRow("1024x768") << QSize(1024, 768);
    }
    void fitsTheTill()
    {
        QFETCH(QSize, size);
        orderAtTable();
        // A page of its own, built from the window's session and actions and kept outside the
        // content stack, so only its own layout at the given size is measured.
        PaymentView view(*window->session(), *window->actions());
        // start must succeed for the cash page to be filled before its widgets are measured.
        QVERIFY(view.start(PaymentType::Cash));
        view.resize(size);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Lets the pending layout requests run so widths and heights are final.
        QApplication::processEvents();
        for (QPushButton* bt : view.findChildren<QPushButton*>()) {
            if (!bt->isVisible())
                continue;
            // 40 pixels is the smallest side accepted for a finger.
            QVERIFY2(bt->width() >= 40 && bt->height() >= 40, qPrintable(bt->objectName()));
            QVERIFY2(bt->fontMetrics().horizontalAdvance(bt->text()) <= bt->contentsRect().width(),
                     qPrintable(bt->objectName() + QLatin1Char(' ') + bt->text()));
        }
        for (const char* name : {"lbDue", "lbChange", "lbTitle"}) {
            auto* label = view.findChild<QLabel*>(QLatin1String(name));
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                     name);
        }
        GuiTest::saveShot(&view, QStringLiteral("payment-page-%1x%2").arg(size.width()).arg(size.height()));
    }

    // Preferences show the till's default (on for SQLite) and store only a choice that differs from it.
    void preference()
    {
        // With no stored choice, the SQLite demo till closes sales itself.
        QVERIFY(PaymentActions::closesSales());
        {
            PreferencesView view;
            auto* box = view.findChild<QCheckBox*>(QStringLiteral("chCloseSales"));
            QVERIFY(box && box->isChecked());
            box->setChecked(false);
            QVERIFY(view.save());
        }
        // Unchecking differs from the default, so the key is stored.
        QVERIFY(AppSettings::contains(SettingKey::closeSalesOnTerminal));
        QVERIFY(!PaymentActions::closesSales());
        {
            PreferencesView view;
            auto* box = view.findChild<QCheckBox*>(QStringLiteral("chCloseSales"));
            QVERIFY(!box->isChecked());
            box->setChecked(true);
            QVERIFY(view.save());
        }
        // Checking again matches the default, so the key is removed rather than stored as true.
        QVERIFY(!AppSettings::contains(SettingKey::closeSalesOnTerminal));
        QVERIFY(PaymentActions::closesSales());
        // A PostgreSQL database with the cloud back office turns the default off; both settings
        // are put back afterwards because the later tests expect the SQLite demo.
        AppSettings::setValue(SettingKey::databaseType, QStringLiteral("QPSQL"));
        AppSettings::setValue(SettingKey::backofficeType, BackOfficeType::Cloud);
        QVERIFY(!PaymentActions::closesSales());
        AppSettings::setValue(SettingKey::databaseType, QStringLiteral("QSQLITE"));
        AppSettings::setValue(SettingKey::backofficeType, BackOfficeType::Demo);
    }

    // Where other programs close the sales, the buttons only show the amount.
    void switchedOff()
    {
        // Stored as false, unlike the other tests, where init leaves it unset.
        AppSettings::setValue(SettingKey::closeSalesOnTerminal, false);
        orderAtTable();
        // Both buttons must still be visible and enabled to be touched, yet neither opens the
        // payment page.
        touch("btCash");
        touch("btCredit");
        QVERIFY(!page());
    }
};

QTEST_MAIN(TstPayment)
#include "tst_payment.moc"
