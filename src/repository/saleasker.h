#pragma once

#include <QString>
#include <QStringList>

class RDtoProduct;
struct DiscountInput;

// The questions the sale rules put to the person at the till beyond yes/no (those go through
// VkPrompt), and the few screen reactions they need. The window answers with the numeric entry and
// the touch keyboard; tests answer from a script.
class ISaleAsker
{
public:
    virtual ~ISaleAsker() = default;
    // Grams (thousandths of a kilogram), below 1 when cancelled.
    virtual qint64 askQuantity(const QString& text) = 0;
    // Kuruş, below 1 when cancelled.
    virtual qint64 askPrice(const QString& text) = 0;
    // Whole units to add or take away, below 1 when cancelled.
    virtual qint64 askStep(const QString& title) = 0;
    // False when cancelled.
    virtual bool askText(const QString& title, QString& text) = 0;

    // A discount or surcharge as a rate (percentage entry) or an amount (money entry); the sign is the
    // caller's. False when cancelled.
    virtual bool askDiscount(const QString& title, DiscountInput& input)
    {
        Q_UNUSED(title)
        Q_UNUSED(input)
        return false;
    }
    // Person count, below 1 when cancelled.
    virtual int askPersonCount(const QString& title, int current)
    {
        Q_UNUSED(title)
        Q_UNUSED(current)
        return 0;
    }
    // One of `options` (waiters, price lists), its index; -1 when cancelled.
    virtual int choose(const QString& title, const QStringList& options, int current)
    {
        Q_UNUSED(title)
        Q_UNUSED(options)
        Q_UNUSED(current)
        return -1;
    }
    // A table other than `exceptTableId` from the table selection; -1 when cancelled.
    virtual qint64 chooseTable(const QString& title, qint64 exceptTableId)
    {
        Q_UNUSED(title)
        Q_UNUSED(exceptTableId)
        return -1;
    }

    // A code was not found: the scanner is held off while the warning is on screen.
    virtual void codeNotFoundStarts() {}
    virtual void codeNotFoundEnds() {}
    virtual void beep() {}
    virtual void setBusy(bool busy) { Q_UNUSED(busy) }
    // A line of a product with variants or optional bundles was added; the choices are offered here.
    virtual void productChoices(qint64 lineId, qint64 quantity, const RDtoProduct& product,
                                const QString& salesclerkKey, int deliveryType, qint64 tableId, int chair)
    {
        Q_UNUSED(lineId)
        Q_UNUSED(quantity)
        Q_UNUSED(product)
        Q_UNUSED(salesclerkKey)
        Q_UNUSED(deliveryType)
        Q_UNUSED(tableId)
        Q_UNUSED(chair)
    }
};
