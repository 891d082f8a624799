#pragma once

#include "device/devicetest.h"
#include "main/settings/settingspage.h"

#include <QBluetoothServiceInfo>
#include <QStringList>
#include <functional>

class QBluetoothServiceDiscoveryAgent;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class PortField;

// The peripherals of this terminal: which model stands on which port, with a Test per device that
// tries the choice on screen before it is saved.
class DeviceSettingsView : public SettingsPage
{
    Q_OBJECT
public:
    explicit DeviceSettingsView(QWidget* parent = nullptr);
    ~DeviceSettingsView() override;
    bool save() override;

    // Whether Bluetooth services are looked for when the page opens and on Reload. On by default;
    // a terminal without an adapter just logs the discovery's error.
    static void setBluetoothDiscoveryEnabled(bool enabled);

signals:
    // The cached devices were dropped (a Save or a Test): whoever listens to one connects anew.
    void devicesReleased();

public slots:
    void on_btSave_clicked();
    void on_btBarcodeTest_clicked();
    void on_btVfdTest_clicked();
    void on_btPrinterTest_clicked();
    void on_btCallerIDTest_clicked();
    void on_btBillPrinterTest_clicked();
    void on_btReload_clicked();
    void on_btCashDrawerTest_clicked();
    void on_btKeyboardTest_clicked();
    void on_btScaleTest_clicked();
    void serviceDiscovered(QBluetoothServiceInfo service);
    void bluetoothDiscoveryFinished();

protected:
    void retranslate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* addModel(QFormLayout* form, const char* objectName, int role, QLabel** label);
    PortField* addPort(QFormLayout* form, const char* prefix, QLabel** label);
    QPushButton* addTest(QFormLayout* form, const char* objectName);
    QWidget* buildKeyboardVfdTab();
    QWidget* buildBarcodeScaleTab();
    QWidget* buildCallerIdDrawerTab();
    QWidget* buildPrintersTab();
    QWidget* buildFiscalTab();
    void load();
    // On a narrow screen the tab titles take two lines rather than hiding behind scroll arrows too
    // small for a finger.
    void fitTabs();
    void readSerialPorts();
    void startBluetoothDiscovery();
    QList<PortField*> portFields() const;
    // Shows the outcome of a Test; the buttons stay disabled while one runs.
    void runTest(const std::function<DeviceTest::Result()>& run);

    QTabWidget* m_tabs;
    QStringList m_tabTitles;
    int m_tabsWrapped = -1; // unknown until the first fit
    QStringList m_serialPorts;
    QStringList m_bluetoothPorts;
    QBluetoothServiceDiscoveryAgent* m_discovery = nullptr;
    bool m_testing = false;

    // Keyboard / VFD
    QGroupBox* m_grpKeyboard;
    QLabel* m_lbKeyboardModel;
    QComboBox* m_keyboardModel;
    QCheckBox* m_lookInCode;
    QPushButton* m_btKeyboardTest;
    QGroupBox* m_grpVfd;
    QLabel* m_lbVfdModel;
    QComboBox* m_vfdModel;
    QLabel* m_lbVfdPort;
    PortField* m_vfdPort;
    QCheckBox* m_hwFlowVfd;
    QPushButton* m_btVfdTest;
    // Barcode / Scale
    QGroupBox* m_grpBarcode;
    QLabel* m_lbBarcodeModel;
    QComboBox* m_barcodeModel;
    QLabel* m_lbBarcodePort;
    PortField* m_barcodePort;
    QPushButton* m_btBarcodeTest;
    QGroupBox* m_grpScale;
    QLabel* m_lbScaleModel;
    QComboBox* m_scaleModel;
    QLabel* m_lbScalePort;
    PortField* m_scalePort;
    QCheckBox* m_scaleContinuous;
    QPushButton* m_btScaleTest;
    // CallerID / CashDrawer
    QGroupBox* m_grpCallerId;
    QLabel* m_lbCallerIdModel;
    QComboBox* m_callerIdModel;
    QLabel* m_lbCallerIdPort;
    PortField* m_callerIdPort;
    QPushButton* m_btCallerIdTest;
    QGroupBox* m_grpDrawer;
    QLabel* m_lbDrawerModel;
    QComboBox* m_drawerModel;
    QLabel* m_lbDrawerHint;
    QPushButton* m_btDrawerTest;
    // Printers
    QGroupBox* m_grpBillPrinter;
    QLabel* m_lbBillPrinterModel;
    QComboBox* m_billPrinterModel;
    QLabel* m_lbBillPrinterPort;
    PortField* m_billPrinterPort;
    QPushButton* m_btBillPrinterTest;
    QGroupBox* m_grpPrinter;
    QLabel* m_lbPrinterModel;
    QComboBox* m_printerModel;
    QLabel* m_lbPrinterPort;
    PortField* m_printerPort;
    QPushButton* m_btPrinterTest;
    // Fiscal Memory Unit
    QLabel* m_lbFmuUser;
    QLineEdit* m_fmuUser;
    QLabel* m_lbFmuUserPassword;
    QLineEdit* m_fmuUserPassword;
    QLabel* m_lbFmuAdminPassword;
    QLineEdit* m_fmuAdminPassword;
    QLabel* m_lbFmuSerial;
    QLineEdit* m_fmuSerial;
    QLabel* m_lbFmuTimeout;
    QSpinBox* m_fmuTimeout;
    QLabel* m_lbFmuBatchMin;
    QSpinBox* m_fmuBatchMin;
    QLabel* m_lbFmuBatchMod;
    QSpinBox* m_fmuBatchMod;
    QCheckBox* m_fmuPrintBarcodes;
    QCheckBox* m_fmuPrintVat;
    QLabel* m_lbFmuHint;
    QPushButton* m_btFmuPair;
    QPushButton* m_btFmuMigrate;

    QPushButton* m_btReload;
    QPushButton* m_btSave;
};
