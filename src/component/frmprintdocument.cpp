/*
 * Modal progress window for one print job. On first show it queues run(), which initializes the
 * printer, hooks its page signals to the status slots, prints the lines and closes the port. It
 * then accepts on success, rejects at once when cancelled, or rejects after a short delay on
 * failure so the status can be read. m_running and m_cancelled link run() with the cancel path:
 * during a job, cancel only flags the printer and run() ends the dialog; otherwise the dialog
 * closes at once.
 */
#include "component/frmprintdocument.h"

#include "core/qslog.h"
#include "device/port/iport.h"
#include "device/printer/iprinterdevice.h"
#include "ui_frmprintdocument.h"

#include <QCoreApplication>
#include <QTimer>

FrmPrintDocument::FrmPrintDocument(IPrinterDevice* printer, bool thermal, QStringList* lines, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::FrmPrintDocument>()), m_printer(printer), m_thermal(thermal),
      m_lines(lines)
{
    ui->setupUi(this);
    setFixedSize(459, 160);
    setModal(true);
    ui->lbWarning->hide();
    ui->btHideWarning->hide();
    connect(ui->btHideWarning, &QPushButton::clicked, this, [this] {
        ui->lbWarning->hide();
        ui->btHideWarning->hide();
    });
    connect(ui->btCancel, &QPushButton::clicked, this, &FrmPrintDocument::cancelJob);
    if (m_printer)
        ui->lbPrinter->setText(m_printer->name());
}

FrmPrintDocument::~FrmPrintDocument() = default;

void FrmPrintDocument::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_started) {
        m_started = true;
        // The zero timer lets the dialog appear before run() starts its waiting.
        QTimer::singleShot(0, this, &FrmPrintDocument::run);
    }
}

void FrmPrintDocument::setStatus(const QString& text, int progress)
{
    ui->lbStatus->setText(text);
    // A negative progress leaves the bar where it is.
    if (progress >= 0)
        ui->progressBar->setValue(progress);
}

void FrmPrintDocument::rejectLater(int ms)
{
    QTimer::singleShot(ms, this, &QDialog::reject);
}

void FrmPrintDocument::cancelJob()
{
    m_cancelled = true;
    // Disabling the button keeps a second cancel from being queued.
    ui->btCancel->setEnabled(false);
    if (!m_running) {
        QDialog::reject();
        return;
    }
    setStatus(tr("Yazdırma durduruluyor..."));
    m_printer->setCancelled(true);
}

// Escape or closing the window during a job becomes a cancel, so the dialog never closes under a
// running run().
void FrmPrintDocument::reject()
{
    if (m_running)
        cancelJob();
    else
        QDialog::reject();
}

void FrmPrintDocument::run()
{
    // With no printer or no configured port, the dialog closes after 300 ms without printing.
    if (!m_printer || !m_printer->isPortConfigured()) {
        rejectLater(300);
        return;
    }
    // Covers a cancel pressed before the queued run() started.
    if (m_cancelled) {
        QDialog::reject();
        return;
    }
    // Every wait below processes events, so the cancel button answers throughout; the printer's
    // own time-outs still bound each wait when nobody touches it.
    m_running = true;
    m_printer->setCancelled(false);
    // Clears the printer's cancel flag so its next job does not start cancelled, and clears
    // m_running so a later reject closes directly.
    const auto finish = [this] {
        m_printer->close();
        m_printer->setCancelled(false);
        m_running = false;
    };
    ui->progressBar->setValue(0);
    setStatus(tr("Connecting to printer (%1)").arg(m_printer->name()), 1);
    QCoreApplication::processEvents();
    // A cancel during initialize() counts as a cancel even when initialize() succeeded.
    if (!m_printer->initialize(m_thermal, 5000) || m_cancelled) {
        setStatus(m_cancelled ? tr("Yazdırılmadı") : tr("Bağlantı Kurulamadı"));
        finish();
        if (m_cancelled)
            QDialog::reject();
        else
            rejectLater(200);
        return;
    }
    setStatus(tr("Preparing Lines..."), 2);
    // The signals are connected by name because IPrinterDevice is not itself a QObject. A printer
    // that is not a QObject prints without page progress. UniqueConnection prevents doubled slots
    // if the connection is made again.
    QObject* printer = dynamic_cast<QObject*>(m_printer);
    if (printer) {
        connect(printer, SIGNAL(pageStarting(int, int)), this, SLOT(onPageStarting(int, int)),
                Qt::UniqueConnection);
        connect(printer, SIGNAL(pageSpooled(int)), this, SLOT(onPageSpooled(int)), Qt::UniqueConnection);
        connect(printer, SIGNAL(printSent()), this, SLOT(onPrintSent()), Qt::UniqueConnection);
    }
    const bool ok = m_printer->print(m_thermal, m_lines) && !m_cancelled;
    // Removes every connection from the printer to this dialog, not only the three made above.
    if (printer)
        printer->disconnect(this);
    finish();
    if (ok) {
        setStatus(tr("Bitti!"), 4);
        accept();
    } else if (m_cancelled) {
        setStatus(tr("Yazdırılmadı"), 0);
        QDialog::reject();
    } else {
        ui->progressBar->setValue(0);
        rejectLater(200);
    }
}

void FrmPrintDocument::onPageStarting(int page, int total)
{
    QCoreApplication::processEvents();
    // This loop blocks inside the printer's signal, so printing waits until the paper is in, the
    // warning is dismissed or the job is cancelled.
    if (!m_printer->isPaperOk(m_thermal)) {
        ui->lbWarning->show();
        ui->btHideWarning->show();
        // Until the paper is in or the cashier dismisses the warning; the screen stays alive.
        while (ui->lbWarning->isVisible() && !m_cancelled && !m_printer->isPaperOk(m_thermal))
            Ports::waitProcessingEvents(100);
        ui->lbWarning->hide();
        ui->btHideWarning->hide();
    }
    setStatus(tr("%1. sayfa yazdırılıyor. (Toplam:%2)").arg(page).arg(total), 3);
}

void FrmPrintDocument::onPageSpooled(int page)
{
    setStatus(tr("%1. sayfa gönderildi. Yazılması bekleniyor!").arg(page));
}

void FrmPrintDocument::onPrintSent()
{
    setStatus(tr("Bitti!"));
}

void FrmPrintDocument::escposError(QString error)
{
    // Errors are only logged; the print result still decides how the dialog closes.
    QLOG_ERROR() << error;
}

void FrmPrintDocument::escposTimeout(QString error)
{
    QLOG_ERROR() << error;
}
