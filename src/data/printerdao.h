/*
 * Declares the printer entity and the DAO that creates, finds and inserts POS_PRINTER rows.
 */
#pragma once

#include "data/basedao.h"

#include <memory>

class PrinterEntity : public BaseEntity
{
public:
    /* Stays -1 unless the entity is filled from a stored row. */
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
