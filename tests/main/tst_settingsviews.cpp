/*
 * Drives the settings pages, the data-import dialog, the preferences page and the setup wizard
 * through their real widgets, as a technician would on a touch terminal. ScriptedPrompt records
 * every message box as "kind|title|text" and answers questions from a queue; HttpTestServer plays
 * the cloud back office, and serveCloud sets up its login and menu routes. layoutFaults and
 * targetFaults walk a widget tree and list squeezed, clipped or overlapping widgets and touch
 * targets under fingerPx, so the layout tests can fail with a readable list. All slots share one
 * settings store, log and repository, and QtTest runs them in declaration order: the first save
 * expects no database yet, and secretsNowhere reads a log that earlier tests filled.
 */
#include "backoffice/backofficefactory.h"
#include "backoffice/bcbase.h"
#include "core/appsettings.h"
#include "core/db.h"
#include "core/qslog.h"
#include "core/serviceaccount.h"
#include "core/vkexception.h"
#include "core/vklocale.h"
#include "guitest.h"
#include "main/settings/backofficedataimport.h"
#include "main/settings/backofficesettingsview.h"
#include "main/settings/devicesettingsview.h"
#include "main/settings/preferencesview.h"
#include "main/settings/repositorysettingsview.h"
#include "main/settings/setupwizard.h"
#include "repository/irepository.h"
#include "repository/repositoryfactory.h"
#include "repository/rpbasesql.h"
#include "support/dbfixture.h"
#include "support/httptestserver.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlQuery>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTcpServer>

namespace
{

// A back office that hands the repository a menu of any size, built in memory.
class BigBackOffice : public BcBase
{
public:
    // m_products is cut to whole thousands by importMenu: 100000 gives 100 groups of 1000, while
    // 2500 would give 2 groups and 2000 products.
    BigBackOffice(IRepository* repository, int products) : BcBase(repository), m_products(products) {}
    // Reports itself connected with no network, so the import dialog goes straight to importing.
    bool isConnected() override { return true; }
    void importUsers() override {}
    void importMenu() override
    {
        ImportSource s;
        s.code = QStringLiteral("BIG");
        s.name = QStringLiteral("Büyük");
        ImportCategory c;
        c.name = QStringLiteral("Hepsi");
        for (int g = 0; g < m_products / 1000; ++g) {
            ImportGroup grp;
            grp.name = QStringLiteral("Grup %1").arg(g);
            for (int i = 0; i < 1000; ++i) {
                ImportProduct p;
                // Barcodes count up from 1000000 across the groups and never repeat: product 7 of
                // group 3 gets 1003007.
                p.product.barcode = QString::number(1000000 + g * 1000 + i);
                p.product.name = QStringLiteral("Ürün %1").arg(g * 1000 + i);
                p.product.unit = QStringLiteral("Adet");
                // Prices run from 100 to 1099 inside each group.
                p.product.price = 100 + i;
                p.product.tax_rate = 10;
                grp.products.push_back(p);
            }
            c.groups.push_back(std::move(grp));
        }
        s.categories.push_back(std::move(c));
        // The whole menu reaches the repository in one importMenu call, so the dialog's progress
        // has to come from inside that call.
        repository().importMenu(s);
    }

private:
    int m_products;
};

// What a finger needs on a touch screen.
constexpr int fingerPx = 40;

// Returns true for widgets that belong to a combo box, spin box or scroll bar, for scroll bars
// themselves and for widgets named with a qt_ prefix; both checkers skip them so faults name only
// the owning widget.
bool internal(const QWidget* w)
{
    // The parts of a combo or spin box, and Qt's own helpers, are judged with their owner.
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QScrollBar*>(p))
            return true;
    return w->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<const QScrollBar*>(w);
}

// Label for fault messages: the object name, or the class name when there is none, plus up to 30
// characters of a label's or button's text.
QString name(const QWidget* w)
{
    QString n =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (auto* l = qobject_cast<const QLabel*>(w))
        n += QStringLiteral(" \"%1\"").arg(l->text().left(30));
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        n += QStringLiteral(" \"%1\"").arg(b->text().left(30));
    return n;
}

// A layout squeezed below what its widgets need overlaps or clips them: every visible widget gets at
// least its minimum height, its text fits, and no two visible siblings cover each other. Widgets in a
// scroll area's contents may lie outside the viewport: that is what scrolling is for.
QStringList layoutFaults(QWidget* root)
{
    QStringList faults;
    QList<QWidget*> all = root->findChildren<QWidget*>();
    // The root is added to its own descendants so that its own height is checked too.
    all.prepend(root);
    for (QWidget* w : all) {
        // Widgets hidden relative to the root are skipped, and so are separate windows such as
        // popups, which have geometry of their own.
        if (!w->isVisibleTo(root) || internal(w) || w->isWindow())
            continue;
        const QSize min = w->minimumSizeHint();
        // One pixel of slack: a widget 29 px high whose minimum is 30 passes, while one 28 px high
        // fails.
        if (w->height() < min.height() - 1)
            faults << QStringLiteral("%1 squeezed to %2 px high, needs %3")
                          .arg(name(w))
                          .arg(w->height())
                          .arg(min.height());
        if (auto* l = qobject_cast<QLabel*>(w)) {
            // Only single-line plain-text labels are measured; wrapped text, pixmaps and any text
            // containing '<' are skipped because horizontalAdvance of the raw string would not
            // match what is drawn.
            if (!l->wordWrap() && l->pixmap(Qt::ReturnByValue).isNull() &&
                l->width() < l->fontMetrics().horizontalAdvance(l->text()) - 1 &&
                !l->text().contains(QLatin1Char('<')))
                faults << QStringLiteral("%1 clipped: %2 px wide").arg(name(w)).arg(w->width());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            // Buttons count as clipped only below their size hint minus one pixel, and only when
            // they have text.
            if (w->width() < b->sizeHint().width() - 1 &&
                !qobject_cast<QAbstractButton*>(w)->text().isEmpty())
                faults << QStringLiteral("%1 clipped: %2 px wide, needs %3")
                              .arg(name(w))
                              .arg(w->width())
                              .arg(b->sizeHint().width());
        }
        // Inside the window: a child that reaches past its parent is cut off.
        if (QWidget* parent = w->parentWidget();
            parent && w != root && !qobject_cast<QScrollArea*>(parent->parentWidget())) {
            // parent->rect() and the child's geometry share the parent's coordinates, so
            // containment is a direct comparison. The check is skipped when the parent is a scroll
            // area's viewport, where content may lie beyond the visible part.
            const QRect inside = parent->rect();
            if (!inside.contains(w->geometry()))
                faults << QStringLiteral("%1 reaches out of %2").arg(name(w), name(parent));
        }
        // Only direct children of the same parent are compared; widgets in different containers
        // are covered by each container's own check.
        const QList<QWidget*> siblings =
            w->parentWidget()
                ? w->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)
                : QList<QWidget*>();
        for (QWidget* o : siblings) {
            // Comparing pointers lets each pair be tested once and skips the widget itself.
            if (o <= w || !o->isVisibleTo(root) || internal(o) || o->isWindow())
                continue;
            // QRect::intersects does not count rectangles that only share an edge, so widgets laid
            // side by side do not count as overlapping.
            if (w->geometry().intersects(o->geometry()))
                faults << QStringLiteral("%1 overlaps %2").arg(name(w), name(o));
        }
    }
    return faults;
}

// Targets a finger must hit: buttons, check and radio boxes, fields, combo boxes with the rows of their
// lists, spin boxes with each arrow, tabs.
QStringList targetFaults(QWidget* root)
{
    QStringList faults;
    // Height is always checked; width only where widthToo is set. Combo list rows pass false
    // because a row spans the list's width anyway.
    auto check = [&](const QString& what, const QSize& size, bool widthToo) {
        if (size.height() < fingerPx || (widthToo && size.width() < fingerPx))
            faults << QStringLiteral("%1 is %2 x %3 px").arg(what).arg(size.width()).arg(size.height());
    };
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* w : all) {
        if (!w->isVisibleTo(root) || internal(w))
            continue;
        // Buttons (check and radio boxes included) and line edits must be a finger wide and high
        // as a whole.
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w))
            check(name(w), w->size(), true);
        if (auto* sb = qobject_cast<QAbstractSpinBox*>(w)) {
            check(name(w), w->size(), true);
            // The style's own sub-control rectangles give each arrow's real size; the option is
            // filled the way a spin box fills it, so each arrow must also reach 40 by 40 px.
            QStyleOptionSpinBox opt;
            opt.initFrom(sb);
            opt.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
            opt.buttonSymbols = sb->buttonSymbols();
            opt.frame = true;
            for (auto sc : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown})
                check(name(w) +
                          (sc == QStyle::SC_SpinBoxUp ? QStringLiteral(" up") : QStringLiteral(" down")),
                      sb->style()->subControlRect(QStyle::CC_SpinBox, &opt, sc, sb).size(), true);
        }
        if (auto* cb = qobject_cast<QComboBox*>(w)) {
            check(name(w), w->size(), true);
            // The popup is opened and events processed so the view has laid out its rows before
            // visualRect is read; hidePopup closes it again before the walk goes on.
            cb->showPopup();
            QApplication::processEvents();
            QAbstractItemView* list = cb->view();
            for (int row = 0; row < cb->count(); ++row)
                check(name(w) + QStringLiteral(" row %1").arg(row),
                      list->visualRect(cb->model()->index(row, 0)).size(), false);
            cb->hidePopup();
        }
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                check(name(w) + QStringLiteral(" tab %1").arg(i), tabs->tabRect(i).size(), true);
    }
    return faults;
}

// Counts how often a widget paints.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the paint go ahead; the filter only counts.
        return false;
    }
};

} // namespace

class TstSettingsViews : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    // Installed in initTestCase; init empties its record and its answer queue before each test.
    ScriptedPrompt* prompt = nullptr;
    // Log file started in initTestCase; secretsNowhere and clearLogAndSystemInfo read it.
    QString logPath;
    // Serves the routes set by serveCloud; initTestCase makes its base URL plus "api" the cloud
    // API setting.
    HttpTestServer cloud{true};
    // Fixture values only: the tests enter them and then make sure they show up in no message, log
    // line or system information.
    static constexpr const char apiKey[] = "nmb-S3CRET-key";
    static constexpr const char dbPass[] = "pg-S3CRET-pass";

    // Looks a child up by object name; it warns and returns null when there is none, so a renamed
    // widget shows in the output before the null is used.
    template <class T> static T* child(QWidget& w, const char* name)
    {
        T* c = w.findChild<T*>(QLatin1String(name));
        if (!c)
            qWarning("no child %s", name);
        return c;
    }
    static void click(QWidget& w, const char* name)
    {
        QTest::mouseClick(child<QAbstractButton>(w, name), Qt::LeftButton);
    }
    static void showActive(QWidget& view)
    {
        view.show();
        QApplication::setActiveWindow(&view);
        QVERIFY(QTest::qWaitForWindowActive(&view));
    }
    int products() const
    {
        // The second argument false means the "main" connection is not opened here; -1 is returned
        // when the query fails, for example before the table exists.
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("main"), false));
        q.exec(QStringLiteral("select count(*) from POS_PRODUCT"));
        return q.next() ? q.value(0).toInt() : -1;
    }
    // Where the single-file repository lives in the data folder set in initTestCase.
    QString sqlitePath() const { return Db::dataFilePath(QStringLiteral("velkaro.db")); }
    // A saved single-file repository with its schema, open as the current one.
    void setUpRepository()
    {
        RepositorySettingsView view;
        child<QLineEdit>(view, "teTerminalId")->setText(QStringLiteral("T1"));
        child<QRadioButton>(view, "rbSingle")->setChecked(true);
        // Queued "yes" for the confirmation the save shows when it must create the schema; if no
        // question comes, init clears the queue before the next test.
        prompt->answers << true;
        QVERIFY(view.save());
        QVERIFY(Repository::current());
        QVERIFY(Repository::current()->isInitialized());
    }
    void serveCloud()
    {
        // The login answer names this same server as the API host, so every later call of the back
        // office comes back here.
        QJsonObject login{{"tenantId", 7},   {"api", QStringLiteral("127.0.0.1:%1").arg(cloud.port())},
                          {"type", 1},       {"company", "Lokanta"},
                          {"changedAt", ""}, {"store", "Merkez"},
                          {"qr", "m1"}};
        HttpTestServer::Response r;
        r.body = QJsonDocument(login).toJson();
        // Session cookie that cloudTestAndImportThroughThePage expects to see again on the last
        // request.
        r.headers = "Set-Cookie: X-DEZ-SESS=abc\r\n";
        // Only this exact query, with the address's @ percent-encoded and the right key, is
        // answered; a wrong key hits no route.
        cloud.setRoute(QByteArray("/api/pos/login?email=kasa%40example.com&apikey=") + apiKey, r);
        // The menu is written with single quotes for readability and turned into JSON by swapping
        // in double quotes; it holds one product.
        cloud.setRoute(
            "/api/satis/menu",
            QByteArray(
                "[{'n':'Yemek','groups':[{'n':'Ana','products':[{'i':'1','n':'Pilav','p':50,'v':10}]}]}]")
                .replace('\'', '"'));
    }

private slots:
    void initTestCase()
    {
        // The prompt is installed before any view is built, so no real message box ever blocks a
        // test.
        prompt = ScriptedPrompt::install();
        logPath = env.startLog(0);
        GuiTest::applyTheme();
        DeviceSettingsView::setBluetoothDiscoveryEnabled(false);
        Db::setDataDirectory(env.path(QStringLiteral("data/new"))); // not there yet, as on a new terminal
        // Demo content is read from Qt resources, so the demo import needs no network.
        AppSettings::setValue(SettingKey::demoContentUrl, QStringLiteral("qrc:"));
        HttpTestServer::trustTls();
        // The cloud back office is pointed at the local test server.
        AppSettings::setValue(SettingKey::nmbApiUrl, QString(cloud.baseUrl() + QStringLiteral("api")));
        serveCloud();
    }
    void init()
    {
        prompt->asked.clear();
        prompt->answers.clear();
    }
    // Closes the back office and the repository that setUpRepository left open.
    void cleanupTestCase()
    {
        BackOffice::closeBackOffice();
        Repository::closeRepository();
    }

    void emptyTerminalIdKeepsThePageOpen()
    {
        RepositorySettingsView view;
        QSignalSpy done(&view, &SettingsPage::done);
        showActive(view);
        auto* id = child<QLineEdit>(view, "teTerminalId");
        // Whitespace only counts as empty: the page refuses it, clears the field, saves nothing
        // and puts focus back on it.
        id->setText(QStringLiteral("   "));
        click(view, "btSave");
        QCOMPARE(done.count(), 0);
        QCOMPARE(prompt->asked,
                 QStringList{QStringLiteral("warning|Warning|Terminal No boş bırakılamaz. Lütfen bu "
                                            "terminalin numarasını girin.")});
        QVERIFY(!AppSettings::contains(SettingKey::terminalId));
        QVERIFY(!AppSettings::contains(SettingKey::repositoryType));
        QCOMPARE(id->text(), QString());
        QCOMPARE(QApplication::focusWidget(), id);
    }

    void radioButtonsShowTheirGroup()
    {
        RepositorySettingsView view;
        showActive(view);
        // Each radio button shows only its own group of fields; the database password field echoes
        // as a password.
        QTest::mouseClick(child<QRadioButton>(view, "rbMain"), Qt::LeftButton);
        QVERIFY(child<QWidget>(view, "grpMain")->isVisible());
        QVERIFY(!child<QWidget>(view, "grpSingle")->isVisible());
        QCOMPARE(child<QLineEdit>(view, "teMainPass")->echoMode(), QLineEdit::Password);
        QTest::mouseClick(child<QRadioButton>(view, "rbClient"), Qt::LeftButton);
        QVERIFY(child<QWidget>(view, "grpClient")->isVisible());
        QVERIFY(!child<QWidget>(view, "grpMain")->isVisible());
    }

    void saveOnNewDataFolderCreatesTheSchema()
    {
        // Needs the data folder still empty, so this slot must stay ahead of every slot that calls
        // setUpRepository.
        QVERIFY(!QFile::exists(sqlitePath()));
        RepositorySettingsView view;
        QSignalSpy done(&view, &SettingsPage::done);
        QSignalSpy reset(&view, &RepositorySettingsView::resetRequested);
        showActive(view);
        // The spaces around " T7 " are trimmed before saving, and the unchecked WAL box is stored
        // as "false".
        child<QLineEdit>(view, "teTerminalId")->setText(QStringLiteral(" T7 "));
        child<QCheckBox>(view, "chSqliteWALMode")->setChecked(false);
        prompt->answers << true;
        click(view, "btSave");
        QCOMPARE(done.count(), 1);
        // A successful save emits done and resetRequested once each.
        QCOMPARE(reset.count(), 1);
        QVERIFY(prompt->asked.contains(QStringLiteral("question|Onay|Veritabanı oluşturulsun mu?")));
        QCOMPARE(AppSettings::value(SettingKey::terminalId).toString(), QStringLiteral("T7"));
        // "0" is the single-file repository type and QSQLITE the driver stored with it.
        QCOMPARE(AppSettings::value(SettingKey::repositoryType).toString(), QStringLiteral("0"));
        QCOMPARE(AppSettings::value(SettingKey::databaseType).toString(), QStringLiteral("QSQLITE"));
        QCOMPARE(AppSettings::value(SettingKey::databaseWALMode).toString(), QStringLiteral("false"));
        QVERIFY(QFile::exists(sqlitePath()));
        QVERIFY(Repository::current() && Repository::current()->isInitialized());

        // Saved again on a database that has its schema: nothing to ask.
        prompt->asked.clear();
        click(view, "btSave");
        QCOMPARE(prompt->count(QStringLiteral("question")), 0);
    }

    void testConnection_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("user");
        // Port 0 in a row is replaced by VK_PGPORT and -1 by a port just released; "rbSingle"
        // ignores host and port.
        QTest::addColumn<int>("port"); // 0: the suite's PostgreSQL server, -1: a closed port
        QTest::addColumn<bool>("ok");
        QTest::newRow("sqlite file") << "rbSingle"
                                     << "" << 0 << true;
        QTest::newRow("postgres live") << "rbMain"
                                       << "postgres" << 0 << true;
        QTest::newRow("postgres refuses the login") << "rbMain"
                                                    << "nobody_here" << 0 << false;
        QTest::newRow("postgres closed port") << "rbClient"
                                              << "postgres" << -1 << false;
    }
    void testConnection()
    {
        QFETCH(QString, type);
        QFETCH(QString, user);
        QFETCH(int, port);
        QFETCH(bool, ok);
        // Only server rows with a real port need PostgreSQL; the SQLite row and the closed-port
        // row run anywhere.
        const bool live = type != QLatin1String("rbSingle") && port == 0;
        // Without a configured server the row is skipped, unless the environment demands
        // PostgreSQL, in which case it fails.
        if (live && !DbFixture::postgresConfigured()) {
            if (DbFixture::postgresRequired())
                QFAIL("PostgreSQL required in CI");
            QSKIP("VK_PGPORT is not set");
        }
        if (port == 0)
            port = qEnvironmentVariableIntValue("VK_PGPORT");
        // The probe listens only long enough to get a free port; it closes at the end of the
        // block, so nothing is listening there when the test connects.
        if (port < 0) {
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost);
            port = probe.serverPort(); // closed once the probe goes
        }
        // The settings file is read before and after, so the test proves testing a connection
        // writes no setting.
        const QString before = readFile(AppSettings::store()->fileName());
        RepositorySettingsView view;
        showActive(view);
        QTest::mouseClick(child<QRadioButton>(view, qPrintable(type)), Qt::LeftButton);
        const QString prefix =
            type == QLatin1String("rbClient") ? QStringLiteral("teClient") : QStringLiteral("teMain");
        // Field names are built from the prefix: teMain plus Host gives teMainHost.
        view.findChild<QLineEdit*>(prefix + QStringLiteral("Host"))->setText(QStringLiteral("127.0.0.1"));
        view.findChild<QSpinBox*>(prefix + QStringLiteral("Port"))->setValue(port);
        view.findChild<QLineEdit*>(prefix + QStringLiteral("User"))->setText(user);
        view.findChild<QLineEdit*>(prefix + QStringLiteral("Pass"))->setText(QLatin1String(dbPass));
        click(view, "btTestConnection");
        // A test connection shows exactly one message, success or failure.
        QCOMPARE(prompt->asked.size(), 1);
        const QString shown = prompt->asked.first();
        if (ok)
            QCOMPARE(shown, QStringLiteral("information|Success|Test Successful!"));
        else
            QVERIFY2(shown.startsWith(QStringLiteral("warning|Warning|Test Failed!")), qPrintable(shown));
        // The entered password never appears in the message, not even in a failure.
        QVERIFY(!shown.contains(QLatin1String(dbPass)));
        QCOMPARE(readFile(AppSettings::store()->fileName()), before); // a test changes no setting
        // The temporary connection named "test" is removed once the test has run.
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("test")));
        QVERIFY(child<QWidget>(view, "btSave")->isEnabled());
    }

    void backOfficeSaveThenImportFillsTheCatalogue()
    {
        setUpRepository();
        BackOfficeSettingsView view;
        QSignalSpy imported(&view, &BackOfficeSettingsView::imported);
        showActive(view);
        QTest::mouseClick(child<QRadioButton>(view, "rbDemo"), Qt::LeftButton);
        // Sector index 0 is stored as demo type "rst", and the demo content read from resources
        // holds 81 products.
        child<QComboBox>(view, "cbSector")->setCurrentIndex(0);
        click(view, "btImport");
        QCOMPARE(AppSettings::value(SettingKey::backofficeType).toString(), QStringLiteral("0"));
        QCOMPARE(AppSettings::value(SettingKey::demo_type).toString(), QStringLiteral("rst"));
        // Import saves the back-office settings first and emits imported once, with no message in
        // the way.
        QCOMPARE(imported.count(), 1);
        QCOMPARE(prompt->asked, QStringList());
        QCOMPARE(products(), 81);
    }

    void cloudTestAndImportThroughThePage()
    {
        setUpRepository();
        BackOfficeSettingsView view;
        showActive(view);
        QTest::mouseClick(child<QRadioButton>(view, "rbNimbora"), Qt::LeftButton);
        QVERIFY(child<QWidget>(view, "grpNimbora")->isVisible());
        auto* key = child<QLineEdit>(view, "teApiKey");
        QCOMPARE(key->echoMode(), QLineEdit::Password);
        child<QLineEdit>(view, "teEmail")->setText(QStringLiteral("kasa@example.com"));
        key->setText(QLatin1String(apiKey));
        click(view, "btTestConnection");
        QCOMPARE(prompt->asked,
                 QStringList{QStringLiteral("information|Success|Test Successful!\nStore Name : Merkez")});

        // A wrong key: the page says why, the catalogue stays.
        const int before = products();
        prompt->asked.clear();
        key->setText(QStringLiteral("wrong-key"));
        click(view, "btTestConnection");
        QCOMPARE(prompt->count(QStringLiteral("warning")), 1);
        QCOMPARE(products(), before);

        prompt->asked.clear();
        key->setText(QLatin1String(apiKey));
        click(view, "btImport");
        QCOMPARE(prompt->asked, QStringList());
        QCOMPARE(AppSettings::value(SettingKey::backofficeType).toString(), QStringLiteral("1"));
        // Backoffice type "1" is the cloud one, and its served menu holds a single product.
        QCOMPARE(products(), 1);
        // The last request still carries the session cookie set by the login answer.
        QVERIFY(cloud.requests().last().headers.value("cookie") == "X-DEZ-SESS=abc");
    }

    void importDialogWithoutBackOffice()
    {
        setUpRepository();
        // No back office is given; run() is modal, so the timer below does the clicking.
        BackOfficeDataImport dialog(nullptr, Repository::current(), nullptr);
        // Closed by hand once the close button is offered.
        QStringList faults;
        QTimer poll;
        // Polls every 20 ms until the close button is enabled and the dialog is the active modal
        // widget, then takes a picture, checks touch targets and closes it, which makes run()
        // return Rejected.
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* close = child<QPushButton>(dialog, "btKapat");
            if (close->isEnabled() && QApplication::activeModalWidget() == &dialog) {
                poll.stop();
                GuiTest::saveShot(&dialog, QStringLiteral("import_without_back_office"));
                faults = targetFaults(&dialog);
                QTest::mouseClick(close, Qt::LeftButton);
            }
        });
        poll.start(20);
        QCOMPARE(dialog.run(), int(QDialog::Rejected));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Data Import"));
        // Two log lines, each with an HH:MM:SS time: the connecting line and the failure line.
        const QStringList lines = dialog.logText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d Arka Ofis bağlantısı kuruluyor...$"))
                    .match(lines[0])
                    .hasMatch());
        QVERIFY(QRegularExpression(
                    QStringLiteral("^\\d\\d:\\d\\d:\\d\\d : HATA / Arka Ofis bağlantısı sağlanamadı$"))
                    .match(lines[1])
                    .hasMatch());
        QCOMPARE(child<QLabel>(dialog, "lbTitle")->text(),
                 QStringLiteral("Arka Ofis bağlantısı sağlanamadı"));
    }

    void importDialogPassesOnABackOfficeFailure()
    {
        setUpRepository();
        const int before = products();
        // The menu route now returns text that is not JSON, so the import fails while parsing.
        cloud.setRoute("/api/satis/menu", QByteArray("not json"));
        AppSettings::setValue(SettingKey::nmb_email, QStringLiteral("kasa@example.com"));
        AppSettings::setValue(SettingKey::nmb_api_key, QLatin1String(apiKey));
        IBackOffice* bo = BackOffice::openBackOffice(BackOfficeType::Cloud);
        QVERIFY(bo);
        BackOfficeDataImport dialog(nullptr, Repository::current(), bo);
        QString thrown;
        // The VkException leaves run() and reaches the caller; the dialog still logs the error and
        // hides.
        try {
            dialog.run();
        } catch (const VkException& e) {
            thrown = e.message;
        }
        // The working routes are restored before any assertion, so a failure here cannot leave the
        // server broken for later slots.
        serveCloud();
        QVERIFY(thrown.startsWith(QStringLiteral("Error parsing json")));
        QVERIFY(dialog.logText().contains(QStringLiteral(" : HATA / Error parsing json")));
        QVERIFY(!dialog.isVisible());
        // rollback discards whatever the failed import left uncommitted, so the product count
        // returns to its earlier value.
        Repository::current()->rollback();
        QCOMPARE(products(), before);
    }

    // 100,000 products are stored on the GUI thread; the window keeps painting and the bar moves.
    void importDialogStaysResponsive()
    {
        setUpRepository();
        BigBackOffice big(Repository::current(), 100000);
        BackOfficeDataImport dialog(nullptr, Repository::current(), &big);
        auto* bar = child<QProgressBar>(dialog, "progressBar");
        PaintCounter counter;
        bar->installEventFilter(&counter);
        QSet<int> values;
        bool closeEnabledWhileRunning = false;
        // Collects every distinct progress value and records whether the close button was ever
        // enabled while the bar moved.
        connect(bar, &QProgressBar::valueChanged, this, [&](int v) {
            values << v;
            closeEnabledWhileRunning |= child<QPushButton>(dialog, "btKapat")->isEnabled();
        });
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(dialog.run(), int(QDialog::Accepted));
        qInfo("100000 products imported in %lld ms, %d paints, %d progress values", clock.elapsed(),
              counter.paints, int(values.size()));
        QVERIFY(!closeEnabledWhileRunning);
        // Over 50 distinct values and over 20 paints show that events were handled during the
        // single long importMenu call.
        QVERIFY2(values.size() > 50, qPrintable(QString::number(values.size())));
        QVERIFY2(counter.paints > 20, qPrintable(QString::number(counter.paints)));
        // The bar ends at its maximum and all 100000 products are in the table.
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(products(), 100000);
    }

    // After a login, an import and failed connections, neither secret is in the log or the diagnostics.
    void secretsNowhere()
    {
        // Both secrets go into the settings now, so the system information below has stored
        // secrets it must not show.
        AppSettings::setValue(SettingKey::databasePass, QLatin1String(dbPass));
        AppSettings::setValue(SettingKey::nmb_api_key, QLatin1String(apiKey));
        const QString log = readFile(logPath);
        // These log checks depend on earlier slots: the demo import wrote the first line and the
        // failing testConnection rows the second.
        QVERIFY(
            log.contains(QLatin1String("bilgileri al"))); // the import ran (the log escapes Turkish letters)
        QVERIFY(log.contains(QLatin1String("connection test failed")));
        QVERIFY(!log.contains(QLatin1String(dbPass)));
        QVERIFY(!log.contains(QLatin1String(apiKey)));
        // Logs both secrets on purpose: the system information shows this log line, yet neither
        // secret may appear in it.
        QLOG_INFO() << "a careless line with" << dbPass << apiKey;
        const QString info = PreferencesView::systemInfo();
        QVERIFY(info.contains(QLatin1String("a careless line with")));
        QVERIFY(!info.contains(QLatin1String(dbPass)));
        QVERIFY(!info.contains(QLatin1String(apiKey)));
        // Yes and no in the till's language, never a programmer's "true".
        QVERIFY2(info.contains(QStringLiteral("Evet\n")), qPrintable(info));
        QVERIFY(!info.contains(QLatin1String(" true\n")) && !info.contains(QLatin1String(" false\n")));
    }

    void preferencesSaveRules_data()
    {
        QTest::addColumn<double>("font");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("fontKey"); // empty: no key
        QTest::addColumn<QString>("levelKey");
        // The defaults row expects both keys removed, not merely left at their earlier values.
        QTest::newRow("defaults") << 11.0 << 2 << QString() << QString();
        // The level is the combo index stored as text; 12.5 is stored as "12.5" and 10.0 as "10".
        QTest::newRow("bigger, trace") << 12.5 << 0 << "12.5"
                                       << "0";
        QTest::newRow("smaller, warn") << 10.0 << 3 << "10"
                                       << "3";
    }
    void preferencesSaveRules()
    {
        QFETCH(double, font);
        QFETCH(int, level);
        QFETCH(QString, fontKey);
        QFETCH(QString, levelKey);
        // Values other than the defaults are stored first, so the defaults row proves that saving
        // removes the keys.
        AppSettings::setValue(SettingKey::fontBase, QStringLiteral("14"));
        AppSettings::setValue(SettingKey::logLevel, QStringLiteral("5"));
        PreferencesView view;
        QSignalSpy done(&view, &SettingsPage::done);
        showActive(view);
        child<QDoubleSpinBox>(view, "sbFontSize")->setValue(font);
        child<QComboBox>(view, "cbLogLevel")->setCurrentIndex(level);
        child<QSpinBox>(view, "sbProductColumns")->setValue(4);
        click(view, "btSave");
        QCOMPARE(done.count(), 1);
        QCOMPARE(AppSettings::contains(SettingKey::fontBase), !fontKey.isEmpty());
        QCOMPARE(AppSettings::value(SettingKey::fontBase).toString(), fontKey);
        QCOMPARE(AppSettings::contains(SettingKey::logLevel), !levelKey.isEmpty());
        QCOMPARE(AppSettings::value(SettingKey::logLevel).toString(), levelKey);
        QCOMPARE(AppSettings::value(SettingKey::navProductColumns).toString(), QStringLiteral("4"));
        // The log level was changed by the save; restarting the log at 0 restores what later tests
        // expect.
        env.startLog(0); // back to the level the other tests read
    }

    void preferencesShowAbsentKeys()
    {
        AppSettings::remove(SettingKey::highDpiAndScale);
        AppSettings::remove(SettingKey::osdKeyboardEnabled);
        PreferencesView view;
        // An absent pixel-ratio key shows as "1".
        QCOMPARE(child<QLineEdit>(view, "tePixelRatio")->text(), QStringLiteral("1"));
        // On, as the start-up reads the absent key: saving the page must not switch the keyboard off.
        QVERIFY(child<QCheckBox>(view, "chVirtualKeyboard")->isChecked());
        child<QLineEdit>(view, "tePixelRatio")->setText(QStringLiteral("abc"));
        // An entry that is not a number is refused with one warning, and the key stays absent.
        QVERIFY(!view.save());
        QCOMPARE(prompt->count(QStringLiteral("warning")), 1);
        QVERIFY(!AppSettings::contains(SettingKey::highDpiAndScale));
        // The service password goes in as a hash only.
        child<QLineEdit>(view, "tePixelRatio")->setText(QStringLiteral("1.5"));
        QCOMPARE(child<QLineEdit>(view, "teServicePassword")->echoMode(), QLineEdit::Password);
        child<QLineEdit>(view, "teServicePassword")->setText(QStringLiteral("kurulum-1234"));
        QVERIFY(view.save());
        QCOMPARE(AppSettings::value(SettingKey::highDpiAndScale).toString(), QStringLiteral("1.5"));
        // matches with an empty user name accepts the typed password, while the settings file
        // holds no plain copy of it.
        QVERIFY(ServiceAccount::matches(QString(), QStringLiteral("kurulum-1234")));
        QVERIFY(!readFile(AppSettings::store()->fileName()).contains(QLatin1String("kurulum-1234")));
    }

    void clearLogAndSystemInfo()
    {
        PreferencesView view;
        showActive(view);
        QLOG_INFO() << "a line before clearing";
        click(view, "btClearLog");
        // Clearing truncates the log file to zero bytes.
        QCOMPARE(QFileInfo(logPath).size(), 0);
        QLOG_INFO() << "a line after clearing";
        // The system information tab is index 2; its log part begins after "\n\nLOG:\n" and holds
        // only lines written since the clearing.
        child<QTabWidget>(view, "tabWidget")->setCurrentIndex(2);
        const QString info = child<QPlainTextEdit>(view, "teSystemInfo")->toPlainText();
        for (const char* label :
             {"Velkaro version: 1.0.127", "Screen count :", "Is Primary :", "Calculated DPI :",
              "Physical DPI :", "Has Bluetooth Device :", "Available Codecs :", "\n\nLOG:\n"})
            QVERIFY2(info.contains(QLatin1String(label)), label);
        QVERIFY(info.contains(QLatin1String("a line after clearing")));
        QVERIFY(info.contains(QStringLiteral("Is Primary : Evet")));
        QVERIFY(!info.contains(QLatin1String("a line before clearing")));
    }

    // Every page of the wizard with each of its choices, in Turkish, at the sizes the terminals have:
    // nothing squeezed, clipped or overlapping, every target big enough for a finger, and a picture.
    void wizardFitsTheScreen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("pageId");
        QTest::addColumn<QString>("choice"); // a radio button to touch, or the index of a tab
        const struct {
            int page;
            const char* choice;
            const char* name;
        } rows[] = {{SetupWizard::RepositoryPageId, "rbSingle", "1_repository_single"},
                    {SetupWizard::RepositoryPageId, "rbMain", "1_repository_main"},
                    {SetupWizard::RepositoryPageId, "rbClient", "1_repository_client"},
                    {SetupWizard::BackOfficePageId, "rbDemo", "2_backoffice_demo"},
                    {SetupWizard::BackOfficePageId, "rbNimbora", "2_backoffice_nimbora"},
                    {SetupWizard::BackOfficePageId, "rbTerminal", "2_backoffice_terminal"},
                    {SetupWizard::PreferencesPageId, "0", "3_preferences_general"},
                    {SetupWizard::PreferencesPageId, "1", "3_preferences_main_screen"}};
        // Eight choices at two sizes give sixteen rows; each tag, such as
        // wizard_1024x768_1_repository_single, also names the picture.
        for (const QSize& size : {QSize(1024, 768), QSize(1280, 800)})
            for (const auto& r : rows)
                QTest::newRow(qPrintable(QStringLiteral("wizard_%1x%2_%3")
                                             .arg(size.width())
                                             .arg(size.height())
                                             .arg(QLatin1String(r.name))))
                    << size << r.page << QString::fromLatin1(r.choice);
    }
    void wizardFitsTheScreen()
    {
        QFETCH(QSize, size);
        QFETCH(int, pageId);
        QFETCH(QString, choice);
        // Turkish is installed before the wizard is built so its texts are measured in Turkish; it
        // is removed before QVERIFY, so a failing row does not leave Turkish for later slots.
        VkPlatform::installTranslations(QStringLiteral("velkaro"), QStringLiteral("tr"));
        SetupWizard wizard;
        wizard.setStartId(pageId);
        wizard.resize(size);
        showActive(wizard);
        QWidget* page = wizard.currentPage();
        if (choice.startsWith(QLatin1String("rb")))
            QTest::mouseClick(child<QRadioButton>(*page, qPrintable(choice)), Qt::LeftButton);
        else
            child<QTabWidget>(*page, "tabWidget")->setCurrentIndex(choice.toInt());
        // A short wait lets the layout settle after the click or tab change before anything is
        // measured.
        QTest::qWait(20);
        GuiTest::saveShot(&wizard, QString::fromLatin1(QTest::currentDataTag()));
        const QStringList faults = layoutFaults(&wizard) + targetFaults(&wizard);
        VkPlatform::installTranslations(QStringLiteral("velkaro"), QString());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The same pages in the main window's content area beside the open sidebar (about two thirds of
    // the screen's width), where they also scroll rather than squeeze.
    void pagesFitTheContentArea_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("choice");
        const char* rows[][3] = {{"repository", "rbSingle", "single"},
                                 {"repository", "rbMain", "main"},
                                 {"backoffice", "rbDemo", "demo"},
                                 {"backoffice", "rbNimbora", "nimbora"},
                                 {"backoffice", "rbTerminal", "terminal"},
                                 {"preferences", "0", "general"},
                                 {"preferences", "1", "main_screen"},
                                 {"devices", "0", "keyboard_vfd"},
                                 {"devices", "1", "barcode_scale"},
                                 {"devices", "2", "callerid_drawer"},
                                 {"devices", "3", "printers"},
                                 {"devices", "4", "fiscal"}};
        // Twelve pages and choices at two sizes give 24 rows, tagged like
        // page_660x768_devices_printers.
        for (const QSize& size : {QSize(660, 768), QSize(900, 800)})
            for (const auto& r : rows)
                QTest::newRow(qPrintable(QStringLiteral("page_%1x%2_%3_%4")
                                             .arg(size.width())
                                             .arg(size.height())
                                             .arg(QLatin1String(r[0]), QLatin1String(r[2]))))
                    << size << QString::fromLatin1(r[0]) << QString::fromLatin1(r[1]);
    }
    void pagesFitTheContentArea()
    {
        QFETCH(QSize, size);
        QFETCH(QString, page);
        QFETCH(QString, choice);
        VkPlatform::installTranslations(QStringLiteral("velkaro"), QStringLiteral("tr"));
        // Each page type is a SettingsPage, so one pointer serves all four and the page is
        // destroyed at the end of the row.
        std::unique_ptr<SettingsPage> view;
        if (page == QLatin1String("repository"))
            view = std::make_unique<RepositorySettingsView>();
        else if (page == QLatin1String("backoffice"))
            view = std::make_unique<BackOfficeSettingsView>();
        else if (page == QLatin1String("devices"))
            view = std::make_unique<DeviceSettingsView>();
        else
            view = std::make_unique<PreferencesView>();
        view->resize(size);
        showActive(*view);
        if (choice.startsWith(QLatin1String("rb")))
            QTest::mouseClick(child<QRadioButton>(*view, qPrintable(choice)), Qt::LeftButton);
        else
            child<QTabWidget>(*view, "tabWidget")->setCurrentIndex(choice.toInt());
        QTest::qWait(20);
        GuiTest::saveShot(view.get(), QString::fromLatin1(QTest::currentDataTag()));
        const QStringList faults = layoutFaults(view.get()) + targetFaults(view.get());
        VkPlatform::installTranslations(QStringLiteral("velkaro"), QString());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void wizardRunsTheThreePagesInTheChosenLanguage()
    {
        // With the settings cleared the wizard counts as a first run, and the demo content setting
        // must be set again.
        env.clearSettings();
        env.startLog(0);
        AppSettings::setValue(SettingKey::demoContentUrl, QStringLiteral("qrc:"));
        QVERIFY(SetupWizard::isFirstRun());
        VkPlatform::installTranslations(QStringLiteral("velkaro"),
                                        QStringLiteral("tr")); // as the program starts
        SetupWizard wizard;
        wizard.resize(1024, 768);
        showActive(wizard);
        QCOMPARE(wizard.windowTitle(), QStringLiteral("Kurulum Sihirbazı"));
        QCOMPARE(wizard.currentPage()->title(), QStringLiteral("Veritabanı"));
        QCOMPARE(wizard.button(QWizard::NextButton)->text(), QStringLiteral("İleri"));
        QCOMPARE(wizard.button(QWizard::CancelButton)->text(), QStringLiteral("Çıkış"));
        QVERIFY(!wizard.currentPage()->findChild<QWidget*>(QStringLiteral("btSave"))->isVisible());
        GuiTest::saveShot(&wizard, QStringLiteral("wizard_1_repository"));

        // İleri refuses an empty terminal id, and says why.
        QTest::mouseClick(wizard.button(QWizard::NextButton), Qt::LeftButton);
        QCOMPARE(wizard.currentId(), int(SetupWizard::RepositoryPageId));
        QCOMPARE(prompt->asked,
                 QStringList{QStringLiteral("warning|Uyarı|Terminal No boş bırakılamaz. Lütfen bu "
                                            "terminalin numarasını girin.")});
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(wizard, "teTerminalId"));

        child<QLineEdit>(wizard, "teTerminalId")->setText(QStringLiteral("K1"));
        // Queued "yes" for the create-database question that the first save asks.
        prompt->answers << true;
        QTest::mouseClick(wizard.button(QWizard::NextButton), Qt::LeftButton);
        QCOMPARE(wizard.currentId(), int(SetupWizard::BackOfficePageId));
        QCOMPARE(wizard.currentPage()->title(), QStringLiteral("Arka Ofis"));
        QCOMPARE(wizard.button(QWizard::BackButton)->text(), QStringLiteral("Geri"));
        GuiTest::saveShot(&wizard, QStringLiteral("wizard_2_backoffice"));

        // English from here on: the next page and the buttons read English at once.
        auto* lang = child<QComboBox>(wizard, "cbLang");
        // Picking English on the back-office page stores the language at once and retranslates the
        // open page and the buttons.
        lang->setCurrentIndex(lang->findData(QStringLiteral("en")));
        QCOMPARE(AppSettings::value(SettingKey::language).toString(), QStringLiteral("en"));
        QCOMPARE(wizard.currentPage()->title(), QStringLiteral("Back Office"));
        QTest::mouseClick(wizard.button(QWizard::NextButton), Qt::LeftButton);
        QCOMPARE(wizard.currentId(), int(SetupWizard::PreferencesPageId));
        QCOMPARE(wizard.currentPage()->title(), QStringLiteral("Preferences"));
        QCOMPARE(wizard.button(QWizard::BackButton)->text(), QStringLiteral("Back"));
        // The preferences page opens on the language chosen on the earlier page.
        QCOMPARE(child<QComboBox>(wizard, "cbLanguage")->currentData().toString(), QStringLiteral("en"));
        QTest::qWait(50);
        GuiTest::saveShot(&wizard, QStringLiteral("wizard_3_preferences_en"));

        // The preferences' own language combo switches back.
        auto* prefLang = child<QComboBox>(wizard, "cbLanguage");
        prefLang->setCurrentIndex(prefLang->findData(QStringLiteral("tr")));
        // The two language combos follow each other: choosing Turkish here also moves the
        // back-office combo back.
        QCOMPARE(lang->currentData().toString(), QStringLiteral("tr"));
        QCOMPARE(wizard.currentPage()->title(), QStringLiteral("Tercihler"));
        QTest::qWait(50); // the new texts lay out on the next turn of the event loop
        GuiTest::saveShot(&wizard, QStringLiteral("wizard_3_preferences"));
        QTest::mouseClick(wizard.button(QWizard::FinishButton), Qt::LeftButton);
        // Finishing saves the pages: the wizard no longer counts as a first run, the demo back
        // office is stored as "0" and the keyboard stays on.
        QCOMPARE(wizard.result(), int(QDialog::Accepted));
        QVERIFY(!SetupWizard::isFirstRun());
        QCOMPARE(AppSettings::value(SettingKey::backofficeType).toString(), QStringLiteral("0"));
        QVERIFY(AppSettings::getBool(SettingKey::osdKeyboardEnabled)); // the keyboard stays on
        // With nothing left to ask, runIfNeeded returns true without showing the wizard.
        QVERIFY(SetupWizard::runIfNeeded(nullptr));                    // nothing left to ask
    }

    // A kiosk has no window manager to place a dialog: the first-run wizard takes the whole screen.
    void firstRunWizardTakesTheScreen()
    {
        env.clearSettings();
        QRect seen;
        QTimer poll;
        // Waits for the wizard to become the active modal widget, records its geometry and cancels
        // it.
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto* wizard = qobject_cast<SetupWizard*>(QApplication::activeModalWidget())) {
                poll.stop();
                seen = wizard->geometry();
                QTest::mouseClick(wizard->button(QWizard::CancelButton), Qt::LeftButton);
            }
        });
        poll.start(20);
        // A cancelled first run makes runIfNeeded return false.
        QVERIFY(!SetupWizard::runIfNeeded(nullptr));
        // The wizard covers the whole primary screen, not just a window placed on it.
        QCOMPARE(seen, QGuiApplication::primaryScreen()->geometry());
    }
};

QTEST_MAIN(TstSettingsViews)
#include "tst_settingsviews.moc"
