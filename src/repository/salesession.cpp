/*
 * Holds the sale on screen and its table, loads it from the current repository, and signals
 * saleReplaced on each swap. It also records the active user whenever the screen leaves a sale.
 */
#include "repository/salesession.h"

#include "data/session.h"
#include "repository/irepository.h"
#include "repository/repositoryfactory.h"

SaleSession::SaleSession(QObject* parent) : QObject(parent) {}

SaleSession::~SaleSession() = default;

void SaleSession::rememberLastUser()
{
    if (const ActiveUser* user = Session::activeUser()) {
        m_lastUserKey = UserDao::userKey(*user);
        m_lastUserName = user->name;
    }
}

bool SaleSession::checkAuthorization(int right, bool ask) const
{
    // Without an installed check every right counts as granted.
    return m_rightCheck ? m_rightCheck(right, ask) : true;
}

void SaleSession::replaceSale(std::unique_ptr<RDtoSale> sale)
{
    // The item list shows the old lines until the observers hand it the new ones.
    std::unique_ptr<RDtoSale> old = std::move(m_sale);
    m_sale = std::move(sale);
    emit saleReplaced();
    old.reset();
}

void SaleSession::showSale(qint64 saleId, const SectionTableSelection* table)
{
    // The user is remembered when the screen leaves a different sale, or when it is cleared with
    // -1.
    if (Session::activeUser() && ((m_sale && m_sale->id != saleId) || saleId == -1))
        rememberLastUser();
    std::unique_ptr<RDtoSale> sale;
    if (IRepository* repository = Repository::current()) {
        // saleId -2 loads the open sale of the table (table id -1 when there is none). Other
        // negative ids leave the session without a sale.
        if (saleId >= 0)
            sale = repository->loadSale(saleId, -1);
        else if (saleId == -2)
            sale = repository->loadSale(-1, table ? table->tableId : -1);
    }
    m_table = table;
    replaceSale(std::move(sale));
}

void SaleSession::dropSale()
{
    if (Session::activeUser())
        rememberLastUser();
    m_table = nullptr;
    replaceSale(nullptr);
}

void SaleSession::reload()
{
    // Nothing is reloaded when there is no sale or it was never stored.
    if (m_sale && m_sale->id >= 0)
        showSale(m_sale->id, m_table);
}
