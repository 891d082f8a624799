#include "main/itemselectedactionsview.h"

#include "component/vkselectionaction.h"
#include "core/vkmoney.h"
#include "data/rdtosale.h"
#include "main/actionrules.h"

#include <QStringList>

namespace
{
// A line sold by time (a billiard table, a room) is ended, not increased.
const QString timeUnit = QStringLiteral("T");
const QString timedSaleType = QStringLiteral("1");
constexpr uint undoGlyph = 0xf165;
} // namespace

ItemSelectedActionsView::ItemSelectedActionsView(const RDtoSale* sale, const QList<RDtoSaleItem*>& selected,
                                                 QWidget* parent)
    : VkActionsPage(parent, QStringLiteral("lbProduct"), 3)
{
    setObjectName(QStringLiteral("ItemSelectedActionsView"));
    const ActionRules::Selection s = ActionRules::summarize(selected);
    setTitle(
        tr(" %1 item(s) selected. Total : %2").arg(s.count).arg(VkPlatform::formatAmount(s.total, true, 2)));
    QStringList names;
    for (const RDtoSaleItem* line : selected)
        names << line->product_name;
    setInfo(names.join(QStringLiteral(", ")));

    addAction("btCancel", tr("Vazgeç"), 0xf55a, QStringLiteral("cncl"));
    addAction("btNote", tr("Not"), 0xf249, QStringLiteral("note"));
    VkSelectionAction* gift =
        s.allTreats ? addAction("btGift", tr("İkram İptal"), undoGlyph, QStringLiteral("ungift"))
                    : addAction("btGift", tr("İkram"), 0xf06b, QStringLiteral("gift"));
    gift->setEnabled(sale && ActionRules::allowsGift(sale->type));
    // Ending a timed line belongs to the timed-sale service, which this till does not run: the key
    // stands where the waiter expects it, switched off, rather than adding an hour of billiards.
    if (s.unit == timeUnit && s.saleType == timedSaleType)
        addAction("btPlus", tr("Sonlandır"), 0xf28d, QStringLiteral("tms"))->setEnabled(false);
    else
        addAction("btPlus", tr("Ekle"), 0xf067, QStringLiteral("qtyi"));
    addAction("btMinus", tr("Çıkar"), 0xf068, QStringLiteral("qtyd"))->setEnabled(!s.anySingleUnit);
    addAction("btDelete", tr("Sil"), 0xf1f8, QStringLiteral("delt"));
    addAction("btChangePrice", tr("Fiyat Düzenle"), 0xf044, QStringLiteral("chprc"));
    addAction("btDiscount", tr("İndirim"), 0xf295, QStringLiteral("dscnt"));
    if (s.allReturned)
        addAction("btReturn", tr("İade İptal"), undoGlyph, QStringLiteral("unretr"));
    else
        addAction("btReturn", tr("İade"), 0xf1b8, QStringLiteral("rtrn"));
    addAction("btSurcharge", tr("Ek Ücret"), 0xf3bf, QStringLiteral("surch"));
    addAction("btOptions", tr("Opsiyonlar"), 0xf1de, QStringLiteral("opts"));
    addAction("btBundles", tr("Birlikte Satılanlar"), 0xf12e, QStringLiteral("bndl"));
    addAction("btSalesclerk", tr("Garson"), 0xf70c, QStringLiteral("slcrk"));
    // A one-unit line splits whole: it moves to the new check as it is.
    addAction("btFork", tr("Parçala"), 0xf126, QStringLiteral("fork"))->setEnabled(!s.allReturned);
    addAction("btTransfer", tr("Masa Değiştir"), 0xf362, QStringLiteral("trnf"));
    if (s.deliveryType == ActionRules::DeliveryPackage)
        addAction("btPackage", tr("Masaya Çevir"), 0xf2e7, QStringLiteral("inhouse"));
    else
        addAction("btPackage", tr("Pakete Çevir"), 0xf290, QStringLiteral("pckg"));
    addAction("btKitchen", tr("Mutfak Bildir"), 0xf144, QStringLiteral("ktchn"));
    addAction("btBill", tr("Adisyon"), 0xf543, QStringLiteral("bill"));
}
