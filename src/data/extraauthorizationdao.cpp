/*
 * Stores extra authorization rights per code in POS_EXTRA_AUTHORIZATION as five small integer
 * columns. In memory the entity keeps a map from right number to a granted flag. insert() packs
 * each column's eight rights into bits with group(), and find() unpacks each stored column back
 * into the map with setGroup(). Both rely on the same numbering, so a right must land in the same
 * bit either way.
 */
#include "data/extraauthorizationdao.h"

#include "data/tablebuilder.h"

using namespace Column;

namespace
{
// The rights of POS_EXTRA_AUTHORIZATION in groups of eight, in the order of
// ExtraAuthorizationEntity::group().
const char* const groupColumns[] = {"group_a", "group_b", "group_c", "group_d", "group_e"};
} // namespace

// Only granted rights are kept: revoking removes the key rather than storing false, so this method
// never leaves a false entry in the map.
void ExtraAuthorizationEntity::setRight(int n, bool grant)
{
    if (grant)
        granted.insert(n, true);
    else
        granted.remove(n);
}

bool ExtraAuthorizationEntity::hasRight(int n) const
{
    return granted.value(n, false);
}

int ExtraAuthorizationEntity::group(int index) const
{
    int bits = 0;
    for (auto it = granted.cbegin(); it != granted.cend(); ++it) {
        const int n = it.key();
        // Keys outside 1..maxRight and false values are skipped. For example, right 10 falls in
        // group (10-1)/8 = 1 at bit (10-1)%8 = 1, which adds 2 to the result.
        if (it.value() && n >= 1 && n <= maxRight && (n - 1) / 8 == index)
            bits |= 1 << ((n - 1) % 8);
    }
    return bits;
}

void ExtraAuthorizationEntity::setGroup(int index, int bits)
{
    // Rewrites all eight rights of the group and revokes those whose bit is clear. Group 4 holds
    // only rights 33 and 34, so its bits 2-7 are ignored.
    for (int bit = 0; bit < 8; ++bit) {
        const int n = index * 8 + bit + 1;
        if (n <= maxRight)
            setRight(n, bits & (1 << bit));
    }
}

void ExtraAuthorizationDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_EXTRA_AUTHORIZATION"));
    b.addColumn(QStringLiteral("code"), Txt, 5, primaryKey());
    for (const char* g : groupColumns)
        b.addColumn(QLatin1String(g), Dec, 6, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("inserted_at"), Ts, 0, notNull().byDefault(now));
    b.execute();
}

void ExtraAuthorizationDao::deleteAll()
{
    DaoQuery q(connectionName);
    q.exec(QStringLiteral("delete from POS_EXTRA_AUTHORIZATION"));
}

QString ExtraAuthorizationDao::insert(const ExtraAuthorizationEntity& e)
{
    DaoQuery q(connectionName);
    q.prepare(QStringLiteral(
        "insert into POS_EXTRA_AUTHORIZATION (code,group_a,group_b,group_c,group_d,group_e) values (:code,:group_a,:group_b,:group_c,:group_d,:group_e)"));
    q.bindValue(QStringLiteral(":code"), e.code.trimmed());
    for (int i = 0; i < 5; ++i)
        q.bindValue(QLatin1Char(':') + QLatin1String(groupColumns[i]), e.group(i));
    // On success the trimmed code is returned; a failed insert gives an empty string. inserted_at
    // is left to its default.
    return q.execInsert() ? e.code.trimmed() : QString();
}

std::unique_ptr<ExtraAuthorizationEntity> ExtraAuthorizationDao::find(const QString& code)
{
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "select code,group_a,group_b,group_c,group_d,group_e from POS_EXTRA_AUTHORIZATION where code=:code"));
    q.bindValue(QStringLiteral(":code"), code);
    q.exec();
    if (!q.next())
        return nullptr;
    auto e = std::make_unique<ExtraAuthorizationEntity>();
    RowReader r(q);
    e->code = r.text("code");
    for (int i = 0; i < 5; ++i)
        e->setGroup(i, r.integer(groupColumns[i]));
    return e;
}
