/*
 * Turns a waiter's edit code into one repository call on the sale the session shows, either for
 * the selected lines or, when the id list is null, for the whole document. The same code can mean
 * different things on the two pages: "gift" gives a treat on both, but its undo is "gfun" on the
 * document page and "ungift" on the line page. Most branches first ask a right, then ask the user
 * for a value through ISaleAsker. Each branch that reaches the repository hands the EditResult to
 * one reporter, which either reloads the sale and clears the selection or warns why nothing
 * changed.
 */
#include "core/vkcodes.h"
#include "core/vkprompt.h"
#include "data/rdtoproduct.h"
#include "data/userdao.h"
#include "repository/irepository.h"
#include "repository/repositoryfactory.h"
#include "repository/saleactions.h"
#include "repository/saleasker.h"
#include "repository/salerights.h"
#include "repository/salesession.h"

#include <memory>
#include <vector>

namespace
{
// Compares against a Latin-1 literal without building a QString for the code.
bool is(const QString& action, const char* code)
{
    return action == QLatin1String(code);
}

// What the screen says when an edit changed nothing; the texts that depend on the action come with it.
struct Refusals {
    // An empty text falls back to the generic message for that result, so {} gives the defaults
    // for both.
    QString invalid;
    QString notAllowed;
};
} // namespace

bool SaleActions::editAction(const QString& action, const QList<qint64>* itemIds, ActionOutcome& outcome)
{
    // A line code sent from the document page, such as "dscnt", matches no flag below, so the
    // method returns false and the caller can try another handler.
    const bool document = itemIds == nullptr;
    const bool treat =
        document ? is(action, "gift") || is(action, "gfun") : is(action, "gift") || is(action, "ungift");
    const bool discount =
        document ? is(action, "dscn") || is(action, "srch") : is(action, "dscnt") || is(action, "surch");
    const bool price = !document && is(action, "chprc");
    const bool priceList = document && is(action, "prgr");
    const bool note = document && is(action, "note");
    const bool persons = document && is(action, "prsc");
    const bool clerk = document ? is(action, "slcr") : is(action, "slcrk");
    const bool delivery = document ? is(action, "dlvr") : is(action, "pckg") || is(action, "inhouse");
    const bool choices = !document && (is(action, "opts") || is(action, "bndl"));
    // False only when the code is none of these edits; every later path returns true, even when
    // the user cancels or nothing is stored.
    if (!(treat || discount || price || priceList || note || persons || clerk || delivery || choices))
        return false;

    IRepository* repository = Repository::current();
    const RDtoSale* sale = m_session.sale();
    // A missing repository, no sale, or a sale not yet stored (negative id) makes the action
    // handled but inert.
    if (!repository || !sale || sale->id < 0)
        return true;
    const qint64 saleId = sale->id;

    // Stored, or why not: every answer but Done leaves the sale as it was.
    const auto report = [&](EditResult result, const Refusals& refusals) {
        // Done and Stale both reload the sale with the same table and clear the selection. Locked,
        // Invalid, NotAllowed and Failed only warn and leave the screen as it was.
        switch (result) {
        case EditResult::Done:
            m_session.showSale(saleId, m_session.table());
            outcome.clearSelection = true;
            return;
        case EditResult::Locked:
            warning(tr("Document was locked. Please Unlock before editing!"));
            break;
        case EditResult::Stale:
            warning(tr("Satırlar başka bir terminalde değişti; ekran yenilendi."));
            m_session.showSale(saleId, m_session.table());
            outcome.clearSelection = true;
            return;
        case EditResult::Invalid:
            warning(refusals.invalid.isEmpty() ? tr("Girilen değer geçersiz.") : refusals.invalid);
            break;
        case EditResult::NotAllowed:
            warning(refusals.notAllowed.isEmpty() ? tr("Bu işlem bu satırlar için yapılamaz.")
                                                  : refusals.notAllowed);
            break;
        case EditResult::Failed:
            warning(tr("İşlem kaydedilemedi."));
            break;
        }
    };

    if (treat) {
        if (!granted(Right::Gift))
            return true;
        const bool give = is(action, "gift");
        report(repository->setItemsTreated(saleId, itemIds, give),
               {QString(), tr("İkram yalnız masa satışlarında yapılır.")});
    } else if (discount) {
        if (!granted(Right::Discount))
            return true;
        const bool surcharge = is(action, "surch") || is(action, "srch");
        DiscountInput input;
        if (!m_asker.askDiscount(surcharge ? tr("Ek Ücret") : tr("İndirim"), input))
            return true;
        // A surcharge is entered like a discount and stored as its negative, so a rate of 10 is
        // sent as -10.
        if (surcharge) {
            input.rate = -input.rate;
            input.amount = -input.amount;
        }
        report(repository->applyDiscount(saleId, itemIds, input),
               {input.byRate ? tr("İndirim oranı -100 ile 100 arasında olmalı.")
                             : tr("İndirim tutarı satırların toplamını geçemez."),
                tr("İndirim uygulanacak satır yok.")});
    } else if (price) {
        if (!granted(Right::ChangePrice))
            return true;
        const qint64 unitPrice = m_asker.askPrice(tr("Yeni Birim Fiyatı"));
        if (unitPrice < 1)
            return true;
        report(repository->changeItemPrice(saleId, *itemIds, unitPrice),
               {tr("Fiyat sıfır olamaz."), tr("Kısmen iptal edilmiş satırın fiyatı değiştirilemez.")});
    } else if (priceList) {
        if (!granted(Right::ChangePrice))
            return true;
        QList<int> numbers;
        repository->salePriceNumbers(saleId, numbers);
        if (numbers.isEmpty()) {
            warning(tr("Bu satışın ürünleri için fiyat listesi yok."));
            return true;
        }
        QStringList options{tr("Liste fiyatı")};
        for (int n : qAsConst(numbers))
            options << tr("Fiyat listesi %1").arg(n);
        // Option 0 is the list price, so a stored number maps to its index in numbers plus one.
        // With numbers {2, 5} and price_number 5 this gives 2, while a number not in the list
        // gives -1 + 1 = 0.
        const int current = sale->price_number > 0 ? numbers.indexOf(sale->price_number) + 1 : 0;
        const int chosen = m_asker.choose(tr("Fiyat Listesi"), options, current);
        if (chosen < 0 || chosen >= options.size())
            return true;
        // Choice 0 sends price number 0, the list price; choice k sends numbers[k-1].
        report(repository->applyPriceNumber(saleId, chosen == 0 ? 0 : numbers.at(chosen - 1)),
               {QString(), tr("Bu satışın ürünleri için fiyat listesi yok.")});
    } else if (note) {
        QString text = sale->document_description;
        if (!m_asker.askText(tr("Belge Notu"), text))
            return true;
        report(repository->setSaleNote(saleId, text), {});
    } else if (persons) {
        // A negative stored count is offered as 0.
        const int count = m_asker.askPersonCount(tr("Kişi Sayısı"), qMax(0, sale->bill_person_count));
        if (count < 1)
            return true;
        report(repository->setPersonCount(saleId, count), {tr("Kişi sayısı 1 ile 99 arasında olmalı."), {}});
    } else if (clerk) {
        if (!granted(Right::SalesClerk))
            return true;
        std::vector<UserEntity> users;
        repository->users(users, -1);
        // Index 0 in both lists is the empty key, meaning no waiter. Each active user after it
        // gets the key type.code, so type 2 with code "A" gives "2.A".
        QStringList keys{QString()}, names{tr("Garson yok")};
        for (const UserEntity& u : users)
            if (u.active) {
                keys << QString::number(u.type) + QLatin1Char('.') + u.code;
                names << (u.name.isEmpty() ? u.code : u.name);
            }
        // The waiter the first chosen line (or the document's first line) has now.
        QString currentKey;
        // Only top-level lines (parent_id < 0) are looked at; child lines are skipped.
        for (const RDtoSaleItem* item : sale->items)
            if (item->parent_id < 0 && (document || itemIds->contains(item->id))) {
                currentKey = item->salesclerk;
                break;
            }
        // A waiter who is inactive or not in the list gives indexOf -1, which preselects "no
        // waiter".
        const int chosen = m_asker.choose(tr("Garson"), names, qMax(0, keys.indexOf(currentKey)));
        if (chosen < 0 || chosen >= keys.size())
            return true;
        report(repository->setSalesclerk(saleId, itemIds, keys.at(chosen)),
               {QString(), tr("Seçilen garson etkin bir kullanıcı değil.")});
    } else if (delivery) {
        int type = is(action, "inhouse") ? DeliveryType::InHouse : DeliveryType::Package;
        // On the document page the key toggles. It sets in-house only when at least one counted
        // top-level line exists and all of them are packages; otherwise it sets package, including
        // when no line counts.
        if (document) {
            // The document's package key turns a whole package order back into an in-house one.
            bool allPackaged = true, any = false;
            for (const RDtoSaleItem* item : sale->items)
                if (item->parent_id < 0 && item->summarized_quantity > 0 &&
                    item->delivery_type != DeliveryType::Returned) {
                    any = true;
                    allPackaged = allPackaged && item->delivery_type == DeliveryType::Package;
                }
            if (any && allPackaged)
                type = DeliveryType::InHouse;
        }
        report(repository->setItemsDelivery(saleId, itemIds, type), {});
    } else if (choices) {
        // Choices belong to exactly one line.
        if (itemIds->size() != 1) {
            warning(tr("Seçenekler için tek bir satır seçiniz."));
            return true;
        }
        const RDtoSaleItem* line = findItem(sale, itemIds->first());
        // A line that is gone, has no quantity left, or is a child line is treated as Stale, which
        // warns and reloads.
        if (!line || line->summarized_quantity <= 0 || line->parent_id >= 0) {
            report(EditResult::Stale, {});
            return true;
        }
        const std::unique_ptr<RDtoProduct> product = repository->findProduct(line->product_barcode, false);
        if (!product || (!product->has_variants && !product->has_bundles)) {
            warning(tr("Bu ürünün seçenekleri yok."));
            return true;
        }
        const SectionTableSelection* table = m_session.table();
        // Table and chair are -1 when the session has no table. The asker applies the choices
        // itself, and the sale is reloaded afterwards whatever it did.
        m_asker.productChoices(line->id, line->summarized_quantity, *product, line->salesclerk,
                               line->delivery_type, table ? table->tableId : -1, table ? table->chair : -1);
        m_session.showSale(saleId, m_session.table());
        outcome.clearSelection = true;
    }
    return true;
}
