/*
 * Checks an incoming caller's number and line, then stores the call in a write operation and
 * returns the new row's id.
 */
#include "core/vktext.h"
#include "data/phonecalldao.h"
#include "repository/rpbasesqlops.h"

#include <QCoreApplication>

// Throws if the trimmed number is empty, longer than 15 characters or contains control characters,
// or if the line is outside 0 to 9. The terminal id is cut to 3 characters and the user key to 7.
// Success means an id above zero.
qint64 RPBaseSql::recordPhoneCall(int lineNumber, const QString& callerNumber, const QString& terminalId,
                                  const QString& userKey)
{
    // The widths of the shared table: PostgreSQL refuses a longer text where SQLite would keep it.
    const QString number = callerNumber.trimmed();
    if (number.isEmpty() || number.size() > 15 || VkPlatform::hasControlChars(number) || lineNumber < 0 ||
        lineNumber > 9)
        throw VkException(QCoreApplication::translate("RPBaseSql", "Geçersiz arayan numarası: %1")
                              .arg(VkPlatform::cleanText(callerNumber, 20)));
    return writeOperation(
        [&] {
            return PhoneCallDao(m_connection)
                .insertCall(lineNumber, number, terminalId.left(3), userKey.left(7));
        },
        [](qint64 id) { return id > 0; });
}
