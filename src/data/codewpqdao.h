#pragma once

#include "data/basedao.h"

#include <memory>

class CodeWPQEntity : public BaseEntity
{
public:
    QString code, type;
    int barcode_length = 0, value_length = 0;
    QString issued_at;
};

class CodeWPQDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
    // The rule of a scanned code's two-character prefix, or for "?PLU" the rule of that product's barcode.
    std::unique_ptr<CodeWPQEntity> find(const QString& code);
    void insert(const CodeWPQEntity& entity);
    void deleteAll();
};
