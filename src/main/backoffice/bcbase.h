#pragma once

#include "ibackoffice.h"

#include <QObject>

class IRepository;

class BcBase : public QObject, public IBackOffice
{
    Q_OBJECT
public:
    // Imports go to `repository`, or to the current repository when none is given.
    explicit BcBase(IRepository* repository = nullptr, QObject* parent = nullptr);

protected:
    IRepository& repository();

private:
    IRepository* m_repository;
};

namespace BackOffice
{
// Replaces the current back office with one of `type` (-9999: the setting "backofficeType").
IBackOffice* openBackOffice(int type = -9999);
IBackOffice* current();
void closeBackOffice();
} // namespace BackOffice
