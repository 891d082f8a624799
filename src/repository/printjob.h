#pragma once

#include <QStringList>

class IPrinterDevice;

// Runs one print job on a printer: connect, print, close. True only when the printer took it all, so
// the caller marks nothing printed that was not.
class IPrintJobRunner
{
public:
    virtual ~IPrintJobRunner() = default;
    virtual bool run(IPrinterDevice* printer, QStringList& lines, int documentType) = 0;
};

// The same steps without a screen, for tests, the bench and unattended runs. A printer that does not
// answer within `timeoutMs`, or reports no paper, fails the job at once instead of waiting for it.
class HeadlessPrintJob : public IPrintJobRunner
{
public:
    explicit HeadlessPrintJob(int timeoutMs = 3000) : m_timeoutMs(timeoutMs) {}
    bool run(IPrinterDevice* printer, QStringList& lines, int documentType) override;

private:
    int m_timeoutMs;
};
