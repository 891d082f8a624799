#pragma once

#include "core/vkexception.h"
#include "data/basedao.h"

// A change refused because the sale's items are locked (its bill was printed, possibly on another
// terminal): the user is told so instead of seeing an ordinary failure.
class VkSaleLockedException : public VkException
{
public:
    using VkException::VkException;
};

// What terminals sharing one database need around a sale: its writers one at a time, and a way to
// notice that another terminal changed it.
class SaleSyncDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    // Closed: finished (paid) or cancelled; nothing on it changes any more.
    enum class State { Missing, Open, ItemsLocked, Closed };
    // Holds the sale's row until the open write transaction ends, so a peer's change to the same sale
    // waits and then reads what this one wrote. On SQLite the write transaction already holds the file.
    State lockSale(qint64 saleId);
    // The same for the sale a line belongs to; `saleId` receives that sale (-1 when the line is gone).
    State lockSaleOfItem(qint64 itemId, qint64* saleId = nullptr);
    // A fingerprint of the open sales on a section table (-1: on every table). It changes when any
    // terminal starts, closes, locks, bills one of them or adds, changes or sends one of their lines.
    QString tableMarker(qint64 sectionTableId);
};
