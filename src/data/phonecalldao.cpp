/*
 * Records incoming phone calls in POS_PHONE_CALL, one row per call with its line, caller number,
 * terminal and user key.
 */
#include "data/phonecalldao.h"

#include "data/tablebuilder.h"

using namespace Column;

void PhoneCallDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_PHONE_CALL"));
    b.addColumn(QStringLiteral("id"), Int, 0, primaryKey());
    b.addColumn(QStringLiteral("line_number"), Num, 1, notNull());
    b.addColumn(QStringLiteral("caller_number"), Txt, 15, notNull());
    b.addColumn(QStringLiteral("terminal_id"), Txt, 3, notNull());
    b.addColumn(QStringLiteral("user_key"), Txt, userKeyLength, notNull());
    b.addColumn(QStringLiteral("customer_code"), Txt, 20);
    b.addColumn(QStringLiteral("active"), Bool, 0, notNull().byDefault(one));
    // insertCall() does not write active, issued_at or customer_code, so the first two take their
    // defaults and customer_code starts null.
    b.addColumn(QStringLiteral("issued_at"), Ts, 0, notNull().byDefault(now));
    b.execute();
}

qint64 PhoneCallDao::insertCall(int lineNumber, const QString& callerNumber, const QString& terminalId,
                                const QString& userKey)
{
    DaoQuery q(connectionName);
    q.prepare(QStringLiteral(
        "insert into POS_PHONE_CALL (line_number,caller_number,terminal_id,user_key) values (:line_number,:caller_number,:terminal_id,:user_key)"));
    q.bindValue(QStringLiteral(":line_number"), lineNumber);
    q.bindValue(QStringLiteral(":caller_number"), callerNumber);
    q.bindValue(QStringLiteral(":terminal_id"), terminalId);
    q.bindValue(QStringLiteral(":user_key"), userKey);
    q.exec();
    // The id comes from the driver's last insert id, converted to a 64-bit integer; the result of
    // exec is not checked before reading it.
    return q.lastInsertId().toLongLong();
}
