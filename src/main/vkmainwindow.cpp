#include "vkmainwindow.h"

#include "rest.h"

#include <QDateTime>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

VkMainWindow::VkMainWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("VkMainWindow"));
    setWindowTitle(QStringLiteral("Velkaro"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* title = new QLabel(QStringLiteral("Velkaro %1").arg(QLatin1String(Rest::programVersion)), central);
    title->setObjectName(QStringLiteral("lbTitle"));
    title->setAlignment(Qt::AlignCenter);
    m_clock = new QLabel(central);
    m_clock->setObjectName(QStringLiteral("lbClock"));
    m_clock->setAlignment(Qt::AlignCenter);
    layout->addStretch(1);
    layout->addWidget(title);
    layout->addWidget(m_clock);
    layout->addStretch(1);
    setCentralWidget(central);
    auto tick = [this] {
        m_clock->setText(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm")));
    };
    tick();
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, tick);
    timer->start(1000);
}
