#include "backofficedataimport.h"

#include "backofficesync.h"
#include "vkimage.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

BackOfficeDataImport::BackOfficeDataImport(IRepository* repository, IBackOffice* backOffice, QWidget* parent)
    : BaseDialog(parent), m_repository(repository), m_backOffice(backOffice)
{
    setObjectName(QStringLiteral("BackOfficeDataImport"));
    setWindowTitle(tr("Data Import"));
    setEscapeAllowed(false);
    auto* layout = new QVBoxLayout(this);
    m_heading = new QLabel(tr("Arka Ofis güncel verileri alınıyor..."), this);
    m_heading->setObjectName(QStringLiteral("lbTitle"));
    m_heading->setWordWrap(true);
    m_log = new QPlainTextEdit(this);
    m_log->setObjectName(QStringLiteral("taLog"));
    m_log->setReadOnly(true);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progressBar"));
    m_progress->setRange(0, 3);
    m_progress->setValue(0);
    m_close = new QPushButton(tr("Kapat"), this);
    m_close->setObjectName(QStringLiteral("btKapat"));
    m_close->setEnabled(false);
    layout->addWidget(m_heading);
    layout->addWidget(m_log, 1);
    layout->addWidget(m_progress);
    layout->addWidget(m_close, 0, Qt::AlignRight);
    resize(560, 360);
    QMetaObject::connectSlotsByName(this);
}

void BackOfficeDataImport::addLine(const QString& text, bool error)
{
    const QString time = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    if (error) {
        m_log->appendPlainText(time + QStringLiteral(" : HATA / ") + text);
        m_heading->setText(text);
    } else {
        m_log->appendPlainText(time + QLatin1Char(' ') + text);
    }
}

int BackOfficeDataImport::run()
{
    setModal(true);
    show();
    QApplication::processEvents();
    BackOfficeSync sync;
    connect(&sync, &BackOfficeSync::line, this, &BackOfficeDataImport::addLine);
    connect(&sync, &BackOfficeSync::progress, m_progress, &QProgressBar::setValue);
    connect(&sync, &BackOfficeSync::clearImageCaches, this, [] { VkImage::clearCache(); });
    bool done = false;
    try {
        done = m_repository && sync.run(*m_repository, m_backOffice);
    } catch (...) {
        hide();
        throw;
    }
    if (done) {
        accept();
        return Accepted;
    }
    m_close->setEnabled(true);
    return exec();
}

void BackOfficeDataImport::on_btKapat_clicked()
{
    reject();
}
