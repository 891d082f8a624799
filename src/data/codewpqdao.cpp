#include "codewpqdao.h"

#include "tablebuilder.h"

void CodeWPQDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_CODEWPQ"));
    b.addColumn(QStringLiteral("code"), ColumnKind::Text, 2, Column::primaryKey());
    b.addColumn(QStringLiteral("type"), ColumnKind::Text, 1, Column::notNull());
    b.addColumn(QStringLiteral("barcode_length"), ColumnKind::Numeric, 2,
                Column::notNull().byDefault(QStringLiteral("0")));
    b.addColumn(QStringLiteral("value_length"), ColumnKind::Numeric, 2,
                Column::notNull().byDefault(QStringLiteral("0")));
    b.addColumn(QStringLiteral("issued_at"), ColumnKind::Timestamp, 0,
                Column::notNull().byDefault(QStringLiteral("now")));
    b.execute();
}

std::unique_ptr<CodeWPQEntity> CodeWPQDao::find(const QString& code)
{
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "select code,type,barcode_length,value_length,issued_at from POS_CODEWPQ where code=? or code=(select substr(barcode,1,2) from POS_PRODUCT where plu=? limit 1)"));
    q.addBindValue(code.left(2));
    // NULL, not an empty text, when there is no PLU: a product stored with an empty PLU must not
    // lend its rule to every scanned code.
    if (code.startsWith(QLatin1Char('?')))
        q.addBindValue(code.mid(1));
    else
        q.addBindValue(QVariant(QVariant::String));
    q.exec();
    if (!q.next())
        return nullptr;
    auto e = std::make_unique<CodeWPQEntity>();
    e->code = q.value(0).toString();
    e->type = q.value(1).toString();
    e->barcode_length = q.value(2).toInt();
    e->value_length = q.value(3).toInt();
    e->issued_at = q.value(4).toString();
    return e;
}

void CodeWPQDao::insert(const CodeWPQEntity& e)
{
    DaoQuery q(connectionName);
    q.prepare(
        QStringLiteral("insert into POS_CODEWPQ (code,type,barcode_length,value_length) values (?,?,?,?)"));
    q.addBindValue(e.code);
    q.addBindValue(e.type);
    q.addBindValue(e.barcode_length);
    q.addBindValue(e.value_length);
    q.exec();
}
