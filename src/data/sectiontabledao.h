#pragma once

#include "data/basedao.h"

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
    // Whether the terminal has no section tables, printers or printer rules at all. On a server it
    // first waits for any other terminal that is storing a floor, until that transaction ends.
    bool floorIsEmpty();
};
