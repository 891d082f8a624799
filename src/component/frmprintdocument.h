#pragma once

#include <QDialog>
#include <QStringList>
#include <memory>

namespace Ui
{
class FrmPrintDocument;
}
class IPrinterDevice;

// Drives one print job and shows its pages to the cashier; asks for paper when the printer has none.
// Ends accepted when everything was sent, rejected otherwise, so the caller marks nothing printed.
// The cashier can give up on the printer at any moment: a dead printer never holds the till.
class FrmPrintDocument : public QDialog
{
    Q_OBJECT
public:
    FrmPrintDocument(IPrinterDevice* printer, bool thermal, QStringList* lines, QWidget* parent = nullptr);
    ~FrmPrintDocument() override;

public slots:
    void onPageStarting(int page, int total);
    void onPageSpooled(int page);
    void onPrintSent();
    void escposError(QString error);
    void escposTimeout(QString error);

    // While the job runs, closing the dialog (Escape, the window's close) gives up on the printer
    // like the cancel button; the dialog ends when the printer has let go.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void run();
    void setStatus(const QString& text, int progress = -1);
    void rejectLater(int ms);
    void cancelJob();

    std::unique_ptr<Ui::FrmPrintDocument> ui;
    IPrinterDevice* m_printer;
    bool m_thermal;
    QStringList* m_lines;
    bool m_started = false;
    bool m_running = false;
    bool m_cancelled = false;
};
