#pragma once
// The transaction frames of RPBaseSql, shared by the files that implement its operations.
#include "core/db.h"
#include "core/qslog.h"
#include "core/vkexception.h"
#include "data/salesyncdao.h"
#include "repository/rpbasesql.h"

template <class F> auto RPBaseSql::readOperation(F&& body) -> decltype(body())
{
    ensureConnected();
    try {
        return body();
    } catch (...) {
        afterFailure();
        throw;
    }
}

template <class F, class Keep> auto RPBaseSql::writeOperation(F&& body, Keep&& keep) -> decltype(body())
{
    ensureConnected();
    try {
        Db::beginWrite(m_connection);
        auto result = body();
        if (keep(result))
            Db::commit(m_connection, true);
        else
            Db::rollback(m_connection);
        return result;
    } catch (...) {
        afterFailure();
        throw;
    }
}

template <class F> bool RPBaseSql::tryWrite(const char* what, F&& body)
{
    try {
        return writeOperation([&]() -> bool { return body(); }, [](bool ok) { return ok; });
    } catch (const VkException& e) {
        QLOG_ERROR() << what << "failed:" << e.message;
        return false;
    }
}

// The ids in the order given, each once: a screen may send a line twice when two rows show it.
inline QList<qint64> distinctIds(const QList<qint64>& ids)
{
    QList<qint64> out;
    for (qint64 id : ids)
        if (!out.contains(id))
            out << id;
    return out;
}

template <class F> EditResult RPBaseSql::editOperation(const char* what, F&& body)
{
    try {
        return writeOperation([&]() -> EditResult { return body(); },
                              [](EditResult r) { return r == EditResult::Done; });
    } catch (const VkSaleLockedException&) {
        return EditResult::Locked;
    } catch (const VkException& e) {
        QLOG_ERROR() << what << "failed:" << e.message;
        return EditResult::Failed;
    }
}

// A sale's lock as an edit's answer: gone or closed (another terminal closed or moved it) or billed.
inline EditResult lockState(SaleSyncDao::State state)
{
    switch (state) {
    case SaleSyncDao::State::Missing:
    case SaleSyncDao::State::Closed:
        return EditResult::Stale;
    case SaleSyncDao::State::ItemsLocked:
        return EditResult::Locked;
    case SaleSyncDao::State::Open:
        break;
    }
    return EditResult::Done;
}
