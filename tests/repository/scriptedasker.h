#pragma once

#include "repository/saleasker.h"

#include <QQueue>
#include <QStringList>

// Answers the sale rules' questions from queues (then "cancelled") and records what was asked.
class ScriptedAsker : public ISaleAsker
{
public:
    QQueue<qint64> numbers;
    QQueue<QString> texts;
    QStringList asked; // "quantity|text", "price|text", "step|title", "text|title"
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
    QQueue<qint64> tables; // answers of chooseTable, then "cancelled"
    qint64 chooseTable(const QString& title, qint64) override
    {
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
