#pragma once

#include "data/basedao.h"

#include <QHash>
#include <QStringList>

class ImageEntity : public BaseEntity
{
public:
    int type = 0;
    QString item_id;
    int order_nr = 0;
    QString content;
    bool active = true;
};

class ImageDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
    void deleteByType(int type);
    void prepareInsert(DaoQuery& query);
    QString insert(DaoQuery& query, const ImageEntity& entity);
    // Item id -> content of its active image with the highest order number.
    QHash<QString, QString> images(int type, const QStringList& itemIds);
};
