// Every sector the set-up offers, from the first start-up to a sale: the real demo back office fills an
// SQLite file, the window asks for the import, logs the demo cashier in and rings up what is scanned.
#include "backoffice/backofficefactory.h"
#include "core/appsettings.h"
#include "core/db.h"
#include "core/vklocale.h"
#include "data/rdtosale.h"
#include "data/session.h"
#include "guitest.h"
#include "main/settings/backofficesettingsview.h"
#include "main/startup.h"
#include "main/vkmainwindow.h"
#include "repository/irepository.h"
#include "repository/repositoryfactory.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>

class TstDemoSectors : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    ScriptedPrompt* prompt = nullptr;
    int run = 0;
    // Prompts are recorded as kind, title and text joined by '|'. This question has an empty
    // title.
    const QString importQuestion =
        QStringLiteral("question||Arka Ofisden veri alınması gerekiyor. Başlatılsın mı?");

    // Counts the products in the sector's demo resource. It accepts either a top-level array of
    // categories or an object with a "categories" array, and sums the "products" arrays of every
    // group. Two groups of 3 and 4 products give 7. A missing resource returns -1, which no menu
    // count can match.
    static int productsInFile(const QString& sector)
    {
        QFile f(QStringLiteral(":/_demo/demo_%1.json").arg(sector));
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
        const QJsonArray cats =
            doc.isArray() ? doc.array() : doc.object().value(QLatin1String("categories")).toArray();
        int n = 0;
        for (const QJsonValue& c : cats)
            for (const QJsonValue& g : c.toObject().value(QLatin1String("groups")).toArray())
                n += g.toObject().value(QLatin1String("products")).toArray().size();
        return n;
    }

    // A terminal as the wizard leaves it: a new data folder, single SQLite file, demo back office.
    std::unique_ptr<VkMainWindow> freshTerminal(const QString& sector)
    {
        // Each call gets its own data folder, run1, run2 and so on, so no test sees the SQLite
        // file of an earlier one.
        env.clearSettings();
        Db::setDataDirectory(env.path(QStringLiteral("run%1").arg(++run)));
        QDir().mkpath(env.path(QStringLiteral("run%1").arg(run)));
        AppSettings::setValue(SettingKey::demoContentUrl, QStringLiteral("qrc:"));
        AppSettings::setValue(SettingKey::osdKeyboardEnabled, false);
        AppSettings::setValue(SettingKey::demo_type, sector);
        // The window is shown but not initialized, because initialize asks the import question.
        // The caller queues its answers first. Both prompt lists are cleared, so only prompts from
        // that call are recorded.
        VkStartup::prepareDemo();
        auto window = std::make_unique<VkMainWindow>();
        // Login counts as successful when login returns an empty string.
        window->setLoginHandler([](QWidget*) {
            return Repository::current()
                ->login(QStringLiteral("kasiyer"), QStringLiteral("507318"))
                .isEmpty();
        });
        window->resize(1280, 800);
        window->show();
        prompt->asked.clear();
        prompt->answers.clear();
        return window;
    }

private slots:
    void initTestCase()
    {
        prompt = ScriptedPrompt::install();
        GuiTest::applyTheme();
    }

    // Closes what each test opened and drops the Turkish translations, so a test that installs
    // them does not change the texts of the next one.
    void cleanup()
    {
        BackOffice::closeBackOffice();
        Repository::closeRepository();
        Session::setActiveUser(nullptr);
        VkPlatform::installTranslations(QStringLiteral("velkaro"), QString());
    }

    void sectorSells_data()
    {
        QTest::addColumn<QString>("sector");
        QTest::addColumn<QString>("barcode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("price");
        // Prices are in hundredths and quantities in thousandths. 42000 is 420.00, and the
        // quantity 1000 checked below is one piece.
        QTest::newRow("restaurant") << "rst"
                                    << "869002101"
                                    << "Adana Kebap" << qint64(42000);
        QTest::newRow("nuts") << "nut"
                              << "8695270000014"
                              << "Antep Fıstığı 200g" << qint64(19595);
        QTest::newRow("clothes") << "clo"
                                 << "8697000000806"
                                 << "Polo Laci L" << qint64(39999);
        QTest::newRow("market") << "mkt"
                                << "8691100000025"
                                << "Lale Şampuan 500ml" << qint64(9290);
    }
    void sectorSells()
    {
        QFETCH(QString, sector);
        QFETCH(QString, barcode);
        QFETCH(QString, name);
        QFETCH(qint64, price);
        auto window = freshTerminal(sector);
        // The true answers the import question that initialize asks.
        prompt->answers << true;
        window->initialize();
        QCOMPARE(prompt->asked, QStringList{importQuestion});
        QVERIFY(Session::activeUser());
        QCOMPARE(Session::activeUser()->code, QStringLiteral("kasiyer"));
        QVERIFY(window->menu());
        // The loaded menu must hold exactly the products in the sector's resource.
        QCOMPARE(window->menu()->productCount(), productsInFile(sector));

        window->barcodeRead(barcode);
        // Reading the barcode adds no question of its own.
        QCOMPARE(prompt->asked, QStringList{importQuestion});
        QVERIFY(window->sale());
        const RDtoSaleItem* line = window->sale()->items.last();
        QCOMPARE(line->product_barcode, barcode);
        QCOMPARE(line->product_name, name);
        QCOMPARE(line->initial_quantity, qint64(1000));
        QCOMPARE(line->total_price, price);
        GuiTest::saveShot(window.get(), QStringLiteral("demo-sector-%1").arg(sector));
    }

    // The scale prints 27, the product's five digits, the grams and a check digit: 1.250 kg of
    // pistachios at 900 TL a kilo. Touched in the menu instead, the same product asks for its weight.
    void nutsShopSellsByScaleLabel()
    {
        auto window = freshTerminal(QStringLiteral("nut"));
        prompt->answers << true;
        window->initialize();
        QVERIFY(window->menu());
        // The label splits into 27, 00101, 01250 grams and 3. The line keeps 2700101 as its
        // barcode and 1250 as its quantity in thousandths. 1.250 kg at 900 TL a kilo makes
        // 1125.00, stored as 112500.
        window->barcodeRead(QStringLiteral("2700101012503"));
        QCOMPARE(prompt->asked, QStringList{importQuestion});
        QVERIFY(window->sale());
        const RDtoSaleItem* line = window->sale()->items.last();
        QCOMPARE(line->product_barcode, QStringLiteral("2700101"));
        QCOMPARE(line->product_name, QStringLiteral("Antep Fıstığı"));
        QCOMPARE(line->initial_quantity, qint64(1250));
        QCOMPARE(line->total_price, qint64(112500));

        // The search runs over the whole menu and the last match wins.
        RDtoProduct* loose = nullptr;
        for (RDtoProductCategory* c : window->menu()->categories)
            for (RDtoProductGroup* g : c->groups)
                for (RDtoProduct* p : g->products)
                    if (p->barcode == QLatin1String("2700101"))
                        loose = p;
        QVERIFY(loose);
        // Answers the weight entry with its cancel button and records the texts it showed.
        GuiTest::DialogAnswerer cancel("VkNumericEntry", QStringLiteral("btCancel"));
        window->on_productNavigator_productAdded(QString(), QString(), loose);
        QVERIFY(!cancel.seenTexts.isEmpty()); // the entry was shown (and is gone again)
        QVERIFY2(cancel.seenTexts.join(QLatin1Char('|')).contains(QStringLiteral("Antep Fıstığı")),
                 qPrintable(cancel.seenTexts.join(QLatin1Char('|'))));
        // Cancelling the entry adds nothing, so the scale-label line stays the only one.
        QCOMPARE(window->sale()->items.size(), 1);
    }

    // A sector without content says so in Turkish and leaves the user on the back-office page, from
    // where another sector gets the till going.
    void unknownSectorLeadsBackToTheBackOfficePage()
    {
        auto window = freshTerminal(QStringLiteral("kafe"));
        // Installed after freshTerminal and before initialize, so the warning is recorded in
        // Turkish.
        VkPlatform::installTranslations(QStringLiteral("velkaro"), QStringLiteral("tr"));
        prompt->answers << true;
        window->initialize();
        // The import question comes first, then the warning for the missing content.
        QCOMPARE(prompt->asked.size(), 2);
        QCOMPARE(prompt->asked.at(1),
                 QStringLiteral("warning|Hata|Bu anahtar için demo içeriği bulunamadı: \"kafe\""));
        QVERIFY(!window->menu());
        auto* page = window->findChild<BackOfficeSettingsView*>();
        QVERIFY(page);
        QVERIFY(page->isVisible());
        GuiTest::saveShot(window.get(), QStringLiteral("demo-unknown-sector"));

        auto* sector = page->findChild<QComboBox*>(QStringLiteral("cbSector"));
        // The combo holds sector codes as item data, so the sector is chosen by code.
        sector->setCurrentIndex(sector->findData(QStringLiteral("nut")));
        prompt->asked.clear();
        // Saving brings a new import question, answered here. QTRY_VERIFY then waits for the menu
        // to load.
        prompt->answers << true;
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btSave")), Qt::LeftButton);
        QTRY_VERIFY(window->menu());
        QCOMPARE(prompt->asked.size(), 1);
        QVERIFY(Session::activeUser());
        QCOMPARE(window->menu()->productCount(), productsInFile(QStringLiteral("nut")));
    }
};

QTEST_MAIN(TstDemoSectors)
#include "tst_demosectors.moc"
