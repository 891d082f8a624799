/*
 * Base dialog that can be frameless, centres itself on its screen, calls onLoad() once after the
 * first show through a short timer, and lets Escape close it only while escape is allowed.
 */
#include "component/basedialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

BaseDialog::BaseDialog(QWidget* parent, bool frameless) : QDialog(parent)
{
    if (frameless)
        setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

void BaseDialog::centerOnScreen()
{
    // Falls back to the primary screen when the dialog has none yet, and does not move when
    // neither exists.
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
}

void BaseDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Processes pending events so the dialog is painted before the deferred load.
    QApplication::processEvents();
    if (!m_loaded) {
        m_loaded = true;
        // Lets the dialog paint before a slow load starts.
        QTimer::singleShot(50, this, &BaseDialog::onLoad);
    }
}

void BaseDialog::keyPressEvent(QKeyEvent* event)
{
    // Accepting the event keeps QDialog from handling Escape, which would reject the dialog.
    if (event->key() == Qt::Key_Escape && !m_escapeAllowed) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
