/*
 * Builds the shared frame of a settings page and keeps it usable by touch. The constructor stacks
 * a title, an information line, a scrolling body that subclasses fill through m_body, and a button
 * row that subclasses fill through addButton. On every show, form labels are centred on their
 * fields and combo lists get finger-height rows. A language change re-reads the subclass's texts
 * through retranslate.
 */
#include "main/settings/settingspage.h"

#include "component/vkscreen.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <QVariant>

SettingsPage::SettingsPage(QWidget* parent) : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("lbTitle"));
    m_title->setAccessibleName(QStringLiteral("viewTitle"));
    m_info = new QLabel(this);
    m_info->setObjectName(QStringLiteral("lbInfo"));
    m_info->setProperty("cssclass", QStringLiteral("info"));
    m_info->setWordWrap(true);
    // Stays hidden until setInfo gets a non-empty text, so an empty information line takes no
    // room.
    m_info->hide();
    // The fields scroll when they do not fit (a small screen, a large font, a long translation)
    // instead of being squeezed over each other.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrBody"));
    // The body widget follows the viewport's size, and the area scrolls only once the body's
    // fields need more room than that.
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(m_scroll);
    body->setObjectName(QStringLiteral("pnlBody"));
    m_body = new QVBoxLayout(body);
    m_body->setContentsMargins(0, 0, 0, 0);
    m_scroll->setWidget(body);
    VkScreen::enableKineticScrolling(m_scroll->viewport());
    m_buttons = new QWidget(this);
    m_buttons->setObjectName(QStringLiteral("pnlButtons"));
    m_buttonRow = new QHBoxLayout(m_buttons);
    m_buttonRow->setContentsMargins(0, 0, 0, 0);
    // The stretch comes first, so every button that addButton adds lands at the right end of the
    // row.
    m_buttonRow->addStretch(1);
    outer->addWidget(m_title);
    outer->addWidget(m_info);
    // Stretch 1 gives the body all spare height, while the title, the information line and the
    // buttons keep their natural heights.
    outer->addWidget(m_scroll, 1);
    outer->addWidget(m_buttons);
}

void SettingsPage::setEmbedded(bool embedded)
{
    m_embedded = embedded;
    m_title->setVisible(!embedded);
    m_buttons->setVisible(!embedded);
}

void SettingsPage::showEvent(QShowEvent* event)
{
    // The fields' heights are known once the theme has polished them.
    alignFormLabels();
    // Both run on every show, not just once, so fields added or restyled since the last show are
    // caught too.
    fitListsForFingers(this);
    QWidget::showEvent(event);
}

namespace
{
// The rows of a combo box's list, as tall as a finger needs.
class FingerRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // For example, a 28-pixel row becomes 40 pixels, and a row that is already taller keeps
        // its height.
        size.setHeight(qMax(size.height(), SettingsPage::fingerSize));
        return size;
    }
};
} // namespace

void SettingsPage::fitListsForFingers(QWidget* root)
{
    // The dynamic_cast test stops repeated calls from stacking new delegates on a combo that
    // already has one. The delegate is parented to the combo, so it is deleted with it.
    for (QComboBox* combo : root->findChildren<QComboBox*>())
        if (!dynamic_cast<FingerRowDelegate*>(combo->itemDelegate()))
            combo->setItemDelegate(new FingerRowDelegate(combo));
}

void SettingsPage::changeEvent(QEvent* event)
{
    // The subclass's retranslate runs before the base handler sees the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

QPushButton* SettingsPage::addButton(const char* objectName, const char* cssClass)
{
    auto* bt = new QPushButton(m_buttons);
    bt->setObjectName(QLatin1String(objectName));
    bt->setProperty("cssclass", QString::fromLatin1(cssClass));
    m_buttonRow->addWidget(bt);
    return bt;
}

void SettingsPage::setTitle(const QString& title)
{
    m_title->setText(title);
}

void SettingsPage::setInfo(const QString& info)
{
    m_info->setText(info);
    m_info->setVisible(!info.isEmpty());
}

void SettingsPage::alignFormLabels()
{
    for (QFormLayout* form : findChildren<QFormLayout*>()) {
        for (int row = 0; row < form->rowCount(); ++row) {
            QLayoutItem* item = form->itemAt(row, QFormLayout::LabelRole);
            QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
            auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
            // Rows whose label is not a QLabel, rows whose field is a layout rather than a widget,
            // and spanning rows with no label item are all left as they are.
            if (label && field && field->widget()) {
                label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                // The field's size hint at the time of the show sets the label's least height. A
                // label beside a 48-pixel line edit becomes at least 48 pixels tall, so its text
                // sits level with the field.
                label->setMinimumHeight(field->widget()->sizeHint().height());
            }
        }
    }
}
