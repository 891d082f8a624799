/*
 * Table-driven check of splitByCodeRule. Each row gives a rule (a type letter and two lengths), a
 * scanned code, a given price and a selection. It lists the code, quantity and price the split
 * must return, and the valid and priceInvalid flags.
 */
#include "repository/coderule.h"

#include <QtTest>

class TstCodeRule : public QObject
{
    Q_OBJECT
private slots:
    // Rows that fail, and the unknown type "X", expect the quantity 1000 that split() passes in,
    // unchanged. "no data asks again" differs from "no data keeps quantity" only in selection (2
    // against 9), and with it the quantity comes back 0 instead of 1000.
    void split_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("prefix");
        QTest::addColumn<int>("data");
        QTest::addColumn<QString>("code");
        QTest::addColumn<qint64>("price");
        QTest::addColumn<int>("selection");
        QTest::addColumn<QString>("expCode");
        QTest::addColumn<qint64>("expQuantity");
        QTest::addColumn<qint64>("expPrice");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("priceInvalid");
        QTest::newRow("weighed") << "G" << 2 << 5 << "2712012505" << 0LL << 9 << "2712" << 1250LL << 0LL
                                 << true << false;
        QTest::newRow("counted") << "A" << 5 << 3 << "27123450057" << 0LL << 9 << "2712345" << 5LL << 0LL
                                 << true << false;
        QTest::newRow("no data keeps quantity")
            << "G" << 2 << 5 << "2712" << 0LL << 9 << "2712" << 1000LL << 0LL << true << false;
        QTest::newRow("no data asks again")
            << "G" << 2 << 5 << "2712" << 0LL << 2 << "2712" << 0LL << 0LL << true << false;
        QTest::newRow("letters in data")
            << "G" << 2 << 5 << "27120A2B0" << 0LL << 9 << "2712" << 1000LL << 0LL << false << false;
        QTest::newRow("priced") << "T" << 5 << 5 << "2912345012507" << 0LL << 9 << "2912345" << 1000LL
                                << 1250LL << true << false;
        // A zero price read from the code leaves the code whole and raises priceInvalid instead of
        // selling at 0.
        QTest::newRow("priced zero") << "T" << 5 << 5 << "291234500000" << 0LL << 9 << "291234500000"
                                     << 1000LL << 0LL << true << true;
        // A nonzero given price of 700 wins: the code stays whole and no price is read from it.
        QTest::newRow("price given") << "T" << 5 << 5 << "2912345012507" << 700LL << 9 << "2912345012507"
                                     << 1000LL << 700LL << true << false;
        // Negative lengths must not break the split: "27" comes back as it was, with the default
        // quantity.
        QTest::newRow("negative lengths")
            << "G" << -7 << -3 << "27" << 0LL << 9 << "27" << 1000LL << 0LL << true << false;
        // A 40-digit data part, past what a qint64 holds, must be refused with valid false rather
        // than read as a number.
        QTest::newRow("huge data") << "G" << 0 << 40 << QString("27") + QString(40, '9') << 0LL << 9 << "27"
                                   << 1000LL << 0LL << false << false;
        QTest::newRow("other type") << "X" << 2 << 5 << "2712012505" << 0LL << 9 << "2712012505" << 1000LL
                                    << 0LL << true << false;
    }
    void split()
    {
        QFETCH(QString, type);
        QFETCH(int, prefix);
        QFETCH(int, data);
        QFETCH(QString, code);
        QFETCH(qint64, price);
        QFETCH(int, selection);
        // The rule is built from the row's type and two lengths; 1000 is the quantity used when
        // the code carries none.
        const CodeSplit s = splitByCodeRule({type, prefix, data}, code, 1000, price, selection);
        QTEST(s.code, "expCode");
        QTEST(s.quantity, "expQuantity");
        QTEST(s.price, "expPrice");
        QTEST(s.valid, "valid");
        QTEST(s.priceInvalid, "priceInvalid");
    }
};

QTEST_GUILESS_MAIN(TstCodeRule)
#include "tst_coderule.moc"
