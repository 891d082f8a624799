/*
 * Dialog that runs one BackOfficeSync against the given repository and back office. It writes the
 * sync's lines into a timestamped log and its progress into a bar. On success run accepts at once.
 * Otherwise it enables the close button and waits in exec until the user closes.
 */
#include "backofficedataimport.h"
#include "ui_backofficedataimport.h"

#include "backofficesync.h"
#include "vkimage.h"

#include <QApplication>
#include <QTime>

BackOfficeDataImport::BackOfficeDataImport(IRepository* repository, IBackOffice* backOffice, QWidget* parent)
    : BaseDialog(parent), ui(new Ui::BackOfficeDataImport), m_repository(repository), m_backOffice(backOffice)
{
    ui->setupUi(this);
    setEscapeAllowed(false);
}

BackOfficeDataImport::~BackOfficeDataImport()
{
    delete ui;
}

void BackOfficeDataImport::addLine(const QString& text, bool error)
{
    const QString time = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    if (error) {
        ui->taLog->appendPlainText(time + QStringLiteral(" : HATA / ") + text);
        ui->lbTitle->setText(text);
    } else {
        ui->taLog->appendPlainText(time + QLatin1Char(' ') + text);
    }
}

int BackOfficeDataImport::run()
{
    setModal(true);
    show();
    // Lets the dialog paint before the synchronous run blocks the event loop.
    QApplication::processEvents();
    BackOfficeSync sync;
    connect(&sync, &BackOfficeSync::line, this, &BackOfficeDataImport::addLine);
    connect(&sync, &BackOfficeSync::progress, ui->progressBar, &QProgressBar::setValue);
    connect(&sync, &BackOfficeSync::clearImageCaches, this, [] { VkImage::clearCache(); });
    bool done = false;
    try {
        // Without a repository the run counts as failed, and the dialog waits for Kapat.
        done = m_repository && sync.run(*m_repository, m_backOffice);
    } catch (...) {
        // Hidden before rethrowing, so the modal dialog does not stay on screen while the caller
        // handles the error.
        hide();
        throw;
    }
    if (done) {
        accept();
        return Accepted;
    }
    ui->btKapat->setEnabled(true);
    return exec();
}

void BackOfficeDataImport::on_btKapat_clicked()
{
    reject();
}
