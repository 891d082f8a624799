/*
 * Builds and drives the Preferences settings page, a three-tab form. The General and Main Screen
 * fields are filled from AppSettings by load() and written back by save(). The read-only System
 * Info tab is rebuilt by systemInfo() whenever it is shown or the log is cleared. The constructor
 * creates every widget, then retranslate() sets all texts and load() sets all values. Save checks
 * the pixel ratio first and writes nothing if that check fails. Reset only puts defaults into the
 * fields, and a change of the language combo is passed on at once through languageChanged.
 */
#include "main/settings/preferencesview.h"

#include "component/vkscreen.h"
#include "core/appsettings.h"
#include "core/logsetup.h"
#include "core/qslog.h"
#include "core/serviceaccount.h"
#include "core/vkprompt.h"
#include "repository/paymentactions.h"
#include "vkversion.h"

#include <QBluetoothLocalDevice>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextCodec>
#include <QVBoxLayout>
#include <QVariant>

namespace
{
// Untranslated names of the seven log levels, marked for extraction only; retranslate() passes
// each one through tr(). The position in the array is the level number, matching the item data of
// the log level combo and the value handed to the log manager, so index 2 is Info.
const char* const logLevels[] = {
    QT_TRANSLATE_NOOP("PreferencesView", "Trace"), QT_TRANSLATE_NOOP("PreferencesView", "Debug"),
    QT_TRANSLATE_NOOP("PreferencesView", "Info"),  QT_TRANSLATE_NOOP("PreferencesView", "Warn"),
    QT_TRANSLATE_NOOP("PreferencesView", "Error"), QT_TRANSLATE_NOOP("PreferencesView", "Fatal"),
    QT_TRANSLATE_NOOP("PreferencesView", "Off")};

// Only the end of a long log is shown: the whole file may be twenty megabytes.
constexpr qint64 logTailBytes = 256 * 1024;

// Reads the default declared in the setting's definition, not the stored value, so Reset and the
// comparison in save() measure against the same size.
double defaultFontBase()
{
    return AppSettings::definition(SettingKey::fontBase)->defaultValue.toDouble();
}
} // namespace

PreferencesView::PreferencesView(QWidget* parent) : SettingsPage(parent)
{
    setObjectName(QStringLiteral("PreferencesView"));
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    // Stretch factor 1 gives the tab widget the spare height of the page body.
    m_body->addWidget(m_tabs, 1);

    m_general = new QWidget(m_tabs);
    m_general->setObjectName(QStringLiteral("tabGeneral"));
    auto* general = new QFormLayout(m_general);
    general->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lbLanguage = new QLabel(m_general);
    m_language = new QComboBox(m_general);
    m_language->setObjectName(QStringLiteral("cbLanguage"));
    VkScreen::fillLanguages(m_language);
    m_lbFontSize = new QLabel(m_general);
    m_fontSize = new QDoubleSpinBox(m_general);
    m_fontSize->setObjectName(QStringLiteral("sbFontSize"));
    // A stored size outside 6 to 40 is clamped by the spin box when load() sets it.
    m_fontSize->setRange(6, 40);
    m_fontSize->setSingleStep(0.5);
    m_fontSize->setDecimals(1);
    m_lbPixelRatio = new QLabel(m_general);
    m_pixelRatio = new QLineEdit(m_general);
    m_pixelRatio->setObjectName(QStringLiteral("tePixelRatio"));
    m_lbPixelRatioHint = new QLabel(m_general);
    m_lbPixelRatioHint->setObjectName(QStringLiteral("lbPixelRatioHint"));
    m_lbPixelRatioHint->setProperty("cssclass", QStringLiteral("small"));
    m_keyboard = new QCheckBox(m_general);
    m_keyboard->setObjectName(QStringLiteral("chVirtualKeyboard"));
    m_closeSales = new QCheckBox(m_general);
    m_closeSales->setObjectName(QStringLiteral("chCloseSales"));
    m_lbLogLevel = new QLabel(m_general);
    m_logLevel = new QComboBox(m_general);
    m_logLevel->setObjectName(QStringLiteral("cbLogLevel"));
    // Seven items whose data equals their index, 0 to 6. Their texts are left empty here and
    // filled by retranslate(), which walks the same indices into logLevels.
    for (int i = 0; i < 7; ++i)
        m_logLevel->addItem(QString(), i);
    m_lbService = new QLabel(m_general);
    m_servicePassword = new QLineEdit(m_general);
    m_servicePassword->setObjectName(QStringLiteral("teServicePassword"));
    m_servicePassword->setEchoMode(QLineEdit::Password);
    m_lbServiceHint = new QLabel(m_general);
    m_lbServiceHint->setProperty("cssclass", QStringLiteral("small"));
    general->addRow(m_lbLanguage, m_language);
    general->addRow(m_lbFontSize, m_fontSize);
    general->addRow(m_lbPixelRatio, m_pixelRatio);
    // A null label leaves the label column empty, so the hint sits under the field it explains;
    // the two check boxes below use the same layout.
    general->addRow(static_cast<QWidget*>(nullptr), m_lbPixelRatioHint);
    general->addRow(static_cast<QWidget*>(nullptr), m_keyboard);
    general->addRow(static_cast<QWidget*>(nullptr), m_closeSales);
    general->addRow(m_lbLogLevel, m_logLevel);
    general->addRow(m_lbService, m_servicePassword);
    general->addRow(static_cast<QWidget*>(nullptr), m_lbServiceHint);

    m_mainScreen = new QWidget(m_tabs);
    m_mainScreen->setObjectName(QStringLiteral("tabMainScreen"));
    auto* screen = new QFormLayout(m_mainScreen);
    screen->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Every Main Screen spin box starts at 0, the value Reset writes back, and tops out at the
    // given maximum: 12 columns or 5000 ms.
    auto spin = [this](const char* name, int max) {
        auto* sb = new QSpinBox(m_mainScreen);
        sb->setObjectName(QLatin1String(name));
        sb->setRange(0, max);
        return sb;
    };
    m_lbColumns = new QLabel(m_mainScreen);
    m_columns = spin("sbProductColumns", 12);
    m_lbSaledClick = new QLabel(m_mainScreen);
    m_saledClick = spin("sbSaledItemsClickTime", 5000);
    m_lbMenuClick = new QLabel(m_mainScreen);
    m_menuClick = spin("sbMenuProductsClickTime", 5000);
    screen->addRow(m_lbColumns, m_columns);
    screen->addRow(m_lbSaledClick, m_saledClick);
    screen->addRow(m_lbMenuClick, m_menuClick);

    m_systemInfo = new QWidget(m_tabs);
    m_systemInfo->setObjectName(QStringLiteral("tabSystemInfo"));
    auto* info = new QVBoxLayout(m_systemInfo);
    m_info = new QPlainTextEdit(m_systemInfo);
    m_info->setObjectName(QStringLiteral("teSystemInfo"));
    m_info->setReadOnly(true);
    info->addWidget(m_info);

    m_tabs->addTab(m_general, QString());
    m_tabs->addTab(m_mainScreen, QString());
    m_tabs->addTab(m_systemInfo, QString());

    m_btClearLog = addButton("btClearLog", "secondary");
    m_btReset = addButton("btReset", "secondary");
    m_btSave = addButton("btSave", "primary");
    connect(m_btSave, &QPushButton::clicked, this, &PreferencesView::on_btSave_clicked);
    connect(m_btReset, &QPushButton::clicked, this, &PreferencesView::on_btReset_clicked);
    connect(m_btClearLog, &QPushButton::clicked, this, &PreferencesView::on_btClearLog_clicked);
    // The diagnostics text is only gathered when the tab changes, so building the page does not
    // read the log.
    connect(m_tabs, &QTabWidget::currentChanged, this, &PreferencesView::on_tabWidget_currentChanged);
    // The combo's item data, not its shown text, is sent as the language code. load() can set the
    // language during construction, before any outside receiver has connected.
    connect(m_language, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int) { emit languageChanged(m_language->currentData().toString()); });
    retranslate();
    // load() runs last so the fields show the stored settings rather than the widgets' initial
    // values.
    load();
}

void PreferencesView::retranslate()
{
    setTitle(tr("Preferences"));
    setInfo(QString());
    m_tabs->setTabText(0, tr("General"));
    m_tabs->setTabText(1, tr("Main Screen"));
    m_tabs->setTabText(2, tr("System Info"));
    m_lbLanguage->setText(tr("Language :"));
    m_lbFontSize->setText(tr("Font Size :"));
    m_lbPixelRatio->setText(tr("Pixel Ratio :"));
    m_lbPixelRatioHint->setText(tr("-1: Auto, 0: Off, >1.0: Pixel Ratio"));
    m_keyboard->setText(tr("Use Virtual Keyboard"));
    m_closeSales->setText(tr("Ödeme bu terminalde alınır ve satış kapatılır"));
    m_lbLogLevel->setText(tr("Log Level :"));
    // Walks the combo's items, so it relies on the constructor having added exactly as many items
    // as logLevels holds.
    for (int i = 0; i < m_logLevel->count(); ++i)
        m_logLevel->setItemText(i, tr(logLevels[i]));
    m_lbService->setText(tr("Service Password :"));
    m_lbServiceHint->setText(tr("Boş bırakılırsa değişmez"));
    m_lbColumns->setText(tr("Product Columns :"));
    m_lbSaledClick->setText(tr("Saled Items Touch-Click Time(ms) :"));
    m_lbMenuClick->setText(tr("Menu Products Touch-Click Time(ms) :"));
    m_btSave->setText(tr("Save"));
    m_btReset->setText(tr("Reset"));
    m_btClearLog->setText(tr("Clear Log"));
}

void PreferencesView::load()
{
    setLanguage(AppSettings::getString(SettingKey::language));
    m_fontSize->setValue(AppSettings::fontBase());
    // Absent means automatic at start-up, shown as 1 here (the way the field always read).
    m_pixelRatio->setText(AppSettings::value(SettingKey::highDpiAndScale, QStringLiteral("1")).toString());
    // What the start-up does without the key: the keyboard on. A page that showed it off would switch
    // it off on the next save.
    m_keyboard->setChecked(AppSettings::getBool(SettingKey::osdKeyboardEnabled));
    m_closeSales->setChecked(PaymentActions::closesSales());
    // Clamps whatever integer is stored to the combo's range. For example, a stored 9 selects
    // index 6, Off, and a negative value selects Trace.
    m_logLevel->setCurrentIndex(qBound(0, AppSettings::getInt(SettingKey::logLevel), 6));
    // The field always starts empty; the stored password is never read back into it.
    m_servicePassword->clear();
    m_columns->setValue(AppSettings::getInt(SettingKey::navProductColumns));
    m_saledClick->setValue(AppSettings::getInt(SettingKey::saledItemsTouchClickThreshold));
    m_menuClick->setValue(AppSettings::getInt(SettingKey::productMenuTouchClickThreshold));
}

void PreferencesView::setLanguage(const QString& language)
{
    // findData returns -1 for a code that is not among the filled languages, and then the combo
    // stays on its current entry.
    const int i = m_language->findData(language);
    if (i >= 0 && i != m_language->currentIndex())
        m_language->setCurrentIndex(i);
}

bool PreferencesView::save()
{
    bool ratioOk = false;
    // The text is trimmed before parsing, so " 1.5 " is accepted. Text such as "abc" fails the
    // parse and 9 fails the range; either way the method returns before any setting is written.
    const double ratio = m_pixelRatio->text().trimmed().toDouble(&ratioOk);
    if (!ratioOk || ratio < -1 || ratio > 8) {
        m_pixelRatio->setFocus();
        VkPrompt::current().warning(tr("Error"),
                                    tr("Pixel Ratio : -1, 0 ya da 1.0 ile 8 arası bir sayı olmalı"));
        return false;
    }
    AppSettings::setValue(SettingKey::language, m_language->currentData().toString());
    // Only a size other than the platform's is kept, so a later change of the default reaches this terminal.
    if (qFuzzyCompare(m_fontSize->value(), defaultFontBase()))
        AppSettings::remove(SettingKey::fontBase);
    else
        AppSettings::setValue(SettingKey::fontBase, QString::number(m_fontSize->value()));
    // The parsed number is stored rather than the typed text, so "1.50" is kept as "1.5".
    AppSettings::setValue(SettingKey::highDpiAndScale, QString::number(ratio));
    AppSettings::setValue(SettingKey::osdKeyboardEnabled,
                          m_keyboard->isChecked() ? QStringLiteral("true") : QStringLiteral("false"));
    // Kept only when it differs from what the database kind implies, so a till moved to a shared
    // server stops closing sales unless a manager says otherwise.
    if (m_closeSales->isChecked() == PaymentActions::closesSalesByDefault())
        AppSettings::remove(SettingKey::closeSalesOnTerminal);
    else
        AppSettings::setValue(SettingKey::closeSalesOnTerminal,
                              m_closeSales->isChecked() ? QStringLiteral("true") : QStringLiteral("false"));
    // The default level is not stored; every other level, Trace included, is.
    const int level = m_logLevel->currentIndex();
    // With defaultLogLevel at 2, choosing Info removes the key, while Trace is stored as "0".
    if (level == defaultLogLevel)
        AppSettings::remove(SettingKey::logLevel);
    else
        AppSettings::setValue(SettingKey::logLevel, QString::number(level));
    AppSettings::setValue(SettingKey::navProductColumns, QString::number(m_columns->value()));
    AppSettings::setValue(SettingKey::saledItemsTouchClickThreshold, QString::number(m_saledClick->value()));
    AppSettings::setValue(SettingKey::productMenuTouchClickThreshold, QString::number(m_menuClick->value()));
    // An empty field means no change. After a password is set, the field is cleared so that a
    // second Save does not set it again.
    if (!m_servicePassword->text().isEmpty()) {
        ServiceAccount::setPassword(m_servicePassword->text());
        m_servicePassword->clear();
    }
    // Settings reach storage first; then the new level is applied to the running logger, so it
    // takes effect at once.
    AppSettings::store()->sync();
    QsLogging::LogManager::get().setLevel(level);
    return true;
}

void PreferencesView::on_btSave_clicked()
{
    // A warning's dialog runs an event loop, where the queued close of an earlier Save (a double tap)
    // may destroy this page.
    const QPointer<PreferencesView> self(this);
    // done(1) is emitted only when save() succeeded and the page still exists. A failed check
    // keeps the page open with the focus on the pixel ratio.
    if (save() && self)
        emit done(1);
}

void PreferencesView::on_btReset_clicked()
{
    // The defaults into the fields; nothing is stored before Save.
    setLanguage(AppSettings::definition(SettingKey::language)->defaultValue.toString());
    m_fontSize->setValue(defaultFontBase());
    // "1" matches what load() shows when the key is absent.
    m_pixelRatio->setText(QStringLiteral("1"));
    m_keyboard->setChecked(AppSettings::definition(SettingKey::osdKeyboardEnabled)->defaultValue.toBool());
    m_closeSales->setChecked(PaymentActions::closesSalesByDefault());
    m_logLevel->setCurrentIndex(defaultLogLevel);
    m_servicePassword->clear();
    // The Main Screen values return to 0, the bottom of each spin box range.
    m_columns->setValue(0);
    m_saledClick->setValue(0);
    m_menuClick->setValue(0);
}

void PreferencesView::on_tabWidget_currentChanged(int index)
{
    // Compares widgets rather than the index, so the check holds whatever order the tabs were
    // added in.
    if (m_tabs->widget(index) == m_systemInfo)
        m_info->setPlainText(systemInfo());
}

void PreferencesView::on_btClearLog_clicked()
{
    const QString path = VkLog::logFilePath();
    QFile file(path);
    // Emptied rather than unlinked: the logger keeps its file open and goes on writing into it.
    if (file.exists() && !file.resize(0)) {
        // A missing file counts as already empty and falls through to the refresh; only a failed
        // truncation warns and stops.
        QLOG_WARN() << "Couldnt delete log file" << file.errorString();
        VkPrompt::current().warning(tr("Error"), tr("Couldnt delete log file"));
        return;
    }
    // Refreshes the text only while System Info is on screen; otherwise the next tab change
    // rebuilds it.
    if (m_tabs->currentWidget() == m_systemInfo)
        m_info->setPlainText(systemInfo());
}

// Appends, in order, the version, the log path, one block per screen, Bluetooth and codec
// availability, and then the log tail. After that it masks the stored secrets across the whole
// text, log included.
QString PreferencesView::systemInfo()
{
    QString s;
    // Each entry is the label, a space and the value, ended by a newline; the labels carry their
    // own colons.
    auto line = [&s](const QString& label, const QString& value) {
        s += label + QLatin1Char(' ') + value + QLatin1Char('\n');
    };
    auto size = [](const QSize& z) { return QStringLiteral("%1 x %2").arg(z.width()).arg(z.height()); };
    auto sizeF = [](const QSizeF& z) { return QStringLiteral("%1 x %2").arg(z.width()).arg(z.height()); };
    auto rect = [](const QRect& r) {
        return QStringLiteral("%1, %2, %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    auto yesNo = [](bool b) { return b ? tr("Evet") : tr("Hayır"); };
    // The application version is used when one is set; otherwise the version compiled in through
    // VK_VERSION is used.
    line(tr("Velkaro version:"), QCoreApplication::applicationVersion().isEmpty()
                                     ? QStringLiteral(VK_VERSION)
                                     : QCoreApplication::applicationVersion());
    line(tr("Log Path :"), VkLog::logFilePath());
    const QList<QScreen*> screens = QGuiApplication::screens();
    line(tr("Screen count :"), QString::number(screens.size()));
    int n = 0;
    for (const QScreen* sc : screens) {
        // Screens are numbered from 1 in the order QGuiApplication lists them, and each block is
        // preceded by a blank line.
        s += QLatin1Char('\n') + tr("Screen") + QLatin1Char(' ') + QString::number(++n) + QLatin1Char('\n');
        line(tr("Name :"), sc->name());
        line(tr("Is Primary :"), yesNo(sc == QGuiApplication::primaryScreen()));
        // Judged on the screen's current orientation, so a rotated display reports its present
        // shape.
        line(tr("Is Landscape :"), yesNo(sc->isLandscape(sc->orientation())));
        line(tr("Physical Size :"), sizeF(sc->physicalSize()));
        line(tr("Resolution Size :"), size(sc->size()));
        line(tr("Available Geometry :"), rect(sc->availableGeometry()));
        line(tr("Available Virtual Geometry :"), rect(sc->availableVirtualGeometry()));
        line(tr("Geometry :"), rect(sc->geometry()));
        line(tr("Virtual Geometry :"), rect(sc->virtualGeometry()));
        line(tr("Calculated DPI :"), QString::number(VkScreen::dpi(sc, false)));
        line(tr("Screen Density :"), QString::number(VkScreen::densityClass(sc)));
        line(tr("Screen Type Const :"), QString::number(VkScreen::layoutClass(sc)));
        line(tr("Screen Size Inches :"), QString::number(VkScreen::diagonalInches(sc), 'f', 1));
        line(tr("Screen Size Const :"), QString::number(VkScreen::diagonalClass(sc)));
        line(tr("Screen SizeDetailed Const :"), QString::number(VkScreen::widthClass(sc)));
        const auto dp = VkScreen::sizeInDp(sc);
        line(tr("Screen Size DP :"), QStringLiteral("%1 x %2").arg(dp.first).arg(dp.second));
        line(tr("Pixel Ratio :"), QString::number(sc->devicePixelRatio()));
        line(tr("Base Font Size :"), QString::number(AppSettings::fontBase()));
        line(tr("100 dp to px w :"), QString::number(VkScreen::dpToPx(100, sc)));
        line(tr("100 dp to px h :"), QString::number(VkScreen::dpToPxVertical(100, sc)));
        line(tr("Physical DPI :"),
             QStringLiteral("%1, %2").arg(sc->physicalDotsPerInchX()).arg(sc->physicalDotsPerInchY()));
        line(tr("Logical DPI :"),
             QStringLiteral("%1, %2").arg(sc->logicalDotsPerInchX()).arg(sc->logicalDotsPerInchY()));
    }
    s += QLatin1Char('\n');
    line(tr("Has Bluetooth Device :"), yesNo(!QBluetoothLocalDevice::allDevices().isEmpty()));
    QStringList codecs;
    for (const QByteArray& c : QTextCodec::availableCodecs())
        codecs << QString::fromLatin1(c);
    line(tr("Available Codecs :"), codecs.join(QStringLiteral(", ")));
    s += QStringLiteral("\n\nLOG:\n");
    QFile log(VkLog::logFilePath());
    if (!log.exists()) {
        s += tr("Log file doesnt exist");
    } else if (!log.open(QIODevice::ReadOnly)) {
        s += tr("Log file couldnt be opened");
    } else {
        // For a 1 MiB log, the read starts at byte 786432 and returns the last 262144 bytes; a
        // smaller file is read whole from the start.
        if (log.size() > logTailBytes)
            log.seek(log.size() - logTailBytes);
        // The cut may fall inside a multi-byte UTF-8 character, which then decodes as a
        // replacement character at the very start of the shown log.
        s += QString::fromUtf8(log.readAll());
    }
    // Whatever wrote a secret into the log, the screen does not show it.
    for (SettingName secret : {SettingKey::databasePass, SettingKey::nmb_api_key}) {
        const QString value = AppSettings::getString(secret);
        // Empty secrets are skipped. Each non-empty one is replaced wherever it occurs, in the
        // screen data and the log alike.
        if (!value.isEmpty())
            s.replace(value, QStringLiteral("***"));
    }
    return s;
}
