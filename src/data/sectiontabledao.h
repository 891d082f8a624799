#pragma once

#include "basedao.h"

#include <QList>
#include <memory>
#include <vector>

class SectionTableEntity : public BaseEntity
{
public:
    int id = -1, parentId = -1;
    QString treePath;
    int type = 0;
    QString name, displayLabel;
    bool active = true, acceptsReservation = false, acceptsTicket = true;
    int extraTipRate = 0;
    QString salesclerk, printerCode, imageMap;
};

// One node of the table selection screen with the figures of its open sales.
struct TableStatus {
    int id = -1;
    QString name, displayLabel;
    int type = 0;
    int numOfSlips = 0;
    QString firstStartedAt;
    int numOfBills = 0;
    QString firstBillAt;
    qint64 amount = 0;
    int billPersonCount = 0;
    bool active = true;
    QString firstStartedBy;
};

class SectionTableDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    // POS_SECTION_TABLE, its per-user permissions (POS_SECTION_TABLE_AUTH) and the "first" aggregate.
    void createTable();
    // Nodes under a parent (-1: the top level) within a type range. Where the active user has
    // permission rows at that level only those nodes are listed.
    int children(std::vector<SectionTableEntity>& list, int parentId, int typeFrom, int typeTo);
    void tableStatus(std::vector<TableStatus>& list, int parentId, bool onlyOpen, int typeFrom, int typeTo,
                     bool includeInactive, const QList<int>& parentIds = {});
    std::unique_ptr<SectionTableEntity> findById(int id);
    // Stores a node; its tree path is derived from the parent's. Answers the new id.
    int insert(const SectionTableEntity& entity);
    void grant(int sectionTableId, const QString& userKey);
};

class PrinterEntity : public BaseEntity
{
public:
    int id = -1;
    QString code, name, model_id, address;
    bool active = true;
};

class PrinterDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
    std::unique_ptr<PrinterEntity> findPrinter(const QString& code);
    void insert(const PrinterEntity& entity);
};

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

class ShiftDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
};
