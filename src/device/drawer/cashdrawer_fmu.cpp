/*
 * A test opening ignores model and port and, like open(), reports success without sending
 * anything.
 */
#include "device/drawer/cashdrawer_fmu.h"

void CashDrawerFMU::openWith(QString model, QString port)
{
    Q_UNUSED(model)
    Q_UNUSED(port)
    open();
}
