/*
 * Answers the prompt interface with the touch question and message dialogs, each parented to the
 * window in front. It keeps one application-modal progress dialog alive between progressStart and
 * progressEnd.
 */
#include "component/vkdialogprompt.h"

#include "component/dlgquestion.h"

#include <QApplication>
#include <QProgressDialog>

VkDialogPrompt::~VkDialogPrompt()
{
    delete m_progress;
}

// The dialog belongs to whatever window is in front, a modal dialog first.
static QWidget* front()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // This can be null when no window of the application is active; the dialog then opens without
    // a parent.
    return QApplication::activeWindow();
}

bool VkDialogPrompt::question(const QString& title, const QString& text, const QuestionOptions& options)
{
    DlgQuestion dlg(front(), 0, true);
    dlg.setTitle(title);
    dlg.setMessage(text);
    if (options.keyGuide)
        dlg.setKeyGuide(DlgQuestion::tr("[İptal] tuşu Vazgeç, [Enter] tuşu Tamam"));
    return dlg.exec() == QDialog::Accepted;
}

void VkDialogPrompt::warning(const QString& title, const QString& text)
{
    VkMessages::messageDialog(front(), title, text);
}

void VkDialogPrompt::information(const QString& title, const QString& text)
{
    VkMessages::messageDialog(front(), title, text);
}

void VkDialogPrompt::progressStart(const QString& label, const QString& cancelText, int maximum)
{
    // A second start without an end replaces the earlier progress dialog.
    delete m_progress;
    m_progress = new QProgressDialog(label, cancelText, 0, maximum);
    m_progress->setWindowModality(Qt::ApplicationModal);
    // The dialog shows at once. With auto close and auto reset off, reaching the maximum neither
    // hides nor resets it; only progressEnd ends it.
    m_progress->setMinimumDuration(0);
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    m_progress->show();
}

void VkDialogPrompt::progressSet(int value)
{
    if (m_progress)
        m_progress->setValue(value);
    // Runs pending events so the dialog repaints and its cancel button responds while the caller
    // works on the same thread.
    QApplication::processEvents();
}

void VkDialogPrompt::progressEnd()
{
    // QPointer turns null when its object is deleted, so later progressSet calls skip the dialog
    // and the destructor deletes nothing.
    delete m_progress;
}
