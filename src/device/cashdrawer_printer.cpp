#include "device/cashdrawer_printer.h"

#include "core/vkexception.h"
#include "device/devicefactory.h"
#include "device/iprinterdevice.h"

#include <memory>

CashDrawerPrinter::CashDrawerPrinter(bool drawerB) : m_drawerB(drawerB) {}

bool CashDrawerPrinter::open()
{
    IPrinterDevice* p = printer();
    if (!p)
        p = billPrinter();
    if (!p)
        throw VkException(QStringLiteral("No active printer"));
    if (!p->openDrawer(m_drawerB))
        throw VkException(QStringLiteral("Cant open cash drawer"));
    return true;
}

void CashDrawerPrinter::openWith(QString model, QString port)
{
    std::unique_ptr<IPrinterDevice> p(createPrinter(model, port));
    if (!p)
        throw VkException(QStringLiteral("No active printer"));
    if (!p->openDrawer(m_drawerB))
        throw VkException(QStringLiteral("Cant open cash drawer"));
}
