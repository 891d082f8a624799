#include "sectiontabledao.h"

#include "db.h"

#include "tablebuilder.h"
#include "userdao.h"
#include <QDateTime>

using namespace Column;

namespace
{
const QString nodeColumns = QStringLiteral(
    "t.id,t.parent_id,t.tree_path,t.type,t.name,t.display_label,t.active,t.accepts_reservation,t.accepts_ticket,t.extra_tip_rate,t.salesclerk,t.printer_code,t.image_map");

void readNode(const QSqlQuery& q, SectionTableEntity& e)
{
    e.id = q.value(0).toInt();
    e.parentId = q.value(1).isNull() ? -1 : q.value(1).toInt();
    e.treePath = q.value(2).toString();
    e.type = q.value(3).toInt();
    e.name = q.value(4).toString();
    e.displayLabel = q.value(5).toString();
    e.active = q.value(6).toInt() == 1;
    e.acceptsReservation = q.value(7).toInt() == 1;
    e.acceptsTicket = q.value(8).toInt() == 1;
    e.extraTipRate = q.value(9).toInt();
    e.salesclerk = q.value(10).toString();
    e.printerCode = q.value(11).toString();
    e.imageMap = q.value(12).toString();
}

// Numeric names sort as numbers ("2" before "10"), the rest as text after them.
QString nameOrder(bool sqlite, const QString& column)
{
    return sqlite
               ? QStringLiteral(
                     " order by case when cast(%1 as integer)>0 then cast(%1 as integer) else %1 end")
                     .arg(column)
               : QStringLiteral(" order by case when %1 < 'A' THEN lpad(%1, 4, '0') else %1 end").arg(column);
}
} // namespace

void SectionTableDao::createTable()
{
    {
        TableBuilder b(connectionName);
        b.createTable(QStringLiteral("POS_SECTION_TABLE"));
        b.addColumn(QStringLiteral("id"), Int, 0, primaryKey());
        b.addColumn(QStringLiteral("parent_id"), Int);
        b.addColumn(QStringLiteral("tree_path"), Txt, 200, notNull());
        b.addColumn(QStringLiteral("type"), Dec, 2, notNull());
        b.addColumn(QStringLiteral("name"), Txt, 20, notNull());
        b.addColumn(QStringLiteral("display_label"), Txt, 20);
        b.addColumn(QStringLiteral("active"), Bool, 0, notNull().byDefault(one));
        b.addColumn(QStringLiteral("accepts_reservation"), Bool, 0, notNull().byDefault(zero));
        b.addColumn(QStringLiteral("accepts_ticket"), Bool, 0, notNull().byDefault(one));
        b.addColumn(QStringLiteral("extra_tip_rate"), Dec, 2, notNull().byDefault(zero));
        b.addColumn(QStringLiteral("salesclerk"), Txt, userKeyLength);
        b.addColumn(QStringLiteral("printer_code"), Txt, 6);
        b.addColumn(QStringLiteral("image_map"), ColumnKind::LongText);
        b.execute();
        b.createIndex(QStringLiteral("UK_POSDIVISIONTABLECHAIR"), QStringLiteral("tree_path,active"), true);
    }
    {
        TableBuilder b(connectionName);
        b.createTable(QStringLiteral("POS_SECTION_TABLE_AUTH"));
        b.addColumn(QStringLiteral("id"), Int, 0, primaryKey());
        b.addColumn(QStringLiteral("section_table_id"), Int, 0,
                    notNull().references(QStringLiteral("POS_SECTION_TABLE")));
        b.addColumn(QStringLiteral("auth_user"), Txt, userKeyLength, notNull());
        b.execute();
        b.createIndex(QStringLiteral("UK_POSSECTIONTABLEAUTH"), QStringLiteral("section_table_id,auth_user"),
                      true);
    }
    Db::createFirstAggregate(connectionName);
}

int SectionTableDao::children(std::vector<SectionTableEntity>& list, int parentId, int typeFrom, int typeTo)
{
    DaoQuery q(connectionName);
    q.prepare(
        QStringLiteral("select ") + nodeColumns +
        QStringLiteral(
            ",case when a.id is null then null else 'X' end as auth from POS_SECTION_TABLE t left join POS_SECTION_TABLE_AUTH a on (t.id=a.section_table_id and a.auth_user=?)where (t.type between ? and ?) ") +
        (parentId < 0 ? QStringLiteral("and parent_id is null") : QStringLiteral("and parent_id=?")) +
        nameOrder(isSqlite(), QStringLiteral("name")));
    q.addBindValue(Session::activeUserKey());
    q.addBindValue(typeFrom);
    q.addBindValue(typeTo);
    if (parentId >= 0)
        q.addBindValue(parentId);
    q.exec();
    std::vector<std::pair<SectionTableEntity, bool>> rows;
    bool explicitRights = false;
    while (q.next()) {
        SectionTableEntity e;
        readNode(q, e);
        const bool granted = !q.value(13).toString().isEmpty();
        explicitRights = explicitRights || granted;
        rows.emplace_back(std::move(e), granted);
    }
    int added = 0;
    for (auto& row : rows) {
        if (explicitRights && !row.second)
            continue;
        list.push_back(std::move(row.first));
        ++added;
    }
    return added;
}

void SectionTableDao::tableStatus(std::vector<TableStatus>& list, int parentId, bool onlyOpen, int typeFrom,
                                  int typeTo, bool includeInactive, const QList<int>& parentIds)
{
    QString sql = QStringLiteral(
        "select t.id,t.name,t.display_label,t.type,s.numofslips,s.first_started_at,s.numofbills,s.first_bill_at,s.amount,s.bill_person_count,t.active,c.name as first_started_by from POS_SECTION_TABLE t ");
    if (!onlyOpen)
        sql += QStringLiteral("left ");
    sql +=
        QStringLiteral(
            "join (select sl.section_table_id,count(distinct i.sale_id) as numofslips,min(sl.started_at) as first_started_at,") +
        Db::firstSql(connectionName, QStringLiteral("sl.started_by")) +
        QStringLiteral(
            " as first_started_by,count(distinct (case when sl.bill_printed_at is not null then i.sale_id else null end)) as numofbills,min(sl.bill_printed_at) as first_bill_at,sum(i.amount) as amount,max(bill_person_count) as bill_person_count from POS_SALE_ITEM i,POS_SALE sl where i.sale_id=sl.id and sl.finished_at is null and sl.canceled_at is null group by sl.section_table_id) s on (t.id=s.section_table_id) left join POS_USER c on (s.first_started_by=c.type||'.'||c.code)where (t.type between ? and ?) ");
    if (parentId > -1) {
        sql += QStringLiteral("and t.parent_id=? ");
    } else if (!parentIds.isEmpty()) {
        QStringList ids;
        for (int id : parentIds)
            ids << QString::number(id);
        sql += QStringLiteral("and t.parent_id in (") + ids.join(QLatin1Char(',')) + QStringLiteral(") ");
    }
    if (!includeInactive)
        sql += QStringLiteral("and t.active=1 ");
    sql += nameOrder(isSqlite(), QStringLiteral("t.name")).mid(1);
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    q.prepare(sql);
    q.addBindValue(typeFrom);
    q.addBindValue(typeTo);
    if (parentId > -1)
        q.addBindValue(parentId);
    q.exec();
    while (q.next()) {
        TableStatus s;
        s.id = q.value(0).toInt();
        s.name = q.value(1).toString();
        s.displayLabel = q.value(2).toString();
        s.type = q.value(3).toInt();
        s.numOfSlips = q.value(4).toInt();
        s.firstStartedAt = q.value(5).toString();
        s.numOfBills = q.value(6).toInt();
        s.firstBillAt = q.value(7).toString();
        s.amount = q.value(8).toLongLong();
        s.billPersonCount = q.value(9).toInt();
        s.active = q.value(10).toInt() == 1;
        s.firstStartedBy = q.value(11).toString();
        list.push_back(s);
    }
}

std::unique_ptr<SectionTableEntity> SectionTableDao::findById(int id)
{
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("select ") + nodeColumns +
              QStringLiteral(" from POS_SECTION_TABLE t where t.id = ?"));
    q.addBindValue(id);
    q.exec();
    if (!q.next())
        return nullptr;
    auto e = std::make_unique<SectionTableEntity>();
    readNode(q, *e);
    return e;
}

int SectionTableDao::insert(const SectionTableEntity& e)
{
    QString parentPath;
    if (e.parentId >= 0) {
        auto parent = findById(e.parentId);
        parentPath = parent ? parent->treePath : QString();
    }
    DaoQuery q(connectionName);
    // The path names the node's own id, known only after the insert: a unique placeholder first.
    const QString pending = QStringLiteral("pending.") +
                            QString::number(QDateTime::currentMSecsSinceEpoch()) + QLatin1Char('.') +
                            e.name.left(20);
    q.prepare(QStringLiteral(
        "insert into POS_SECTION_TABLE (parent_id,tree_path,type,name,display_label,active,accepts_reservation,accepts_ticket,extra_tip_rate,salesclerk,printer_code,image_map) values (?,?,?,?,?,?,?,?,?,?,?,?)"));
    q.addBindValue(e.parentId < 0 ? QVariant(QVariant::Int) : QVariant(e.parentId));
    q.addBindValue(pending.left(200));
    q.addBindValue(e.type);
    q.addBindValue(e.name);
    q.bindTextOrNull(e.displayLabel);
    q.addBindValue(e.active ? 1 : 0);
    q.addBindValue(e.acceptsReservation ? 1 : 0);
    q.addBindValue(e.acceptsTicket ? 1 : 0);
    q.addBindValue(e.extraTipRate);
    q.bindTextOrNull(e.salesclerk);
    q.bindTextOrNull(e.printerCode);
    q.bindTextOrNull(e.imageMap);
    q.exec();
    const int id = q.lastInsertId().toInt();
    DaoQuery up(connectionName);
    up.prepare(QStringLiteral("update POS_SECTION_TABLE set tree_path=? where id=?"));
    up.addBindValue(QString(parentPath + QString::number(id) + QLatin1Char('.')));
    up.addBindValue(id);
    up.exec();
    return id;
}

void SectionTableDao::grant(int sectionTableId, const QString& userKey)
{
    DaoQuery q(connectionName);
    q.prepare(QStringLiteral("insert into POS_SECTION_TABLE_AUTH (section_table_id,auth_user) values (?,?)"));
    q.addBindValue(sectionTableId);
    q.addBindValue(userKey);
    q.execInsert();
}

void PrinterDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_PRINTER"));
    b.addColumn(QStringLiteral("id"), Int, 0, primaryKey());
    b.addColumn(QStringLiteral("code"), Txt, 6, notNull());
    b.addColumn(QStringLiteral("name"), Txt, 35, notNull());
    b.addColumn(QStringLiteral("model_id"), Txt, 50, notNull());
    b.addColumn(QStringLiteral("address"), Txt, 30, notNull());
    b.addColumn(QStringLiteral("active"), Bool, 0, notNull().byDefault(one));
    b.execute();
    b.createIndex(QStringLiteral("UK_POS_PRINTER"), QStringLiteral("code"), true);
}

std::unique_ptr<PrinterEntity> PrinterDao::findPrinter(const QString& code)
{
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "select t.id,t.code,t.name,t.model_id,t.address,t.active from POS_PRINTER t where t.code=?"));
    q.addBindValue(code);
    q.exec();
    if (!q.next())
        return nullptr;
    auto p = std::make_unique<PrinterEntity>();
    p->id = q.value(0).toInt();
    p->code = q.value(1).toString();
    p->name = q.value(2).toString();
    p->model_id = q.value(3).toString();
    p->address = q.value(4).toString();
    p->active = q.value(5).toInt() == 1;
    return p;
}

void PrinterDao::insert(const PrinterEntity& p)
{
    DaoQuery q(connectionName);
    q.prepare(
        QStringLiteral("insert into POS_PRINTER (code,name,model_id,address,active) values (?,?,?,?,?)"));
    q.addBindValue(p.code);
    q.addBindValue(p.name);
    q.addBindValue(p.model_id);
    q.addBindValue(p.address);
    q.addBindValue(p.active ? 1 : 0);
    q.exec();
}

void PrinterSelectionDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_PRINTER_SELECTION"));
    b.addColumn(QStringLiteral("id"), Int, 0, primaryKey());
    b.addColumn(QStringLiteral("section_table_id"), Int, 0,
                ColumnOptions().references(QStringLiteral("POS_SECTION_TABLE")));
    b.addColumn(QStringLiteral("when_printer_code"), Txt, 6, notNull());
    b.addColumn(QStringLiteral("use_printer_code"), Txt, 6, notNull());
    b.addColumn(QStringLiteral("active"), Bool, 0, notNull().byDefault(one));
    b.execute();
    b.createIndex(QStringLiteral("UK_POS_PRINTER_SELECTION"),
                  QStringLiteral("section_table_id,when_printer_code"), true);
}

QString PrinterSelectionDao::resolvePrinter(const QString& whenPrinterCode, const QString& treePath)
{
    const QString path = QLatin1Char('.') + (treePath.isEmpty() ? QStringLiteral("-1.") : treePath);
    // SQLite has no strpos; instr gives the same 1-based position (0 when absent).
    const QString pos = isSqlite() ? QStringLiteral("instr") : QStringLiteral("strpos");
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral(
            "select l.printer_code from (select s.use_printer_code as printer_code,%1(?,'.'||coalesce(s.section_table_id,'-1')||'.') as rank from POS_PRINTER_SELECTION s where ? like '%.'||coalesce(s.section_table_id,'-1')||'.%' and s.when_printer_code=? union all select '\u00e9'||printer_code,%1(?,'.'||id||'.') from POS_SECTION_TABLE where printer_code is not null and ? like '%.'||id||'.%') l order by l.rank desc limit 1")
            .arg(pos));
    q.addBindValue(path);
    q.addBindValue(path);
    q.addBindValue(whenPrinterCode);
    q.addBindValue(path);
    q.addBindValue(path);
    q.exec();
    return q.next() ? q.value(0).toString() : whenPrinterCode;
}

void PrinterSelectionDao::insert(int sectionTableId, const QString& whenPrinterCode,
                                 const QString& usePrinterCode)
{
    DaoQuery q(connectionName);
    q.prepare(QStringLiteral(
        "insert into POS_PRINTER_SELECTION (section_table_id,when_printer_code,use_printer_code) values (?,?,?)"));
    q.addBindValue(sectionTableId < 0 ? QVariant(QVariant::Int) : QVariant(sectionTableId));
    q.addBindValue(whenPrinterCode);
    q.addBindValue(usePrinterCode);
    q.exec();
}

void ShiftDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_SHIFT"));
    b.addColumn(QStringLiteral("id"), Int, 0, primaryKey());
    b.addColumn(QStringLiteral("user_id"), Txt, userKeyLength, notNull());
    b.addColumn(QStringLiteral("issued_at"), Ts, 0, notNull().byDefault(now));
    b.addColumn(QStringLiteral("total_amount"), Amt, 0, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("total_vat"), Amt, 0, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("fmu_serial_no"), Txt, 15, notNull());
    b.addColumn(QStringLiteral("fmu_ej_no"), Int, 0, notNull());
    b.addColumn(QStringLiteral("fmu_shift_no"), Int, 0, notNull());
    b.addColumn(QStringLiteral("fmu_total_amount"), Amt, 0, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("fmu_total_vat"), Amt, 0, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("fmu_receipt_number"), Dec, 6, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("x_report"), ColumnKind::LongText);
    b.addColumn(QStringLiteral("z_report"), ColumnKind::LongText);
    b.addColumn(QStringLiteral("cashier_report_at"), Ts);
    b.addColumn(QStringLiteral("finished_at"), Ts);
    b.addColumn(QStringLiteral("finished_by"), Txt, userKeyLength);
    b.addColumn(QStringLiteral("last_action_at"), Ts);
    b.addColumn(QStringLiteral("exported_at"), Ts);
    b.addColumn(QStringLiteral("export_line"), Dec, 5, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("copy_needed"), Bool, 0, notNull().byDefault(zero));
    b.execute();
    b.createIndex(QStringLiteral("UK_POSSHIFT"), QStringLiteral("fmu_serial_no,fmu_ej_no,fmu_shift_no"),
                  true);
}
