/*
 * Gives a back office the repository its imports go to: the one passed at construction, else the
 * current one; with neither it throws.
 */
#include "backoffice/bcbase.h"

#include "core/vkexception.h"
#include "repository/irepository.h"
#include "repository/repositoryfactory.h"

#include <QCoreApplication>

BcBase::BcBase(IRepository* repository, QObject* parent) : QObject(parent), m_repository(repository) {}

IRepository& BcBase::repository()
{
    IRepository* r = m_repository ? m_repository : Repository::current();
    if (!r)
        throw VkException(QCoreApplication::translate("BcBase", "No repository is open"));
    return *r;
}
