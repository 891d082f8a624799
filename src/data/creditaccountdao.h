#pragma once

#include "data/basedao.h"

#include <vector>

// A payment account the till offers: cash, a card acquirer, a meal-card firm, an open account.
class CreditAccountEntity : public BaseEntity
{
public:
    int key = 0;
    QString name, iban, bank_acquirer_id;
    bool no_card_payment = false, open_account = false;
    QString terminal_id, color;
    bool active = true, pos_inserted = true;
};

class CreditAccountDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
    // The active accounts of a terminal, by key: its own, and those without a terminal unless it has
    // its own of the same key.
    void accounts(const QString& terminalId, std::vector<CreditAccountEntity>& list);
    // Whether any account, active or not, names this terminal (without an id: has no terminal).
    bool hasOwnAccounts(const QString& terminalId);
    // Does not commit.
    void insert(const CreditAccountEntity& account);
};
