/*
 * Fills the action page for a whole sale document, choosing some keys and their labels from the
 * sale's state. A locked sale gets an unlock key first, and the gift key becomes its undo when
 * every line is already treated. The package key flips to the reverse direction when every counted
 * line is a package, and the table-change key appears only for a sale with a table. A null sale
 * still gets the common keys, with the gift key disabled.
 */
#include "main/slipactionsview.h"

#include "component/vkselectionaction.h"
#include "core/vkcodes.h"
#include "data/rdtosale.h"
#include "main/actionrules.h"

#include <QSize>

SlipActionsView::SlipActionsView(const RDtoSale* sale, QWidget* parent)
    : VkActionsPage(parent, QStringLiteral("lbNotes"), 3)
{
    setObjectName(QStringLiteral("SlipActionsView"));
    setTitle(tr("Belge İşlemleri"));
    setInfo(sale ? sale->document_description : QString());
    if (sale && sale->items_locked) {
        // The bill is out and the lines are frozen: almost every action below would be refused, so
        // unlocking stands first, alone and large.
        setTitle(tr("Adisyonu basılan belge kilitli"));
        addLeadAction("btUnlock", tr("Kilit Aç"), 0xf3c1, QStringLiteral("unlc"), QSize(300, 200));
    }

    // A sale with no lines starts false, so it shows the plain gift key rather than its undo.
    bool allTreats = sale && !sale->items.isEmpty();
    if (sale)
        for (const RDtoSaleItem* line : sale->items)
            allTreats = allTreats && line->treated_item;

    addAction("btCancel", tr("Vazgeç"), 0xf55a, QStringLiteral("exit"));
    addAction("btNote", tr("Not"), 0xf249, QStringLiteral("note"));
    VkSelectionAction* gift = allTreats
                                  ? addAction("btGiftUndo", tr("İkram İptal"), 0xf165, QStringLiteral("gfun"))
                                  : addAction("btGift", tr("İkram"), 0xf06b, QStringLiteral("gift"));
    // The key is disabled for a null sale and for any sale type that ActionRules refuses,
    // whichever of the two gift keys was added.
    gift->setEnabled(sale && ActionRules::allowsGift(sale->type));
    addAction("btDelete", tr("Sil"), 0xf1f8, QStringLiteral("trsh"));
    addAction("btDiscount", tr("İndirim"), 0xf295, QStringLiteral("dscn"));
    addAction("btSurcharge", tr("Ek Ücret"), 0xf3bf, QStringLiteral("srch"));
    addAction("btChangePrice", tr("Fiyat Düzenle"), 0xf044, QStringLiteral("prgr"));
    addAction("btSalesclerk", tr("Garson"), 0xf70c, QStringLiteral("slcr"));
    addAction("btPersonCount", tr("Kişi Sayısı"), 0xf0c0, QStringLiteral("prsc"));
    // The key turns a whole package order back into an in-house one, and says so.
    bool allPackaged = false;
    if (sale)
        for (const RDtoSaleItem* line : sale->items) {
            // Sub-lines (parent_id 0 or above), lines with no quantity left and returned lines
            // count neither for nor against.
            if (line->parent_id >= 0 || line->summarized_quantity <= 0 ||
                line->delivery_type == DeliveryType::Returned)
                continue;
            if (line->delivery_type != DeliveryType::Package) {
                allPackaged = false;
                break;
            }
            // For example, two package lines give true, while a package line followed by an
            // in-house line stops at false. If only skipped lines exist, the value stays false and
            // the key offers to turn the order into a package.
            allPackaged = true;
        }
    if (allPackaged)
        addAction("btPackage", tr("Masaya Çevir"), 0xf2e7, QStringLiteral("dlvr"));
    else
        addAction("btPackage", tr("Pakete Çevir"), 0xf290, QStringLiteral("dlvr"));
    addAction("btKitchen", tr("Mutfak Bildir"), 0xf144, QStringLiteral("ktch"));
    addAction("btTailor", tr("Terzi Fişi"), 0xf35d, QStringLiteral("tail"));
    // A negative section_table_id means the sale has no table, so there is no table to change.
    if (sale && sale->section_table_id >= 0)
        addAction("btTransfer", tr("Masa Değiştir"), 0xf362, QStringLiteral("trnf"));
    addAction("btBill", tr("Adisyon"), 0xf543, QStringLiteral("bill"));
}
