#pragma once

#include <QCoreApplication>
#include <QString>

class ISaleAsker;
class RDtoProduct;
class SaleSession;

// One code or product to ring up: from the scanner or search box (selection type 0) or touched in
// the menu (2). Quantities and multipliers in thousandths, money in kuruş.
struct ItemEntryRequest {
    qint64 parentId = -1;
    int selectionType = 0;
    QString code;
    RDtoProduct* product = nullptr; // not owned; null when the code found nothing
    qint64 quantity = 1000;
    qint64 multiplier = -1; // -1: none
    int deliveryType = 0;
    bool bundleLookup = true;
    qint64 price = -1; // -1: the product's price
    QString salesclerkKey;
    QString userName;
};

struct ItemEntryResult {
    bool added = false;
    QString code; // the code after a weighed or priced code rule cut it
    qint64 lineId = -1;
};

// The rules of ringing up a line on the current sale: rights, table, lock, owner, code validity,
// merging, code rules, banned products, numbered and asked prices, weights, the customer's limit.
// Refusals are warnings through VkPrompt; repository exceptions reach the caller.
class ItemEntry
{
    Q_DECLARE_TR_FUNCTIONS(ItemEntry)
public:
    ItemEntry(SaleSession& session, ISaleAsker& asker) : m_session(session), m_asker(asker) {}
    ItemEntryResult add(const ItemEntryRequest& request);

private:
    void warning(const QString& text);

    SaleSession& m_session;
    ISaleAsker& m_asker;
};

bool isValidEan13(const QString& code);
