#pragma once

#include <QDate>
#include <QList>
#include <QString>

// One tender kind of a cashier's day: the tenders of one payment type and account name.
struct CashierTender {
    int type = 0;
    QString name; // the account's name as the tender row stored it
    int count = 0;
    qint64 amount = 0; // kuruş applied to the sales
};

// What one user did at the till on one day, in kuruş. Closed sales are those the user finished that
// day; cancellations are those the user made that day, on any sale.
struct CashierReport {
    QString userKey, userName;
    QDate day;
    int saleCount = 0;
    qint64 salesTotal = 0;   // the closed sales' amounts
    qint64 paymentTotal = 0; // their tenders' applied amounts
    QList<CashierTender> tenders;
    qint64 change = 0; // cash handed back
    int treatCount = 0;
    qint64 treatTotal = 0;    // what the treated lines would have cost
    qint64 discountTotal = 0; // discounts less surcharges, on lines and on documents
    int canceledSaleCount = 0;
    qint64 canceledSaleTotal = 0; // what the cancelled sales' lines were worth
    int canceledLineCount = 0;
    qint64 canceledLineTotal = 0; // lines cancelled on sales that were not cancelled whole
};
