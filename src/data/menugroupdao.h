/*
 * Declares the menu group entity and the DAO that creates, clears and fills the menu group and
 * item tables.
 */
#pragma once

#include "data/basedao.h"

class MenuGroupEntity : public BaseEntity
{
public:
    QString group_code, name, group_path;
    int order_no = 0;
    // active is not written by insertGroup(); the column's default of 1 applies instead.
    bool sub_group = false, pos_inserted = false, has_image = false, active = true;
};

class MenuGroupDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
    void deleteImported();
    void prepareInsertGroup(DaoQuery& query);
    InsertResult insertGroup(DaoQuery& query, const MenuGroupEntity& entity);
    // Static, so a SqliteStatement can be prepared from it without a DAO.
    static QString insertItemSql();
    void prepareInsertItem(DaoQuery& query);
    QString insertItem(DaoQuery& query, const QString& groupCode, const QString& barcode, int orderNo);
    // The same on SQLite's own handle, prepared from insertItemSql().
    static void insertItem(SqliteStatement& statement, const QString& groupCode, const QString& barcode,
                           int orderNo);
};
