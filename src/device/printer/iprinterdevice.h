#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A receipt, bill or kitchen printer. The signals at the end are emitted by the implementing
// QObject; printing reports its pages through them so a progress dialog can follow.
class IPrinterDevice
{
public:
    virtual ~IPrinterDevice() = default;
    virtual bool isPortConfigured() const = 0;
    virtual bool openPort(const QString& address) = 0;
    virtual QString portAddress() const = 0;
    virtual QString name() const = 0;
    virtual void setName(const QString& name) = 0;
    virtual QString code() const = 0;
    virtual void setCode(const QString& code) = 0;
    virtual bool isPaperOk(bool thermal) = 0;
    virtual bool hasTwoStations() const = 0;
    virtual bool hasSlipStation() const = 0;
    virtual bool initialize(bool thermal, int timeoutMs) = 0;
    virtual bool close() = 0;
    virtual bool print(bool thermal, QStringList* lines) = 0;
    virtual bool openDrawer(bool drawerB) = 0;
    virtual bool printTest(bool thermal) = 0;
    virtual bool setOption(const QString& option) = 0;
    virtual int lineWidth(bool thermal, bool condensed) const = 0;
    virtual bool beep() = 0;
    // Set: every wait for this printer (connection, answers, paper) ends at once and a print in
    // progress stops unfinished. The print dialog sets it when the cashier gives up on a printer
    // and clears it when the job is over.
    virtual void setCancelled(bool cancelled) = 0;
    virtual bool isCancelled() const = 0;

    virtual void serial_status(int status) = 0;
    virtual void serial_error(QString s) = 0;
    virtual void serial_message(QString s) = 0;
    virtual void serial_timeout(QString s) = 0;
    virtual void serial_read(QByteArray& read) = 0;
    virtual void pageStarting(int page, int total) = 0;
    virtual void pageSpooled(int page) = 0;
    virtual void printSent() = 0;
};
