#pragma once

#include "component/vkiconpainter.h"
#include "core/theme.h"
#include "core/vklocale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>

namespace GuiTest
{

// The language of the till: the Turkish translation from the resources and the Turkish locale, so
// texts with an English source and the screenshots show what a cashier sees.
inline void installTurkish()
{
    QVERIFY(VkPlatform::installTranslations(QStringLiteral("velkaro"), QStringLiteral("tr")));
}

// The look of the running program: the dark theme, the text font and the icon font.
inline void applyTheme(double fontBase = 11)
{
    VkIconPainter::instance().init();
    QFile font(QStringLiteral(":/fonts/Lato-Regular"));
    if (font.open(QIODevice::ReadOnly)) {
        const int id = QFontDatabase::addApplicationFontFromData(font.readAll());
        QFont f(QFontDatabase::applicationFontFamilies(id).value(0));
        f.setPointSizeF(fontBase);
        QApplication::setFont(f);
    }
    qApp->setStyleSheet(Theme::process(Theme::load(QStringLiteral("dark")), fontBase));
}

// Saves a picture of the widget for a reviewer to look at.
inline QString saveShot(QWidget* widget, const QString& name)
{
    QDir().mkpath(QStringLiteral(VK_SCREENSHOT_DIR));
    const QString path = QStringLiteral(VK_SCREENSHOT_DIR "/") + name + QStringLiteral(".png");
    // Layouts settle through posted events: a grab straight after a change shows half-laid-out columns.
    QApplication::processEvents();
    widget->grab().save(path);
    return path;
}

// Saves what the screen shows over `window`: the window and every other visible top-level widget that
// lies on it (the on-screen keyboard, a dialog, a popup), each at its place, the later ones on top.
inline QString saveScreen(QWidget* window, const QString& name, const QList<QWidget*>& above)
{
    QDir().mkpath(QStringLiteral(VK_SCREENSHOT_DIR));
    const QString path = QStringLiteral(VK_SCREENSHOT_DIR "/") + name + QStringLiteral(".png");
    QApplication::processEvents();
    QPixmap screen = window->grab();
    QPainter painter(&screen);
    for (QWidget* w : above)
        if (w && w->isVisible())
            painter.drawPixmap(w->geometry().topLeft() - window->geometry().topLeft(), w->grab());
    painter.end();
    screen.save(path);
    return path;
}

// Answers the next modal dialog of a class by clicking one of its buttons once the dialog is on
// screen: the click is queued from the dialog's own show event, so it runs inside its event loop.
class DialogAnswerer : public QObject
{
public:
    DialogAnswerer(const char* dialogClass, const QString& button) : m_class(dialogClass), m_button(button)
    {
        qApp->installEventFilter(this);
    }
    ~DialogAnswerer() override { qApp->removeEventFilter(this); }
    QPointer<QWidget> dialog; // the dialog that was answered
    QString seenTitle;
    QString seenAccessibleName;
    QStringList seenTexts; // the texts of its labels

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !dialog && watched->inherits(m_class) &&
            watched->isWidgetType()) {
            dialog = static_cast<QWidget*>(watched);
            seenTitle = dialog->windowTitle();
            seenAccessibleName = dialog->accessibleName();
            for (auto* label : dialog->findChildren<QLabel*>())
                if (!label->isHidden())
                    seenTexts << label->text();
            // Two hops: the first may run inside the show (which processes pending events) before
            // the dialog's own event loop exists; the second runs inside that loop.
            QPointer<QWidget> d = dialog;
            const QString name = m_button;
            QMetaObject::invokeMethod(
                qApp,
                [d, name] {
                    QMetaObject::invokeMethod(
                        qApp,
                        [d, name] {
                            if (d)
                                if (auto* bt = d->findChild<QAbstractButton*>(name))
                                    QTest::mouseClick(bt, Qt::LeftButton);
                        },
                        Qt::QueuedConnection);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    const char* m_class;
    QString m_button;
};

// Runs `steps` on the next modal dialog once it is on screen and its own event loop runs, for the
// static ask-functions that build, run and destroy their dialog in one call.
inline void onNextModal(std::function<void(QWidget*)> steps)
{
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, steps] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        steps(modal);
    });
    poll->start();
}

} // namespace GuiTest
