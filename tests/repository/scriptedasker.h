/*
 * Stands in for the sale rules' questions in tests. Each ask appends a "kind|title" entry to
 * asked, then takes the next scripted answer from its queue. An empty queue gives the cancel
 * answer: 0 for numbers, false for text and discount, -1 for choices and tables. Tests fill the
 * queues before the rule runs and afterwards read asked to see which questions came, in order.
 */
#pragma once

#include "repository/irepository.h"
#include "repository/saleasker.h"

#include <QQueue>
#include <QStringList>

// Answers the sale rules' questions from queues (then "cancelled") and records what was asked.
class ScriptedAsker : public ISaleAsker
{
public:
    // One queue serves the quantity, price, step and person-count asks, taken in call order across
    // all four, so a script must list their answers in the order the rule asks.
    QQueue<qint64> numbers;
    QQueue<QString> texts;
    QQueue<DiscountInput> discounts;
    QQueue<int> choices;
    // "quantity|text", "price|text", "step|title", "text|title", "discount|title", "persons|title",
    // "choose|title|option,option"
    QStringList asked;
    // Counts beep() calls; a beep takes no answer from any queue.
    int beeps = 0;

    qint64 askQuantity(const QString& text) override { return next(QStringLiteral("quantity|") + text); }
    qint64 askPrice(const QString& text) override { return next(QStringLiteral("price|") + text); }
    qint64 askStep(const QString& title) override { return next(QStringLiteral("step|") + title); }
    bool askText(const QString& title, QString& text) override
    {
        asked << QStringLiteral("text|") + title;
        if (texts.isEmpty())
            return false;
        text = texts.dequeue();
        return true;
    }
    bool askDiscount(const QString& title, DiscountInput& input) override
    {
        asked << QStringLiteral("discount|") + title;
        if (discounts.isEmpty())
            return false;
        input = discounts.dequeue();
        return true;
    }
    int askPersonCount(const QString& title, int) override
    {
        // The number comes from the shared numbers queue and is cut to int.
        return int(next(QStringLiteral("persons|") + title));
    }
    int choose(const QString& title, const QStringList& options, int) override
    {
        asked << QStringLiteral("choose|") + title + QLatin1Char('|') + options.join(QLatin1Char(','));
        return choices.isEmpty() ? -1 : choices.dequeue();
    }
    QQueue<qint64> tables; // answers of chooseTable, then "cancelled"
    qint64 chooseTable(const QString& title, qint64) override
    {
        // Entries from this ask read "table|title", a form the list above does not include.
        asked << QStringLiteral("table|") + title;
        return tables.isEmpty() ? -1 : tables.dequeue();
    }
    void beep() override { ++beeps; }

private:
    qint64 next(const QString& what)
    {
        asked << what;
        return numbers.isEmpty() ? 0 : numbers.dequeue();
    }
};
