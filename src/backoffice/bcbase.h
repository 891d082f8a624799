#pragma once

#include "backoffice/ibackoffice.h"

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
