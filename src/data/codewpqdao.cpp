/*
 * Stores the rules for scanned codes in POS_CODEWPQ and looks them up by a code's two-character
 * prefix. The column list in codeRuleTable drives both the CREATE TABLE and the select list of
 * find, so the two stay in step. insert names its four columns itself and leaves issued_at to the
 * table default. For a code starting with '?', find also matches the rule whose code is the first
 * two characters of the barcode of the product with that PLU.
 */
#include "data/codewpqdao.h"

#include "data/tablebuilder.h"

namespace
{
// POS_CODEWPQ, written once: its CREATE TABLE and the select list of its rules.
const ColumnList& codeRuleTable()
{
    using namespace Column;
    // Built on the first call only; later calls return the same list, so the reference stays
    // valid.
    static const ColumnList columns = {
        {"code", Txt, 2, primaryKey()},
        {"type", Txt, 1, notNull()},
        {"barcode_length", Num, 2, notNull().byDefault(zero)},
        {"value_length", Num, 2, notNull().byDefault(zero)},
        {"issued_at", Ts, 0, notNull().byDefault(now)},
    };
    return columns;
}
} // namespace

void CodeWPQDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_CODEWPQ"));
    b.addColumns(codeRuleTable());
    b.execute();
}

std::unique_ptr<CodeWPQEntity> CodeWPQDao::find(const QString& code)
{
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    // Only the first row is read, so when the prefix and the PLU's barcode both match a rule, just
    // one of them is returned.
    q.prepare(
        QStringLiteral("select ") + selectList(codeRuleTable()) +
        QStringLiteral(
            " from POS_CODEWPQ where code=:code or code=(select substr(barcode,1,2) from POS_PRODUCT where plu=:plu limit 1)"));
    // For "2812345" the prefix bound is "28"; for "?123" the prefix is "?1" and the PLU bound
    // below is "123".
    q.bindValue(QStringLiteral(":code"), code.left(2));
    // NULL, not an empty text, when there is no PLU: a product stored with an empty PLU must not
    // lend its rule to every scanned code.
    if (code.startsWith(QLatin1Char('?')))
        q.bindValue(QStringLiteral(":plu"), code.mid(1));
    else
        q.bindValue(QStringLiteral(":plu"), QVariant(QVariant::String));
    q.exec();
    // No matching rule gives nullptr, which callers must check before use.
    if (!q.next())
        return nullptr;
    auto e = std::make_unique<CodeWPQEntity>();
    RowReader r(q);
    e->code = r.text("code");
    e->type = r.text("type");
    e->barcode_length = r.integer("barcode_length");
    e->value_length = r.integer("value_length");
    e->issued_at = r.text("issued_at");
    return e;
}

void CodeWPQDao::deleteAll()
{
    // Clears every rule.
    DaoQuery(connectionName).exec(QStringLiteral("delete from POS_CODEWPQ"));
}

void CodeWPQDao::insert(const CodeWPQEntity& e)
{
    DaoQuery q(connectionName);
    q.prepare(QStringLiteral(
        "insert into POS_CODEWPQ (code,type,barcode_length,value_length) values (:code,:type,:barcode_length,:value_length)"));
    q.bindValue(QStringLiteral(":code"), e.code);
    q.bindValue(QStringLiteral(":type"), e.type);
    q.bindValue(QStringLiteral(":barcode_length"), e.barcode_length);
    q.bindValue(QStringLiteral(":value_length"), e.value_length);
    q.exec();
}
