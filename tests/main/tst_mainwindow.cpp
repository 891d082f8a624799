// The sale screen driven through the real window: item entry, line actions and the start-up sequence,
// on an SQLite file filled by the demo back office.
#include "backoffice/backofficefactory.h"
#include "backoffice/bcdemo.h"
#include "component/vkiconpainter.h"
#include "component/vkimage.h"
#include "component/vklabelwithbadge.h"
#include "component/vknumericentry.h"
#include "component/vksidebar.h"
#include "core/appsettings.h"
#include "core/db.h"
#include "core/vkcodes.h"
#include "core/vklocale.h"
#include "core/vkmoney.h"
#include "data/codewpqdao.h"
#include "data/customerdao.h"
#include "data/productdao.h"
#include "data/sectiontabledao.h"
#include "data/session.h"
#include "data/userdao.h"
#include "guitest.h"
#include "main/itemselectedactionsview.h"
#include "main/settings/backofficedataimport.h"
#include "main/slipactionsview.h"
#include "main/startup.h"
#include "main/tablesaleselection.h"
#include "main/vkcontent.h"
#include "main/vkmainwindow.h"
#include "main/vknavlists.h"
#include "main/vkproductnavigator.h"
#include "main/vksaleditemlistview.h"
#include "main/vksectiontablelistview.h"
#include "repository/irepository.h"
#include "repository/repositoryfactory.h"
#include "support/dbfixture.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>

namespace
{
// Presses keypad buttons of the next numeric entry once it is on screen, inside its event loop.
class KeypadAnswerer : public QObject
{
public:
    // The filter is installed application-wide for the answerer's whole lifetime, so the scope it
    // lives in decides which dialog it answers: only the first VkNumericEntry shown while it
    // exists.
    explicit KeypadAnswerer(QStringList buttons, std::function<void()> whileOpen = {})
        : m_buttons(std::move(buttons)), m_whileOpen(std::move(whileOpen))
    {
        qApp->installEventFilter(this);
    }
    ~KeypadAnswerer() override { qApp->removeEventFilter(this); }
    // Text of the dialog's lbTitle as it was when the dialog was shown; it stays empty if the
    // dialog has no such label.
    QString title;
    // Counts dialogs answered, which m_done limits to zero or one.
    int shown = 0;

protected:
    // Reacts only to the first Show event of a VkNumericEntry. The Show comes from the dialog's
    // own show call, before its event loop runs, so the clicks are queued twice: the first queued
    // call runs once that loop starts, and the second pushes the clicks one more turn later.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->inherits("VkNumericEntry") && !m_done) {
            m_done = true;
            ++shown;
            // QPointer turns null if the dialog is deleted before the queued calls run, and then
            // the clicks are skipped.
            QPointer<QWidget> dialog = static_cast<QWidget*>(watched);
            if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("lbTitle")))
                title = label->text();
            // The buttons and callback are copied into the lambdas, so the queued calls do not
            // read the answerer's members.
            const QStringList buttons = m_buttons;
            const std::function<void()> whileOpen = m_whileOpen;
            QMetaObject::invokeMethod(
                qApp,
                [dialog, buttons, whileOpen] {
                    QMetaObject::invokeMethod(
                        qApp,
                        [dialog, buttons, whileOpen] {
                            // whileOpen runs first, while the dialog is still open, which is how a
                            // test can scan a code during the keypad.
                            if (whileOpen)
                                whileOpen();
                            // Buttons are clicked in list order by object name; a name with no
                            // matching button is skipped.
                            for (const QString& name : buttons)
                                if (dialog)
                                    if (auto* bt = dialog->findChild<QAbstractButton*>(name))
                                        QTest::mouseClick(bt, Qt::LeftButton);
                        },
                        Qt::QueuedConnection);
                },
                Qt::QueuedConnection);
        }
        // The event is never consumed, so the dialog still receives its Show.
        return false;
    }

private:
    QStringList m_buttons;
    std::function<void()> m_whileOpen;
    // Set by the first matching Show and never reset, so later dialogs pass untouched.
    bool m_done = false;
};

// Runs `act` on the first widget of `className` shown, once its event loop runs.
class ShowWatcher : public QObject
{
public:
    // Same lifetime rule as KeypadAnswerer: the filter lives as long as the watcher, and only the
    // first matching widget shown is acted on.
    ShowWatcher(const char* className, std::function<void(QWidget*)> act)
        : m_className(className), m_act(std::move(act))
    {
        qApp->installEventFilter(this);
    }
    ~ShowWatcher() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->inherits(m_className) && !m_done) {
            m_done = true;
            QPointer<QWidget> widget = static_cast<QWidget*>(watched);
            const std::function<void(QWidget*)> act = m_act;
            // The 50 ms delay lets the widget's own event loop start before act runs. The QPointer
            // skips act if the widget is already gone.
            QTimer::singleShot(50, qApp, [widget, act] {
                if (widget)
                    act(widget);
            });
        }
        return false;
    }

private:
    const char* m_className;
    std::function<void(QWidget*)> m_act;
    bool m_done = false;
};

// Types text key by key, Turkish letters included (QTest::keyClicks takes Latin-1 only).
void type(QWidget* widget, const QString& text)
{
    // Each character is sent as a click with Key_unknown and the character as its text, so
    // receivers read the text rather than a key code.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Presses and releases at the centre of the row's visual rect on the viewport. A row not laid out
// has an empty rect, whose centre may hit nothing.
void touch(QAbstractItemView* view, int row)
{
    const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
}

// Touches tile `row` of the dialog's first section once it is laid out, and again while the dialog
// is still the one waiting: on a slow machine (a sanitizer build beside other tests) a touch made
// before the tiles were placed lands on nothing and the dialog would wait for ever.
void touchTileUntilClosed(TableSaleSelection* dialog, int row, bool* touched = nullptr)
{
    // The timer is parented to the dialog, so it dies with the dialog. Until then it retries every
    // 50 ms, touching again as long as the dialog stays open.
    auto* timer = new QTimer(dialog);
    QObject::connect(timer, &QTimer::timeout, dialog, [dialog, row, touched] {
        VkSectionTableListView* view = dialog->tableView(0);
        // Waits while the first section view is missing, another modal widget is active, or the
        // model has too few rows for the requested tile.
        if (!view || QApplication::activeModalWidget() != dialog || view->model()->rowCount() <= row)
            return;
        const QRect tile = view->visualRect(view->model()->index(row, 0));
        // Waits until the tile has a valid rect whose centre lies inside the viewport, so the
        // touch lands on it.
        if (!tile.isValid() || !view->viewport()->rect().contains(tile.center()))
            return;
        touch(view, row);
        // The flag lets a caller check afterwards that a touch was made at all.
        if (touched)
            *touched = true;
    });
    timer->start(50);
}
} // namespace

// All tests share one window, created in initTestCase, on the repository connection named main.
// init gives each test a new terminal id, so no open sale is carried over.
class TstMainWindow : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    ScriptedPrompt* prompt = nullptr;
    std::unique_ptr<VkMainWindow> window;
    // Incremented by every login handler call, so tests can count logins after a logoff or
    // start-up.
    int logins = 0;
    // Incremented by freshSale, giving terminal ids T1, T2 and so on.
    int terminal = 0;

    // Answers whatever Repository::current holds at the time of the call.
    IRepository* repo() { return Repository::current(); }

    void addProduct(const QString& barcode, const QString& name, int price, const QString& saleType)
    {
        // Inserts straight into the main database; price is an integer amount, as the sales below
        // add it up.
        QVERIFY(DbFixture::addProduct(QStringLiteral("main"), barcode, name, price, saleType));
    }

    // A new terminal id and a fresh start: no open sale on screen.
    void freshSale()
    {
        // A terminal id not used before means initialize finds no open sale of an earlier test;
        // the QVERIFY confirms the screen is empty.
        AppSettings::setValue(SettingKey::terminalId, QStringLiteral("T%1").arg(++terminal));
        window->setCustomer(nullptr);
        window->initialize();
        QVERIFY(!window->sale());
        // Cleared after initialize, so anything the start-up shows does not count against the
        // test.
        prompt->asked.clear();
    }

    void scan(const QString& code)
    {
        // A code is rung up the way typed input is: text in the search box, then Return.
        auto* search = window->findChild<QLineEdit*>(QStringLiteral("teAllSearch"));
        search->setText(code);
        QTest::keyClick(search, Qt::Key_Return);
    }

    QString demoBarcode(int product = 0)
    {
        // The product index is taken within the first group of the first category of the loaded
        // menu.
        return window->menu()->categories.first()->groups.first()->products.at(product)->barcode;
    }

    void select(int row = 0)
    {
        // Wraps the row's item in a one-element list and calls the selection slot directly, not
        // through the list view.
        QList<RDtoSaleItem*> items{window->sale()->items.at(row)};
        window->on_saledItems_selected(items);
    }

    void runAction(const char* action, bool longPress = false)
    {
        // Action codes are short strings such as qtyi or delt, handed to the slot as a named
        // QString.
        QString a = QLatin1String(action);
        window->on_saledItemActions_click(a, longPress);
    }

    QString title() const { return window->findChild<QLabel*>(QStringLiteral("lbDocumentTitle"))->text(); }

    template <class T = QWidget> T* child(const char* name) const
    {
        // Finds a child of the window by object name; the result is null when the name or type
        // does not match.
        return window->findChild<T*>(QLatin1String(name));
    }

    // The sidebar on screen; a closed one may linger until its deferred deletion.
    VkSidebar* sidebar() const
    {
        // qobject_cast yields null when the page on top of leftcontainer is not a sidebar, which
        // is how callers test whether it is open.
        return qobject_cast<VkSidebar*>(child<QStackedWidget>("leftcontainer")->currentWidget());
    }

    // Touches the menu button as a finger does and answers whether the sidebar is open afterwards.
    bool touchMenu()
    {
        // processEvents lets the button's toggle take effect before the sidebar is looked up.
        QTest::mouseClick(child<QAbstractButton>("btMenu"), Qt::LeftButton);
        QApplication::processEvents();
        return sidebar() != nullptr;
    }

    void closeSidebar()
    {
        // The button toggles, so it is touched only when the sidebar is open; touching a closed
        // one would open it.
        if (sidebar())
            touchMenu();
        QVERIFY(!sidebar());
        // QTRY waits for the deferred deletion, after which findChild no longer returns the closed
        // sidebar.
        QTRY_VERIFY(!window->findChild<VkSidebar*>());
    }

    // The brightest pixel of a widget: the colour its text is drawn in, on the dark theme.
    static int brightest(QWidget* w)
    {
        // Each pixel's grey level runs from 0 to 255; the maximum over the grabbed image is
        // returned.
        const QImage img = w->grab().toImage();
        int best = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                best = qMax(best, qGray(img.pixel(x, y)));
        return best;
    }

private slots:
    void initTestCase()
    {
        prompt = ScriptedPrompt::install();
        GuiTest::applyTheme();
        // The data directory is set before any repository opens, and the on-screen keyboard is
        // switched off so it does not come up on line edits during these tests.
        Db::setDataDirectory(env.dir());
        AppSettings::setValue(SettingKey::demoContentUrl, QStringLiteral("qrc:"));
        AppSettings::setValue(SettingKey::osdKeyboardEnabled, false);
        VkStartup::prepareDemo();
        // The demo import once, as the first start-up would run it.
        QVERIFY(Repository::openRepository(QStringLiteral("main"), false));
        // Users and menu are imported and committed once; every later test reads this data.
        BcDemo demo(repo());
        demo.importUsers();
        demo.importMenu();
        repo()->commit(true);

        // A code rule for prefix 27 with lengths 2 and 5; weighedCodeRule shows how a scanned code
        // splits under it.
        CodeWPQEntity rule;
        rule.code = QStringLiteral("27");
        rule.type = QStringLiteral("G");
        rule.barcode_length = 2;
        rule.value_length = 5;
        CodeWPQDao(QStringLiteral("main")).insert(rule);
        // LIMIT1 at 99000 and LIMIT2 at 1500 add up to 100500, just above the 100000 limit that
        // creditLimit gives its customer.
        addProduct(QStringLiteral("2712"), QStringLiteral("Dana Kıyma"), 50000, QStringLiteral("E"));
        addProduct(QStringLiteral("LIMIT1"), QStringLiteral("Ziyafet Menüsü"), 99000, QStringLiteral("H"));
        addProduct(QStringLiteral("LIMIT2"), QStringLiteral("Ayran"), 1500, QStringLiteral("H"));

        window = std::make_unique<VkMainWindow>();
        // The handler counts the call and logs in as kasiyer; an empty answer from login is
        // treated as success.
        window->setLoginHandler([this](QWidget*) {
            ++logins;
            return repo()->login(QStringLiteral("kasiyer"), QStringLiteral("507318")).isEmpty();
        });
        window->resize(1280, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanupTestCase()
    {
        // The window goes first, then the back office and the repository it was using.
        window.reset();
        BackOffice::closeBackOffice();
        Repository::closeRepository();
    }

    void init()
    {
        // Removing the merge setting means only the merging test decides it; every other test runs
        // with it unset.
        AppSettings::remove(SettingKey::saleItemsMerge);
        freshSale();
    }

    void firstItemStartsACounterSale()
    {
        // One scan on an empty screen starts a counter sale with one line. It clears the search
        // box and shows the cash button.
        scan(demoBarcode());
        QVERIFY2(prompt->asked.isEmpty(), qPrintable(prompt->asked.join('\n')));
        QVERIFY(window->sale());
        QCOMPARE(window->sale()->type, SaleType::CounterSale);
        QCOMPARE(window->sale()->items.size(), 1);
        QVERIFY2(title().startsWith(QStringLiteral("e-Fiş #")), qPrintable(title()));
        QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("teAllSearch"))->text(), QString());
        auto* list = window->findChild<VkSaledItemListView*>(QStringLiteral("listSaledItems"));
        QCOMPARE(list->model()->rowCount(), 1);
        QVERIFY(window->findChild<QWidget*>(QStringLiteral("btCash"))->isVisible());
        GuiTest::saveShot(window.get(), QStringLiteral("mainwindow-first-item"));
    }

    // The unknown row carries a valid check digit, so only it is actually looked up; the other two
    // are refused before any lookup.
    void refusedCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("warning");
        // 8690000000005 is a valid EAN-13 that the demo catalogue does not hold.
        QTest::newRow("wrong check digit") << "8690000000006"
                                           << "Invalid barcode entered!";
        QTest::newRow("letters in 13 characters") << "869000000000A"
                                                  << "Invalid barcode entered!";
        QTest::newRow("unknown") << "8690000000005"
                                 << "Barcode not found";
    }
    void refusedCodes()
    {
        QFETCH(QString, code);
        QFETCH(QString, warning);
        // startLog answers the path of the log file the scan will write to.
        const QString log = env.startLog(2);
        scan(code);
        QCOMPARE(prompt->asked, QStringList{QStringLiteral("warning|Error|") + warning});
        QVERIFY(!window->sale());
        // Only a code that was looked up is reported as not found.
        const QStringList lines = readFile(log).split(QLatin1Char('\n'));
        // The not-found line must be logged at INFO from the main window, and end with the code
        // followed by the hex of its UTF-8 bytes.
        const bool logged = std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
            return line.startsWith(QStringLiteral("INFO ")) &&
                   line.contains(QStringLiteral("main/vkmainwindow @ ")) &&
                   line.endsWith(QStringLiteral("Çizgi kodu bulunamadı ") + code + QStringLiteral(",hex:") +
                                 QString::fromLatin1(code.toUtf8().toHex()));
        });
        // Logged exactly for the unknown row, and never for the two malformed codes.
        QCOMPARE(logged, warning == QLatin1String("Barcode not found"));
        // A mistyped code stays in the box to be corrected; an unknown one is cleared for the next.
        QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("teAllSearch"))->text().isEmpty(),
                 warning == QLatin1String("Barcode not found"));
    }

    void weighedCodeRule()
    {
        // 2712012505 yields product 2712 and quantity 1250. With 1000 as one unit, as merging
        // shows, 1250 at a price of 50000 gives 62500.
        scan(QStringLiteral("2712012505"));
        QVERIFY2(prompt->asked.isEmpty(), qPrintable(prompt->asked.join('\n')));
        QVERIFY(window->sale());
        const RDtoSaleItem* line = window->sale()->items.first();
        QCOMPARE(line->product_barcode, QStringLiteral("2712"));
        QCOMPARE(line->initial_quantity, 1250);
        QCOMPARE(line->total_price, 62500);
    }

    void weighedProductAsksForTheWeight()
    {
        // unit_count is set to 0 only on this loaded copy; adding it makes the window ask for a
        // quantity on the keypad, titled with the product name.
        auto product = repo()->findProduct(QStringLiteral("2712"), false);
        product->unit_count = 0;
        {
            // A code scanned while the keypad is open is dropped.
            KeypadAnswerer cancel({QStringLiteral("btCancel")},
                                  [this] { window->barcodeRead(demoBarcode()); });
            // The first keypad is cancelled after a scan made while it was open, so no sale starts
            // and no message is shown.
            window->on_productNavigator_productAdded(QString(), QString(), product.get());
            QCOMPARE(cancel.shown, 1);
            QVERIFY2(cancel.title.contains(QStringLiteral("Dana Kıyma")), qPrintable(cancel.title));
        }
        QVERIFY(!window->sale());
        QVERIFY(prompt->asked.isEmpty());
        // The second keypad gets 7, 5, 0 and OK, which gives a line quantity of 750.
        KeypadAnswerer weigh(
            {QStringLiteral("bt7"), QStringLiteral("bt5"), QStringLiteral("bt0"), QStringLiteral("btOK")});
        window->on_productNavigator_productAdded(QString(), QString(), product.get());
        QVERIFY(window->sale());
        QCOMPARE(window->sale()->items.first()->initial_quantity, 750);
    }

    void creditLimit()
    {
        CustomerEntity customer;
        customer.code = QStringLiteral("C1");
        customer.sale_limit = 100000;
        // The customer is a local, so the test sets it back to nullptr at its end to keep the
        // window from holding a pointer to it after return.
        window->setCustomer(&customer);
        scan(QStringLiteral("LIMIT1"));
        QVERIFY(window->sale());
        QCOMPARE(window->sale()->amount, 99000);
        scan(QStringLiteral("LIMIT2"));
        // 99000 plus 1500 is 100500, above the 100000 limit: a warning appears, and the line count
        // stays at one.
        QCOMPARE(prompt->asked, QStringList{QStringLiteral("warning|Error|Müşteri Satış Limiti Aşılıyor")});
        QCOMPARE(window->sale()->items.size(), 1);
        window->setCustomer(nullptr);
    }

    void merging_data()
    {
        QTest::addColumn<bool>("merge");
        QTest::addColumn<int>("lines");
        QTest::addColumn<qint64>("firstQuantity");
        // With merging on, two scans give one line of 2000, which is two units of 1000; with it
        // off, two lines, the last one holding 1000.
        QTest::newRow("merge on") << true << 1 << qint64(2000);
        QTest::newRow("merge off") << false << 2 << qint64(1000);
    }
    void merging()
    {
        QFETCH(bool, merge);
        AppSettings::setValue(SettingKey::saleItemsMerge, merge);
        scan(demoBarcode());
        scan(demoBarcode());
        QVERIFY(prompt->asked.isEmpty());
        // QTEST compares against the data column of the named row.
        QTEST(int(window->sale()->items.size()), "lines");
        QTEST(window->sale()->items.last()->summarized_quantity, "firstQuantity");
        // A weighed code still sells with merging on: the rule applies when nothing merged.
        scan(QStringLiteral("2712001000"));
        QVERIFY2(prompt->asked.isEmpty(), qPrintable(prompt->asked.join('\n')));
        QCOMPARE(window->sale()->items.first()->product_barcode, QStringLiteral("2712"));
    }

    void lockedDocument_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("action");
        // Rows cover item actions, document actions and a plain scan; kind picks which path is
        // driven.
        QTest::newRow("item qtyi") << "item"
                                   << "qtyi";
        QTest::newRow("item delt") << "item"
                                   << "delt";
        QTest::newRow("item bill") << "item"
                                   << "bill";
        QTest::newRow("document exit") << "document"
                                       << "exit";
        QTest::newRow("document ktch") << "document"
                                       << "ktch";
        QTest::newRow("scan") << "scan"
                              << "";
    }
    void lockedDocument()
    {
        QFETCH(QString, kind);
        QFETCH(QString, action);
        scan(demoBarcode());
        // Two lines, so a refusal comes from the lock and not from the rule that a sale keeps at
        // least one line.
        scan(demoBarcode(1));
        repo()->setItemsLocked(window->sale()->id, true, false);
        // The lock is set in the repository, and showSale reloads the sale so the window sees it.
        window->showSale(window->sale()->id, nullptr);
        QVERIFY(window->sale()->items_locked);
        // The document button, where it is unlocked, shows the lock.
        QCOMPARE(window->findChild<QAbstractButton*>(QStringLiteral("btSlipActions"))->text(),
                 VkIconPainter::glyph(0xf023));
        select();
        // Every path must show the one lock warning and leave both the line count and the first
        // quantity unchanged.
        const qint64 before = window->sale()->items.first()->summarized_quantity;
        if (kind == QLatin1String("item"))
            window->on_saledItemActions_click(action, false);
        else if (kind == QLatin1String("document"))
            window->on_slipActions_click(action, false);
        else
            scan(demoBarcode(2));
        QCOMPARE(prompt->asked, QStringList{QStringLiteral(
                                    "warning|Error|Document was locked. Please Unlock before editing!")});
        QCOMPARE(window->sale()->items.size(), 2);
        QCOMPARE(window->sale()->items.first()->summarized_quantity, before);
    }

    void cancelAndUnlockPassTheLock()
    {
        scan(demoBarcode());
        repo()->setItemsLocked(window->sale()->id, true, false);
        window->showSale(window->sale()->id, nullptr);
        select();
        // Cancelling a line on a locked sale asks nothing.
        runAction("cncl");
        QVERIFY(prompt->asked.isEmpty());
        // A queued yes answers the unlock question. Afterwards both the window's copy and the sale
        // reloaded from the repository are unlocked, and the document button glyph changes.
        prompt->answers << true;
        QString unlock = QStringLiteral("unlc");
        window->on_slipActions_click(unlock, false);
        QCOMPARE(prompt->asked,
                 QStringList{QStringLiteral("question||Do you want to UNLOCK this document?")});
        QVERIFY(!window->sale()->items_locked);
        QVERIFY(!repo()->loadSale(window->sale()->id)->items_locked);
        QCOMPARE(window->findChild<QAbstractButton*>(QStringLiteral("btSlipActions"))->text(),
                 VkIconPainter::glyph(0xf0c9));
    }

    void quantitySteps()
    {
        // Starts at 1000, one unit. A long press on qtyi opens the add keypad: 5 gives 6000. A
        // long press on qtyd with 3 gives 3000. A short qtyd removes one unit to 2000, and a
        // cancelled keypad leaves 2000.
        scan(demoBarcode());
        select();
        {
            KeypadAnswerer five({QStringLiteral("bt5"), QStringLiteral("btOK")});
            runAction("qtyi", true);
            QCOMPARE(five.title, QStringLiteral("Enter Quantity To Add"));
        }
        QCOMPARE(window->sale()->items.first()->summarized_quantity, 6000);
        // The line is selected again before each action.
        select();
        {
            KeypadAnswerer three({QStringLiteral("bt3"), QStringLiteral("btOK")});
            runAction("qtyd", true);
            QCOMPARE(three.title, QStringLiteral("Enter Quantity To Subtract"));
        }
        QCOMPARE(window->sale()->items.first()->summarized_quantity, 3000);
        select();
        runAction("qtyd");
        QCOMPARE(window->sale()->items.first()->summarized_quantity, 2000);
        select();
        {
            KeypadAnswerer cancel({QStringLiteral("btCancel")});
            runAction("qtyi", true);
        }
        QCOMPARE(window->sale()->items.first()->summarized_quantity, 2000);
        QVERIFY(prompt->asked.isEmpty());
        // The amount follows the quantity: two units at the line's unit price.
        QCOMPARE(window->sale()->amount, 2 * window->sale()->items.first()->unit_price);
    }

    // The line note is typed in a text dialog (the touch keyboard comes up for its line edit).
    void noteIsTyped()
    {
        scan(demoBarcode());
        scan(demoBarcode(1));
        select();
        const qint64 id = window->sale()->items.first()->id;
        QString title;
        // Runs once runAction's dialog loop is spinning. QTRY waits for the modal, and the
        // by-reference captures stay valid because runAction does not return until the dialog
        // closes.
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            QWidget* dialog = QApplication::activeModalWidget();
            title = dialog->findChild<QLabel*>(QStringLiteral("lbTitle"))->text();
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("teText"));
            edit->clear();
            // type sends each character, so the Turkish letters reach the line edit.
            type(edit, QStringLiteral("az pişmiş"));
            QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("btOK")), Qt::LeftButton);
        });
        runAction("note");
        QCOMPARE(title, QStringLiteral("Not"));
        QVERIFY2(prompt->asked.isEmpty(), qPrintable(prompt->asked.join('\n')));
        std::unique_ptr<RDtoSale> stored = repo()->loadSale(window->sale()->id);
        // The line is found by id in the sale reloaded from the repository, so the note is checked
        // as stored.
        const auto line = std::find_if(stored->items.begin(), stored->items.end(),
                                       [id](const RDtoSaleItem* item) { return item->id == id; });
        QVERIFY(line != stored->items.end());
        QCOMPARE((*line)->notes, QStringLiteral("az pişmiş"));
    }

    void deleteNeedsAnotherLine()
    {
        // With a single line, delete is refused with the cancel-receipt hint. After a second line
        // is added, a return on the selection asks for confirmation instead.
        scan(demoBarcode());
        select();
        runAction("delt");
        QCOMPARE(prompt->asked, QStringList{QStringLiteral(
                                    "warning|Error|Items should not be empty. You can perform 'Cancel "
                                    "Receipt'")});
        prompt->asked.clear();
        scan(demoBarcode(1));
        select();
        runAction("rtrn");
        QCOMPARE(prompt->asked,
                 QStringList{QStringLiteral("question||Selected items will be canceled.\nAre you "
                                            "sure?")});
    }

    void navigatorAddsALine()
    {
        auto* nav = window->findChild<VkProductNavigator*>(QStringLiteral("productNavigator"));
        // Category row 1 and then group row 0 are touched; QTRY waits until the product model has
        // filled for that group before the first product is touched.
        touch(nav->categoryView(), 1);
        QCOMPARE(nav->categoryCode(), window->menu()->categories.at(1)->group_code);
        touch(nav->groupView(), 0);
        const RDtoProductGroup* group = window->menu()->categories.at(1)->groups.first();
        QCOMPARE(nav->groupCode(), group->group_code);
        QTRY_COMPARE(nav->productView()->model()->rowCount(), group->products.size());
        touch(nav->productView(), 0);
        QVERIFY2(prompt->asked.isEmpty(), qPrintable(prompt->asked.join('\n')));
        QVERIFY(window->sale());
        QCOMPARE(window->sale()->items.first()->product_name, group->products.first()->name);
        // A line added from the navigator carries selection_type 2.
        QCOMPARE(window->sale()->items.first()->selection_type, 2);
        GuiTest::saveShot(window.get(), QStringLiteral("mainwindow-navigator"));
    }

    void menuButtonAndPages()
    {
        scan(demoBarcode());
        auto* left = window->findChild<QWidget*>(QStringLiteral("left"));
        auto* content = window->findChild<VkContent*>(QStringLiteral("content"));
        auto* menu = window->findChild<QAbstractButton*>(QStringLiteral("btMenu"));
        QVERIFY(window->findChild<QWidget*>(QStringLiteral("pnlBelgeBilgi"))->isVisible());
        // Opening the menu sets the left column's stretch to 3, hides the document info panel and
        // disables the category view.
        QTest::mouseClick(menu, Qt::LeftButton);
        QVERIFY(window->findChild<VkSidebar*>());
        QCOMPARE(left->sizePolicy().horizontalStretch(), 3);
        QVERIFY(!window->findChild<QWidget*>(QStringLiteral("pnlBelgeBilgi"))->isVisible());
        QVERIFY(!window->findChild<VkProductNavigator*>()->categoryView()->isEnabled());
        // Pages pushed above the menu page: an unknown id changes nothing.
        auto* first = new QWidget;
        auto* second = new QWidget;
        // Two pages above the menu page make three. The unknown id 4711 warns and leaves the count
        // and current page as they were.
        content->push(first);
        content->push(second);
        window->activateContent(4711, true);
        QCOMPARE(prompt->asked, QStringList{QStringLiteral("warning|Warning|Unknown content id")});
        QCOMPARE(content->count(), 3);
        QCOMPARE(content->currentWidget(), second);
        QPointer<QWidget> gone = second;
        // pop deletes the page, which the QPointer shows by turning null.
        content->pop(second);
        QVERIFY(!gone);
        QCOMPARE(content->currentWidget(), first);
        // Closing the menu drops every pushed page, leaving one, and sets the stretch back to 6
        // and the panel and categories back as they were.
        QTest::mouseClick(menu, Qt::LeftButton);
        QTRY_VERIFY(!window->findChild<VkSidebar*>());
        QCOMPARE(left->sizePolicy().horizontalStretch(), 6);
        QCOMPARE(content->count(), 1);
        QVERIFY(window->findChild<QWidget*>(QStringLiteral("pnlBelgeBilgi"))->isVisible());
        QVERIFY(window->findChild<VkProductNavigator*>()->categoryView()->isEnabled());
    }

    // Every entry of the sidebar, touched on the real button with and without a sale: it opens its
    // page, or it is disabled and the touch does nothing.
    void sidebarEntries_data()
    {
        // An empty page marks an entry that is disabled; logoff marks the entry that asks a
        // question instead of opening a page.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("page"); // empty: disabled until its page exists
        QTest::addColumn<bool>("withSale");
        const QList<QPair<const char*, const char*>> entries{
            {"btKasaGiris", ""},
            {"btKasaCikis", ""},
            {"btFisKopya", ""},
            {"btKasiyerRaporu", "CashierReportView"},
            {"btZRaporu", ""},
            {"btStokKartlari", ""},
            {"btVeritabani", "RepositorySettingsView"},
            {"btArkaOfis", "BackOfficeSettingsView"},
            {"btBagliAygitlar", "DeviceSettingsView"},
            {"btCariKartlari", ""},
            {"btPreferences", "PreferencesView"},
            {"btLogoff", "logoff"},
        };
        // Twelve entries, each without and with a sale, make 24 rows.
        for (bool withSale : {false, true})
            for (const auto& [entry, page] : entries)
                QTest::addRow("%s %s", entry, withSale ? "with a sale" : "without a sale")
                    << QString::fromLatin1(entry) << QString::fromLatin1(page) << withSale;
    }
    void sidebarEntries()
    {
        QFETCH(QString, entry);
        QFETCH(QString, page);
        QFETCH(bool, withSale);
        if (withSale)
            scan(demoBarcode());
        // -1 stands for no sale, so the last check compares sale presence and id in one value.
        const qint64 saleId = window->sale() ? window->sale()->id : -1;
        auto* content = child<VkContent>("content");
        QVERIFY(touchMenu());
        auto* button = sidebar()->findChild<QPushButton*>(entry);
        QVERIFY(button);
        QVERIFY(button->isVisible());
        // An entry is enabled exactly when it has a page or the logoff marker.
        QCOMPARE(button->isEnabled(), !page.isEmpty());
        prompt->asked.clear();
        if (page == QLatin1String("logoff"))
            prompt->answers << false; // the question is asked; staying logged in
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        // A disabled entry asks nothing and pushes nothing; a page entry pushes exactly one page
        // of the named class, which is closed again before the sidebar.
        if (page.isEmpty()) {
            QVERIFY2(prompt->asked.isEmpty(), qPrintable(prompt->asked.join('\n')));
            QCOMPARE(content->count(), 1);
            QVERIFY(!button->isDefault());
        } else if (page == QLatin1String("logoff")) {
            QCOMPARE(prompt->asked, QStringList{QStringLiteral(
                                        "question||Oturumu sonlandırmak istediğinizden emin misiniz?")});
            QCOMPARE(content->count(), 1);
        } else {
            QVERIFY2(prompt->asked.isEmpty(), qPrintable(prompt->asked.join('\n')));
            QCOMPARE(content->count(), 2);
            QCOMPARE(QString::fromLatin1(content->currentWidget()->metaObject()->className()), page);
            GuiTest::saveShot(window.get(), QStringLiteral("mainwindow-sidebar-") + entry);
            window->closeContent(content->currentWidget());
            QTRY_COMPARE(content->count(), 1);
        }
        closeSidebar();
        QVERIFY(window->isInitialized());
        // Whatever the entry did, the window is still initialized and shows the same sale, or
        // none, as before.
        QCOMPARE(window->sale() ? window->sale()->id : -1, saleId);
    }

    // A disabled entry must look disabled on the dark theme: its text clearly dimmer than an enabled one.
    void disabledSidebarEntriesLookDisabled()
    {
        QVERIFY(touchMenu());
        // The brightest pixel of an enabled entry must exceed that of a disabled one by more than
        // 80 grey levels.
        const int enabled = brightest(sidebar()->findChild<QPushButton*>(QStringLiteral("btVeritabani")));
        const int disabled = brightest(sidebar()->findChild<QPushButton*>(QStringLiteral("btKasaGiris")));
        QVERIFY2(enabled - disabled > 80, qPrintable(QStringLiteral("%1 vs %2").arg(enabled).arg(disabled)));
        closeSidebar();
    }

    void sidebarKeepsItsWidth()
    {
        QList<int> widths;
        // Four openings: plain, after opening the database page, after opening the preferences
        // page, and plain again. A sale is started after the second, so the last two sit beside
        // it, and all four widths must match.
        for (const char* entry : {"", "btVeritabani", "btPreferences", ""}) {
            QVERIFY(touchMenu());
            QApplication::processEvents();
            if (*entry)
                QTest::mouseClick(sidebar()->findChild<QPushButton*>(entry), Qt::LeftButton);
            QApplication::processEvents();
            widths << sidebar()->width();
            closeSidebar();
            if (widths.size() == 2)
                scan(demoBarcode()); // the next openings beside a sale
        }
        QVERIFY2(
            std::all_of(widths.begin(), widths.end(), [&](int w) { return w == widths.first(); }),
            qPrintable(
                QStringLiteral("%1 %2 %3 %4").arg(widths[0]).arg(widths[1]).arg(widths[2]).arg(widths[3])));
    }

    // Payment belongs to a sale: a window that has none shows neither payment button.
    void paymentButtonsOnlyWithASale()
    {
        // A separate window that is shown but never initialized hides all three buttons; the main
        // window hides cash until a scan starts a sale.
        VkMainWindow fresh;
        fresh.resize(1024, 768);
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        for (const char* name : {"btCash", "btCredit", "btPause"})
            QVERIFY2(!fresh.findChild<QWidget*>(QLatin1String(name))->isVisible(), name);
        QVERIFY(!child("btCash")->isVisible());
        scan(demoBarcode());
        QVERIFY(child("btCash")->isVisible());
        QVERIFY(child("btCredit")->isVisible());
    }

    void iconsKeepTheirSizeAfterATouch()
    {
        // Each frame is pressed and released; its icon's font family and size must match the
        // original both 20 ms later and after a further 150 ms.
        for (const char* frame : {"frmMasa", "frmCari"}) {
            auto* icon = child<QLabel>(frame == QLatin1String("frmMasa") ? "icnMasa" : "icnCari");
            const QFont before = icon->font();
            const QPoint at = child(frame)->rect().center();
            QTest::mousePress(child(frame), Qt::LeftButton, {}, at);
            QTest::mouseRelease(child(frame), Qt::LeftButton, {}, at);
            QTest::qWait(20);
            QCOMPARE(icon->font().family(), before.family());
            QCOMPARE(icon->font().pointSizeF(), before.pointSizeF());
            // And once the highlight is gone again.
            QTest::qWait(150);
            QCOMPARE(icon->font().pointSizeF(), before.pointSizeF());
            QCOMPARE(icon->font().family(), before.family());
        }
    }

    // Logging off from the sidebar and in again: one touch opens the menu, and the clock is back.
    void afterLogoffMenuAndClock()
    {
        scan(demoBarcode());
        QVERIFY(child("frmSaat")->isVisible());
        QVERIFY(touchMenu());
        // The queued yes confirms the logoff; QTRY waits until the login handler has run once.
        prompt->answers << true;
        logins = 0;
        QTest::mouseClick(sidebar()->findChild<QPushButton*>(QStringLiteral("btLogoff")), Qt::LeftButton);
        QTRY_COMPARE(logins, 1);
        QApplication::processEvents();
        // After the new login the sale is still shown, the sidebar is closed, and the clock frame
        // and time display are visible; one touch opens the menu again.
        QVERIFY(window->sale());
        QVERIFY(!sidebar());
        QVERIFY(child("frmSaat")->isVisible());
        QVERIFY(child("lcdTime")->isVisible());
        QVERIFY(touchMenu());
        closeSidebar();
        QVERIFY(child("frmSaat")->isVisible());
    }

    // The counters' numbers are drawn in the badge, in the badge's text colour.
    void counterBadgesShowTheirNumbers()
    {
        for (const char* name : {"lbSiparisSayisi", "lbPaketSayisi", "lbCevapsizSayisi"}) {
            auto* label = child<VkLabelWithBadge>(name);
            const QFont glyphFont = label->font();
            // The badge is set to 8 and reset to 0 once the label has been checked.
            label->setBadge(QStringLiteral("8"));
            // The counter's own glyph keeps the icon font through the re-polish a badge brings.
            QCOMPARE(label->font().family(), glyphFont.family());
            QCOMPARE(label->font().pointSizeF(), glyphFont.pointSizeF());
            GuiTest::saveShot(child("frmTopRight"),
                              QStringLiteral("mainwindow-badge-") + QLatin1String(name));
            const QImage img = label->grab().toImage();
            const QRect badge = label->badgeRect();
            QVERIFY2(label->rect().contains(badge), name);
            // Counts pixels brighter than grey 200 inside the badge rect; at least 8 show that the
            // number was drawn.
            int textPixels = 0;
            for (int y = badge.top(); y <= badge.bottom(); ++y)
                for (int x = badge.left(); x <= badge.right(); ++x)
                    if (qGray(img.pixel(x, y)) > 200)
                        ++textPixels;
            QVERIFY2(textPixels >= 8, qPrintable(QStringLiteral("%1: %2").arg(name).arg(textPixels)));
            label->setBadge(QStringLiteral("0"));
        }
    }

    // Letters typed into the search box filter the menu by name, with the Turkish dotted and dotless i
    // kept apart; touching a result rings it up and brings the menu back.
    void searchByName()
    {
        auto* search = child<QLineEdit>("teAllSearch");
        auto* nav = child<VkProductNavigator>("productNavigator");
        auto* products = nav->productView();
        // Reads the display text of every row the product view currently holds.
        const auto names = [products] {
            QStringList list;
            for (int r = 0; r < products->model()->rowCount(); ++r)
                list << products->model()->index(r, 0).data().toString();
            return list;
        };
        search->setFocus();
        type(search, QStringLiteral("ıs"));
        QVERIFY(nav->isFiltering());
        QStringList found = names();
        QVERIFY2(found.contains(QStringLiteral("Ispanaklı Pide")), qPrintable(found.join(',')));
        QVERIFY2(found.contains(QStringLiteral("Fıstıklı Baklava")), qPrintable(found.join(',')));
        QVERIFY2(!found.contains(QStringLiteral("İskender")), qPrintable(found.join(',')));
        QVERIFY(nav->groupView()->isHidden()); // the results belong to no group
        // Typing pa after ıs narrows the results to Ispanaklı Pide alone.
        type(search, QStringLiteral("pa"));
        QCOMPARE(names(), QStringList{QStringLiteral("Ispanaklı Pide")});
        QVERIFY(prompt->asked.isEmpty());

        // Clearing the box ends filtering and brings back the group view and the products of the
        // current group.
        search->clear();
        QVERIFY(!nav->isFiltering());
        QVERIFY(!nav->groupView()->isHidden());
        QVERIFY(products->model()->rowCount() > 0);
        QCOMPARE(static_cast<VkNavProductListModel*>(products->model())->source()->group_code,
                 nav->groupCode());

        // iŞ matches İşkembe Çorbası and Kuzu Şiş, since İ pairs with i and Ş with ş.
        type(search, QStringLiteral("iŞ"));
        found = names();
        QVERIFY2(found.contains(QStringLiteral("İşkembe Çorbası")), qPrintable(found.join(',')));
        QVERIFY2(found.contains(QStringLiteral("Kuzu Şiş")), qPrintable(found.join(',')));
        // Enter with names on screen does not answer "not found"; a touch rings the product up.
        QTest::keyClick(search, Qt::Key_Return);
        QVERIFY2(prompt->asked.isEmpty(), qPrintable(prompt->asked.join('\n')));
        touch(products, found.indexOf(QStringLiteral("İşkembe Çorbası")));
        QVERIFY(window->sale());
        QCOMPARE(window->sale()->items.first()->product_name, QStringLiteral("İşkembe Çorbası"));
        // QTRY, because the box is emptied some time after the product is rung up.
        QTRY_COMPARE(search->text(), QString());
        QVERIFY(!nav->isFiltering());

        // Touching a category leaves the search for the menu.
        type(search, QStringLiteral("ıs"));
        QVERIFY(nav->isFiltering());
        touch(nav->categoryView(), 1);
        QVERIFY(!nav->isFiltering());
        QCOMPARE(search->text(), QString());
        QVERIFY(!nav->groupView()->isHidden());
        QCOMPARE(static_cast<VkNavProductListModel*>(products->model())->source(),
                 window->menu()->categories.at(1)->groups.first());

        // A code is still rung up by Enter.
        scan(demoBarcode());
        QCOMPARE(window->sale()->items.size(), 2);
        QVERIFY2(prompt->asked.isEmpty(), qPrintable(prompt->asked.join('\n')));
        // Letters that name nothing: Enter looks the code up and says it is unknown.
        type(search, QStringLiteral("zzqx"));
        QCOMPARE(products->model()->rowCount(), 0);
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(prompt->asked, QStringList{QStringLiteral("warning|Error|Barcode not found")});
    }

    // A picture that came from the back office shows on its tile once its group is visited.
    void pictureFromTheImport()
    {
        // Builds a 24×24 all-red PNG in memory to be placed in the import data as a data URL.
        QImage red(24, 24, QImage::Format_RGB32);
        red.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(red.save(&buffer, "PNG"));

        QFile resource(QStringLiteral(":/_demo/demo_rst.json"));
        QVERIFY(resource.open(QIODevice::ReadOnly));
        // JSON objects and arrays hold values, not references, so each edited level is written
        // back into its parent with replace and insert, from the product up to the menu.
        QJsonArray menu = QJsonDocument::fromJson(resource.readAll()).array();
        QJsonObject category = menu.at(0).toObject();
        QJsonArray groups = category.value(QStringLiteral("groups")).toArray();
        QJsonObject group = groups.at(0).toObject();
        QJsonArray products = group.value(QStringLiteral("products")).toArray();
        QJsonObject product = products.at(0).toObject();
        // The i value of the first product is read as its barcode, and t receives a one-element
        // array holding the image.
        const QString barcode = product.value(QStringLiteral("i")).toString();
        product.insert(QStringLiteral("t"), QJsonArray{QJsonValue(QStringLiteral("data:image/png;base64,") +
                                                                  QString::fromLatin1(png.toBase64()))});
        products.replace(0, product);
        group.insert(QStringLiteral("products"), products);
        groups.replace(0, group);
        category.insert(QStringLiteral("groups"), groups);
        menu.replace(0, category);
        // The edited menu is written under the scratch directory in the same relative path as the
        // bundled file.
        QDir(env.dir()).mkpath(QStringLiteral("content/_demo"));
        QFile file(env.dir() + QStringLiteral("/content/_demo/demo_rst.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(menu).toJson());
        file.close();

        // The import reads from the local copy, and the setting is put back to the resource scheme
        // right after, so later tests import the bundled data.
        AppSettings::setValue(SettingKey::demoContentUrl,
                              QUrl::fromLocalFile(env.dir() + QStringLiteral("/content")).toString());
        BcDemo(repo()).importMenu();
        repo()->commit(true);
        AppSettings::setValue(SettingKey::demoContentUrl, QStringLiteral("qrc:"));
        // initialize reloads the menu from the repository.
        window->initialize();

        auto* nav = child<VkProductNavigator>("productNavigator");
        // Touching category 1 and then 0 makes the navigator load the first group again, now with
        // the picture.
        touch(nav->categoryView(), 1);
        touch(nav->categoryView(), 0); // the first group of the first category, visited anew
        QTRY_COMPARE(nav->productView()->model()->rowCount(), products.size());
        auto* model = static_cast<VkNavProductListModel*>(nav->productView()->model());
        QCOMPARE(model->item(0)->barcode, barcode);
        // The first product's image key equals its barcode, and the second product has none.
        QCOMPARE(model->item(0)->image, barcode);
        QVERIFY(model->item(1)->image.isEmpty());
        QString stored;
        repo()->productImage(barcode, stored);
        QVERIFY2(stored.startsWith(QLatin1String("data:image/png;base64,")), qPrintable(stored.left(40)));
        QVERIFY(VkImage::isCached(barcode));
        GuiTest::saveShot(nav->productView()->viewport(), QStringLiteral("mainwindow-picture-tiles"));
        const QImage shot = nav->productView()->viewport()->grab().toImage();
        // Counts pixels with red above 200 and green and blue below 90: more than 100 in the first
        // tile and none in the second.
        const auto redPixels = [&shot](const QRect& tile) {
            int n = 0;
            for (int y = tile.top(); y <= tile.bottom(); ++y)
                for (int x = tile.left(); x <= tile.right(); ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    n += c.red() > 200 && c.green() < 90 && c.blue() < 90;
                }
            return n;
        };
        const QRect first = nav->productView()->visualRect(model->index(0));
        const QRect second = nav->productView()->visualRect(model->index(1));
        QVERIFY2(redPixels(first) > 100, qPrintable(QString::number(redPixels(first))));
        QCOMPARE(redPixels(second), 0);
        GuiTest::saveShot(window.get(), QStringLiteral("mainwindow-product-picture"));
    }

    void pauseDropsTheSale()
    {
        scan(demoBarcode());
        const qint64 id = window->sale()->id;
        // Pausing clears the screen, showing the folder button and hiding cash, but leaves the
        // sale untouched in the repository.
        QTest::mouseClick(window->findChild<QAbstractButton*>(QStringLiteral("btPause")), Qt::LeftButton);
        QVERIFY(!window->sale());
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lbDocumentTitle"))->text(), QString());
        QVERIFY(window->findChild<QWidget*>(QStringLiteral("btOpenPaused"))->isVisible());
        QVERIFY(!window->findChild<QWidget*>(QStringLiteral("btCash"))->isVisible());
        // Nothing changed in the repository: the sale is still open for this terminal.
        QCOMPARE(repo()->loadSale(-1, -1)->id, id);
    }

    void logoffAsksForTheNextLogin()
    {
        scan(demoBarcode());
        logins = 0;
        // The first logoff is declined, so the sale stays and no login runs; the second is
        // confirmed, so both questions are on record and the handler runs once.
        prompt->answers << false;
        window->logoff();
        QVERIFY(window->sale());
        QCOMPARE(logins, 0);
        prompt->answers << true;
        window->logoff();
        QCOMPARE(prompt->asked.size(), 2);
        QCOMPARE(prompt->asked.last(),
                 QStringLiteral("question||Oturumu sonlandırmak istediğinizden emin misiniz?"));
        QCOMPARE(logins, 1);
        QVERIFY(window->isInitialized());
        QCOMPARE(Session::activeUserKey(), QStringLiteral("1.kasiyer"));
        // The terminal's open sale comes back after the login.
        QVERIFY(window->sale());
    }

    // After a login the terminal's open counter sale comes back only to the user who started it, or to
    // one whose stored rights let them work on others' documents; it stays open for its owner.
    void openSaleOnlyForItsOwner_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("shown");
        // garson sees no sale, while yonetici and the owner kasiyer get the same sale back.
        QTest::newRow("waiter") << "garson" << false;
        QTest::newRow("manager") << "yonetici" << true;
        QTest::newRow("owner") << "kasiyer" << true;
    }
    void openSaleOnlyForItsOwner()
    {
        QFETCH(QString, user);
        QFETCH(bool, shown);
        scan(demoBarcode());
        const qint64 id = window->sale()->id;
        // The shared handler, restored by the scope guard even if a check below returns early.
        const auto asCashier = [this](QWidget*) {
            ++logins;
            return repo()->login(QStringLiteral("kasiyer"), QStringLiteral("507318")).isEmpty();
        };
        const auto restore = qScopeGuard([&] { window->setLoginHandler(asCashier); });
        window->setLoginHandler(
            [this, user](QWidget*) { return repo()->login(user, QStringLiteral("507318")).isEmpty(); });
        prompt->answers << true;
        window->logoff();
        QCOMPARE(Session::activeUserKey(), QStringLiteral("1.") + user);
        QCOMPARE(window->sale() != nullptr, shown);
        if (shown)
            QCOMPARE(window->sale()->id, id);
        // Logging back in as kasiyer shows the same sale, so it stayed open for its owner.
        window->setLoginHandler(asCashier);
        prompt->answers << true;
        window->logoff();
        QVERIFY(window->sale());
        QCOMPARE(window->sale()->id, id);
    }

    // A chosen table shows its open sale; a table without one starts its sale with the next item.
    void chosenTable()
    {
        // Table 41 is chosen with no sale; until an item is rung up there is either no sale or one
        // with a negative id.
        const SectionTableSelection table{41, -1};
        window->showSale(-2, &table);
        QVERIFY(!window->sale() || window->sale()->id < 0);
        scan(demoBarcode());
        QVERIFY2(prompt->asked.isEmpty(), qPrintable(prompt->asked.join('\n')));
        // The first scan starts the sale on table 41; after a pause, choosing the table again
        // brings back the same id.
        QCOMPARE(window->sale()->section_table_id, 41);
        const qint64 id = window->sale()->id;
        window->on_btPause_clicked();
        QVERIFY(!window->sale());
        window->showSale(-2, &table);
        QVERIFY(window->sale());
        QCOMPARE(window->sale()->id, id);
        QVERIFY(window->findChild<QWidget*>(QStringLiteral("btSlipActions"))->isVisible());
        window->on_btPause_clicked();
    }

    // The pages open from the screen and their buttons reach the sale: a touched line opens the line page,
    // "Ekle" raises it and keeps it selected; the document page's "Mutfak Bildir" closes the page and gives
    // the lines and the menu back.
    void actionPagesFromTheScreen()
    {
        freshSale();
        scan(demoBarcode());
        auto* list = window->findChild<VkSaledItemListView*>();
        auto* content = window->findChild<QStackedWidget*>(QStringLiteral("content"));
        // Presses and releases 20 px inside the button's corner.
        auto press = [](QWidget* button) {
            QVERIFY(button);
            QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 20));
            QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(20, 20));
        };
        // Touching the line opens the line page; btPlus there doubles the quantity to 2 ×
        // QuantityOne and leaves the page open with the line still selected.
        touch(list, 0);
        QTRY_VERIFY(qobject_cast<ItemSelectedActionsView*>(content->currentWidget()));
        press(content->currentWidget()->findChild<QWidget*>(QStringLiteral("btPlus")));
        QVERIFY2(prompt->asked.isEmpty(), qPrintable(prompt->asked.join('\n')));
        QCOMPARE(window->sale()->items.first()->summarized_quantity, 2 * QuantityOne);
        QTRY_VERIFY(qobject_cast<ItemSelectedActionsView*>(content->currentWidget()));
        QCOMPARE(window->selectedItems().size(), 1);
        // btCancel on the line page clears the selection.
        press(content->currentWidget()->findChild<QWidget*>(QStringLiteral("btCancel")));
        QTRY_VERIFY(window->selectedItems().isEmpty());

        auto* document = window->findChild<QAbstractButton*>(QStringLiteral("btSlipActions"));
        // The document page disables the line list; touching btKitchen closes it and re-enables
        // the list and the menu button.
        QTest::mouseClick(document, Qt::LeftButton);
        QVERIFY(qobject_cast<SlipActionsView*>(content->currentWidget()));
        QVERIFY(!list->isEnabled());
        // No kitchen printer answers here; what matters is that the screen comes back.
        press(content->currentWidget()->findChild<QWidget*>(QStringLiteral("btKitchen")));
        QVERIFY(!qobject_cast<SlipActionsView*>(content->currentWidget()));
        QVERIFY(!document->isChecked());
        QVERIFY(list->isEnabled());
        QVERIFY(window->findChild<QWidget*>(QStringLiteral("btMenu"))->isEnabled());
        // Any message left by the kitchen request is dropped before the next test.
        prompt->asked.clear();
    }

    // The folder button opens the table selection; touching a table's tile brings its sale to the screen
    // with the table in the header, and a table without a sale takes the next item.
    void tablePickedInTheSelection()
    {
        freshSale();
        SectionTableDao tables(QStringLiteral("main"));
        std::vector<SectionTableEntity> sections;
        repo()->sectionTables(sections, -1, 10, 10);
        // Uses the first existing section of type 10; if there is none, it creates one with two
        // tables of type 70 and commits them.
        int sectionId = sections.empty() ? -1 : sections.front().id;
        if (sectionId < 0) {
            SectionTableEntity salon;
            salon.type = 10;
            salon.name = QStringLiteral("Salon");
            sectionId = tables.insert(salon);
            for (const char* name : {"S1", "S2"}) {
                SectionTableEntity table;
                table.parentId = sectionId;
                table.type = 70;
                table.name = QLatin1String(name);
                tables.insert(table);
            }
            Db::commit(QStringLiteral("main"));
        }
        std::vector<TableStatus> tiles;
        // The tiles are the tables of that section in the type range 70 to 78; at least two are
        // needed, since tile 1 is picked.
        repo()->openTableSummaries(tiles, sectionId, false, 70, 78, false);
        QVERIFY(tiles.size() >= 2);

        // Touches tile `row` of the first section once the dialog is on screen, inside its event loop.
        QString shownLabel;
        auto pick = [&](int row) {
            bool touched = false;
            // The watcher lives only for one pick, so it answers only the dialog that this folder
            // click opens.
            ShowWatcher watcher("TableSaleSelection", [&](QWidget* shown) {
                if (auto* dialog = qobject_cast<TableSaleSelection*>(shown))
                    touchTileUntilClosed(dialog, row, &touched);
            });
            auto* folder = window->findChild<QAbstractButton*>(QStringLiteral("btOpenPaused"));
            QVERIFY(folder->isVisible());
            // The click returns only after the dialog has closed, at which point the tile must
            // have been touched and no modal widget remain.
            QTest::mouseClick(folder, Qt::LeftButton);
            QVERIFY(touched);
            QVERIFY(!QApplication::activeModalWidget());
            shownLabel = window->findChild<QLabel*>(QStringLiteral("lbMasa"))->text();
        };

        pick(1);
        // Tile 1's name shows in the table label. Its first scan makes an ordinary Sale on that
        // table.
        QVERIFY2(shownLabel.contains(tiles[1].name), qPrintable(shownLabel));
        QVERIFY(!window->sale() || window->sale()->id < 0);
        scan(demoBarcode());
        QVERIFY2(prompt->asked.isEmpty(), qPrintable(prompt->asked.join('\n')));
        QVERIFY(window->sale());
        QCOMPARE(window->sale()->section_table_id, qint64(tiles[1].id));
        // A table's check, which treats can be given on; not a counter sale.
        QCOMPARE(window->sale()->type, SaleType::Sale);
        const qint64 id = window->sale()->id;

        // After a pause, picking the same tile brings back the same sale with its one line.
        window->on_btPause_clicked();
        QVERIFY(!window->sale());
        pick(1);
        QVERIFY(window->sale());
        QCOMPARE(window->sale()->id, id);
        QCOMPARE(window->sale()->items.size(), 1);
        QVERIFY(shownLabel.contains(tiles[1].name));
        window->on_btPause_clicked();
    }

    // The strip under the lines: the discounts of the lines and the document together (a surcharge
    // lowers them, a treat adds none), the document's note, and the guests beside the table.
    void saleShowsDiscountsNoteAndGuests_data()
    {
        QTest::addColumn<qint64>("lineDiscount");
        QTest::addColumn<bool>("treated");
        QTest::addColumn<qint64>("saleDiscount");
        QTest::addColumn<qint64>("shown");
        // Line plus document: 500 + 200 = 700. A surcharge of -300 with no document discount shows
        // -300. A treated line's 500 is left out, so only the document's 100 shows.
        QTest::newRow("line and document discount") << qint64(500) << false << qint64(200) << qint64(700);
        QTest::newRow("line surcharge") << qint64(-300) << false << qint64(0) << qint64(-300);
        QTest::newRow("treated line") << qint64(500) << true << qint64(100) << qint64(100);
    }
    void saleShowsDiscountsNoteAndGuests()
    {
        QFETCH(qint64, lineDiscount);
        QFETCH(bool, treated);
        QFETCH(qint64, saleDiscount);
        QFETCH(qint64, shown);
        const SectionTableSelection table{43, -1};
        window->showSale(-2, &table);
        scan(demoBarcode());
        scan(demoBarcode(1));
        QVERIFY(window->sale());
        const qint64 id = window->sale()->id;
        const qint64 line = window->sale()->items.first()->id;
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("main")));
        // The table's check lives on from row to row: only the newest line carries this row's figures.
        QVERIFY(q.prepare(
            QStringLiteral("update POS_SALE_ITEM set discount_total=0,treated_item=0 where sale_id=:s")));
        q.bindValue(QStringLiteral(":s"), id);
        QVERIFY(q.exec());
        QVERIFY(q.prepare(
            QStringLiteral("update POS_SALE_ITEM set discount_total=:d,treated_item=:t where id=:id")));
        q.bindValue(QStringLiteral(":d"), lineDiscount);
        q.bindValue(QStringLiteral(":t"), treated ? 1 : 0);
        q.bindValue(QStringLiteral(":id"), line);
        QVERIFY(q.exec());
        QVERIFY(q.prepare(QStringLiteral(
            "update POS_SALE set discount_total=:d,document_description=:n,bill_person_count=4 where id=:id")));
        q.bindValue(QStringLiteral(":d"), saleDiscount);
        q.bindValue(QStringLiteral(":n"), QStringLiteral("Cam kenarı, doğum günü pastası tatlıdan sonra"));
        q.bindValue(QStringLiteral(":id"), id);
        QVERIFY(q.exec());
        Db::commit(QStringLiteral("main"));
        window->showSale(id, nullptr);
        QCOMPARE(child<QLabel>("lbTotalDiscounts")->text(), VkPlatform::formatAmount(shown, false, 2));
        QVERIFY(child<QWidget>("frmTotalDetails")->isVisible());
        auto* notes = child<QLabel>("lbNotes");
        QVERIFY(notes->isVisible());
        QCOMPARE(notes->text(), QStringLiteral("Cam kenarı, doğum günü pastası tatlıdan sonra"));
        QVERIFY2(child<QLabel>("lbMasa")->text().endsWith(QStringLiteral(" · 4 kişi")),
                 qPrintable(child<QLabel>("lbMasa")->text()));
        // At the smallest till screen the table, its guests and the note still show whole.
        const QSize before = window->size();
        // At 1024×768 each label must fit on one line, or wrap within its current height.
        window->resize(1024, 768);
        QApplication::processEvents();
        for (const char* name : {"lbMasa", "lbNotes"}) {
            QLabel* label = child<QLabel>(name);
            const QFontMetrics fm(label->font());
            QVERIFY2(fm.horizontalAdvance(label->text()) <= label->contentsRect().width() ||
                         (label->wordWrap() && label->heightForWidth(label->width()) <= label->height()),
                     name);
        }
        GuiTest::saveShot(window.get(), QStringLiteral("mainwindow_discounts_note_guests_1024x768"));
        window->resize(before);
        QApplication::processEvents();
        // Pausing hides the note, and the sale is then marked cancelled in the database, so later
        // table queries no longer list it as open.
        window->on_btPause_clicked();
        QVERIFY(child<QLabel>("lbNotes")->isHidden());
        // Closed, so the tables look to the tests after this one as they did before.
        QVERIFY(q.prepare(QStringLiteral("update POS_SALE set canceled_at=started_at where id=:id")));
        q.bindValue(QStringLiteral(":id"), id);
        QVERIFY(q.exec());
        Db::commit(QStringLiteral("main"));
    }

    // The sale rules ask for a table to move to through the window: tables only, the own one refused.
    void tableForAMove()
    {
        freshSale();
        std::vector<SectionTableEntity> sections;
        repo()->sectionTables(sections, -1, 10, 10);
        QVERIFY(!sections.empty());
        std::vector<TableStatus> tiles;
        repo()->openTableSummaries(tiles, sections.front().id, false, 70, 78, false);
        QVERIFY(tiles.size() >= 2);
        bool tableOnly = false;
        // Records whether the dialog opened in table-only mode and touches tile 1.
        ShowWatcher watcher("TableSaleSelection", [&](QWidget* shown) {
            auto* dialog = qobject_cast<TableSaleSelection*>(shown);
            tableOnly = dialog && dialog->isTableOnly();
            if (dialog)
                touchTileUntilClosed(dialog, 1);
        });
        // Passing tile 0 as the current table, the window answers tile 1's id.
        QCOMPARE(window->chooseTable(QStringLiteral("Masa Değiştir"), tiles[0].id), qint64(tiles[1].id));
        QVERIFY(tableOnly);
    }

    void importDialog()
    {
        {
            // With the current back office the run is accepted, and its log reports the menu and
            // products as received.
            BackOfficeDataImport dialog(window.get(), repo(), BackOffice::current());
            QCOMPARE(dialog.run(), int(QDialog::Accepted));
            const QString log = dialog.findChild<QPlainTextEdit*>(QStringLiteral("taLog"))->toPlainText();
            QVERIFY2(log.contains(QStringLiteral("Menü ve Ürün bilgileri alındı")), qPrintable(log));
        }
        // With no back office the run fails. A 20 ms timer touches btKapat once it is enabled and
        // the dialog is visible, so run returns Rejected with the failure in the title and log.
        BackOfficeDataImport failing(window.get(), repo(), nullptr);
        // "Kapat" is touched as soon as it is enabled, which it is only once the run has failed.
        QTimer closer;
        connect(&closer, &QTimer::timeout, &failing, [&failing] {
            auto* button = failing.findChild<QAbstractButton*>(QStringLiteral("btKapat"));
            if (button->isEnabled() && failing.isVisible())
                QTest::mouseClick(button, Qt::LeftButton);
        });
        closer.start(20);
        QCOMPARE(failing.run(), int(QDialog::Rejected));
        closer.stop();
        QCOMPARE(failing.findChild<QLabel*>(QStringLiteral("lbTitle"))->text(),
                 QStringLiteral("Arka Ofis bağlantısı sağlanamadı"));
        QVERIFY(failing.findChild<QPlainTextEdit*>(QStringLiteral("taLog"))
                    ->toPlainText()
                    .contains(QStringLiteral(" : HATA / Arka Ofis bağlantısı sağlanamadı")));
        GuiTest::saveShot(&failing, QStringLiteral("mainwindow-import-failed"));
    }

    void firstPointerEntryStartsUp()
    {
        // A second window that is only shown stays uninitialized after 100 ms.
        VkMainWindow second;
        second.resize(800, 600);
        second.show();
        QTest::qWait(100);
        QVERIFY(!second.isInitialized());
        QEvent enter(QEvent::Enter);
        // The Enter event is delivered synchronously, but initialization follows later, so it is
        // still false right after and QTRY waits for it.
        QApplication::sendEvent(&second, &enter);
        QVERIFY(!second.isInitialized()); // shortly after, once the window is laid out
        QTRY_VERIFY(second.isInitialized());
        QVERIFY(second.menu());
    }

    void startUp_data()
    {
        QTest::addColumn<bool>("repositoryType");
        QTest::addColumn<bool>("backofficeType");
        QTest::addColumn<int>("logins");
        QTest::addColumn<bool>("initialized");
        QTest::addColumn<QString>("page");
        // Without a repository type nobody logs in and the repository page opens. Without a
        // back-office type one login runs and the back-office page opens. With both set, one login
        // initializes the window.
        QTest::newRow("no repository type") << false << true << 0 << false << "RepositorySettingsView";
        QTest::newRow("no back-office type") << true << false << 1 << false << "BackOfficeSettingsView";
        QTest::newRow("everything set") << true << true << 1 << true << "";
    }
    void startUp()
    {
        QFETCH(bool, repositoryType);
        QFETCH(bool, backofficeType);
        if (!repositoryType)
            AppSettings::remove(SettingKey::repositoryType);
        if (!backofficeType)
            AppSettings::remove(SettingKey::backofficeType);
        // Clears the session user, so initialize must log in again.
        Session::setActiveUser(nullptr);
        logins = 0;
        prompt->asked.clear();
        window->initialize();
        QTEST(logins, "logins");
        QTEST(window->isInitialized(), "initialized");
        auto* left = window->findChild<QStackedWidget*>(QStringLiteral("leftcontainer"));
        if (window->isInitialized()) {
            QVERIFY(prompt->asked.isEmpty());
            QTRY_VERIFY(!window->findChild<VkSidebar*>());
            QVERIFY(window->menu());
        } else {
            // The missing setting's page is shown, beside the sidebar.
            QFETCH(QString, page);
            QVERIFY2(prompt->asked.isEmpty(), qPrintable(prompt->asked.join(QLatin1Char('\n'))));
            QVERIFY(qobject_cast<VkSidebar*>(left->currentWidget()));
            auto* content = window->findChild<VkContent*>(QStringLiteral("content"));
            QCOMPARE(content->count(), 2);
            QCOMPARE(QString::fromLatin1(content->currentWidget()->metaObject()->className()), page);
            // The settings page is popped so the content holds only the menu page again.
            content->pop(content->currentWidget());
        }
        // Both settings, the menu button and the login are restored for the tests that follow.
        AppSettings::setValue(SettingKey::repositoryType, RepositoryType::SingleSqlite);
        AppSettings::setValue(SettingKey::backofficeType, BackOfficeType::Demo);
        window->findChild<QAbstractButton*>(QStringLiteral("btMenu"))->setChecked(false);
        if (!Session::activeUser())
            repo()->login(QStringLiteral("kasiyer"), QStringLiteral("507318"));
    }

    // The sale screen as a cashier sees it, with the Turkish translation, at the two till sizes: every
    // target a finger needs is at least 40 px, and what does not fit scrolls.
    void screenAtTillSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("1024x768") << QSize(1024, 768);
    }
    void screenAtTillSizes()
    {
        QFETCH(QSize, size);
        const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        // The Turkish translation is installed for this test only; the scope guard removes it
        // again on every exit path.
        QVERIFY(VkPlatform::installTranslations(QStringLiteral("velkaro"), QStringLiteral("tr")));
        const auto restore =
            qScopeGuard([] { VkPlatform::installTranslations(QStringLiteral("velkaro"), QString()); });
        // A window of its own at the exact till size, so the shared window's size does not
        // interfere.
        VkMainWindow till;
        till.setLoginHandler([this](QWidget*) {
            return repo()->login(QStringLiteral("kasiyer"), QStringLiteral("507318")).isEmpty();
        });
        till.resize(size);
        till.show();
        QVERIFY(QTest::qWaitForWindowExposed(&till));
        till.initialize();
        QApplication::processEvents();
        QCOMPARE(till.size(), size);
        auto* search = till.findChild<QLineEdit*>(QStringLiteral("teAllSearch"));
        search->setText(demoBarcode());
        QTest::keyClick(search, Qt::Key_Return);
        QVERIFY(till.sale());
        QApplication::processEvents();

        QStringList small;
        // Collects every target under 40 px in either dimension, so one failure lists them all.
        const auto check = [&small](const QString& what, const QRect& r) {
            if (r.height() < 40 || r.width() < 40)
                small << QStringLiteral("%1 %2x%3").arg(what).arg(r.width()).arg(r.height());
        };
        const auto checkWidgets = [&](QWidget* root) {
            for (QWidget* w : root->findChildren<QWidget*>()) {
                if (!w->isVisible())
                    continue;
                // Only visible buttons, line edits and VkTouchableFrame widgets are measured.
                if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                    w->inherits("VkTouchableFrame"))
                    check(w->objectName(), w->rect());
            }
        };
        const auto checkTiles = [&](QAbstractItemView* view, const QString& what) {
            for (int r = 0; r < view->model()->rowCount(); ++r)
                check(what + QString::number(r), view->visualRect(view->model()->index(r, 0)));
        };
        auto* nav = till.findChild<VkProductNavigator*>(QStringLiteral("productNavigator"));
        checkWidgets(&till);
        checkTiles(nav->categoryView(), QStringLiteral("category "));
        checkTiles(nav->groupView(), QStringLiteral("group "));
        checkTiles(nav->productView(), QStringLiteral("product "));
        auto* categories = nav->categoryView();
        // Seven categories fit the column: none waits below the fold.
        const QRect lastCategory =
            categories->visualRect(categories->model()->index(categories->model()->rowCount() - 1, 0));
        QVERIFY2(
            categories->viewport()->rect().contains(lastCategory),
            qPrintable(
                QStringLiteral("%1 in %2").arg(lastCategory.bottom()).arg(categories->viewport()->height())));
        QVERIFY2(small.isEmpty(), qPrintable(small.join(QStringLiteral(", "))));
        GuiTest::saveShot(&till, QStringLiteral("till-") + tag + QStringLiteral("-sale"));

        QTest::mouseClick(till.findChild<QAbstractButton*>(QStringLiteral("btMenu")), Qt::LeftButton);
        QApplication::processEvents();
        auto* bar = qobject_cast<VkSidebar*>(
            till.findChild<QStackedWidget*>(QStringLiteral("leftcontainer"))->currentWidget());
        QVERIFY(bar);
        checkWidgets(bar);
        QVERIFY2(small.isEmpty(), qPrintable(small.join(QStringLiteral(", "))));
        auto* scroll = bar->findChild<QScrollArea*>();
        auto* last = bar->findChild<QWidget*>(QStringLiteral("btCariKartlari"));
        // Without a window manager every entry fits; with one taking a title bar, the list scrolls.
        const QRect lastEntry(last->mapTo(scroll->viewport(), QPoint()), last->size());
        QVERIFY2(
            scroll->viewport()->rect().contains(lastEntry),
            qPrintable(QStringLiteral("%1 in %2").arg(lastEntry.bottom()).arg(scroll->viewport()->height())));
        // Preferences and logoff must lie inside the window's rect.
        for (const char* name : {"btPreferences", "btLogoff"}) {
            auto* bt = bar->findChild<QWidget*>(QLatin1String(name));
            QVERIFY2(till.rect().contains(QRect(bt->mapTo(&till, QPoint()), bt->size())), name);
        }
        // The Turkish label confirms that the translation reached the sidebar.
        QCOMPARE(bar->findChild<QPushButton*>(QStringLiteral("btKasaGiris"))->text(),
                 QStringLiteral("Kasa Giriş"));
        GuiTest::saveShot(&till, QStringLiteral("till-") + tag + QStringLiteral("-sidebar"));
        QTest::mouseClick(till.findChild<QAbstractButton*>(QStringLiteral("btMenu")), Qt::LeftButton);
        QApplication::processEvents();

        search->setFocus();
        // Search results are measured too, as tiles of the product view.
        type(search, QStringLiteral("ıs"));
        QVERIFY(nav->productView()->model()->rowCount() > 0);
        QApplication::processEvents();
        checkTiles(nav->productView(), QStringLiteral("found "));
        QVERIFY2(small.isEmpty(), qPrintable(small.join(QStringLiteral(", "))));
        GuiTest::saveShot(&till, QStringLiteral("till-") + tag + QStringLiteral("-search"));
        search->clear();
        // The test's own sale is paused before the window is destroyed.
        till.on_btPause_clicked();
    }
};

QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
