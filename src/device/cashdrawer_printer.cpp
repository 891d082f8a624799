/*
 * Opens a drawer through a printer's kick connector. open uses the terminal's printer, or else its
 * bill printer, while openWith builds a temporary printer from a given model and port.
 */
#include "device/cashdrawer_printer.h"

#include "core/vkexception.h"
#include "device/devicefactory.h"
#include "device/iprinterdevice.h"

#include <QCoreApplication>
#include <memory>

CashDrawerPrinter::CashDrawerPrinter(bool drawerB) : m_drawerB(drawerB) {}

bool CashDrawerPrinter::open()
{
    IPrinterDevice* p = printer();
    if (!p)
        p = billPrinter();
    if (!p)
        throw VkException(QCoreApplication::translate("CashDrawerPrinter", "No active printer"));
    if (!p->openDrawer(m_drawerB))
        throw VkException(QCoreApplication::translate("CashDrawerPrinter", "Cant open cash drawer"));
    return true;
}

void CashDrawerPrinter::openWith(QString model, QString port)
{
    // The temporary printer is owned here and deleted when the method returns, including when it
    // throws.
    std::unique_ptr<IPrinterDevice> p(createPrinter(model, port));
    if (!p)
        throw VkException(QCoreApplication::translate("CashDrawerPrinter", "No active printer"));
    if (!p->openDrawer(m_drawerB))
        throw VkException(QCoreApplication::translate("CashDrawerPrinter", "Cant open cash drawer"));
}
