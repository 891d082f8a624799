#pragma once

#include "repository/cashierreport.h"

#include <QWidget>
#include <functional>

class QGridLayout;
class QLabel;
class QPushButton;

// The signed-in user's day at the till (content page 803): closed sales by tender, treats, discounts
// and cancellations, read when the page opens and printable on the bill printer.
class CashierReportView : public QWidget
{
    Q_OBJECT
public:
    // Prints the report; throws VkException when it could not.
    using Printer = std::function<void(const CashierReport&)>;
    explicit CashierReportView(Printer print, QWidget* parent = nullptr);

    // Reads the user's figures of `day` again; false (and a warning shown) when they cannot be read.
    bool load(const QDate& day);
    const CashierReport& report() const { return m_report; }

signals:
    // The page is finished with; the main window closes its content.
    void done();

private:
    void fill(const CashierReport& report);
    void print();

    Printer m_print;
    CashierReport m_report;
    bool m_loaded = false;
    QLabel* m_info;
    QWidget* m_rows;
    QGridLayout* m_grid;
    QPushButton* m_btPrint;
};
