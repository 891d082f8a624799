#include "main/vkcallerbar.h"

#include "component/vkscreen.h"

#include <QHBoxLayout>
#include <QPushButton>

VkCallerBar::VkCallerBar(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("frmCallerId"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_call = new QPushButton(this);
    m_call->setObjectName(QStringLiteral("btCallerIdSale"));
    m_dismiss = new QPushButton(tr("Kapat"), this);
    m_dismiss->setObjectName(QStringLiteral("btCallerIdDismiss"));
    const int target = VkScreen::touchSize();
    m_call->setMinimumHeight(target);
    m_dismiss->setMinimumSize(target, target);
    m_call->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(m_call, 1);
    layout->addWidget(m_dismiss);
    connect(m_call, &QPushButton::clicked, this, [this] { emit callTaken(m_phoneCallId); });
    connect(m_dismiss, &QPushButton::clicked, this, &VkCallerBar::clear);
    hide();
}

void VkCallerBar::showCall(qint64 phoneCallId, int lineNumber, const QString& number)
{
    m_phoneCallId = phoneCallId;
    m_call->setText(tr("Arayan: %1 (Hat %2) - Paket satış başlat").arg(number).arg(lineNumber));
    show();
}

void VkCallerBar::clear()
{
    m_phoneCallId = -1;
    hide();
}
