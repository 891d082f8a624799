#include "main/loginview.h"

#include "component/vkscreen.h"
#include "component/vktouchkeyboard.h"
#include "core/appsettings.h"
#include "core/rest.h"
#include "core/vkexception.h"
#include "core/vkprompt.h"
#include "repository/irepository.h"
#include "repository/repositoryfactory.h"
#include "ui_loginview.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

// A password of this length logs in without a touch on the button.
static constexpr int passwordLength = 6;
static constexpr int strayTouchMs = 1000;

namespace
{
// Eats the touches of the next moments. A cashier who typed the last digit reaches for "Giriş" out of
// habit, but the dialog has already gone: that touch would land on the sale screen and ring up whatever
// tile lies under the button.
class StrayTouchGuard : public QObject
{
public:
    explicit StrayTouchGuard(int ms) : QObject(qApp)
    {
        qApp->installEventFilter(this);
        QTimer::singleShot(ms, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            // Only what came from the screen; a press the program sends itself is meant.
            return event->spontaneous();
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

// A login dialog shown again is touched on purpose.
QPointer<StrayTouchGuard> g_strayTouchGuard;
} // namespace

LoginView::LoginView(QWidget* parent, IRepository* repository)
    : BaseDialog(parent, true), ui(new Ui::LoginView), m_repository(repository)
{
    ui->setupUi(this);
    setEscapeAllowed(false);
    ui->lbVersion->setText(tr("ver:%1").arg(QLatin1String(Rest::programVersion)));
    const int unit = VkScreen::sizeUnit();
    for (QWidget* w : {static_cast<QWidget*>(ui->teUser), static_cast<QWidget*>(ui->tePass)})
        w->setMinimumHeight(unit * 3);
    ui->btLogin->setMinimumHeight(unit * 3);
    if (VkTouchKeyboard* keyboard = VkTouchKeyboard::instance())
        keyboard->embed(ui->keyboardHost);
    else
        ui->keyboardHost->hide();
}

LoginView::~LoginView()
{
    delete ui;
}

void LoginView::showEvent(QShowEvent* event)
{
    BaseDialog::showEvent(event);
    delete g_strayTouchGuard;
    const QString last = AppSettings::getString(SettingKey::lastActiveUser);
    if (!last.isEmpty()) {
        ui->teUser->setText(last);
        ui->tePass->setFocus(Qt::OtherFocusReason);
    } else {
        ui->teUser->setFocus(Qt::OtherFocusReason);
    }
}

void LoginView::on_tePass_textChanged(const QString& arg1)
{
    if (arg1.size() == passwordLength && !m_trying) {
        ui->btLogin->setFocus(Qt::OtherFocusReason);
        on_btLogin_clicked();
        if (result() == QDialog::Accepted) {
            delete g_strayTouchGuard;
            g_strayTouchGuard = new StrayTouchGuard(strayTouchMs);
        }
    }
}

void LoginView::on_btLogin_clicked()
{
    if (m_trying)
        return;
    m_trying = true;
    IRepository* repository = m_repository ? m_repository : Repository::current();
    const QString user = ui->teUser->text().trimmed();
    QString answer;
    try {
        answer = repository ? repository->login(user, ui->tePass->text()) : tr("Veritabanı açık değil");
    } catch (const VkException& e) {
        answer = e.message;
    }
    if (answer.isEmpty()) {
        AppSettings::setValue(SettingKey::lastActiveUser, user);
        m_trying = false;
        accept();
        return;
    }
    ui->tePass->clear();
    VkPrompt::current().warning(QApplication::tr("Error"), answer);
    ui->tePass->setFocus(Qt::OtherFocusReason);
    m_trying = false;
}
