/*
 * Builds the modal dialog in which the cashier picks where to go next, and keeps the answer in the
 * selected* members for the caller to read afterwards. The tab widget holds one grid tab per
 * restaurant section, followed by a tab of sales waiting on this terminal and a customer search
 * tab; setTableOnly removes the last two. Section tabs are filled lazily: m_stale marks the tabs
 * that need reading, and on_sections_currentChanged reads the one being shown. pollChanges runs on
 * a timer only while the dialog is visible; when the repository's change marker moves, it marks
 * every section stale and reads the current one again. A tile touch accepts at once, while a
 * waiting sale or customer is picked in a list and confirmed with Ok, which updateButtons keeps in
 * step with the tab and the selection.
 */
#include "main/tablesaleselection.h"

#include "component/vkchoicedialog.h"
#include "component/vkiconpainter.h"
#include "component/vkscreen.h"
#include "core/qslog.h"
#include "core/vkexception.h"
#include "core/vkmoney.h"
#include "core/vkprompt.h"
#include "core/vkscreenmetrics.h"
#include "data/rdtosale.h"
#include "main/vkpausedsalelistview.h"
#include "main/vksectiontablelistview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScroller>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
// Node kinds of the restaurant tree that this screen shows.
constexpr int sectionType = 10;
// Tables are the node kinds in this inclusive range, passed as the from and to bounds of
// openTableSummaries in fillSection.
constexpr int tableTypeFrom = 70;
constexpr int tableTypeTo = 78;
// Another terminal's change reaches the tiles within two polls at most.
constexpr int pollMs = 700;
// Enough customers to choose from by touch; a longer list is narrowed by typing.
constexpr int customerLimit = 200;

// Sets a list up for fingers: one row selected at a time, no horizontal bar and no in-place
// editing. It scrolls vertically by pixel with kinetic drag on the viewport, and uses uniform row
// heights, which lets the view skip measuring each item.
void touchList(QListWidget* list)
{
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    VkScreen::enableKineticScrolling(list->viewport());
}
} // namespace

// The repository is held as a raw pointer that the default destructor never deletes; every fill
// method below reads through it.
TableSaleSelection::TableSaleSelection(IRepository* repository, qint64 currentSaleId, QWidget* parent)
    : BaseDialog(parent, true), m_repository(repository), m_currentSaleId(currentSaleId),
      m_sections(new QTabWidget(this)), m_tabPaused(new QWidget), m_tabCustomers(new QWidget),
      m_poll(new QTimer(this))
{
    setObjectName(QStringLiteral("TableSaleSelection"));
    setModal(true);
    const int u = VkScreen::sizeUnit();
    const QRect area = VkScreen::availableArea(parent);
    // Nearly the whole available area, but never below 640×480; for example, a 1280×800 area gives
    // 1203×736.
    resize(qMax(640, area.width() * 94 / 100), qMax(480, area.height() * 92 / 100));

    m_sections->setObjectName(QStringLiteral("sections"));
    // Tabs keep their natural width and get arrow buttons when there are more sections than fit,
    // instead of being stretched or squeezed.
    m_sections->tabBar()->setExpanding(false);
    m_sections->setUsesScrollButtons(true);
    QFont tabFont = font();
    tabFont.setPointSizeF(VkPlatform::fontSize(QStringLiteral("fsNormal")));
    m_sections->tabBar()->setFont(tabFont);

    auto* buttonPanel = new QWidget(this);
    buttonPanel->setObjectName(QStringLiteral("buttonPanel"));
    auto* buttons = new QHBoxLayout(buttonPanel);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(u);
    m_btClear = VkScreen::dialogButton(buttonPanel, "btClear", tr("Seçimi Temizle"), "secondary");
    m_btDelivery = VkScreen::dialogButton(buttonPanel, "btDelivery", tr("Paket Servis"), "secondary");
    m_btMap = VkScreen::dialogButton(buttonPanel, "btMap", VkIconPainter::glyph(0xf279), "secondary");
    m_btCancel = VkScreen::dialogButton(buttonPanel, "btCancel", tr("Vazgeç"), "cancelOp");
    m_btOk = VkScreen::dialogButton(buttonPanel, "btOk", tr("Aç"), "primary");
    // The map button's text is an icon glyph, so it needs the icon font to show as a symbol.
    QFont iconFont = VkIconPainter::instance().font(VkPlatform::fontSize(QStringLiteral("fsButton")));
    m_btMap->setFont(iconFont);
    // Nothing in this system sets up deliveries: the delivery and map buttons are never offered.
    m_btDelivery->hide();
    m_btMap->hide();
    buttons->addWidget(m_btClear);
    buttons->addWidget(m_btDelivery);
    buttons->addWidget(m_btMap);
    buttons->addStretch(1);
    buttons->addWidget(m_btCancel);
    buttons->addWidget(m_btOk);
    connect(m_btCancel, &QPushButton::clicked, this, &TableSaleSelection::on_btCancel_clicked);
    connect(m_btOk, &QPushButton::clicked, this, &TableSaleSelection::on_btOk_clicked);
    connect(m_btClear, &QPushButton::clicked, this, &TableSaleSelection::on_btClear_clicked);
    connect(m_btDelivery, &QPushButton::clicked, this, &TableSaleSelection::on_btDelivery_clicked);
    connect(m_btMap, &QPushButton::clicked, this, &TableSaleSelection::on_btMap_clicked);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(u, u, u, u);
    layout->setSpacing(u);
    layout->addWidget(m_sections, 1);
    layout->addWidget(buttonPanel);

    // Read before the first fill, so a change made while the tiles load shows at the first poll.
    try {
        // A failure here only means changes are not followed; the dialog still opens.
        m_marker = m_repository->tableChangeMarker(-1);
    } catch (const VkException& e) {
        QLOG_WARN() << "Table changes cannot be followed:" << e.message;
    }

    std::vector<SectionTableEntity> sections;
    try {
        // The section kind is passed as both bounds, so only sections are returned. A failure is
        // shown and the constructor goes on to build the other tabs.
        m_repository->sectionTables(sections, -1, sectionType, sectionType);
    } catch (const VkException& e) {
        showError(e.message);
    }
    // Each section becomes a tab. m_tabSections maps the tab index to the section id, and m_stale
    // marks the tab as unread so it is filled the first time it is shown. Section tabs are added
    // before the waiting and customer tabs, so their indexes start at 0.
    for (const SectionTableEntity& s : sections) {
        auto* view = new VkSectionTableListView;
        const int tab = m_sections->addTab(view, s.displayLabel.isEmpty() ? s.name : s.displayLabel);
        m_tabSections.insert(tab, s.id);
        m_stale.insert(tab, true);
        connect(view, &VkSectionTableListView::onProductClicked, this, &TableSaleSelection::onTableChosen);
    }
    // The waiting and customer tabs always come after every section tab, which is what lets
    // setTableOnly remove them without shifting any section index.
    buildPausedTab();
    buildCustomersTab();

    connect(m_sections, &QTabWidget::currentChanged, this, &TableSaleSelection::on_sections_currentChanged);
    connect(m_sections, &QTabWidget::tabBarClicked, this, &TableSaleSelection::on_sections_tabBarClicked);
    connect(m_sections, &QTabWidget::tabBarDoubleClicked, this,
            &TableSaleSelection::on_sections_tabBarDoubleClicked);
    m_poll->setInterval(pollMs);
    connect(m_poll, &QTimer::timeout, this, &TableSaleSelection::pollChanges);

    // The first tab is filled before the dialog first paints: no empty grid flashes up.
    m_sections->setCurrentIndex(0);
    // The first addTab already made tab 0 current before currentChanged was connected, so
    // setCurrentIndex(0) emits nothing and the handler is called directly. With no sections, tab 0
    // is the waiting tab and only the buttons are updated.
    on_sections_currentChanged(0);
    // The middle of the area the window fills, which on a kiosk may be less than the screen.
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    move(frame.topLeft());
}

TableSaleSelection::~TableSaleSelection() = default;

// The removed tabs are the last ones, so the indexes kept in m_tabSections stay valid. removeTab
// does not delete the page widget, so m_tabPaused and m_tabCustomers remain valid pointers. onLoad
// checks m_tableOnly, so a call made before onLoad also skips reading the waiting sales.
void TableSaleSelection::setTableOnly(const QString& title, qint64 exceptTableId)
{
    m_tableOnly = true;
    m_exceptTableId = exceptTableId;
    for (QWidget* tab : {m_tabPaused, m_tabCustomers}) {
        m_sections->removeTab(m_sections->indexOf(tab));
        tab->hide();
    }
    setWindowTitle(title);
    auto* label = new QLabel(title, this);
    label->setObjectName(QStringLiteral("lbTitle"));
    label->setWordWrap(true);
    // The title goes above the tabs, at the top of the vertical layout that the constructor
    // installed on the dialog; the cast depends on that layout.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, label);
    updateButtons();
}

void TableSaleSelection::buildPausedTab()
{
    const int u = VkScreen::sizeUnit();
    m_tabPaused->setObjectName(QStringLiteral("tabPaused"));
    auto* layout = new QHBoxLayout(m_tabPaused);
    layout->setContentsMargins(u / 2, u / 2, u / 2, u / 2);
    layout->setSpacing(u);
    m_waitingList = new QListWidget(m_tabPaused);
    m_waitingList->setObjectName(QStringLiteral("waitingSales"));
    touchList(m_waitingList);
    m_pauseds = new VkPausedSaleListView(m_tabPaused);
    layout->addWidget(m_waitingList, 1);
    layout->addWidget(m_pauseds, 1);
    // Selecting a row loads that sale into the preview on the right. fillWaitingSales blocks this
    // signal while it rebuilds the list.
    connect(m_waitingList, &QListWidget::currentRowChanged, this, &TableSaleSelection::previewWaitingSale);
    m_sections->addTab(m_tabPaused, tr("Bekleyenler"));
}

void TableSaleSelection::buildCustomersTab()
{
    const int u = VkScreen::sizeUnit();
    m_tabCustomers->setObjectName(QStringLiteral("tabCustomers"));
    auto* layout = new QVBoxLayout(m_tabCustomers);
    layout->setContentsMargins(u / 2, u / 2, u / 2, u / 2);
    layout->setSpacing(u / 2);
    m_customerSearch = new QLineEdit(m_tabCustomers);
    m_customerSearch->setObjectName(QStringLiteral("teCustomerSearch"));
    m_customerSearch->setPlaceholderText(tr("Ünvan, kod veya numara ile ara"));
    m_customerSearch->setClearButtonEnabled(true);
    m_customerSearch->setMinimumHeight(VkScreen::touchSize());
    m_customerList = new QListWidget(m_tabCustomers);
    m_customerList->setObjectName(QStringLiteral("customers"));
    touchList(m_customerList);
    layout->addWidget(m_customerSearch);
    layout->addWidget(m_customerList, 1);
    connect(m_customerSearch, &QLineEdit::textChanged, this, &TableSaleSelection::fillCustomers);
    // The row indexes m_customers directly, which holds because fillCustomers adds one item per
    // record in the same order. A row of -1 after clearing, or any row out of range, empties the
    // code.
    connect(m_customerList, &QListWidget::currentRowChanged, this, [this](int row) {
        m_customerCode =
            row >= 0 && size_t(row) < m_customers.size() ? m_customers[size_t(row)].code : QString();
        updateButtons();
    });
    m_sections->addTab(m_tabCustomers, tr("Müşteriler"));
}

VkSectionTableListView* TableSaleSelection::tableView(int tab) const
{
    // Returns null for the waiting and customer tabs and for any index not registered as a
    // section, so callers may pass any tab index.
    return m_tabSections.contains(tab) ? qobject_cast<VkSectionTableListView*>(m_sections->widget(tab))
                                       : nullptr;
}

int TableSaleSelection::pausedTab() const
{
    return m_sections->indexOf(m_tabPaused);
}

int TableSaleSelection::customersTab() const
{
    return m_sections->indexOf(m_tabCustomers);
}

void TableSaleSelection::showEvent(QShowEvent* event)
{
    BaseDialog::showEvent(event);
    // The poll runs only while the dialog is visible, so a hidden dialog makes no repository
    // reads.
    m_poll->start();
}

void TableSaleSelection::hideEvent(QHideEvent* event)
{
    // Stopped before the base class handles the hide, so no tick can arrive while the dialog is
    // going away.
    m_poll->stop();
    BaseDialog::hideEvent(event);
}

void TableSaleSelection::onLoad()
{
    if (m_tableOnly)
        return;
    // The waiting sales are counted in the tab caption, so the cashier sees them from any tab.
    fillWaitingSales();
}

void TableSaleSelection::showError(const QString& text)
{
    VkPrompt::current().warning(tr("Hata"), text);
}

// Reads the open-table summaries of the tab's section and hands them to that tab's grid. On
// failure the error is shown and the tab stays stale, so it is read again the next time it becomes
// current. Only a successful read clears the flag and emits tablesRefreshed.
void TableSaleSelection::fillSection(int tab)
{
    VkSectionTableListView* view = tableView(tab);
    if (!view)
        return;
    std::vector<TableStatus> tables;
    try {
        m_repository->openTableSummaries(tables, m_tabSections.value(tab), false, tableTypeFrom, tableTypeTo,
                                         false);
    } catch (const VkException& e) {
        showError(e.message);
        return;
    }
    view->setTables(std::move(tables));
    m_stale.insert(tab, false);
    emit tablesRefreshed(tab);
}

// Each tick reads only the marker, and the tiles are read only when the marker has changed. Every
// section is then marked stale, but only the current tab is read now; the others are read when
// next shown. When the current tab is not a section, fillSection returns at once. A failed read
// leaves m_marker as it was.
void TableSaleSelection::pollChanges()
{
    QString marker;
    try {
        marker = m_repository->tableChangeMarker(-1);
    } catch (const VkException& e) {
        // A server that went away is asked about by the repository; the tiles wait for the next tick.
        QLOG_WARN() << "Table changes cannot be read:" << e.message;
        return;
    }
    if (marker == m_marker)
        return;
    m_marker = marker;
    for (auto it = m_stale.begin(); it != m_stale.end(); ++it)
        it.value() = true;
    fillSection(m_sections->currentIndex());
}

// The sale on screen is left out through m_currentSaleId. The signal blocker keeps clear() from
// calling previewWaitingSale, so the chosen sale, the preview pane and the owned sale are reset by
// hand below.
void TableSaleSelection::fillWaitingSales()
{
    try {
        m_repository->waitingSales(m_waiting, m_currentSaleId);
    } catch (const VkException& e) {
        m_waiting.clear();
        showError(e.message);
    }
    const QSignalBlocker block(m_waitingList);
    m_waitingList->clear();
    m_saleId = -1;
    for (const WaitingSale& w : m_waiting) {
        const QString who = w.startedByName.isEmpty() ? w.startedBy : w.startedByName;
        // %1 and %5 are filled by separate arg calls, while the three-argument arg fills %2, %3
        // and %4 in one pass. That way a name containing a percent sign and a digit is not
        // substituted again.
        QString text = tr("No %1  %2  %3  %4  (%5 satır)")
                           .arg(w.documentNumber)
                           .arg(VkSectionTableListDelegate::timeOf(w.startedAt), who,
                                VkPlatform::formatAmount(w.amount, true, 2))
                           .arg(w.lineCount);
        if (!w.customerTitle.isEmpty())
            text += QLatin1Char('\n') + w.customerTitle;
        auto* item = new QListWidgetItem(text, m_waitingList);
        item->setSizeHint(QSize(0, qMax(VkScreen::touchSize(), w.customerTitle.isEmpty() ? 0 : 2 * 28)));
    }
    // The pane is emptied before the sale it pointed into is released.
    m_pauseds->setItems(nullptr);
    m_preview.reset();
    const int tab = pausedTab();
    // For example, three waiting sales give the caption "Bekleyenler (3)"; with none, the plain
    // caption returns.
    m_sections->setTabText(tab, m_waiting.empty() ? tr("Bekleyenler")
                                                  : tr("Bekleyenler (%1)").arg(m_waiting.size()));
    updateButtons();
}

void TableSaleSelection::previewWaitingSale(int row)
{
    // A row of -1 after clearing, or any row out of range, gives -1, which disables Ok.
    m_saleId = row >= 0 && size_t(row) < m_waiting.size() ? m_waiting[size_t(row)].id : -1;
    // The list keeps a pointer to the lines: the old sale goes only after the list has the new one.
    std::unique_ptr<RDtoSale> sale;
    if (m_saleId >= 0) {
        try {
            sale = m_repository->loadSale(m_saleId);
        } catch (const VkException& e) {
            showError(e.message);
        }
    }
    // A failed load leaves the pane empty, but m_saleId stays set, so Ok can still accept that
    // sale.
    m_pauseds->setItems(sale ? &sale->items : nullptr);
    m_preview = std::move(sale);
    updateButtons();
}

// Runs on every change to the search text, and also when the customer tab is shown while its list
// is empty. At most customerLimit records are returned. Rebuilding the list drops the chosen code,
// because the old row no longer means the same record.
void TableSaleSelection::fillCustomers()
{
    try {
        m_repository->customers(m_customers, m_customerSearch->text(), customerLimit);
    } catch (const VkException& e) {
        m_customers.clear();
        showError(e.message);
    }
    const QSignalBlocker block(m_customerList);
    m_customerList->clear();
    m_customerCode.clear();
    for (const CustomerEntity& c : m_customers) {
        QString text = c.title_address;
        const QString phone = c.phone_1;
        // Each row reads as the title, then the code, then the phone, joined by dots; the phone
        // part is left out when it is empty.
        text += QStringLiteral("  ·  ") + c.code;
        if (!phone.isEmpty())
            text += QStringLiteral("  ·  ") + phone;
        auto* item = new QListWidgetItem(text, m_customerList);
        item->setSizeHint(QSize(0, VkScreen::touchSize()));
    }
    updateButtons();
}

// A null table is ignored. In table-only mode the excluded table is refused. A table with several
// slips first asks which check to open, and then the dialog accepts with the table and, if one was
// picked, the check.
void TableSaleSelection::onTableChosen(const TableStatus* table)
{
    if (!table)
        return;
    if (m_tableOnly && table->id == m_exceptTableId) {
        // Cleared, so the next touch on any tile counts again.
        if (auto* view = qobject_cast<VkSectionTableListView*>(sender()))
            view->clearSelection();
        VkPrompt::current().warning(tr("Uyarı"), tr("Belge zaten bu masada. Lütfen başka bir masa seçiniz."));
        return;
    }
    qint64 saleId = -1;
    // The repository is asked only when the tile reports more than one slip. If it then returns
    // one check or none, or fails, the table opens with sale id -1.
    if (!m_tableOnly && table->numOfSlips > 1) {
        // A split table holds several checks: the waiter says which one to work on.
        std::vector<WaitingSale> checks;
        try {
            m_repository->tableSales(checks, table->id);
        } catch (const VkException& e) {
            QLOG_WARN() << "The table's checks could not be read:" << e.message;
        }
        if (checks.size() > 1) {
            QStringList options;
            for (const WaitingSale& check : checks)
                options << tr("Adisyon #%1 · %2 · %3")
                               .arg(check.documentNumber)
                               .arg(VkPlatform::formatAmount(check.amount, true, 2))
                               .arg(check.startedByName.isEmpty() ? check.startedBy : check.startedByName);
            const int chosen = VkChoiceDialog::choose(
                this,
                tr("%1: hangi hesap?").arg(table->displayLabel.isEmpty() ? table->name : table->displayLabel),
                options, 0);
            // The tile is unselected whether or not a check was picked, so the same tile can be
            // touched again after cancelling.
            if (auto* view = qobject_cast<VkSectionTableListView*>(sender()))
                view->clearSelection();
            // Cancelling the choice leaves the dialog open on the same tab.
            if (chosen < 0)
                return;
            saleId = checks.at(size_t(chosen)).id;
        }
    }
    // A table answer clears the chair and the customer, so the caller sees only the table and,
    // when one was picked, its check.
    m_sectionTableId = table->id;
    m_chair = -1;
    m_saleId = saleId;
    m_customerCode.clear();
    accept();
}

void TableSaleSelection::onTableButtonClicked(QMouseEvent*, bool)
{
    // Tables are tiles of the section grids; their touches arrive through onTableChosen.
}

void TableSaleSelection::on_btCancel_clicked()
{
    m_sectionTableId = -1;
    m_chair = -1;
    m_saleId = -1;
    m_customerCode.clear();
    reject();
}

// Follows the same rule that updateButtons uses to enable Ok; on a section tab, or with nothing
// chosen, it does nothing. Each branch clears the other kind of answer, so only one of sale or
// customer is returned.
void TableSaleSelection::on_btOk_clicked()
{
    const int tab = m_sections->currentIndex();
    if (tab == pausedTab() && m_saleId >= 0) {
        m_customerCode.clear();
        accept();
    } else if (tab == customersTab() && !m_customerCode.isEmpty()) {
        m_saleId = -1;
        accept();
    }
}

// setCurrentRow(-1) emits currentRowChanged, so the row handlers reset m_saleId or m_customerCode
// on their own.
void TableSaleSelection::on_btClear_clicked()
{
    const int tab = m_sections->currentIndex();
    if (tab == pausedTab()) {
        m_waitingList->clearSelection();
        m_waitingList->setCurrentRow(-1);
    } else if (tab == customersTab()) {
        m_customerList->clearSelection();
        m_customerList->setCurrentRow(-1);
    }
    updateButtons();
}

void TableSaleSelection::on_sections_tabBarClicked(int index)
{
    m_openedOnTab = false;
    Q_UNUSED(index);
}

void TableSaleSelection::on_sections_tabBarDoubleClicked(int index)
{
    // A second touch on a section tab reads its tables again, for a cashier who doubts the figures.
    if (m_tabSections.contains(index))
        fillSection(index);
}

// A section tab is read only when it is stale. The customer list is filled whenever its tab is
// shown empty, so a search that found nothing is run again on return.
void TableSaleSelection::on_sections_currentChanged(int index)
{
    m_pauseds->clearSelection();
    if (m_tabSections.contains(index) && m_stale.value(index, true))
        fillSection(index);
    else if (!m_tableOnly && index == customersTab() && m_customerList->count() == 0)
        fillCustomers();
    updateButtons();
}

// In table-only mode Ok and Clear stay hidden on every tab, because a table touch is the only
// answer.
void TableSaleSelection::updateButtons()
{
    const int tab = m_sections->currentIndex();
    // On a section a touch on a table is the answer; the other tabs choose first and confirm.
    const bool choosing = !m_tableOnly && (tab == pausedTab() || tab == customersTab());
    m_btOk->setVisible(choosing);
    m_btClear->setVisible(choosing);
    // Enabled only when the current tab holds a choice: a waiting sale id of at least 0, or a
    // non-empty customer code.
    m_btOk->setEnabled((tab == pausedTab() && m_saleId >= 0) ||
                       (tab == customersTab() && !m_customerCode.isEmpty()));
}

void TableSaleSelection::on_btDelivery_clicked() {}

void TableSaleSelection::on_btMap_clicked() {}

// Looks the code up in the current search results and returns a copy. It returns null when no code
// is chosen or when the results no longer contain it. m_customers itself is not changed.
std::unique_ptr<CustomerEntity> TableSaleSelection::takeSelectedCustomer()
{
    for (const CustomerEntity& customer : m_customers)
        if (!m_customerCode.isEmpty() && customer.code == m_customerCode)
            return std::make_unique<CustomerEntity>(customer);
    return nullptr;
}
