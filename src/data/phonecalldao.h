#pragma once

#include "data/basedao.h"

class PhoneCallDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
    // One incoming call as the caller-ID unit reported it; the new row's id. Does not commit.
    qint64 insertCall(int lineNumber, const QString& callerNumber, const QString& terminalId,
                      const QString& userKey);
};
