#include "main/vkcallerbar.h"

#include "component/vkiconpainter.h"
#include "component/vkscreen.h"
#include "core/vkplatform.h"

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
    // A cross, not a word: the number needs the width on the narrow sale pane.
    m_dismiss = new QPushButton(VkIconPainter::glyph(0xf00d), this);
    m_dismiss->setObjectName(QStringLiteral("btCallerIdDismiss"));
    m_dismiss->setFont(VkIconPainter::instance().font(VkPlatform::fontSize(QStringLiteral("fsBigger"))));
    m_dismiss->setToolTip(tr("Kapat"));
    const int target = VkScreen::touchSize();
    m_call->setMinimumHeight(target);
    m_dismiss->setMinimumSize(target, target);
    m_call->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    layout->addWidget(m_call, 1);
    layout->addWidget(m_dismiss);
    connect(m_call, &QPushButton::clicked, this, [this] { emit callTaken(m_phoneCallId); });
    connect(m_dismiss, &QPushButton::clicked, this, &VkCallerBar::clear);
    hide();
}

void VkCallerBar::showCall(qint64 phoneCallId, int lineNumber, const QString& number)
{
    m_phoneCallId = phoneCallId;
    m_call->setText(tr("Arayan: %1 (Hat %2)").arg(number).arg(lineNumber) + QLatin1Char('\n') +
                    tr("Paket satış başlatmak için dokunun"));
    // Two lines in the font the style sheet gives the button, known only once it is polished, with
    // room for the marks above İ and below ş and ç.
    m_call->ensurePolished();
    m_call->setMinimumHeight(qMax(VkScreen::touchSize(), 2 * m_call->fontMetrics().lineSpacing() + 20));
    show();
}

void VkCallerBar::clear()
{
    m_phoneCallId = -1;
    hide();
}
