/*
 * Builds the sidebar: a scrolling column of titled groups of entries above a fixed bottom row.
 * connectSlotsByName wires each on_<objectName>_clicked slot to the button of that object name, so
 * object names and slot names must match. Content entries go through choose, which keeps the
 * highlighted entry as the only default button and emits onContentChanged; Preferences and Kapat
 * emit their signals directly and leave the highlight alone.
 */
#include "component/vksidebar.h"

#include "component/vkcontentid.h"
#include "component/vkscreen.h"

#include <QEvent>
#include <QScrollArea>
#include <QVBoxLayout>

bool VkSidebarMenuItem::event(QEvent* event)
{
    // The base handler runs first so the stylesheet's height from polishing is in place before it
    // is raised to the touch size.
    const bool result = QPushButton::event(event);
    // The stylesheet's button height is set while polishing and would undercut a fingertip.
    if (event->type() == QEvent::Polish)
        setMinimumHeight(qMax(minimumHeight(), VkScreen::touchSize()));
    return result;
}

VkSidebar::VkSidebar(QWidget* parent, const ContentCheck& canOpen) : QWidget(parent)
{
    // An empty canOpen allows every content id; otherwise the check decides each entry's enabled
    // state.
    const auto opens = [&canOpen](int id) { return !canOpen || canOpen(id); };
    // Cash in, cash out, receipt copy, the Z report and the cards have no page yet.
    const bool noPage = false;
    setObjectName(QStringLiteral("VkSidebar"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("sidebarScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Both scroll bars stay hidden; the kinetic scrolling enabled below moves the content.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("sidebarContent"));
    auto* groups = new QVBoxLayout(content);
    groups->setSpacing(0);
    // Half a size unit on each side, e.g. 8 px when sizeUnit() is 16.
    groups->setContentsMargins(VkScreen::sizeUnit() / 2, 0, VkScreen::sizeUnit() / 2, 0);

    auto* sale = addGroup(groups, tr("Satış"));
    // Entries given noPage are passed as the enabled flag, so they are created disabled.
    addItem(sale, QStringLiteral("btKasaGiris"), tr("Kasa Giriş"), noPage);
    addItem(sale, QStringLiteral("btKasaCikis"), tr("Kasa Çıkış"), noPage);
    addItem(sale, QStringLiteral("btFisKopya"), tr("Fiş Kopyası"), noPage);
    auto* report = addGroup(groups, tr("Rapor"));
    addItem(report, QStringLiteral("btKasiyerRaporu"), tr("Kasiyer"), opens(Content::CashierReport));
    addItem(report, QStringLiteral("btZRaporu"), tr("Z Raporu"), noPage);
    auto* stock = addGroup(groups, tr("Stok"));
    addItem(stock, QStringLiteral("btStokKartlari"), tr("Stok Kartları"), noPage);
    auto* settings = addGroup(groups, tr("Ayarlar"));
    addItem(settings, QStringLiteral("btVeritabani"), tr("Veritabanı"), opens(Content::RepositorySettings));
    addItem(settings, QStringLiteral("btArkaOfis"), tr("Arka Ofis"), opens(Content::BackOfficeSettings));
    addItem(settings, QStringLiteral("btBagliAygitlar"), tr("Bağlı Aygıtlar"),
            opens(Content::DeviceSettings));
    auto* accounts = addGroup(groups, tr("Cari"));
    addItem(accounts, QStringLiteral("btCariKartlari"), tr("Cari Kartları"), noPage);
    // The stretch keeps the groups at the top when they are shorter than the viewport.
    groups->addStretch(1);
    scroll->setWidget(content);
    VkScreen::enableKineticScrolling(scroll->viewport());
    outer->addWidget(scroll, 1);

    // The bottom row sits outside the scroll area, so it stays visible however far the menu
    // scrolls.
    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("pnlBottom"));
    auto* bottomLayout = new QHBoxLayout(bottom);
    for (const auto& [name, text] :
         {std::pair{"btPreferences", tr("Tercihler")}, {"btLogoff", tr("Kapat")}}) {
        auto* bt = new VkSidebarMenuItem(text, bottom);
        bt->setObjectName(QLatin1String(name));
        bt->setMinimumHeight(VkScreen::touchSize());
        bt->setAutoDefault(false);
        bottomLayout->addWidget(bt);
    }
    outer->addWidget(bottom);
    // Kapat stays enabled always; Tercihler only when its content can open.
    findChild<QPushButton*>(QStringLiteral("btPreferences"))->setEnabled(opens(Content::Preferences));

    // Must come after every button exists with its object name, or the slots stay unconnected.
    QMetaObject::connectSlotsByName(this);
}

VkSidebarMenuGroup* VkSidebar::addGroup(QVBoxLayout* layout, const QString& title)
{
    auto* group = new VkSidebarMenuGroup(title, layout->parentWidget());
    auto* inner = new QVBoxLayout(group);
    inner->setSpacing(2);
    inner->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
    return group;
}

VkSidebarMenuItem* VkSidebar::addItem(VkSidebarMenuGroup* group, const QString& objectName,
                                      const QString& text, bool enabled)
{
    auto* item = new VkSidebarMenuItem(text, group);
    item->setObjectName(objectName);
    item->setMinimumHeight(VkScreen::touchSize());
    item->setAutoDefault(false);
    item->setEnabled(enabled);
    group->layout()->addWidget(item);
    return item;
}

int VkSidebar::preferredWidth(int available) const
{
    // Every VkSidebarMenuItem counts, the bottom row's too. Example: widest 180, sizeUnit 16 and
    // available 1024 give max(212, 256) = 256.
    int widest = 0;
    for (const auto* item : findChildren<VkSidebarMenuItem*>())
        widest = qMax(widest, item->sizeHint().width());
    // The entries' padding and the group margins around the widest entry.
    return qMax(widest + 2 * VkScreen::sizeUnit(), available / 4);
}

void VkSidebar::choose(const char* objectName, int contentId)
{
    auto* entry = findChild<QPushButton*>(QLatin1String(objectName));
    // Choosing the entry already highlighted skips the -1 and the highlight update and only
    // re-emits its content id.
    if (entry != m_highlighted) {
        emit onContentChanged(-1);
        m_highlighted = entry;
        for (auto* item : findChildren<VkSidebarMenuItem*>())
            item->setDefault(item == m_highlighted);
    }
    // An entry without content (-1) only changes the highlight and does not emit -1 a second time.
    if (contentId >= 0)
        emit onContentChanged(contentId);
}

void VkSidebar::on_btKasaGiris_clicked()
{
    // No content id: choosing moves the highlight and leaves the main window on the sale screen.
    choose("btKasaGiris", -1);
}
void VkSidebar::on_btKasaCikis_clicked()
{
    choose("btKasaCikis", -1);
}
void VkSidebar::on_btFisKopya_clicked()
{
    choose("btFisKopya", -1);
}
void VkSidebar::on_btKasiyerRaporu_clicked()
{
    choose("btKasiyerRaporu", Content::CashierReport);
}
void VkSidebar::on_btVeritabani_clicked()
{
    choose("btVeritabani", Content::RepositorySettings);
}
void VkSidebar::on_btArkaOfis_clicked()
{
    choose("btArkaOfis", Content::BackOfficeSettings);
}
void VkSidebar::on_btBagliAygitlar_clicked()
{
    choose("btBagliAygitlar", Content::DeviceSettings);
}
void VkSidebar::on_btPreferences_clicked()
{
    // Preferences bypasses choose, so the highlighted entry stays as it was.
    emit onContentChanged(Content::Preferences);
}
void VkSidebar::on_btLogoff_clicked()
{
    emit onLogoff();
}
