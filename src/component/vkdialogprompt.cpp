#include "vkdialogprompt.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>

VkDialogPrompt::~VkDialogPrompt()
{
    delete m_progress;
}

bool VkDialogPrompt::question(const QString& title, const QString& text)
{
    return QMessageBox::question(QApplication::activeWindow(), title, text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void VkDialogPrompt::warning(const QString& title, const QString& text)
{
    QMessageBox::warning(QApplication::activeWindow(), title, text);
}

void VkDialogPrompt::information(const QString& title, const QString& text)
{
    QMessageBox::information(QApplication::activeWindow(), title, text);
}

void VkDialogPrompt::progressStart(const QString& label, const QString& cancelText, int maximum)
{
    delete m_progress;
    m_progress = new QProgressDialog(label, cancelText, 0, maximum);
    m_progress->setWindowModality(Qt::ApplicationModal);
    m_progress->setMinimumDuration(0);
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    m_progress->show();
}

void VkDialogPrompt::progressSet(int value)
{
    if (m_progress)
        m_progress->setValue(value);
    QApplication::processEvents();
}

void VkDialogPrompt::progressEnd()
{
    delete m_progress;
}
