#pragma once

#include "data/basedao.h"

class PrinterSelectionDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
    // The printer that serves `whenPrinterCode` at the node of `treePath`: a rerouting rule or a node's
    // own printer (answered with the prefix "é"), the deepest on the path winning.
    QString resolvePrinter(const QString& whenPrinterCode, const QString& treePath);
    // sectionTableId -1: sales without a table.
    void insert(int sectionTableId, const QString& whenPrinterCode, const QString& usePrinterCode);
};
