#include "main/startup.h"

#include "main/settings/setupwizard.h"

#include "backoffice/backofficefactory.h"
#include "backoffice/selfcheck.h"
#include "component/vkiconpainter.h"
#include "component/vkkeymapping.h"
#include "component/vkscreen.h"
#include "component/vktouchkeyboard.h"
#include "core/appsettings.h"
#include "core/db.h"
#include "core/logsetup.h"
#include "core/qslog.h"
#include "core/theme.h"
#include "core/updatecheck.h"
#include "core/vkcodes.h"
#include "core/vkfiles.h"
#include "core/vklocale.h"
#include "core/vkprompt.h"
#include "data/rdtoproduct.h"
#include "device/devicefactory.h"
#include "device/keyboard/keyboards.h"
#include "main/vkmainwindow.h"
#include "repository/irepository.h"
#include "repository/repositoryfactory.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QTextStream>
#include <cstring>

namespace VkStartup
{

HighDpiPlan highDpiPlan(double value)
{
    HighDpiPlan plan;
    if (value == -1.0) {
        plan.autoScreenScale = true;
    } else if (value > 0.0) {
        plan.attributes = true;
        if (value != 1.0)
            plan.scaleFactor = QString::number(value, 'f', 2);
    }
    return plan;
}

void applyHighDpi(const HighDpiPlan& plan)
{
    if (plan.autoScreenScale)
        qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "1");
    if (plan.attributes) {
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
        QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    }
    if (!plan.scaleFactor.isEmpty())
        qputenv("QT_SCALE_FACTOR", plan.scaleFactor.toLatin1());
}

void prepareDemo()
{
    using namespace SettingKey;
    const auto setDefault = [](SettingName key, const QVariant& value) {
        if (!AppSettings::contains(key))
            AppSettings::setValue(key, value);
    };
    setDefault(repositoryType, RepositoryType::SingleSqlite);
    setDefault(backofficeType, BackOfficeType::Demo);
    setDefault(terminalId, QStringLiteral("T1"));
    setDefault(lastActiveUser, QLatin1String(demoCashier));
    // The repository needs its tables before the start-up sequence can use it.
    if (IRepository* repository = Repository::openRepository(QStringLiteral("main"), true)) {
        if (!repository->isInitialized()) {
            repository->createSchema();
            repository->commit(true);
        }
    }
    Repository::closeRepository();
}

namespace
{
// Answers every question with yes, so an unattended start-up imports the demo content; messages go
// to the log.
class UnattendedPrompt : public VkLoggingPrompt
{
public:
    bool question(const QString& title, const QString& text, const QuestionOptions&) override
    {
        QLOG_INFO() << "unattended yes to" << title << text;
        return true;
    }
};
} // namespace

bool takeScreenshot(VkMainWindow& window, const QString& fileName, bool demo)
{
    VkPrompt::install(std::make_unique<UnattendedPrompt>());
    window.setLoginHandler([demo](QWidget*) {
        IRepository* repository = Repository::current();
        if (!demo || !repository)
            return false;
        const QString refused = repository->login(QLatin1String(demoCashier),
                                                  AppSettings::getString(SettingKey::demoUserPassword));
        if (!refused.isEmpty())
            QLOG_WARN() << "Demo login refused:" << refused;
        return refused.isEmpty();
    });
    window.resize(1280, 800);
    window.show();
    QApplication::processEvents();
    window.initialize();
    // A small order: the first product of the first group of a few categories.
    if (const RDtoProductCategory* menu = window.menu()) {
        for (int c = 0; c < qMin(4, menu->categories.size()); ++c) {
            const RDtoProductCategory* category = menu->categories.at(c);
            if (!category->groups.isEmpty() && !category->groups.first()->products.isEmpty())
                window.on_productNavigator_productAdded(category->group_code,
                                                        category->groups.first()->group_code,
                                                        category->groups.first()->products.first());
        }
    }
    QApplication::processEvents();
    return window.grab().save(fileName);
}

QString loadApplicationFont()
{
    QFile res(QStringLiteral(":/fonts/Lato-Regular"));
    if (!res.open(QIODevice::ReadOnly))
        return QString();
    const int id = QFontDatabase::addApplicationFontFromData(res.readAll());
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    return families.value(0);
}

VkTouchKeyboard* createKeyboard(QWidget* window)
{
    if (!AppSettings::getBool(SettingKey::osdKeyboardEnabled))
        return nullptr;
    // Width 0: as wide as the screen of the window it serves, whichever screen that is.
    auto* keyboard = new VkTouchKeyboard(window, 0, 0);
    VkTouchKeyboard::setInstance(keyboard);
    QObject::connect(qApp, &QApplication::focusChanged, keyboard, &VkTouchKeyboard::focusedControlChanged);
    return keyboard;
}

static int argumentIndex(int argc, char** argv, const char* name)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return i;
    return -1;
}

int runCheck(int& argc, char** argv)
{
    // Without a display: a technician runs it over ssh or from a console.
    QSettings settings(QStringLiteral("58kodlama"), QStringLiteral("velkaro"));
    AppSettings::setStore(&settings);
    QCoreApplication app(argc, argv);
    VkLog::setup(QStringLiteral("velkaro.log"));
    VkPlatform::installTranslations(QStringLiteral("velkaro"), AppSettings::getString(SettingKey::language));
    QTextStream out(stdout);
    out.setCodec("UTF-8");
    const int result = SelfCheck::report(SelfCheck::run(), out);
    QLOG_INFO() << "Self-check finished with" << result;
    AppSettings::setStore(nullptr);
    return result;
}

int runVerifyUpdate(int& argc, char** argv)
{
    // Runs as root for the updater: no settings, no log, nothing written.
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int at = args.indexOf(QStringLiteral("--verify-update"));
    QTextStream err(stderr);
    if (at < 0 || args.size() < at + 4) {
        err << "usage: velkaro --verify-update UPDATE.json UPDATE.json.sig PACKAGE\n";
        return 2;
    }
    const auto readSmall = [](const QString& path, qint64 limit, QByteArray& bytes) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly) || f.size() > limit)
            return false;
        bytes = f.readAll();
        return true;
    };
    QByteArray document, signature;
    if (!readSmall(args.at(at + 1), Update::maxDocumentBytes, document) ||
        !readSmall(args.at(at + 2), Update::maxSignatureBytes, signature)) {
        err << "update refused: the update document or its signature cannot be read\n";
        return 1;
    }
    QString why;
    const QString version = Update::verifiedPackageVersion(document, signature, args.at(at + 3), &why);
    if (version.isEmpty()) {
        err << "update refused: " << why << '\n';
        return 1;
    }
    QTextStream(stdout) << version << '\n';
    return 0;
}

int run(int& argc, char** argv, std::unique_ptr<VkPrompt> prompt)
{
    if (argumentIndex(argc, argv, "--verify-update") > 0)
        return runVerifyUpdate(argc, argv);
    if (argumentIndex(argc, argv, "--check") > 0)
        return runCheck(argc, argv);

    // Lives as long as the process: every part reads settings until the very end.
    auto* settings = new QSettings(QStringLiteral("58kodlama"), QStringLiteral("velkaro"));
    AppSettings::setStore(settings);
    AppSettings::protectStoreFiles();

    applyHighDpi(highDpiPlan(AppSettings::getDouble(SettingKey::highDpiAndScale)));

    auto app = std::make_unique<QApplication>(argc, argv);
    VkLog::setup(QStringLiteral("velkaro.log"));
    QLOG_WARN() << "Using Settings file from " << settings->fileName();
    QLOG_WARN() << "Log file" << VkLog::logFilePath() << "- data folder"
                << QFileInfo(Db::dataFilePath(QStringLiteral("x"))).absolutePath();
    if (prompt)
        VkPrompt::install(std::move(prompt));

    // An update question may be answered on the POS keyboard, so the keyboard is up before it.
    registerKeyboards();
    VkKeyMapping::install(std::make_unique<VkDeviceKeyMapping>());
    keyboard();

    if (!Update::checkForUpdates()) {
        QLOG_FATAL() << "Update error";
        releaseDevices();
        app.reset();
        return updateExitCode;
    }
    // The main window gets a keyboard of its own, not one that answered the update question with
    // its routing state and port as the question left them.
    releaseDevices();
    keyboard();

    const double fontBase = AppSettings::fontBase();
    const QString styleSheet = Theme::load(AppSettings::getString(SettingKey::theme));
    if (!styleSheet.isEmpty())
        app->setStyleSheet(Theme::process(styleSheet, fontBase));

    VkPlatform::installTranslations(QStringLiteral("velkaro"), AppSettings::getString(SettingKey::language));

    VkIconPainter::instance().init();
    const QString family = loadApplicationFont();
    QFont font(family.isEmpty() ? QStringLiteral("Lato") : family);
    font.setPointSizeF(fontBase);
    QApplication::setFont(font);

    const QStringList args = QApplication::arguments();
    const bool demo = args.contains(QStringLiteral("--demo"));
    const int shot = args.indexOf(QStringLiteral("--screenshot"));
    if (demo)
        prepareDemo();

    int result = 0;
    {
        VkMainWindow window;
        if (shot > 0) {
            const QString fileName = args.value(shot + 1);
            result = !fileName.isEmpty() && takeScreenshot(window, fileName, demo) ? 0 : 1;
            if (result != 0)
                QLOG_ERROR() << "Screenshot not written:" << fileName;
        } else {
            // The keyboard serves every window, the wizard's too: a terminal number must be typed there.
            VkTouchKeyboard* keyboard = createKeyboard(&window);
            // A fresh installation walks through the wizard before the till; "Çıkış" leaves the
            // set-up pages of the main window to finish the job.
            if (SetupWizard::isFirstRun())
                SetupWizard::runIfNeeded(nullptr);
            if (keyboard && !AppSettings::getBool(SettingKey::osdKeyboardEnabled)) {
                // Switched off in the wizard.
                VkTouchKeyboard::setInstance(nullptr);
                delete keyboard;
            }
            VkScreen::showFullScreen(&window);
            result = QApplication::exec();
        }
    }
    BackOffice::closeBackOffice();
    Repository::closeRepository();
    // Ports and their notifiers go while the application that drives them still exists.
    releaseDevices();
    app.reset();
    return result;
}

} // namespace VkStartup
