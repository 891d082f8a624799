/*
 * Content page showing the signed-in user's cashier report for a day, with Print and Close
 * buttons. The report appears as a three-column grid of label, count and amount, built from
 * PrintedForms::cashierReportRows. load reads the report from the current repository and fills in
 * the user's name when the report lacks one. It then rebuilds the grid. print hands the stored
 * report to the Printer callback given at construction. The print button and m_loaded are set only
 * after a successful load.
 */
#include "main/cashierreportview.h"

#include "component/vkscreen.h"
#include "core/vkexception.h"
#include "core/vkmoney.h"
#include "core/vkprompt.h"
#include "data/session.h"
#include "repository/irepository.h"
#include "repository/printedforms.h"
#include "repository/repositoryfactory.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

// Builds the layout once: title, info line, a scroll area holding the grid, and a button row. The
// grid stays empty until load fills it.
CashierReportView::CashierReportView(Printer print, QWidget* parent)
    : QWidget(parent), m_print(std::move(print))
{
    setObjectName(QStringLiteral("CashierReportView"));
    auto* outer = new QVBoxLayout(this);
    auto* title = new QLabel(tr("Kasiyer Raporu"), this);
    title->setObjectName(QStringLiteral("lbTitle"));
    title->setAccessibleName(QStringLiteral("viewTitle"));
    m_info = new QLabel(this);
    m_info->setObjectName(QStringLiteral("lbInfo"));
    m_info->setProperty("cssclass", QStringLiteral("info"));
    m_info->setWordWrap(true);

    // Many tenders on a small till scroll instead of squeezing the rows.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrReport"));
    // The rows widget follows the viewport width, so the stretch on column 0 pushes counts and
    // amounts to the right edge.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rows = new QWidget(scroll);
    m_rows->setObjectName(QStringLiteral("pnlReport"));
    m_grid = new QGridLayout(m_rows);
    m_grid->setContentsMargins(0, 0, VkScreen::sizeUnit(), 0);
    m_grid->setHorizontalSpacing(VkScreen::sizeUnit());
    m_grid->setColumnStretch(0, 1);
    scroll->setWidget(m_rows);
    VkScreen::enableKineticScrolling(scroll->viewport());

    auto* buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("pnlButtons"));
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    m_btPrint = new QPushButton(tr("Yazdır"), buttons);
    m_btPrint->setObjectName(QStringLiteral("btPrint"));
    m_btPrint->setProperty("cssclass", QStringLiteral("primary"));
    auto* close = new QPushButton(tr("Kapat"), buttons);
    close->setObjectName(QStringLiteral("btClose"));
    close->setProperty("cssclass", QStringLiteral("secondary"));
    for (QPushButton* bt : {m_btPrint, close}) {
        bt->setMinimumSize(3 * VkScreen::touchSize(), VkScreen::touchSize());
        bt->setAutoDefault(false);
        row->addWidget(bt);
    }
    connect(m_btPrint, &QPushButton::clicked, this, &CashierReportView::print);
    connect(close, &QPushButton::clicked, this, &CashierReportView::done);

    outer->addWidget(title);
    outer->addWidget(m_info);
    outer->addWidget(scroll, 1);
    outer->addWidget(buttons);
    // Disabled until load succeeds, so nothing can be printed before a report exists.
    m_btPrint->setEnabled(false);
}

bool CashierReportView::load(const QDate& day)
{
    // Cleared first, so a failed reload leaves printing off even though m_report may still hold
    // the previous report.
    m_loaded = false;
    m_btPrint->setEnabled(false);
    const QString userKey = Session::activeUserKey();
    IRepository* repository = Repository::current();
    // Without a user or an open repository, the info line explains and the existing grid rows are
    // left as they were.
    if (userKey.isEmpty() || !repository) {
        m_info->setText(tr("Oturum açmış bir kullanıcı yok; rapor yalnızca kendi satışlarınızı gösterir."));
        return false;
    }
    try {
        m_report = repository->cashierReport(userKey, day);
    } catch (const VkException& e) {
        m_info->setText(tr("Rapor okunamadı."));
        VkPrompt::current().warning(tr("Error"), tr("Rapor okunamadı: %1").arg(e.message));
        return false;
    }
    // The repository may leave the name empty; the session's active user supplies it when there is
    // one.
    if (m_report.userName.isEmpty())
        if (const ActiveUser* user = Session::activeUser())
            m_report.userName = user->name;
    m_loaded = true;
    fill(m_report);
    m_btPrint->setEnabled(true);
    return true;
}

void CashierReportView::fill(const CashierReport& report)
{
    m_info->setText(report.userName + QStringLiteral(" — ") +
                    QLocale().toString(report.day, QLocale::LongFormat));
    // Every previous label is deleted together with its layout item, taking item 0 until the grid
    // returns null.
    while (QLayoutItem* item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    int r = 0;
    // add captures r by reference, so each label lands on the row the loop is currently at.
    const auto add = [&](const QString& text, int column, Qt::Alignment align, const QString& name) {
        auto* label = new QLabel(text, m_rows);
        label->setObjectName(name);
        label->setProperty("cssclass", QStringLiteral("figure"));
        label->setAlignment(align | Qt::AlignVCenter);
        m_grid->addWidget(label, r, column);
        return label;
    };
    for (const PrintedForms::ReportRow& row : PrintedForms::cashierReportRows(report)) {
        // The row index as suffix gives each label a distinct object name; on the fifth row, for
        // example, the amount label is lbAmount_4.
        const QString key = QString::number(r);
        if (row.kind == PrintedForms::ReportRow::Heading) {
            auto* heading = new QLabel(row.label, m_rows);
            heading->setObjectName(QStringLiteral("lbHeading_") + key);
            heading->setAccessibleName(QStringLiteral("subheader"));
            // Space above a section, none above the first.
            if (r > 0)
                heading->setContentsMargins(0, VkScreen::sizeUnit() / 2, 0, 0);
            // A heading spans all three columns and carries no count or amount.
            m_grid->addWidget(heading, r, 0, 1, 3);
            ++r;
            continue;
        }
        QLabel* label = add(row.label, 0, Qt::AlignLeft, QStringLiteral("lbLabel_") + key);
        // A negative count leaves the count cell blank.
        QLabel* count = add(row.count >= 0 ? QString::number(row.count) : QString(), 1, Qt::AlignRight,
                            QStringLiteral("lbCount_") + key);
        QLabel* amount = add(VkPlatform::formatAmount(row.amount, true, 2), 2, Qt::AlignRight,
                             QStringLiteral("lbAmount_") + key);
        // Total rows are bold in all three columns.
        if (row.kind == PrintedForms::ReportRow::Total)
            for (QLabel* l : {label, count, amount}) {
                QFont f = l->font();
                f.setBold(true);
                l->setFont(f);
            }
        ++r;
    }
    // Stretch on the row after the last keeps the rows at the top when they do not fill the scroll
    // area.
    m_grid->setRowStretch(r, 1);
}

void CashierReportView::print()
{
    // Does nothing before a successful load or when no printer callback was given.
    if (!m_loaded || !m_print)
        return;
    // A second touch while the printer works would print the report twice.
    m_btPrint->setEnabled(false);
    try {
        m_print(m_report);
    } catch (const VkException& e) {
        VkPrompt::current().warning(tr("Error"), e.message);
    }
    // Enabled again once printing returns or its VkException has been shown.
    m_btPrint->setEnabled(true);
}
