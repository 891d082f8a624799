/*
 * Edits the devices at this till on five tabs. Each device has a model combo whose empty first
 * entry means none, and six devices have a PortField that edits an address starting with S for
 * serial, T for TCP or B for Bluetooth. Serial ports are read at start and on Reload, and
 * Bluetooth services arrive one by one from an asynchronous discovery; each new list goes to every
 * port field. save() refuses when two chosen devices share a port identity, and otherwise writes
 * every setting and releases the devices. Each Test button runs one DeviceTest through runTest.
 */
#include "main/settings/devicesettingsview.h"

#include "core/appsettings.h"
#include "core/qslog.h"
#include "core/vkprompt.h"
#include "device/devicefactory.h"
#include "device/devicetest.h"
#include "device/port/serialport.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QBluetoothServiceDiscoveryAgent>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{

// The fiscal memory unit's settings; no driver reads them yet.
namespace FmuKey
{
constexpr SettingName userId{"fmuUserId"};
constexpr SettingName userPassword{"fmuUserPassword"};
constexpr SettingName adminPassword{"fmuAdminPassword"};
constexpr SettingName serialNumber{"fmuSerialNumber"};
constexpr SettingName timeoutSec{"fmuTimeoutSec"};
constexpr SettingName batchMinItems{"fmuBatchMinItems"};
constexpr SettingName batchItemMod{"fmuBatchItemMod"};
constexpr SettingName printItemBarcodes{"fmuPrintItemBarcodes"};
constexpr SettingName printVatInfo{"fmuPrintVatInfo"};
} // namespace FmuKey

// startBluetoothDiscovery reads this file-level flag on every call, so
// setBluetoothDiscoveryEnabled turns discovery off for every page built afterwards, not just for
// one instance.
bool g_bluetoothDiscovery = true;

// These are the offered speeds. A saved speed outside this list is appended by
// PortField::setAddress rather than lost.
const QList<qint32> kBauds = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
// Each frame is data bits, a parity letter and stop bits. 8N1 is the one frame that address()
// leaves out of an address.
const QStringList kFrames = {QStringLiteral("8N1"), QStringLiteral("8N2"), QStringLiteral("8E1"),
                             QStringLiteral("8O1"), QStringLiteral("7E1"), QStringLiteral("7O1"),
                             QStringLiteral("7E2"), QStringLiteral("7O2")};

// What two addresses must not share: the same serial line at any speed, the same TCP endpoint, the
// same Bluetooth device whatever its label.
QString portIdentity(const QString& address)
{
    // Text shorter than two characters gives an empty identity, and save() skips empty identities
    // when it checks for clashes.
    const QString a = address.trimmed();
    if (a.size() < 2)
        return QString();
    const QString rest = a.mid(1);
    switch (a.at(0).unicode()) {
    case 'S': {
        // Only the name before the first '|' counts, without a leading '/dev/':
        // 'S/dev/ttyUSB0|9600' and 'SttyUSB0|115200|8E1' both give 'SttyUSB0'.
        QString name = rest.section(QLatin1Char('|'), 0, 0).trimmed();
        if (name.startsWith(QLatin1String("/dev/")))
            name = name.mid(5);
        return QStringLiteral("S") + name;
    }
    case 'T':
        // A TCP endpoint is compared without surrounding spaces and without regard to case.
        return QStringLiteral("T") + rest.trimmed().toLower();
    case 'B': {
        // Only the device part counts, taken after the last '~' and before any '/' and
        // upper-cased: 'BName Service~ab12' gives 'BAB12' whatever name and service come before
        // it.
        const QString device = rest.section(QLatin1Char('~'), -1).section(QLatin1Char('/'), 0, 0);
        return QStringLiteral("B") + device.trimmed().toUpper();
    }
    default:
        // With any other prefix, the whole trimmed text is the identity.
        return a;
    }
}

} // namespace

// A port address on screen: the port itself (typed, or one of the serial ports and Bluetooth
// services found), and for a serial line its speed and frame.
class PortField : public QWidget
{
public:
    // The port combo is editable but never adds typed text to its list. The speed and frame row is
    // shown only for a serial address that has no '|' parts of its own.
    PortField(const QString& prefix, QWidget* parent) : QWidget(parent)
    {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        m_port = new QComboBox(this);
        m_port->setObjectName(QStringLiteral("cb%1Port").arg(prefix));
        m_port->setEditable(true);
        m_port->setInsertPolicy(QComboBox::NoInsert);
        m_port->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        m_port->setMinimumContentsLength(12);
        m_port->lineEdit()->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhPreferLatin);
        column->addWidget(m_port);
        m_serial = new QWidget(this);
        auto* row = new QHBoxLayout(m_serial);
        row->setContentsMargins(0, 0, 0, 0);
        m_baud = new QComboBox(m_serial);
        m_baud->setObjectName(QStringLiteral("cb%1Baud").arg(prefix));
        for (qint32 b : kBauds)
            m_baud->addItem(QString::number(b), b);
        m_frame = new QComboBox(m_serial);
        m_frame->setObjectName(QStringLiteral("cb%1Frame").arg(prefix));
        for (const QString& f : kFrames)
            m_frame->addItem(f, f);
        row->addWidget(m_baud, 1);
        row->addWidget(m_frame, 1);
        column->addWidget(m_serial);
        // 9600 is the speed until setAddress picks another.
        m_baud->setCurrentIndex(m_baud->findData(9600));
        // Every change of the port text checks again whether the serial row applies.
        connect(m_port, &QComboBox::currentTextChanged, this, [this] { showSerial(); });
        showSerial();
    }

    // A serial address that SerialPort::parseAddress accepts is spread over the three fields. Any
    // other text, including a serial address it rejects, goes into the port box as it is.
    void setAddress(const QString& address)
    {
        SerialPort::Settings s;
        if (address.startsWith(QLatin1Char('S')) && SerialPort::parseAddress(address.mid(1), &s)) {
            // Only 'S' and the port name stay in the box; address() rebuilds the '|' parts from
            // the two combos.
            m_port->setEditText(QStringLiteral("S") + s.name);
            int b = m_baud->findData(s.baud);
            // A saved speed or frame that is not listed is appended and selected, so saving again
            // keeps it.
            if (b < 0) {
                m_baud->addItem(QString::number(s.baud), s.baud);
                b = m_baud->count() - 1;
            }
            m_baud->setCurrentIndex(b);
            const QString frame = SerialPort::frameText(s.dataBits, s.parity, s.stopBits);
            int f = m_frame->findData(frame);
            if (f < 0) {
                m_frame->addItem(frame, frame);
                f = m_frame->count() - 1;
            }
            m_frame->setCurrentIndex(f);
        } else {
            m_port->setEditText(address);
        }
    }

    // Typed with its own "|" parts, a serial address is taken as typed.
    QString address() const
    {
        const QString text = m_port->currentText().trimmed();
        // Non-serial text, and serial text that already has its '|' parts, comes back trimmed
        // exactly as typed.
        if (!isSerial(text) || text.contains(QLatin1Char('|')))
            return text;
        // The address is built as name|baud[|frame]: 'SCOM3' at 19200 8N1 gives 'SCOM3|19200', and
        // at 9600 7E1 it gives 'SCOM3|9600|7E1'.
        QString a = text + QLatin1Char('|') + m_baud->currentData().toString();
        const QString frame = m_frame->currentData().toString();
        if (frame != QLatin1String("8N1"))
            a += QLatin1Char('|') + frame;
        return a;
    }

    void setChoices(const QStringList& serial, const QStringList& bluetooth)
    {
        const QString text = m_port->currentText();
        // Signals are blocked while the list is rebuilt, so clear() and addItems() fire no
        // currentTextChanged. The typed text is then put back, and showSerial runs once by hand.
        const QSignalBlocker block(m_port);
        m_port->clear();
        m_port->addItems(serial);
        m_port->addItems(bluetooth);
        m_port->setEditText(text);
        showSerial();
    }

    QComboBox* combo() const { return m_port; }

private:
    // A lone 'S' does not count as serial, so its speed row stays hidden.
    static bool isSerial(const QString& text) { return text.size() > 1 && text.at(0) == QLatin1Char('S'); }
    void showSerial()
    {
        const QString text = m_port->currentText().trimmed();
        m_serial->setVisible(isSerial(text) && !text.contains(QLatin1Char('|')));
    }

    QComboBox* m_port;
    QWidget* m_serial;
    QComboBox* m_baud;
    QComboBox* m_frame;
};

void DeviceSettingsView::setBluetoothDiscoveryEnabled(bool enabled)
{
    g_bluetoothDiscovery = enabled;
}

DeviceSettingsView::DeviceSettingsView(QWidget* parent) : SettingsPage(parent)
{
    setObjectName(QStringLiteral("DeviceSettingsView"));
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    // This filter lets eventFilter refit the tab titles whenever the tab widget is resized.
    m_tabs->installEventFilter(this);
    m_body->addWidget(m_tabs, 1);
    m_tabs->addTab(buildKeyboardVfdTab(), QString());
    m_tabs->addTab(buildBarcodeScaleTab(), QString());
    m_tabs->addTab(buildCallerIdDrawerTab(), QString());
    m_tabs->addTab(buildPrintersTab(), QString());
    m_tabs->addTab(buildFiscalTab(), QString());

    m_btReload = addButton("btReload", "secondary");
    m_btSave = addButton("btSave", "primary");
    connect(m_btSave, &QPushButton::clicked, this, &DeviceSettingsView::on_btSave_clicked);
    connect(m_btReload, &QPushButton::clicked, this, &DeviceSettingsView::on_btReload_clicked);
    connect(m_btKeyboardTest, &QPushButton::clicked, this, &DeviceSettingsView::on_btKeyboardTest_clicked);
    connect(m_btVfdTest, &QPushButton::clicked, this, &DeviceSettingsView::on_btVfdTest_clicked);
    connect(m_btBarcodeTest, &QPushButton::clicked, this, &DeviceSettingsView::on_btBarcodeTest_clicked);
    connect(m_btScaleTest, &QPushButton::clicked, this, &DeviceSettingsView::on_btScaleTest_clicked);
    connect(m_btCallerIdTest, &QPushButton::clicked, this, &DeviceSettingsView::on_btCallerIDTest_clicked);
    connect(m_btDrawerTest, &QPushButton::clicked, this, &DeviceSettingsView::on_btCashDrawerTest_clicked);
    connect(m_btBillPrinterTest, &QPushButton::clicked, this,
            &DeviceSettingsView::on_btBillPrinterTest_clicked);
    connect(m_btPrinterTest, &QPushButton::clicked, this, &DeviceSettingsView::on_btPrinterTest_clicked);
    // The texts come first, so the empty model entries and tab titles have words. The serial list
    // is filled before load(), whose setAddress then puts each saved address over it. Discovery
    // starts last and adds Bluetooth entries as they are found.
    retranslate();
    readSerialPorts();
    load();
    startBluetoothDiscovery();
}

DeviceSettingsView::~DeviceSettingsView() = default;

// Builds one labelled model combo in the form's group for a DeviceRole, and hands back the new
// label through label. Item data is the model code; an empty code means no device, and the model
// is stored as that code.
QComboBox* DeviceSettingsView::addModel(QFormLayout* form, const char* objectName, int role, QLabel** label)
{
    auto* combo = new QComboBox(form->parentWidget());
    combo->setObjectName(QLatin1String(objectName));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(12);
    // The empty entry first: no such device at this till.
    combo->addItem(QString(), QString());
    // Empty codes from the factory are skipped, so only the first item stands for none.
    for (const QString& code : DeviceFactory::modelCodes(DeviceRole(role)))
        if (!code.isEmpty())
            combo->addItem(code, code);
    *label = new QLabel(form->parentWidget());
    form->addRow(*label, combo);
    return combo;
}

PortField* DeviceSettingsView::addPort(QFormLayout* form, const char* prefix, QLabel** label)
{
    auto* field = new PortField(QLatin1String(prefix), form->parentWidget());
    *label = new QLabel(form->parentWidget());
    form->addRow(*label, field);
    return field;
}

QPushButton* DeviceSettingsView::addTest(QFormLayout* form, const char* objectName)
{
    auto* bt = new QPushButton(form->parentWidget());
    bt->setObjectName(QLatin1String(objectName));
    bt->setProperty("cssclass", QStringLiteral("secondary"));
    bt->setMinimumHeight(fingerSize);
    // A null label puts the button alone in the field column, under the fields above it.
    form->addRow(static_cast<QWidget*>(nullptr), bt);
    return bt;
}

namespace
{
// This is the shared layout of the device groups. The fiscal tab has no group box and sets the
// same three policies by hand.
QFormLayout* groupForm(QGroupBox* group)
{
    auto* form = new QFormLayout(group);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Narrow screens put the field under its label rather than squeezing both.
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    return form;
}

// Creates a tab page owned by the tab widget and returns its column layout through column.
QWidget* tabPage(const char* objectName, QTabWidget* tabs, QVBoxLayout** column)
{
    auto* page = new QWidget(tabs);
    page->setObjectName(QLatin1String(objectName));
    *column = new QVBoxLayout(page);
    return page;
}
} // namespace

// The keyboard has no port field; its test goes through the display's port.
QWidget* DeviceSettingsView::buildKeyboardVfdTab()
{
    QVBoxLayout* column = nullptr;
    QWidget* page = tabPage("tabKeyboardVfd", m_tabs, &column);
    m_grpKeyboard = new QGroupBox(page);
    m_grpKeyboard->setObjectName(QStringLiteral("grpKeyboard"));
    QFormLayout* kb = groupForm(m_grpKeyboard);
    m_keyboardModel = addModel(kb, "cbKeyboardModel", int(DeviceRole::Keyboard), &m_lbKeyboardModel);
    m_lookInCode = new QCheckBox(m_grpKeyboard);
    m_lookInCode->setObjectName(QStringLiteral("chLookInCode"));
    kb->addRow(static_cast<QWidget*>(nullptr), m_lookInCode);
    m_btKeyboardTest = addTest(kb, "btKeyboardTest");
    column->addWidget(m_grpKeyboard);

    m_grpVfd = new QGroupBox(page);
    m_grpVfd->setObjectName(QStringLiteral("grpVfd"));
    QFormLayout* vfd = groupForm(m_grpVfd);
    m_vfdModel = addModel(vfd, "cbVfdModel", int(DeviceRole::Vfd), &m_lbVfdModel);
    m_vfdPort = addPort(vfd, "Vfd", &m_lbVfdPort);
    // The display test receives this box's state.
    m_hwFlowVfd = new QCheckBox(m_grpVfd);
    m_hwFlowVfd->setObjectName(QStringLiteral("chHwFlowVfd"));
    vfd->addRow(static_cast<QWidget*>(nullptr), m_hwFlowVfd);
    m_btVfdTest = addTest(vfd, "btVfdTest");
    column->addWidget(m_grpVfd);
    column->addStretch(1);
    return page;
}

QWidget* DeviceSettingsView::buildBarcodeScaleTab()
{
    QVBoxLayout* column = nullptr;
    QWidget* page = tabPage("tabBarcodeScale", m_tabs, &column);
    m_grpBarcode = new QGroupBox(page);
    m_grpBarcode->setObjectName(QStringLiteral("grpBarcode"));
    QFormLayout* bc = groupForm(m_grpBarcode);
    m_barcodeModel = addModel(bc, "cbBarcodeModel", int(DeviceRole::Barcode), &m_lbBarcodeModel);
    m_barcodePort = addPort(bc, "Barcode", &m_lbBarcodePort);
    m_btBarcodeTest = addTest(bc, "btBarcodeTest");
    column->addWidget(m_grpBarcode);

    m_grpScale = new QGroupBox(page);
    m_grpScale->setObjectName(QStringLiteral("grpScale"));
    QFormLayout* sc = groupForm(m_grpScale);
    m_scaleModel = addModel(sc, "cbScaleModel", int(DeviceRole::Scale), &m_lbScaleModel);
    m_scalePort = addPort(sc, "Scale", &m_lbScalePort);
    m_scaleContinuous = new QCheckBox(m_grpScale);
    m_scaleContinuous->setObjectName(QStringLiteral("chScaleContinousRead"));
    sc->addRow(static_cast<QWidget*>(nullptr), m_scaleContinuous);
    m_btScaleTest = addTest(sc, "btScaleTest");
    column->addWidget(m_grpScale);
    column->addStretch(1);
    return page;
}

QWidget* DeviceSettingsView::buildCallerIdDrawerTab()
{
    QVBoxLayout* column = nullptr;
    QWidget* page = tabPage("tabCallerIdCashDrawer", m_tabs, &column);
    m_grpCallerId = new QGroupBox(page);
    m_grpCallerId->setObjectName(QStringLiteral("grpCallerID"));
    QFormLayout* ci = groupForm(m_grpCallerId);
    m_callerIdModel = addModel(ci, "cbCallerIDModel", int(DeviceRole::CallerId), &m_lbCallerIdModel);
    m_callerIdPort = addPort(ci, "CallerID", &m_lbCallerIdPort);
    m_btCallerIdTest = addTest(ci, "btCallerIDTest");
    column->addWidget(m_grpCallerId);

    m_grpDrawer = new QGroupBox(page);
    m_grpDrawer->setObjectName(QStringLiteral("grpCashDrawer"));
    QFormLayout* cd = groupForm(m_grpDrawer);
    // The drawer has no port field of its own. Its test goes through a printer's port or the
    // display's port, as in on_btCashDrawerTest_clicked.
    m_drawerModel = addModel(cd, "cbCashDrawerModel", int(DeviceRole::CashDrawer), &m_lbDrawerModel);
    m_lbDrawerHint = new QLabel(m_grpDrawer);
    m_lbDrawerHint->setObjectName(QStringLiteral("lbCashDrawerHint"));
    m_lbDrawerHint->setProperty("cssclass", QStringLiteral("small"));
    m_lbDrawerHint->setWordWrap(true);
    cd->addRow(m_lbDrawerHint);
    m_btDrawerTest = addTest(cd, "btCashDrawerTest");
    column->addWidget(m_grpDrawer);
    column->addStretch(1);
    return page;
}

QWidget* DeviceSettingsView::buildPrintersTab()
{
    QVBoxLayout* column = nullptr;
    QWidget* page = tabPage("tabPrinters", m_tabs, &column);
    m_grpBillPrinter = new QGroupBox(page);
    m_grpBillPrinter->setObjectName(QStringLiteral("grpBillPrinter"));
    QFormLayout* bill = groupForm(m_grpBillPrinter);
    // Both printers use DeviceRole::Printer, so both combos list the same models.
    m_billPrinterModel =
        addModel(bill, "cbBillPrinterModel", int(DeviceRole::Printer), &m_lbBillPrinterModel);
    m_billPrinterPort = addPort(bill, "BillPrinter", &m_lbBillPrinterPort);
    m_btBillPrinterTest = addTest(bill, "btBillPrinterTest");
    column->addWidget(m_grpBillPrinter);

    m_grpPrinter = new QGroupBox(page);
    m_grpPrinter->setObjectName(QStringLiteral("grpPrinter"));
    QFormLayout* slip = groupForm(m_grpPrinter);
    m_printerModel = addModel(slip, "cbPrinterModel", int(DeviceRole::Printer), &m_lbPrinterModel);
    m_printerPort = addPort(slip, "Printer", &m_lbPrinterPort);
    m_btPrinterTest = addTest(slip, "btPrinterTest");
    column->addWidget(m_grpPrinter);
    column->addStretch(1);
    return page;
}

QWidget* DeviceSettingsView::buildFiscalTab()
{
    QVBoxLayout* column = nullptr;
    QWidget* page = tabPage("tabFiscalMemoryUnit", m_tabs, &column);
    // A bare form is used here because this tab has no group box; it gets the same alignment,
    // growth and wrap policies as groupForm.
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    // Adds a labelled text field with no auto-capitals or prediction; fields marked secret echo as
    // a password.
    auto line = [page, form](const char* name, QLabel** label, bool secret) {
        auto* edit = new QLineEdit(page);
        edit->setObjectName(QLatin1String(name));
        edit->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
        if (secret)
            edit->setEchoMode(QLineEdit::Password);
        *label = new QLabel(page);
        form->addRow(*label, edit);
        return edit;
    };
    auto spin = [page, form](const char* name, QLabel** label, int min, int max) {
        auto* sb = new QSpinBox(page);
        sb->setObjectName(QLatin1String(name));
        sb->setRange(min, max);
        *label = new QLabel(page);
        form->addRow(*label, sb);
        return sb;
    };
    m_fmuUser = line("teFmuUserId", &m_lbFmuUser, false);
    m_fmuUserPassword = line("teFmuUserPassword", &m_lbFmuUserPassword, true);
    m_fmuAdminPassword = line("teFmuAdminPassword", &m_lbFmuAdminPassword, true);
    m_fmuSerial = line("teFmuSerialNumber", &m_lbFmuSerial, false);
    // The timeout runs from 1 to 600 seconds and both batch values from 0 to 9999. QSpinBox clamps
    // a stored value outside its range when load() sets it.
    m_fmuTimeout = spin("sbFmuTimeout", &m_lbFmuTimeout, 1, 600);
    m_fmuBatchMin = spin("sbFmuBatchMinItems", &m_lbFmuBatchMin, 0, 9999);
    m_fmuBatchMod = spin("sbFmuBatchItemMod", &m_lbFmuBatchMod, 0, 9999);
    m_fmuPrintBarcodes = new QCheckBox(page);
    m_fmuPrintBarcodes->setObjectName(QStringLiteral("chFmuPrintItemBarcodes"));
    form->addRow(static_cast<QWidget*>(nullptr), m_fmuPrintBarcodes);
    m_fmuPrintVat = new QCheckBox(page);
    m_fmuPrintVat->setObjectName(QStringLiteral("chFmuPrintVatInfo"));
    form->addRow(static_cast<QWidget*>(nullptr), m_fmuPrintVat);
    column->addLayout(form);

    // Nothing in this build talks to a fiscal memory unit: pairing and migration wait for its driver.
    m_lbFmuHint = new QLabel(page);
    m_lbFmuHint->setObjectName(QStringLiteral("lbFmuHint"));
    m_lbFmuHint->setProperty("cssclass", QStringLiteral("small"));
    m_lbFmuHint->setWordWrap(true);
    column->addWidget(m_lbFmuHint);
    auto* buttons = new QHBoxLayout;
    m_btFmuPair = new QPushButton(page);
    m_btFmuPair->setObjectName(QStringLiteral("btFmuPair"));
    m_btFmuMigrate = new QPushButton(page);
    m_btFmuMigrate->setObjectName(QStringLiteral("btFmuMigrate"));
    for (QPushButton* bt : {m_btFmuPair, m_btFmuMigrate}) {
        bt->setProperty("cssclass", QStringLiteral("secondary"));
        bt->setMinimumHeight(fingerSize);
        bt->setEnabled(false);
        buttons->addWidget(bt);
    }
    buttons->addStretch(1);
    column->addLayout(buttons);
    column->addStretch(1);
    return page;
}

void DeviceSettingsView::retranslate()
{
    setTitle(tr("Devices"));
    setInfo(tr("Bu terminale bağlı aygıtların modelini ve portunu seçin; kaydetmeden önce Test ile "
               "deneyebilirsiniz."));
    // -1 matches neither 0 nor 1, so the fitTabs() below always writes the new titles after a
    // change of language.
    m_tabsWrapped = -1;
    m_tabTitles = QStringList{tr("Keyboard / VFD"), tr("Barcode / Scale"), tr("CallerID / CashDrawer"),
                              tr("Printers"), tr("Fiscal Memory Unit")};
    fitTabs();

    const QString model = tr("Brand / Model");
    const QString port = tr("Port Settings");
    const QString test = tr("Test");
    // Item 0 is each combo's empty entry; the keyboard's entry has its own text and the other
    // seven share one.
    for (QComboBox* combo : {m_keyboardModel, m_vfdModel, m_barcodeModel, m_scaleModel, m_callerIdModel,
                             m_drawerModel, m_billPrinterModel, m_printerModel})
        combo->setItemText(0, combo == m_keyboardModel ? tr("(PC klavyesi)") : tr("(Yok)"));
    for (QLabel* l : {m_lbKeyboardModel, m_lbVfdModel, m_lbBarcodeModel, m_lbScaleModel, m_lbCallerIdModel,
                      m_lbDrawerModel, m_lbBillPrinterModel, m_lbPrinterModel})
        l->setText(model);
    for (QLabel* l : {m_lbVfdPort, m_lbBarcodePort, m_lbScalePort, m_lbCallerIdPort, m_lbBillPrinterPort,
                      m_lbPrinterPort})
        l->setText(port);
    for (QPushButton* b : {m_btKeyboardTest, m_btVfdTest, m_btBarcodeTest, m_btScaleTest, m_btCallerIdTest,
                           m_btDrawerTest, m_btBillPrinterTest, m_btPrinterTest})
        b->setText(test);
    m_grpKeyboard->setTitle(tr("POS Klavyesi"));
    m_lookInCode->setText(tr("Seach customer card value in Code field"));
    m_grpVfd->setTitle(tr("Müşteri Göstergesi (VFD)"));
    m_hwFlowVfd->setText(tr("Donanımsal akış denetimi (RTS/CTS)"));
    m_grpBarcode->setTitle(tr("Barkod Okuyucu"));
    m_grpScale->setTitle(tr("Terazi"));
    m_scaleContinuous->setText(tr("Continous Read"));
    m_grpCallerId->setTitle(tr("Arayan Numara (CallerID)"));
    m_grpDrawer->setTitle(tr("Para Çekmecesi"));
    m_lbDrawerHint->setText(tr("Yazıcıya bağlı çekmece Yazıcılar sekmesindeki fiş yazıcısıyla (yoksa adisyon "
                               "yazıcısıyla), göstergeye bağlı çekmece göstergenin portuyla açılır."));
    m_grpBillPrinter->setTitle(tr("Bill Printer"));
    m_grpPrinter->setTitle(tr("Slip Printer"));
    m_lbFmuUser->setText(tr("User Id"));
    m_lbFmuUserPassword->setText(tr("User Password"));
    m_lbFmuAdminPassword->setText(tr("Admin Password"));
    m_lbFmuSerial->setText(tr("Serial Number"));
    m_lbFmuTimeout->setText(tr("Timeout (sec)"));
    m_lbFmuBatchMin->setText(tr("Batch Min Items"));
    m_lbFmuBatchMod->setText(tr("Batch Item Mod"));
    m_fmuPrintBarcodes->setText(tr("Print Item Barcodes"));
    m_fmuPrintVat->setText(tr("Print VAT info unless Fiscal Mode"));
    m_btFmuPair->setText(tr("Pair"));
    m_btFmuMigrate->setText(tr("Migrate..."));
    const QString waiting = tr("Bu sürümde mali hafıza birimi sürücüsü yok: eşleştirme ve taşıma, sürücüsü "
                               "geldiğinde açılacak. Ayarlar şimdiden kaydedilir.");
    m_lbFmuHint->setText(waiting);
    m_btFmuPair->setToolTip(waiting);
    m_btFmuMigrate->setToolTip(waiting);
    m_btReload->setText(tr("Reload"));
    m_btSave->setText(tr("Save"));
}

bool DeviceSettingsView::eventFilter(QObject* watched, QEvent* event)
{
    // The tab widget's own width, once its layout has set it.
    if (watched == m_tabs && event->type() == QEvent::Resize)
        fitTabs();
    return SettingsPage::eventFilter(watched, event);
}

void DeviceSettingsView::fitTabs()
{
    // Chooses between one and two lines per tab title. Only a change of that choice rewrites the
    // titles and the style sheet, so repeated resizes in the same state only measure.
    QTabBar* bar = m_tabs->tabBar();
    const auto set = [this](bool wrapped) {
        // Titles are always rebuilt from m_tabTitles, so unwrapping restores the original
        // single-line text.
        for (int i = 0; i < m_tabTitles.size(); ++i) {
            QString t = m_tabTitles.at(i);
            if (wrapped) {
                // At the slash if there is one, else at the space nearest the middle.
                int at = t.indexOf(QLatin1String(" / "));
                if (at >= 0) {
                    // 'Keyboard / VFD' becomes 'Keyboard /' over 'VFD'.
                    t.replace(at, 3, QStringLiteral(" /\n"));
                } else {
                    const int middle = t.size() / 2;
                    const int before = t.lastIndexOf(QLatin1Char(' '), middle);
                    const int after = t.indexOf(QLatin1Char(' '), middle);
                    // A tie goes to the space before the middle. 'Fiscal Memory Unit' has 18
                    // characters, so the middle is 9 with spaces at 6 and 13; since 3 <= 4 the
                    // break is at 6, giving 'Fiscal' over 'Memory Unit'. A title without spaces
                    // stays on one line.
                    at = before < 0  ? after
                         : after < 0 ? before
                                     : (middle - before <= after - middle ? before : after);
                    if (at >= 0)
                        t[at] = QLatin1Char('\n');
                }
            }
            m_tabs->setTabText(i, t);
        }
    };
    // One line each with the theme's padding (22 px a side) and border.
    int needed = 0;
    for (const QString& title : m_tabTitles)
        needed += bar->fontMetrics().horizontalAdvance(title) + 46;
    // Five titles 100 px wide need 5 * 146 = 730 px, so a tab widget narrower than 734 px wraps
    // them.
    const int wrap = needed > m_tabs->width() - 4 ? 1 : 0;
    if (wrap == m_tabsWrapped)
        return;
    m_tabsWrapped = wrap;
    set(wrap);
    // Two lines need the height of two and less padding beside them.
    m_tabs->setStyleSheet(wrap ? QStringLiteral("QTabBar::tab { padding: 6px 10px; min-height: 2.8em; }")
                               : QString());
}

namespace
{
void selectModel(QComboBox* combo, const QString& code)
{
    int i = combo->findData(code);
    // A code saved by another build stays visible (and saved again) rather than silently dropped.
    if (i < 0) {
        combo->addItem(code, code);
        i = combo->count() - 1;
    }
    combo->setCurrentIndex(i);
}
} // namespace

void DeviceSettingsView::load()
{
    // Each saved model code is selected, and each saved port address is spread over its field by
    // setAddress.
    selectModel(m_keyboardModel, AppSettings::getString(SettingKey::keyboardModel));
    m_lookInCode->setChecked(AppSettings::getBool(SettingKey::lookInCodeForCustomerCards));
    selectModel(m_vfdModel, AppSettings::getString(SettingKey::vfdModel));
    m_vfdPort->setAddress(AppSettings::getString(SettingKey::vfdPort));
    m_hwFlowVfd->setChecked(AppSettings::getBool(SettingKey::hwFlowVFD));
    selectModel(m_barcodeModel, AppSettings::getString(SettingKey::barcodeModel));
    m_barcodePort->setAddress(AppSettings::getString(SettingKey::barcodePort));
    selectModel(m_scaleModel, AppSettings::getString(SettingKey::scaleModel));
    m_scalePort->setAddress(AppSettings::getString(SettingKey::scalePort));
    m_scaleContinuous->setChecked(AppSettings::getBool(SettingKey::scaleContinousRead));
    selectModel(m_callerIdModel, AppSettings::getString(SettingKey::callerIDModel));
    m_callerIdPort->setAddress(AppSettings::getString(SettingKey::callerIDPort));
    selectModel(m_drawerModel, AppSettings::getString(SettingKey::cashDrawerModel));
    selectModel(m_billPrinterModel, AppSettings::getString(SettingKey::billPrinterModel));
    m_billPrinterPort->setAddress(AppSettings::getString(SettingKey::billPrinterPort));
    selectModel(m_printerModel, AppSettings::getString(SettingKey::printerModel));
    m_printerPort->setAddress(AppSettings::getString(SettingKey::printerPort));

    m_fmuUser->setText(AppSettings::value(FmuKey::userId).toString());
    m_fmuUserPassword->setText(AppSettings::value(FmuKey::userPassword).toString());
    m_fmuAdminPassword->setText(AppSettings::value(FmuKey::adminPassword).toString());
    m_fmuSerial->setText(AppSettings::value(FmuKey::serialNumber).toString());
    // With nothing stored, the timeout is 30 seconds, both batch values are 0 and both print boxes
    // are off.
    m_fmuTimeout->setValue(AppSettings::value(FmuKey::timeoutSec, 30).toInt());
    m_fmuBatchMin->setValue(AppSettings::value(FmuKey::batchMinItems, 0).toInt());
    m_fmuBatchMod->setValue(AppSettings::value(FmuKey::batchItemMod, 0).toInt());
    m_fmuPrintBarcodes->setChecked(AppSettings::value(FmuKey::printItemBarcodes, false).toBool());
    m_fmuPrintVat->setChecked(AppSettings::value(FmuKey::printVatInfo, false).toBool());
}

QList<PortField*> DeviceSettingsView::portFields() const
{
    // These are the six devices with a port, in tab order; the keyboard and the drawer have none.
    return {m_vfdPort, m_barcodePort, m_scalePort, m_callerIdPort, m_billPrinterPort, m_printerPort};
}

void DeviceSettingsView::readSerialPorts()
{
    QLOG_INFO() << "Reading Serial Ports";
    m_serialPorts.clear();
    // Each port is listed as 'S' plus its system name, the form that PortField and portIdentity
    // expect.
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        m_serialPorts << QStringLiteral("S") + info.portName();
    m_serialPorts.sort();
    QLOG_INFO() << "Ports..." << m_serialPorts.join(QLatin1Char(' '));
    // Every field gets both full lists, and setChoices keeps whatever text each field shows.
    for (PortField* f : portFields())
        f->setChoices(m_serialPorts, m_bluetoothPorts);
}

void DeviceSettingsView::startBluetoothDiscovery()
{
    if (!g_bluetoothDiscovery)
        return;
    // The agent is created once, owned by the page, and reused by every later call.
    if (!m_discovery) {
        m_discovery = new QBluetoothServiceDiscoveryAgent(this);
        connect(m_discovery, &QBluetoothServiceDiscoveryAgent::serviceDiscovered, this,
                &DeviceSettingsView::serviceDiscovered);
        connect(m_discovery, &QBluetoothServiceDiscoveryAgent::finished, this,
                &DeviceSettingsView::bluetoothDiscoveryFinished);
        connect(
            m_discovery,
            QOverload<QBluetoothServiceDiscoveryAgent::Error>::of(&QBluetoothServiceDiscoveryAgent::error),
            this, [this](QBluetoothServiceDiscoveryAgent::Error) {
                // A discovery error is only logged; the services already found stay listed.
                QLOG_WARN() << "BT error :" << m_discovery->errorString();
            });
    }
    // Stopping first means a Reload during a running discovery starts a fresh one.
    m_discovery->stop();
    m_discovery->start(QBluetoothServiceDiscoveryAgent::FullDiscovery);
}

void DeviceSettingsView::serviceDiscovered(QBluetoothServiceInfo service)
{
    QLOG_DEBUG() << "Bluetooth service discovered";
    const QBluetoothDeviceInfo device = service.device();
    // A service without a device address cannot be written as a port, so it is skipped.
    if (device.address().isNull()) {
        QLOG_DEBUG() << "Bluetooth service ignored since address is null";
        return;
    }
    QLOG_INFO() << "BT discovered" << device.name() << service.serviceName();
    const QString address =
        QStringLiteral("B%1 %2~%3").arg(device.name(), service.serviceName(), device.address().toString());
    // A service found again is not listed twice, and Reload does not clear this list, so earlier
    // finds stay.
    if (m_bluetoothPorts.contains(address))
        return;
    m_bluetoothPorts << address;
    for (PortField* f : portFields())
        f->setChoices(m_serialPorts, m_bluetoothPorts);
}

void DeviceSettingsView::bluetoothDiscoveryFinished()
{
    QLOG_INFO() << "Bluetooth service discovery finished";
}

// Reload rescans the serial ports at once and restarts Bluetooth discovery, whose results arrive
// later.
void DeviceSettingsView::on_btReload_clicked()
{
    readSerialPorts();
    startBluetoothDiscovery();
}

bool DeviceSettingsView::save()
{
    struct Choice {
        QComboBox* model;
        PortField* port;
    };
    // A port only counts for a device that is chosen; the keyboards with a line of their own share
    // the display's port by design, and so does the display unit's drawer.
    const QList<Choice> used = {{m_vfdModel, m_vfdPort},
                                {m_barcodeModel, m_barcodePort},
                                {m_scaleModel, m_scalePort},
                                {m_callerIdModel, m_callerIdPort},
                                {m_billPrinterModel, m_billPrinterPort},
                                {m_printerModel, m_printerPort}};
    QHash<QString, QComboBox*> seen;
    // The first device to claim a port wins, and the next one is refused. A scale on
    // 'S/dev/ttyS0|9600' and a caller ID on 'SttyS0|2400' share 'SttyS0': a warning appears, the
    // caller ID's port gets focus and nothing is written.
    for (const Choice& c : used) {
        if (c.model->currentData().toString().isEmpty())
            continue;
        const QString address = c.port->address();
        const QString identity = portIdentity(address);
        // Empty or one-character addresses are never counted as clashes.
        if (identity.isEmpty())
            continue;
        if (seen.contains(identity)) {
            VkPrompt::current().warning(tr("Error"), tr("%1 already used").arg(address));
            c.port->combo()->setFocus();
            return false;
        }
        seen.insert(identity, c.model);
    }

    // Once the check passes, every field is written, including the ports of devices set to none.
    AppSettings::setValue(SettingKey::keyboardModel, m_keyboardModel->currentData().toString());
    // Each checkbox is stored as the text 'true' or 'false'.
    AppSettings::setValue(SettingKey::lookInCodeForCustomerCards,
                          m_lookInCode->isChecked() ? "true" : "false");
    AppSettings::setValue(SettingKey::vfdModel, m_vfdModel->currentData().toString());
    AppSettings::setValue(SettingKey::vfdPort, m_vfdPort->address());
    AppSettings::setValue(SettingKey::hwFlowVFD, m_hwFlowVfd->isChecked() ? "true" : "false");
    AppSettings::setValue(SettingKey::barcodeModel, m_barcodeModel->currentData().toString());
    AppSettings::setValue(SettingKey::barcodePort, m_barcodePort->address());
    AppSettings::setValue(SettingKey::scaleModel, m_scaleModel->currentData().toString());
    AppSettings::setValue(SettingKey::scalePort, m_scalePort->address());
    AppSettings::setValue(SettingKey::scaleContinousRead, m_scaleContinuous->isChecked() ? "true" : "false");
    AppSettings::setValue(SettingKey::callerIDModel, m_callerIdModel->currentData().toString());
    AppSettings::setValue(SettingKey::callerIDPort, m_callerIdPort->address());
    AppSettings::setValue(SettingKey::cashDrawerModel, m_drawerModel->currentData().toString());
    AppSettings::setValue(SettingKey::billPrinterModel, m_billPrinterModel->currentData().toString());
    AppSettings::setValue(SettingKey::billPrinterPort, m_billPrinterPort->address());
    AppSettings::setValue(SettingKey::printerModel, m_printerModel->currentData().toString());
    AppSettings::setValue(SettingKey::printerPort, m_printerPort->address());

    AppSettings::setValue(FmuKey::userId, m_fmuUser->text().trimmed());
    // Passwords are stored as typed, while the user id and the serial number are trimmed.
    AppSettings::setValue(FmuKey::userPassword, m_fmuUserPassword->text());
    AppSettings::setValue(FmuKey::adminPassword, m_fmuAdminPassword->text());
    AppSettings::setValue(FmuKey::serialNumber, m_fmuSerial->text().trimmed());
    AppSettings::setValue(FmuKey::timeoutSec, m_fmuTimeout->value());
    AppSettings::setValue(FmuKey::batchMinItems, m_fmuBatchMin->value());
    AppSettings::setValue(FmuKey::batchItemMod, m_fmuBatchMod->value());
    AppSettings::setValue(FmuKey::printItemBarcodes, m_fmuPrintBarcodes->isChecked() ? "true" : "false");
    AppSettings::setValue(FmuKey::printVatInfo, m_fmuPrintVat->isChecked() ? "true" : "false");
    AppSettings::store()->sync();
    // The next accessor call builds every device from what was just written.
    releaseDevices();
    // The signal is sent after the devices are released, so its receivers see the new settings.
    emit devicesReleased();
    return true;
}

void DeviceSettingsView::on_btSave_clicked()
{
    const QPointer<DeviceSettingsView> self(this);
    // save() shows a warning dialog on a clash, and that dialog's event loop may destroy the page,
    // so done(1) is only emitted if the page still exists.
    if (save() && self)
        emit done(1);
}

void DeviceSettingsView::runTest(const std::function<DeviceTest::Result()>& run)
{
    // A test waits on its port with the events running: a second tap must not start another.
    if (m_testing)
        return;
    m_testing = true;
    const QPointer<DeviceSettingsView> self(this);
    // All eight test buttons are turned off for the run, not just the one that was tapped.
    const QList<QPushButton*> tests = {m_btKeyboardTest,    m_btVfdTest,      m_btBarcodeTest,
                                       m_btScaleTest,       m_btCallerIdTest, m_btDrawerTest,
                                       m_btBillPrinterTest, m_btPrinterTest};
    for (QPushButton* b : tests)
        b->setEnabled(false);
    const DeviceTest::Result result = run();
    // If the page was destroyed while the test's event loop ran, no member is touched afterwards.
    if (!self)
        return;
    for (QPushButton* b : tests)
        b->setEnabled(true);
    m_testing = false;
    // devicesReleased is emitted after every test, as it is after a save.
    emit devicesReleased();
    VkPrompt& prompt = VkPrompt::current();
    switch (result.outcome) {
    case DeviceTest::Outcome::Sent:
        prompt.information(tr("Başarılı"), tr("Test komutları gönderildi"));
        break;
    case DeviceTest::Outcome::NoModel:
        prompt.warning(tr("Error"), tr("Cihaz modeli tanımlanmamış"));
        break;
    case DeviceTest::Outcome::ConnectionError:
        prompt.warning(tr("Error"), tr("Bağlantı Hatası"));
        break;
    case DeviceTest::Outcome::Failed:
        // A Failed result shows its detail, when there is one, on a second line under the general
        // message.
        prompt.warning(tr("Error"), result.detail.isEmpty()
                                        ? tr("Unknown Error")
                                        : tr("Unknown Error") + QLatin1Char('\n') + result.detail);
        break;
    }
}

void DeviceSettingsView::on_btKeyboardTest_clicked()
{
    runTest([this] {
        // The keyboard is tested with its chosen model on the display's port.
        return DeviceTest::keyboard(m_keyboardModel->currentData().toString(), m_vfdPort->address());
    });
}

void DeviceSettingsView::on_btVfdTest_clicked()
{
    runTest([this] {
        // The keyboard model goes along with the display's model, port and flow control.
        return DeviceTest::display(m_vfdModel->currentData().toString(), m_vfdPort->address(),
                                   m_hwFlowVfd->isChecked(), m_keyboardModel->currentData().toString());
    });
}

void DeviceSettingsView::on_btBarcodeTest_clicked()
{
    runTest([this] {
        return DeviceTest::barcode(m_barcodeModel->currentData().toString(), m_barcodePort->address());
    });
}

void DeviceSettingsView::on_btScaleTest_clicked()
{
    runTest(
        [this] { return DeviceTest::scale(m_scaleModel->currentData().toString(), m_scalePort->address()); });
}

void DeviceSettingsView::on_btCallerIDTest_clicked()
{
    runTest([this] {
        return DeviceTest::callerId(m_callerIdModel->currentData().toString(), m_callerIdPort->address());
    });
}

void DeviceSettingsView::on_btCashDrawerTest_clicked()
{
    runTest([this] {
        // The drawer hangs on the printer at the till: the receipt printer, else the bill printer.
        const bool receipt = !m_printerModel->currentData().toString().isEmpty();
        // The display's port is passed as well, for a drawer that hangs on the display.
        return DeviceTest::cashDrawer(
            m_drawerModel->currentData().toString(),
            (receipt ? m_printerModel : m_billPrinterModel)->currentData().toString(),
            (receipt ? m_printerPort : m_billPrinterPort)->address(), m_vfdPort->address());
    });
}

void DeviceSettingsView::on_btBillPrinterTest_clicked()
{
    runTest([this] {
        return DeviceTest::printer(m_billPrinterModel->currentData().toString(),
                                   m_billPrinterPort->address());
    });
}

void DeviceSettingsView::on_btPrinterTest_clicked()
{
    runTest([this] {
        // The receipt printer uses the same DeviceTest::printer call as the bill printer, with its
        // own model and port.
        return DeviceTest::printer(m_printerModel->currentData().toString(), m_printerPort->address());
    });
}
