/*
 * Builds a touch button on VkTouchableFrame: an icon label over a word-wrapped caption label in a
 * vertical layout. Both labels ignore mouse events, so presses reach the frame's touch handling,
 * and both are styled through their cssclass property.
 */
#include "component/vkselectionaction.h"

#include "component/vkiconpainter.h"
#include "component/vkscreen.h"
#include "core/vkscreenmetrics.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QVariant>

VkSelectionAction::VkSelectionAction(QWidget* parent)
    : VkTouchableFrame(parent), m_icon(new QLabel(this)), m_text(new QLabel(this))
{
    m_icon->setProperty("cssclass", QStringLiteral("icon"));
    // The icon label uses the icon font from VkIconPainter at the size named "fsHero".
    m_icon->setFont(VkIconPainter::instance().font(VkPlatform::fontSize(QStringLiteral("fsHero"))));
    m_icon->setAlignment(Qt::AlignCenter);
    m_text->setProperty("cssclass", QStringLiteral("action"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    // The labels must not take the touch away from the frame.
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_text->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 6, 4, 6);
    layout->setSpacing(2);
    // Stretch 1 gives the icon all spare height; the caption keeps its natural height.
    layout->addWidget(m_icon, 1);
    layout->addWidget(m_text);
    // At least four size units each way, e.g. 64 by 64 px when sizeUnit() is 16.
    setMinimumSize(VkScreen::sizeUnit() * 4, VkScreen::sizeUnit() * 4);
}

void VkSelectionAction::setIcon(uint codePoint)
{
    m_icon->setText(VkIconPainter::glyph(codePoint));
}

void VkSelectionAction::setText(const QString& text)
{
    m_text->setText(text);
}

QString VkSelectionAction::text() const
{
    return m_text->text();
}
