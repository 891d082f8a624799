/*
 * Runs one back-office synchronisation on screen. The constructor builds a heading, a read-only
 * log, a progress bar and a close button that starts disabled, then wires the BackOfficeSync
 * signals to them. run() shows the dialog without waiting, picks the repository and back office,
 * and runs the sync inside the same call, while log lines and progress arrive through the
 * connected signals. Only when the run ends without finishing is the close button enabled and the
 * dialog's own event loop entered, so that on_btKapat_clicked can end it.
 */
#include "main/settings/backofficedataimport.h"

#include "backoffice/backofficefactory.h"
#include "backoffice/ibackoffice.h"
#include "component/vkimage.h"
#include "core/vkexception.h"
#include "repository/irepository.h"
#include "repository/repositoryfactory.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariant>

namespace
{
// The bar counts the three steps in hundredths; the menu step fills its share as products are stored.
constexpr int perStep = 100;
} // namespace

// m_useCurrent is true only when neither pointer is given. A caller that passes just one of them
// keeps the other one null rather than falling back to the current one.
BackOfficeDataImport::BackOfficeDataImport(QWidget* parent, IRepository* repository, IBackOffice* backOffice)
    : BaseDialog(parent), m_repository(repository), m_backOffice(backOffice),
      m_useCurrent(!repository && !backOffice)
{
    setObjectName(QStringLiteral("BackOfficeDataImport"));
    setWindowTitle(tr("Data Import"));
    setEscapeAllowed(false);
    auto* layout = new QVBoxLayout(this);
    m_heading = new QLabel(tr("Arka Ofis güncel verileri alınıyor..."), this);
    m_heading->setObjectName(QStringLiteral("lbTitle"));
    m_heading->setAccessibleName(QStringLiteral("header"));
    m_heading->setWordWrap(true);
    m_log = new QPlainTextEdit(this);
    m_log->setObjectName(QStringLiteral("taLog"));
    m_log->setReadOnly(true);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progressBar"));
    // Each step owns a band of perStep hundredths, so with three steps the bar runs from 0 to 300.
    m_progress->setRange(0, BackOfficeSync::steps * perStep);
    m_progress->setValue(0);
    m_close = new QPushButton(tr("Kapat"), this);
    m_close->setObjectName(QStringLiteral("btKapat"));
    m_close->setProperty("cssclass", QStringLiteral("secondary"));
    m_close->setEnabled(false);
    layout->addWidget(m_heading);
    layout->addWidget(m_log, 1);
    layout->addWidget(m_progress);
    layout->addWidget(m_close, 0, Qt::AlignRight);
    resize(640, 420);
    connect(m_close, &QPushButton::clicked, this, &BackOfficeDataImport::on_btKapat_clicked);

    connect(&m_sync, &BackOfficeSync::line, this, &BackOfficeDataImport::addLine);
    connect(&m_sync, &BackOfficeSync::progress, this,
            [this](int step) { m_progress->setValue(step * perStep); });
    connect(&m_sync, &BackOfficeSync::menuProgress, this, &BackOfficeDataImport::onMenuProgress);
    // Whenever the sync asks for it, the shared VkImage cache is dropped.
    connect(&m_sync, &BackOfficeSync::clearImageCaches, this, [] { VkImage::clearCache(); });
}

void BackOfficeDataImport::addLine(const QString& text, bool error)
{
    const QString time = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    // An error also replaces the heading, so the latest error stays readable above the log.
    if (error) {
        m_log->appendPlainText(time + QStringLiteral(" : HATA / ") + text);
        m_heading->setText(text);
    } else {
        m_log->appendPlainText(time + QLatin1Char(' ') + text);
    }
}

void BackOfficeDataImport::onMenuProgress(int done, int total)
{
    // The menu step fills the third band, 200 plus done's share of 100: 30 of 120 products stored
    // gives 200 + 3000/120 = 225. The qint64 keeps done*100 from overflowing an int, and a zero or
    // negative total leaves the bar where it was.
    if (total > 0)
        m_progress->setValue(2 * perStep + int(qint64(done) * perStep / total));
}

QString BackOfficeDataImport::logText() const
{
    return m_log->toPlainText();
}

void BackOfficeDataImport::on_btKapat_clicked()
{
    // The button is off while the sync runs, so even a direct call to this slot does nothing
    // during that time.
    if (m_close->isEnabled())
        reject();
}

int BackOfficeDataImport::run()
{
    setWindowModality(Qt::ApplicationModal);
    show();
    // This lets the dialog paint before the synchronous run below blocks the thread.
    QApplication::processEvents();
    IRepository* repository = m_useCurrent ? Repository::current() : m_repository;
    IBackOffice* backOffice = m_useCurrent ? BackOffice::current() : m_backOffice;
    bool finished = false;
    if (!repository) {
        // With no repository, nothing runs: the error is logged, finished stays false and the
        // dialog waits to be closed.
        addLine(tr("Veritabanı açık değil"), true);
    } else {
        try {
            // backOffice may be null here; it is passed on as a pointer.
            finished = m_sync.run(*repository, backOffice);
        } catch (const VkException& e) {
            addLine(e.message, true);
            m_close->setEnabled(true);
            // The dialog is rejected before the rethrow, so the caller gets the exception with the
            // window already closed.
            reject();
            throw;
        }
    }
    if (finished) {
        accept();
        return QDialog::Accepted;
    }
    m_close->setEnabled(true);
    // The run did not finish, so exec() blocks until the close button rejects the dialog.
    return exec();
}
