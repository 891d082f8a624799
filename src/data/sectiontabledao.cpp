/*
 * Stores the floor plan as a tree of nodes in POS_SECTION_TABLE, and the users a node is granted
 * to in POS_SECTION_TABLE_AUTH. A node's tree_path is its ancestors' ids and its own, each
 * followed by a dot; insert sets it in two steps once the new id is known. children lists one
 * level of the tree filtered by the active user's grants, tableStatus adds the open sales and
 * their totals on each node, and both sort names with nameOrder. floorIsEmpty tells whether
 * tables, printers or printer selections exist at all, and grant adds one user's right to a node.
 */
#include "data/sectiontabledao.h"

#include "core/db.h"

#include "data/session.h"
#include "data/tablebuilder.h"
#include <QDateTime>

using namespace Column;

namespace
{
// POS_SECTION_TABLE, written once: its CREATE TABLE and the select list of its nodes.
const ColumnList& sectionTable()
{
    // One list serves the CREATE TABLE and the select lists of children and findById, so readNode
    // finds every column it asks for.
    static const ColumnList columns = {
        {"id", Int, 0, primaryKey()},
        {"parent_id", Int},
        {"tree_path", Txt, 200, notNull()},
        {"type", Dec, 2, notNull()},
        {"name", Txt, 20, notNull()},
        {"display_label", Txt, 20},
        {"active", Bool, 0, notNull().byDefault(one)},
        {"accepts_reservation", Bool, 0, notNull().byDefault(zero)},
        {"accepts_ticket", Bool, 0, notNull().byDefault(one)},
        {"extra_tip_rate", Dec, 2, notNull().byDefault(zero)},
        {"salesclerk", Txt, userKeyLength},
        {"printer_code", Txt, 6},
        {"image_map", ColumnKind::LongText},
    };
    return columns;
}

void readNode(RowReader& r, SectionTableEntity& e)
{
    e.id = r.integer("id");
    // A null parent_id marks a root node and is read with -1 as the fallback, the value that
    // insert and children treat as no parent.
    e.parentId = r.integer("parent_id", -1);
    e.treePath = r.text("tree_path");
    e.type = r.integer("type");
    e.name = r.text("name");
    e.displayLabel = r.text("display_label");
    e.active = r.flag("active");
    e.acceptsReservation = r.flag("accepts_reservation");
    e.acceptsTicket = r.flag("accepts_ticket");
    e.extraTipRate = r.integer("extra_tip_rate");
    e.salesclerk = r.text("salesclerk");
    e.printerCode = r.text("printer_code");
    e.imageMap = r.text("image_map");
}

// Numeric names sort as numbers ("2" before "10"), the rest as text after them.
QString nameOrder(bool sqlite, const QString& column)
{
    // On SQLite, a name that casts to a positive integer sorts by that number; since SQLite orders
    // integers before text, "2" comes before "10" and both come before "Bar", which casts to 0.
    // The server form pads names that compare before 'A', such as digits, with zeros to four
    // characters, so "0002" sorts before "0010".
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
        b.addColumns(sectionTable());
        b.execute();
        // Unique on tree_path together with active, so two nodes with the same path must differ in
        // active; insert therefore writes a distinct placeholder path first.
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
        // Unique per node and user, so a second grant of the same pair fails in the insert.
        b.createIndex(QStringLiteral("UK_POSSECTIONTABLEAUTH"), QStringLiteral("section_table_id,auth_user"),
                      true);
    }
    Db::createFirstAggregate(connectionName);
}

int SectionTableDao::children(std::vector<SectionTableEntity>& list, int parentId, int typeFrom, int typeTo)
{
    DaoQuery q(connectionName);
    // The left join on the active user's grant gives each node 'X' when it is granted and null
    // otherwise.
    q.prepare(
        QStringLiteral("select ") + selectList(sectionTable(), QStringLiteral("t")) +
        QStringLiteral(
            ",case when a.id is null then null else 'X' end as auth from POS_SECTION_TABLE t left join POS_SECTION_TABLE_AUTH a on (t.id=a.section_table_id and a.auth_user=:auth_user)where (t.type between :type_from and :type_to) ") +
        (parentId < 0 ? QStringLiteral("and parent_id is null")
                      : QStringLiteral("and parent_id=:parent_id")) +
        nameOrder(isSqlite(), QStringLiteral("name")));
    q.bindValue(QStringLiteral(":auth_user"), Session::activeUserKey());
    q.bindValue(QStringLiteral(":type_from"), typeFrom);
    q.bindValue(QStringLiteral(":type_to"), typeTo);
    if (parentId >= 0)
        q.bindValue(QStringLiteral(":parent_id"), parentId);
    q.exec();
    std::vector<std::pair<SectionTableEntity, bool>> rows;
    // Filtering waits until every row is read. If any child is explicitly granted to the user,
    // only granted children are returned; with no grant on this level, every child is. For
    // example, children A, B and C with a grant only on B give just B, while no grants give all
    // three.
    bool explicitRights = false;
    while (q.next()) {
        SectionTableEntity e;
        RowReader r(q);
        readNode(r, e);
        const bool granted = !r.text("auth").isEmpty();
        explicitRights = explicitRights || granted;
        rows.emplace_back(std::move(e), granted);
    }
    // Answers how many nodes were appended; list keeps what it already held.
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
    // Without onlyOpen the join is a left join, so nodes without open sales appear with null
    // counts. With onlyOpen, only nodes that have lines on an open sale remain.
    if (!onlyOpen)
        sql += QStringLiteral("left ");
    // The subquery starts from POS_SALE_ITEM, so per table it sees only sales not finished or
    // cancelled that have at least one line. numofslips counts distinct sales, numofbills counts
    // those among them with bill_printed_at, and amount sums their lines' amounts.
    sql +=
        QStringLiteral(
            "join (select sl.section_table_id,count(distinct i.sale_id) as numofslips,min(sl.started_at) as first_started_at,") +
        // The user of the earliest open sale, not the lowest user key: min() or first() over the
        // grouped rows would answer whichever key sorts or comes first.
        QStringLiteral(
            "(select e.started_by from POS_SALE e where e.section_table_id=sl.section_table_id and e.finished_at is null and e.canceled_at is null and exists (select 1 from POS_SALE_ITEM ei where ei.sale_id=e.id) order by e.started_at,e.id limit 1) as first_started_by,count(distinct (case when sl.bill_printed_at is not null then i.sale_id else null end)) as numofbills,min(sl.bill_printed_at) as first_bill_at,sum(i.amount) as amount,max(bill_person_count) as bill_person_count from POS_SALE_ITEM i,POS_SALE sl where i.sale_id=sl.id and sl.finished_at is null and sl.canceled_at is null group by sl.section_table_id) s on (t.id=s.section_table_id) left join POS_USER c on (s.first_started_by=c.type||'.'||c.code)where (t.type between :type_from and :type_to) ");
    if (parentId > -1) {
        sql += QStringLiteral("and t.parent_id=:parent_id ");
    } else if (!parentIds.isEmpty()) {
        QStringList ids;
        for (int id : parentIds)
            ids << QString::number(id);
        sql += QStringLiteral("and t.parent_id in (") + ids.join(QLatin1Char(',')) + QStringLiteral(") ");
    }
    if (!includeInactive)
        sql += QStringLiteral("and t.active=1 ");
    // mid(1) drops the leading space of the order by clause, because the text built so far already
    // ends with one.
    sql += nameOrder(isSqlite(), QStringLiteral("t.name")).mid(1);
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    q.prepare(sql);
    q.bindValue(QStringLiteral(":type_from"), typeFrom);
    q.bindValue(QStringLiteral(":type_to"), typeTo);
    if (parentId > -1)
        q.bindValue(QStringLiteral(":parent_id"), parentId);
    q.exec();
    while (q.next()) {
        TableStatus s;
        RowReader r(q);
        s.id = r.integer("id");
        s.name = r.text("name");
        s.displayLabel = r.text("display_label");
        s.type = r.integer("type");
        s.numOfSlips = r.integer("numofslips");
        s.firstStartedAt = r.text("first_started_at");
        s.numOfBills = r.integer("numofbills");
        s.firstBillAt = r.text("first_bill_at");
        s.amount = r.number("amount");
        s.billPersonCount = r.integer("bill_person_count");
        s.active = r.flag("active");
        // Holds the name from POS_USER whose type.code matches the earliest open sale's starter,
        // not the key itself; it is null when no user matches.
        s.firstStartedBy = r.text("first_started_by");
        list.push_back(s);
    }
}

std::unique_ptr<SectionTableEntity> SectionTableDao::findById(int id)
{
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("select ") + selectList(sectionTable(), QStringLiteral("t")) +
              QStringLiteral(" from POS_SECTION_TABLE t where t.id = :id"));
    q.bindValue(QStringLiteral(":id"), id);
    q.exec();
    // No row gives nullptr, which insert takes as a parent with an empty path.
    if (!q.next())
        return nullptr;
    auto e = std::make_unique<SectionTableEntity>();
    RowReader r(q);
    readNode(r, *e);
    return e;
}

int SectionTableDao::insert(const SectionTableEntity& e)
{
    QString parentPath;
    // A parentId that finds no node leaves parentPath empty, so the node gets a root-like path
    // such as "17." while parent_id still names the missing id.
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
        "insert into POS_SECTION_TABLE (parent_id,tree_path,type,name,display_label,active,accepts_reservation,accepts_ticket,extra_tip_rate,salesclerk,printer_code,image_map) values (:parent_id,:tree_path,:type,:name,:display_label,:active,:accepts_reservation,:accepts_ticket,:extra_tip_rate,:salesclerk,:printer_code,:image_map)"));
    q.bindValue(QStringLiteral(":parent_id"),
                e.parentId < 0 ? QVariant(QVariant::Int) : QVariant(e.parentId));
    q.bindValue(QStringLiteral(":tree_path"), pending.left(200));
    q.bindValue(QStringLiteral(":type"), e.type);
    q.bindValue(QStringLiteral(":name"), e.name);
    q.bindTextOrNull(QStringLiteral(":display_label"), e.displayLabel);
    q.bindValue(QStringLiteral(":active"), e.active ? 1 : 0);
    q.bindValue(QStringLiteral(":accepts_reservation"), e.acceptsReservation ? 1 : 0);
    q.bindValue(QStringLiteral(":accepts_ticket"), e.acceptsTicket ? 1 : 0);
    q.bindValue(QStringLiteral(":extra_tip_rate"), e.extraTipRate);
    q.bindTextOrNull(QStringLiteral(":salesclerk"), e.salesclerk);
    q.bindTextOrNull(QStringLiteral(":printer_code"), e.printerCode);
    q.bindTextOrNull(QStringLiteral(":image_map"), e.imageMap);
    q.exec();
    const int id = q.lastInsertId().toInt();
    DaoQuery up(connectionName);
    up.prepare(QStringLiteral("update POS_SECTION_TABLE set tree_path=:tree_path where id=:id"));
    // Parent path "3." and new id 17 give "3.17."; a root node gets "17.". Neither statement
    // commits.
    up.bindValue(QStringLiteral(":tree_path"), QString(parentPath + QString::number(id) + QLatin1Char('.')));
    up.bindValue(QStringLiteral(":id"), id);
    up.exec();
    return id;
}

bool SectionTableDao::floorIsEmpty()
{
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    if (!isSqlite()) {
        // SQLite's write transaction already serialises this; two server terminals importing a demo at
        // once would otherwise both find the floor empty.
        q.exec(QStringLiteral("select pg_advisory_xact_lock(7302, 0)"));
    }
    // Answers empty only when none of the three tables has a row; a single printer or routing rule
    // makes the floor not empty.
    q.exec(QStringLiteral(
        "select case when exists (select 1 from POS_SECTION_TABLE) or exists (select 1 from POS_PRINTER) or exists (select 1 from POS_PRINTER_SELECTION) then 0 else 1 end as empty"));
    // Answers false unless a row comes back with empty equal to 1.
    return q.next() && RowReader(q).integer("empty") == 1;
}

void SectionTableDao::grant(int sectionTableId, const QString& userKey)
{
    DaoQuery q(connectionName);
    // The user key is stored as given; children later matches it against Session::activeUserKey().
    q.prepare(QStringLiteral(
        "insert into POS_SECTION_TABLE_AUTH (section_table_id,auth_user) values (:section_table_id,:auth_user)"));
    q.bindValue(QStringLiteral(":section_table_id"), sectionTableId);
    q.bindValue(QStringLiteral(":auth_user"), userKey);
    q.execInsert();
}
