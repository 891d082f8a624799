// The forms a closed sale and a cashier's day leave on the bill printer.
#include "core/appsettings.h"
#include "core/qslog.h"
#include "core/vkexception.h"
#include "device/printer/iprinterdevice.h"
#include "repository/irepository.h"
#include "repository/printedforms.h"
#include "repository/printjob.h"
#include "repository/repositoryfactory.h"
#include "repository/saleactions.h"

#include <QDateTime>
#include <QScopedValueRollback>

namespace
{
// Neither form is a sale document of a type the print job would tell apart.
constexpr int NoDocumentType = 0;
} // namespace

void SaleActions::printInformationSlip(qint64 saleId)
{
    IRepository* repository = Repository::current();
    if (!repository || saleId < 0)
        return;
    // A doubled closing (two touches, a call while the first slip prints) must not give the guest two.
    if (m_printingSlip || m_slipsPrinted.contains(saleId)) {
        QLOG_INFO() << "Information slip of sale" << saleId << "already printed or printing";
        return;
    }
    const QScopedValueRollback<bool> printing(m_printingSlip, true);
    IPrinterDevice* device = m_billPrinter ? m_billPrinter() : nullptr;
    if (!device) {
        // A till without a bill printer gives no slips; the sale is closed all the same.
        QLOG_INFO() << "No bill printer: no information slip for sale" << saleId;
        return;
    }
    QStringList lines;
    repository->informationSlipText(lines, saleId, device->lineWidth(true, false),
                                    device->lineWidth(true, true));
    if (lines.isEmpty()) {
        QLOG_WARN() << "Sale" << saleId << "has no information slip: not closed, or not readable";
        return;
    }
    if (!m_runner.run(device, lines, NoDocumentType)) {
        warning(tr("Couldnt print on %1").arg(device->name()));
        return;
    }
    m_slipsPrinted.insert(saleId);
}

void SaleActions::printCashierReport(const CashierReport& report)
{
    if (m_printingSlip)
        return;
    const QScopedValueRollback<bool> printing(m_printingSlip, true);
    IPrinterDevice* device = requireBillPrinter();
    PrintedForms::FormContext context;
    context.lineWidth = device->lineWidth(true, false);
    context.lineWidthSmall = device->lineWidth(true, true);
    context.terminalId = AppSettings::getString(SettingKey::terminalId);
    context.now = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    QStringList lines = PrintedForms::cashierReport(context, report);
    if (!m_runner.run(device, lines, NoDocumentType))
        throw VkException(tr("Couldnt print on %1").arg(device->name()));
}
