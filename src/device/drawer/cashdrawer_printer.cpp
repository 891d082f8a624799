/*
 * Opens a drawer through a printer's openDrawer. open() asks the source for the printer current at
 * that moment, while openWith() builds a temporary printer from a model and port and deletes it
 * afterwards. The B model code passes true to openDrawer. An absent printer or a refused opening
 * throws VkException.
 */
#include "device/drawer/cashdrawer_printer.h"

#include "core/vkexception.h"
#include "device/devicefactory.h"
#include "device/printer/iprinterdevice.h"

#include <QCoreApplication>
#include <memory>

namespace
{
const QString kDrawerB = QStringLiteral("CASHDRAWER_PRINTERB");

[[noreturn]] void noPrinter()
{
    throw VkException(QCoreApplication::translate("CashDrawerPrinter", "No active printer"));
}

[[noreturn]] void notOpened()
{
    throw VkException(QCoreApplication::translate("CashDrawerPrinter", "Cant open cash drawer"));
}
} // namespace

CashDrawerPrinter::CashDrawerPrinter(bool drawerB, PrinterSource source, PrinterMaker maker)
    : m_drawerB(drawerB), m_source(std::move(source)), m_maker(std::move(maker))
{
}

QStringList CashDrawerPrinter::modelCodes()
{
    return {QStringLiteral("CASHDRAWER_PRINTER"), kDrawerB};
}

// Each call of the source looks up printer() again, so a printer set up later is still found.
QObject* CashDrawerPrinter::create(const QString& model, const QString&)
{
    // The receipt printer when there is one, else the bill printer: whichever stands at the till.
    return new CashDrawerPrinter(
        model == kDrawerB,
        [] {
            IPrinterDevice* p = printer();
            return p ? p : billPrinter();
        },
        [](const QString& m, const QString& port) { return createPrinter(m, port); });
}

bool CashDrawerPrinter::open()
{
    // When no source is set, this counts the same as no printer.
    IPrinterDevice* p = m_source ? m_source() : nullptr;
    if (!p)
        noPrinter();
    if (!p->openDrawer(m_drawerB))
        notOpened();
    return true;
}

void CashDrawerPrinter::openWith(QString model, QString port)
{
    // The unique_ptr owns the built printer, so it is deleted whether this returns normally or
    // throws from noPrinter or notOpened.
    std::unique_ptr<IPrinterDevice> p(m_maker ? m_maker(model, port) : nullptr);
    if (!p)
        noPrinter();
    if (!p->openDrawer(m_drawerB))
        notOpened();
}
