/*
 * Frameless dialog for a question or a plain message, plus the VkMessages helpers built on it. An
 * event filter on both buttons maps keys through VkKeyMapping to accept or reject and swallows the
 * rest. An optional auto-close timer starts on show, stops when the dialog finishes, and cancels
 * the dialog when it fires. question() runs a dialog on the stack with cancel shown;
 * messageDialog() hides cancel and deletes its heap dialog itself.
 */
#include "component/dlgquestion.h"

#include "component/vkkeymapping.h"
#include "component/vkscreen.h"
#include "ui_dlgquestion.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

DlgQuestion::DlgQuestion(QWidget* parent, int autoCloseMs, bool confirm)
    : BaseDialog(parent, true), ui(new Ui::DlgQuestion)
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Onay"));
    ui->lbTitle->setText(windowTitle());
    if (confirm)
        setAccessibleName(QStringLiteral("confirm"));
    ui->lbKeyGuide->hide();
    const int unit = VkScreen::sizeUnit();
    // Sizes scale with the screen unit: a unit of 10 gives buttons of at least 90 by 30.
    for (QPushButton* bt : {ui->btOk, ui->btCancel})
        bt->setMinimumSize(unit * 9, unit * 3);
    ui->btOk->installEventFilter(this);
    ui->btCancel->installEventFilter(this);
    if (autoCloseMs > 0) {
        m_autoClose = new QTimer(this);
        m_autoClose->setSingleShot(true);
        m_autoClose->setTimerType(Qt::PreciseTimer);
        // The timer runs 500 ms longer than asked, so 3000 closes the dialog after 3500 ms. An
        // unanswered dialog counts as rejected.
        m_autoClose->setInterval(autoCloseMs + 500);
        connect(m_autoClose, &QTimer::timeout, this, &DlgQuestion::on_btCancel_clicked);
    }
}

DlgQuestion::~DlgQuestion()
{
    delete ui;
}

void DlgQuestion::setTitle(const QString& title)
{
    setWindowTitle(title);
    ui->lbTitle->setText(title);
}

void DlgQuestion::setMessage(const QString& text)
{
    ui->lbMessage->setText(text);
}

void DlgQuestion::setKeyGuide(const QString& text)
{
    ui->lbKeyGuide->setText(text);
    ui->lbKeyGuide->setVisible(!text.isEmpty());
}

void DlgQuestion::setCancelVisible(bool visible)
{
    ui->btCancel->setVisible(visible);
}

void DlgQuestion::setDeleteMode(bool on)
{
    m_deleteMode = on;
}

void DlgQuestion::on_btCancel_clicked()
{
    reject();
}

void DlgQuestion::on_btOk_clicked()
{
    accept();
}

// Stops the timer so it cannot reject a dialog that has already finished.
void DlgQuestion::on_DlgQuestion_finished(int)
{
    if (m_autoClose)
        m_autoClose->stop();
}

void DlgQuestion::showEvent(QShowEvent* event)
{
    BaseDialog::showEvent(event);
    // In delete mode the guide is set at every show, replacing any guide set before.
    if (m_deleteMode)
        setKeyGuide(tr("[Silme] tuşu Tamam"));
    adjustSize();
    centerOnScreen();
    raise();
    ui->btOk->setFocus(Qt::OtherFocusReason);
    // The isActive test keeps a repeated show from restarting a timer that is already running.
    if (m_autoClose && !m_autoClose->isActive())
        m_autoClose->start();
}

bool DlgQuestion::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return BaseDialog::eventFilter(watched, event);
    const auto& key = *static_cast<QKeyEvent*>(event);
    const VkKeyMapping& map = VkKeyMapping::current();
    // Every other key is swallowed: a stray key must never answer a question.
    if (m_deleteMode) {
        if (map.isDelete(key))
            accept();
    } else if (map.isEnter(key)) {
        accept();
    } else if (map.isCancel(key) || (map.isClose(key) && ui->btCancel->isHidden())) {
        reject();
    }
    // Returning true keeps every key press from reaching the buttons, so a focused button cannot
    // be pressed from the keyboard.
    return true;
}

namespace VkMessages
{

bool question(QWidget* parent, const QString& text, bool showKeyGuide)
{
    DlgQuestion dlg(parent, 0, true);
    dlg.setMessage(text);
    if (showKeyGuide)
        dlg.setKeyGuide(DlgQuestion::tr("[İptal] tuşu Vazgeç, [Enter] tuşu Tamam"));
    return dlg.exec() == QDialog::Accepted;
}

void warning(QWidget* parent, const QString& text)
{
    messageDialog(parent, QApplication::tr("Error"), text);
}

void information(QWidget* parent, const QString& title, const QString& text)
{
    messageDialog(parent, title, text);
}

void messageDialog(QWidget* parent, const QString& title, const QString& text, int autoCloseMs,
                   bool deleteMode)
{
    // The QPointer becomes null if the dialog is destroyed during exec(), and deleting a null
    // pointer does nothing.
    QPointer<DlgQuestion> dlg = new DlgQuestion(parent, autoCloseMs, false);
    dlg->setTitle(title);
    dlg->setMessage(text);
    dlg->setCancelVisible(false);
    dlg->setDeleteMode(deleteMode);
    dlg->exec();
    delete dlg;
    // Lets the screen repaint where the dialog was before the caller goes on.
    QApplication::processEvents();
}

} // namespace VkMessages
