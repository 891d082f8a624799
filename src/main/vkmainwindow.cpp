#include "main/vkmainwindow.h"
#include "component/vkcontentid.h"
#include "data/session.h"

#include "main/settings/backofficesettingsview.h"
#include "main/settings/preferencesview.h"
#include "main/settings/repositorysettingsview.h"
#include "ui_vkmainwindow.h"

#include "backoffice/backofficefactory.h"
#include "component/dlgquestion.h"
#include "component/vkiconpainter.h"
#include "component/vknumericentry.h"
#include "component/vkscreen.h"
#include "component/vksidebar.h"
#include "core/appsettings.h"
#include "core/qslog.h"
#include "core/vkcodes.h"
#include "core/vkdates.h"
#include "core/vkexception.h"
#include "core/vkmoney.h"
#include "core/vkprompt.h"
#include "core/vkscreenmetrics.h"
#include "data/bundledproductdao.h"
#include "data/customerdao.h"
#include "device/devicefactory.h"
#include "device/ibarcodedevice.h"
#include "device/icashdrawerdevice.h"
#include "device/ivfddevice.h"
#include "main/loginview.h"
#include "main/settings/backofficedataimport.h"
#include "repository/coderule.h"
#include "repository/irepository.h"
#include "repository/repositoryfactory.h"

#include <QApplication>
#include <QEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTimer>

namespace
{
// Rights asked before an action; the numbers are those of the rights table.
namespace Right
{
inline constexpr int Discount = 1;
inline constexpr int Bill = 2;
inline constexpr int DeleteItem = 3;
inline constexpr int Quantity = 5;
inline constexpr int SalesClerk = 8;
inline constexpr int ChangePrice = 9;
inline constexpr int Gift = 10;
inline constexpr int Transfer = 11;
inline constexpr int ReturnItem = 17;
inline constexpr int Kitchen = 18;
inline constexpr int Sell = 24;
inline constexpr int OthersDocument = 32;
inline constexpr int SellWithoutTable = 34;
// Unlocking undoes what a printed bill locked: it asks the bill right.
inline constexpr int Unlock = Bill;
} // namespace Right

// Selections that never open the variant choice: a hand-picked treat and its kind.
inline constexpr int ZeroPriceSelection = SelectionType::ZeroPriceAllowed;
inline constexpr int VariantSelection = 4;

bool isValidEan13(const QString& code)
{
    if (code.size() != 13)
        return false;
    int sum = 0;
    for (int i = 0; i < 13; ++i) {
        const QChar c = code.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        if (i < 12)
            sum += (c.unicode() - '0') * (i % 2 == 0 ? 1 : 3);
    }
    return (code.at(12).unicode() - '0') == (10 - sum % 10) % 10;
}

bool takesVariants(int documentType)
{
    switch (documentType) {
    case 10:
    case 20:
    case 21:
    case 22:
    case 30:
        return true;
    default:
        return false;
    }
}

// Sets the entry state back when the entry ends, however it ends.
struct EntryStateReset {
    int& state;
    ~EntryStateReset() { state = 0; }
};

QObject* barcodeDevice()
{
    return dynamic_cast<QObject*>(barcode());
}

// A stored picture is a "data:" URI from the back office, or bare base64 text.
QByteArray pictureBytes(const QString& stored)
{
    if (!stored.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
        return stored.toLatin1();
    const int comma = stored.indexOf(QLatin1Char(','));
    if (comma < 0)
        return QByteArray();
    const QString header = stored.left(comma);
    const QByteArray payload = stored.mid(comma + 1).toLatin1();
    if (header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive))
        return payload;
    return QByteArray::fromPercentEncoding(payload);
}

// A letter in the search box means a name is being typed; digits alone are a code on its way.
bool looksLikeName(const QString& text)
{
    for (const QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}
} // namespace

VkMainWindow::VkMainWindow(QWidget* parent) : QMainWindow(parent), ui(new Ui::VkMainWindow)
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Velkaro"));
    m_iconFont = VkIconPainter::instance().font(VkPlatform::fontSize(QStringLiteral("fsBigger")));
    setGlyphs();

    connect(ui->productNavigator, &VkProductNavigator::onProductAdded, this,
            &VkMainWindow::on_productNavigator_productAdded);
    connect(ui->listSaledItems, &VkSaledItemListView::onSaledItemSelected, this,
            &VkMainWindow::on_saledItems_selected);
    connect(ui->teAllSearch, &QLineEdit::returnPressed, this, &VkMainWindow::searchEntered);
    connect(ui->teAllSearch, &QLineEdit::textChanged, this, &VkMainWindow::searchChanged);
    connect(ui->productNavigator, &VkProductNavigator::filterLeft, this, [this] {
        const QSignalBlocker blocker(ui->teAllSearch);
        ui->teAllSearch->clear();
    });
    // Pictures are loaded when a group is first shown.
    ui->productNavigator->setPictureLoader([](const QStringList& ids) {
        QHash<QString, QByteArray> pictures;
        IRepository* repository = Repository::current();
        if (!repository)
            return pictures;
        for (const QString& id : ids) {
            QString image;
            repository->productImage(id, image);
            const QByteArray bytes = pictureBytes(image);
            if (!bytes.isEmpty())
                pictures.insert(id, bytes);
        }
        return pictures;
    });

    ui->lbTotalItems->setText(QStringLiteral("0"));
    ui->lbTotalPromotions->setText(QStringLiteral("0"));
    ui->lbTotalDiscounts->setText(QStringLiteral("0"));
    ui->lbTotalPaid->setText(QStringLiteral("0"));
    ui->btSlipActions->hide();
    ui->pnlBelgeBilgi->hide();
    ui->frmSaat->hide();
    ui->lbMasaSub->hide();
    ui->lbCariSub->hide();
    setTouchTargets();
    // Payment and pause belong to a sale: without one they are hidden from the first paint on.
    refreshHeader();
    m_entryState = 0;
}

void VkMainWindow::setTouchTargets()
{
    const int target = VkScreen::touchSize();
    ui->pnlBottomLeft->setMinimumHeight(qMax(target, int(3.5 * VkScreen::sizeUnit())));
    for (QWidget* w : {static_cast<QWidget*>(ui->btMenu), static_cast<QWidget*>(ui->btSlipActions)})
        w->setMinimumSize(target, target);
    for (QWidget* w : {static_cast<QWidget*>(ui->frmMasa), static_cast<QWidget*>(ui->frmCari),
                       static_cast<QWidget*>(ui->teAllSearch), static_cast<QWidget*>(ui->btCashDrawer),
                       static_cast<QWidget*>(ui->btOpenPaused), static_cast<QWidget*>(ui->btPause),
                       static_cast<QWidget*>(ui->btCredit), static_cast<QWidget*>(ui->btCash)})
        w->setMinimumHeight(target);
    for (QWidget* w : {static_cast<QWidget*>(ui->btCashDrawer), static_cast<QWidget*>(ui->btOpenPaused),
                       static_cast<QWidget*>(ui->btPause)})
        w->setMinimumWidth(target);
}

VkMainWindow::~VkMainWindow()
{
    // The views hold pointers into the sale and the menu: they go first.
    ui->listSaledItems->clear();
    ui->productNavigator->clearMenu();
    delete ui;
}

void VkMainWindow::setGlyphs()
{
    const auto glyph = [this](QWidget* w, uint codePoint) {
        w->setFont(m_iconFont);
        if (auto* label = qobject_cast<QLabel*>(w))
            label->setText(VkIconPainter::glyph(codePoint));
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            button->setText(VkIconPainter::glyph(codePoint));
    };
    for (auto [label, codePoint] : {std::pair<QLabel*, uint>{ui->lbSiparisSayisi, 0xf290},
                                    {ui->lbPaketSayisi, 0xf21c},
                                    {ui->lbCevapsizSayisi, 0xf879}}) {
        glyph(label, codePoint);
        // The search box takes the width; a counter needs its glyph and badge only.
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        // Room for the glyph and the badge beside it.
        label->setMinimumWidth(qMax(3 * VkScreen::sizeUnit(), VkScreen::touchSize() + VkScreen::sizeUnit()));
        label->setAlignment(Qt::AlignCenter);
    }
    glyph(ui->icnMasa, 0xf290);
    glyph(ui->btSlipActions, 0xf0c9);
    // The menu holds the settings and the logoff: a cog, so it is not mistaken for the document actions.
    glyph(ui->btMenu, 0xf013);
    glyph(ui->icnCari, 0xf2b9);
    glyph(ui->btOpenPaused, 0xf07c);
    glyph(ui->btPause, 0xf04c);
    glyph(ui->btCashDrawer, 0xf788);
}

bool VkMainWindow::event(QEvent* event)
{
    const bool result = QMainWindow::event(event);
    if (event->type() == QEvent::Enter && !m_entered) {
        m_entered = true;
        if (layout())
            layout()->activate();
        QTimer::singleShot(50, this, &VkMainWindow::initialize);
    }
    return result;
}

// ---- messages ----

bool VkMainWindow::question(const QString& text, bool keyGuide)
{
    VkPrompt::QuestionOptions options;
    options.keyGuide = keyGuide;
    return VkPrompt::current().question(QString(), text, options);
}

void VkMainWindow::warning(const QString& text)
{
    VkPrompt::current().warning(tr("Error"), text);
}

void VkMainWindow::information(const QString& title, const QString& text)
{
    VkPrompt::current().information(title, text);
}

bool VkMainWindow::checkAuthorization(int right, bool ask)
{
    Q_UNUSED(right)
    Q_UNUSED(ask)
    // Every right is granted on this terminal; the rights table only ever narrows what the back office
    // sends, and nothing narrows it yet.
    return true;
}

// ---- start-up ----

void VkMainWindow::initialize()
{
    // Not re-entrant: the login dialog below runs an event loop, where the first touch's delayed start-up
    // could call in again and replace the repository this call still holds.
    if (m_initializing)
        return;
    const QScopedValueRollback<bool> running(m_initializing, true);
    try {
        ui->pnlBelgeBilgi->setVisible(m_sale != nullptr);
        ui->frmSaat->setVisible(m_sale != nullptr);
        ui->lbVelkaro->setVisible(m_sale == nullptr);
        ui->productNavigator->setBusy(false);
        closeSidebar();
        ui->content->clear();
        m_initialized = false;

        const int repositoryType = AppSettings::value(SettingKey::repositoryType, NotSet).toInt();
        if (repositoryType == NotSet) {
            activateContent(Content::RepositorySettings, true);
            return;
        }
        IRepository* repository = Repository::openRepository(QStringLiteral("main"), false, repositoryType);
        if (!repository || !repository->isInitialized()) {
            activateContent(Content::RepositorySettings, true);
            return;
        }
        if (!Session::activeUser() && repository->isInitialized() && repository->activeUserCount() > 0) {
            if (!showLogin())
                return;
        }
        if (repository->needsBackOffice()) {
            const int type = AppSettings::value(SettingKey::backofficeType, NotSet).toInt();
            if (type == NotSet) {
                activateContent(Content::BackOfficeSettings, true);
                return;
            }
            if (!BackOffice::openBackOffice(type) &&
                !question(tr("Arka Ofis bağlantısı sağlanamadı, senkronizasyonu gözardı ederek\ndevam etmek "
                             "istiyor musunuz?"),
                          true)) {
                activateContent(Content::BackOfficeSettings, true);
                return;
            }
        }
        m_initialized = true;
        menuCheck();
        // Scanned codes reach the screen from now on.
        connectBarcode();

        m_selectedItems.clear();
        if (Session::activeUser() && m_sale && m_sale->id != -2)
            rememberLastUser();
        std::unique_ptr<RDtoSale> open = repository->loadSale(-1, -1);
        m_table = nullptr;
        ui->btSlipActions->setVisible(open && open->id >= 0);
        replaceSale(std::move(open));

        ui->lbSiparisSayisi->setBadge(QString::number(repository->badgeCount3()));
        ui->lbPaketSayisi->setBadge(QString::number(repository->badgeCount2()));
        ui->lbCevapsizSayisi->setBadge(QString::number(repository->badgeCount1()));
    } catch (const VkException& e) {
        warning(e.message);
    }
}

bool VkMainWindow::showLogin()
{
    if (m_loginHandler)
        return m_loginHandler(this);
    LoginView dialog(this);
    dialog.setGeometry(geometry());
    return dialog.exec() == QDialog::Accepted;
}

bool VkMainWindow::runDataImport()
{
    BackOfficeDataImport dialog(this, Repository::current(), BackOffice::current());
    const bool accepted = dialog.run() == QDialog::Accepted;
    if (accepted && !Session::activeUser())
        showLogin();
    return accepted;
}

void VkMainWindow::startDataImport()
{
    try {
        runDataImport();
        menuCheck();
    } catch (const VkException& e) {
        warning(e.message);
    }
}

void VkMainWindow::menuCheck()
{
    // The navigator points into the old menu: it lets go first.
    ui->productNavigator->clearMenu();
    m_menu.reset();
    IRepository* repository = Repository::current();
    if (!repository)
        return;
    m_menu = repository->loadMenu();
    if (!m_menu || m_menu->categories.isEmpty()) {
        m_menu.reset();
        if (BackOffice::current() && repository->needsBackOffice()) {
            if (question(tr("Arka Ofisden veri alınması gerekiyor. Başlatılsın mı?"), false)) {
                try {
                    runDataImport();
                } catch (const VkException& e) {
                    // No menu and perhaps no user to log in: the back-office page, with the reason,
                    // is the way on (another sector, another back office).
                    repository->rollback();
                    m_initialized = false;
                    warning(e.message);
                    activateContent(Content::BackOfficeSettings, true);
                    return;
                }
                menuCheck();
            }
        } else if (!BackOffice::current()) {
            if (!repository->needsBackOffice()) {
                information(tr("Uyarı"), tr("Yerel sunucu/veritabanı üzerinde menü bulunmuyor."));
            } else {
                m_initialized = false;
                information(tr("Uyarı"), tr("Arka Ofis bağlantısı yok ve veritabanı üzerinde menü de "
                                            "bulunmuyor.\nLütfen ayarları kontrol ediniz."));
                activateContent(Content::BackOfficeSettings, true);
            }
        }
        return;
    }
    ui->productNavigator->setMenu(m_menu.get(), m_menu->categories.first()->group_code);
}

// ---- pages ----

QWidget* VkMainWindow::createSettingsContent(int contentId)
{
    SettingsPage* page = nullptr;
    switch (contentId) {
    case Content::RepositorySettings: {
        auto* view = new RepositorySettingsView;
        // The page closes the repository and back office itself; what hangs on them here goes first.
        connect(view, &RepositorySettingsView::resetRequested, this, [this] {
            dropSale();
            ui->productNavigator->clearMenu();
            m_menu.reset();
            m_initialized = false;
        });
        page = view;
        break;
    }
    case Content::BackOfficeSettings: {
        auto* view = new BackOfficeSettingsView;
        connect(view, &BackOfficeSettingsView::resetRequested, this, [this] {
            ui->productNavigator->clearMenu();
            m_menu.reset();
        });
        connect(view, &BackOfficeSettingsView::repositorySettingsRequested, this,
                [this] { activateContent(Content::RepositorySettings, true); });
        connect(view, &BackOfficeSettingsView::imported, this, [this] { menuCheck(); });
        page = view;
        break;
    }
    case Content::Preferences:
        page = new PreferencesView;
        break;
    default: // the device page (802) is not built yet
        return nullptr;
    }
    // Queued: the page is still inside its own button handler when it reports.
    connect(
        page, &SettingsPage::done, this, [this, page](int) { closeContent(page); }, Qt::QueuedConnection);
    return page;
}

QWidget* VkMainWindow::createActionsContent(int contentId)
{
    Q_UNUSED(contentId)
    return nullptr;
}

void VkMainWindow::closeSidebar()
{
    if (!m_sidebar)
        return;
    ui->leftcontainer->setCurrentIndex(0);
    disconnect(m_sidebar, &VkSidebar::onContentChanged, this, nullptr);
    disconnect(m_sidebar, &VkSidebar::onLogoff, this, nullptr);
    ui->leftcontainer->removeWidget(m_sidebar);
    // The sidebar asks for its own closing from inside its button's click: destroying it here would
    // return into a deleted object.
    m_sidebar->hide();
    m_sidebar->deleteLater();
    m_sidebar = nullptr;
    const QSignalBlocker blocker(ui->btMenu);
    ui->btMenu->setChecked(false);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    policy.setHorizontalStretch(6);
    ui->left->setSizePolicy(policy);
    ui->left->setMinimumWidth(0);
    ui->left->setMaximumWidth(QWIDGETSIZE_MAX);
}

bool VkMainWindow::hasContent(int contentId) const
{
    switch (contentId) {
    case Content::None:
    case Content::RepositorySettings:
    case Content::BackOfficeSettings:
    case Content::Preferences:
        return true;
    default: // the device page and the action pages are not built yet
        return false;
    }
}

void VkMainWindow::activateContent(int contentId, bool checked)
{
    ui->pnlBelgeBilgi->setVisible(m_sale && !checked);
    ui->frmSaat->setVisible(m_sale && !checked);
    ui->lbVelkaro->setVisible(checked || !m_sale);
    ui->productNavigator->setBusy(checked);
    if (!checked)
        closeSidebar();
    if (checked && !m_sidebar) {
        m_sidebar = new VkSidebar(ui->leftcontainer, [this](int id) { return hasContent(id); });
        // The sidebar stays beside the page it opened; closing it here would drop the page's own id,
        // which the sidebar sends right after leaving the previous page.
        connect(m_sidebar, &VkSidebar::onContentChanged, this, [this](int id) { activateContent(id, true); });
        connect(m_sidebar, &VkSidebar::onLogoff, this, &VkMainWindow::logoff);
        ui->leftcontainer->addWidget(m_sidebar);
        ui->leftcontainer->setCurrentWidget(m_sidebar);
        QSizePolicy policy = ui->left->sizePolicy();
        policy.setHorizontalStretch(3);
        ui->left->setSizePolicy(policy);
        // The same width on every opening, whatever page stands beside it.
        ui->left->setFixedWidth(m_sidebar->preferredWidth(width()));
    }
    if (contentId == Content::None) {
        ui->content->clear();
        return;
    }
    QWidget* page = nullptr;
    switch (contentId) {
    case Content::SlipActions:
    case Content::ItemActions:
        page = createActionsContent(contentId);
        break;
    case Content::RepositorySettings:
    case Content::BackOfficeSettings:
    case Content::DeviceSettings:
    case Content::Preferences:
        page = createSettingsContent(contentId);
        break;
    default:
        break;
    }
    if (!page) {
        VkPrompt::current().warning(tr("Warning"), tr("Unknown content id"));
        return;
    }
    ui->content->push(page);
}

void VkMainWindow::closeContent(QWidget* page)
{
    ui->content->pop(page);
    ui->btMenu->setChecked(false);
    if (!m_initialized)
        initialize();
    else if (ui->productNavigator->isEmpty())
        menuCheck();
}

void VkMainWindow::on_btMenu_toggled(bool checked)
{
    activateContent(-1, checked);
}

void VkMainWindow::resetActionPages()
{
    ui->pnlBelgeBilgi->setVisible(m_sale != nullptr);
    ui->frmSaat->setVisible(m_sale != nullptr);
    ui->lbVelkaro->setVisible(m_sale == nullptr);
    ui->productNavigator->setBusy(false);
    closeSidebar();
}

void VkMainWindow::on_btSlipActions_clicked(bool checked)
{
    resetActionPages();
    ui->content->clear();
    if (checked) {
        if (QWidget* page = createActionsContent(Content::SlipActions)) {
            connect(page, SIGNAL(onActionClick(QString&, bool)), this,
                    SLOT(on_slipActions_click(QString&, bool)));
            ui->content->push(page);
        }
    }
    for (QWidget* w : {static_cast<QWidget*>(ui->listSaledItems), static_cast<QWidget*>(ui->btMenu),
                       static_cast<QWidget*>(ui->frmMasa), static_cast<QWidget*>(ui->frmCari),
                       static_cast<QWidget*>(ui->btCashDrawer)})
        w->setEnabled(!checked);
}

void VkMainWindow::on_saledItems_selected(QList<RDtoSaleItem*>& selecteds)
{
    m_selectedItems = selecteds;
    resetActionPages();
    ui->content->clear();
    if (selecteds.isEmpty()) {
        ui->btSlipActions->setEnabled(true);
        return;
    }
    if (QWidget* page = createActionsContent(Content::ItemActions)) {
        connect(page, SIGNAL(onActionClick(QString&, bool)), this,
                SLOT(on_saledItemActions_click(QString&, bool)));
        ui->content->push(page);
    }
    ui->btSlipActions->setEnabled(false);
}

// ---- the sale ----

void VkMainWindow::rememberLastUser()
{
    if (const ActiveUser* user = Session::activeUser()) {
        m_lastUserKey = UserDao::userKey(*user);
        m_lastUserName = user->name;
    }
}

void VkMainWindow::replaceSale(std::unique_ptr<RDtoSale> sale)
{
    // The item list shows the old lines until the header refresh hands it the new ones.
    std::unique_ptr<RDtoSale> old = std::move(m_sale);
    m_sale = std::move(sale);
    refreshHeader();
    old.reset();
}

void VkMainWindow::dropSale()
{
    m_selectedItems.clear();
    if (Session::activeUser())
        rememberLastUser();
    m_table = nullptr;
    ui->btSlipActions->hide();
    replaceSale(nullptr);
}

void VkMainWindow::showSale(qint64 saleId, const SectionTableSelection* table)
{
    m_selectedItems.clear();
    if (Session::activeUser() && ((m_sale && m_sale->id != saleId) || saleId == -1))
        rememberLastUser();
    std::unique_ptr<RDtoSale> sale;
    if (IRepository* repository = Repository::current()) {
        if (saleId >= 0)
            sale = repository->loadSale(saleId, -1);
        else if (saleId == -2)
            sale = repository->loadSale(-1, table ? table->tableId : -1);
    }
    m_table = table;
    ui->btSlipActions->setVisible(sale && sale->id > -1);
    replaceSale(std::move(sale));
}

void VkMainWindow::refreshHeader()
{
    const qint64 id = m_sale ? m_sale->id : -1;
    ui->pnlBelgeBilgi->setVisible(id >= 0);
    // The clock takes the place of the product label while a document is open.
    ui->frmSaat->setVisible(id >= 0 && !ui->btMenu->isChecked());
    ui->btPause->setVisible(id >= 0);
    ui->btCredit->setVisible(id >= 0);
    ui->btCash->setVisible(id >= 0);
    ui->lbVelkaro->setVisible(id == -1);
    ui->btOpenPaused->setVisible(id == -1);

    for (QLabel* label : {ui->lbTotalItems, ui->lbTotalPromotions, ui->lbTotalDiscounts, ui->lbTotalPaid,
                          ui->lbDocumentTitle})
        label->clear();
    ui->frmMasa->setProperty("cssclass", QString());
    ui->frmCari->setProperty("cssclass", QString());
    ui->lbMasa->setText(tr("[ Ayaküstü ]"));
    ui->lbCari->setText(tr("[ Perakende ]"));
    ui->lbMasaSub->clear();
    ui->lbCariSub->clear();
    ui->lbMasaSub->hide();
    ui->lbCariSub->hide();
    ui->listSaledItems->scrollToTop();

    if (id < 0) {
        ui->listSaledItems->clear();
    } else {
        const QString kind =
            m_sale->type == SaleType::CounterSale ? tr("e-Fiş") : tr("%1 Belge").arg(m_sale->type);
        ui->lbDocumentTitle->setText(kind + QStringLiteral(" #") + QString::number(m_sale->document_number) +
                                     QLatin1Char(' ') + VkPlatform::isoDateTimeToDisplay(m_sale->started_at) +
                                     QLatin1Char(' ') + m_sale->started_by);
        ui->btCash->setText(VkPlatform::formatAmount(m_sale->amount, true, 2));
        if (m_customer) {
            ui->frmCari->setProperty("cssclass", QStringLiteral("active"));
            ui->lbCari->setText(m_sale->customer_title_address);
        }
        if (m_table)
            ui->frmMasa->setProperty("cssclass", QStringLiteral("active"));
        ui->lbTotalItems->setText(VkPlatform::formatAmount(m_sale->items_amount, false, 2));
        ui->lbTotalDiscounts->setText(VkPlatform::formatAmount(m_sale->discount_total, false, 2));
        ui->lbTotalPromotions->setText(VkPlatform::formatAmount(m_sale->promotion_total, false, 2));
        ui->lbTotalPaid->setText(VkPlatform::formatAmount(m_sale->payment_total, false, 2));
        ui->listSaledItems->setItems(&m_sale->items);
    }
    ui->frmTotalDetails->setVisible(!ui->lbTotalPromotions->text().isEmpty() ||
                                    !ui->lbTotalDiscounts->text().isEmpty() ||
                                    !ui->lbTotalPaid->text().isEmpty());
    for (QWidget* w : {static_cast<QWidget*>(ui->frmCari), static_cast<QWidget*>(ui->lbCari),
                       static_cast<QWidget*>(ui->icnCari), static_cast<QWidget*>(ui->frmMasa),
                       static_cast<QWidget*>(ui->lbMasa), static_cast<QWidget*>(ui->icnMasa)}) {
        w->style()->unpolish(w);
        w->style()->polish(w);
    }
    ui->icnCari->setFont(m_iconFont);
    ui->icnMasa->setFont(m_iconFont);
}

void VkMainWindow::fireSaleChanged(bool forceReload, bool itemsChanged)
{
    Q_UNUSED(itemsChanged)
    if (m_sale && m_sale->id == -1)
        dropSale();
    else if (forceReload && m_sale)
        showSale(m_sale->id, nullptr);
}

bool VkMainWindow::fireProductVariants(int lineId, int quantity, QString barcode)
{
    Q_UNUSED(lineId)
    Q_UNUSED(quantity)
    Q_UNUSED(barcode)
    return true;
}

bool VkMainWindow::fireProductOptionalBundles(int lineId, int quantity, QString barcode,
                                              QString salesclerkKey, int deliveryType, int sectionTableId,
                                              int sectionTableChair)
{
    Q_UNUSED(lineId)
    Q_UNUSED(quantity)
    Q_UNUSED(barcode)
    Q_UNUSED(salesclerkKey)
    Q_UNUSED(deliveryType)
    Q_UNUSED(sectionTableId)
    Q_UNUSED(sectionTableChair)
    return true;
}

void VkMainWindow::on_btPause_clicked()
{
    dropSale();
}

void VkMainWindow::on_btOpenPaused_clicked()
{
    // The table and sale selection dialog joins the screen later; until then there is nothing to open.
    QLOG_INFO() << "Paused sales are chosen in the table selection, which is not available yet";
}

void VkMainWindow::on_btCashDrawer_clicked()
{
    try {
        if (ICashDrawerDevice* drawer = cashDrawer())
            drawer->open();
    } catch (const VkException& e) {
        warning(e.message);
    }
}

// ---- barcodes ----

void VkMainWindow::disconnectBarcode(bool shutDown)
{
    IBarcodeDevice* device = barcode();
    if (!device)
        return;
    if (shutDown)
        device->close();
    if (QObject* object = barcodeDevice())
        disconnect(object, SIGNAL(barcode_read(QString)), this, SLOT(barcodeRead(QString)));
}

void VkMainWindow::connectBarcode()
{
    IBarcodeDevice* device = barcode();
    if (!device)
        return;
    if (QObject* object = barcodeDevice())
        connect(object, SIGNAL(barcode_read(QString)), this, SLOT(barcodeRead(QString)),
                Qt::UniqueConnection);
    device->ensureOpen();
}

void VkMainWindow::barcodeRead(QString read)
{
    if (QApplication::activeModalWidget())
        return;
    QString code = read.trimmed();
    if (code.isEmpty())
        return;
    IRepository* repository = Repository::current();
    if (!repository)
        return;
    ui->productNavigator->setBusy(true);
    std::unique_ptr<RDtoProduct> product;
    try {
        product = repository->findProduct(code, false);
        if (addItem(-1, 0, code, product.get(), QuantityOne, -1, 0, true, -1, m_lastUserKey,
                    m_lastUserName)) {
            ui->teAllSearch->clear();
            fireSaleChanged(false, true);
        }
    } catch (const VkException& e) {
        warning(e.message);
    }
    ui->productNavigator->setBusy(false);
}

void VkMainWindow::on_productNavigator_productAdded(QString categoryId, QString groupId, RDtoProduct* product)
{
    Q_UNUSED(categoryId)
    Q_UNUSED(groupId)
    if (!product)
        return;
    ui->productNavigator->setBusy(true);
    try {
        QString code = product->barcode;
        if (addItem(-1, 2, code, product, product->unit_count > 0 ? product->unit_count : QuantityOne,
                    product->multiplier, 0, product->sale_type == QLatin1String("X"), -1, m_lastUserKey,
                    m_lastUserName)) {
            fireSaleChanged(false, true);
            // A product found by name: the search is done. Later, because the product view is still
            // inside its own selection change.
            if (ui->productNavigator->isFiltering())
                QTimer::singleShot(0, ui->teAllSearch, &QLineEdit::clear);
        }
    } catch (const VkException& e) {
        warning(e.message);
    }
    ui->productNavigator->setBusy(false);
}

void VkMainWindow::searchChanged(const QString& text)
{
    if (looksLikeName(text))
        m_searchHits = ui->productNavigator->filter(text);
    else if (ui->productNavigator->isFiltering())
        ui->productNavigator->filter(QString());
}

void VkMainWindow::searchEntered()
{
    const QString text = ui->teAllSearch->text().trimmed();
    IRepository* repository = Repository::current();
    // Names found by what was typed are on screen to be touched; Enter still rings up a code that
    // happens to hold letters.
    if (ui->productNavigator->isFiltering() && m_searchHits > 0 && repository &&
        !repository->findProduct(text, false))
        return;
    barcodeRead(text);
}

// ---- logoff ----

void VkMainWindow::logoff()
{
    if (!question(tr("Oturumu sonlandırmak istediğinizden emin misiniz?"), true))
        return;
    rememberLastUser();
    dropSale();
    Session::setActiveUser(nullptr);
    ui->productNavigator->clearMenu();
    m_menu.reset();
    Repository::closeRepository();
    BackOffice::closeBackOffice();
    m_initialized = false;
    initialize();
}

// ---- actions ----

bool VkMainWindow::itemsLocked()
{
    if (m_sale && m_sale->items_locked) {
        warning(tr("Document was locked. Please Unlock before editing!"));
        return true;
    }
    return false;
}

void VkMainWindow::printKitchenOrders(const QList<qint64>& itemIds, bool reprint, bool cancellation,
                                      bool allUnprinted)
{
    // Kitchen orders are routed and printed by the kitchen printing, which joins the screen later.
    QLOG_DEBUG() << "kitchen orders for" << itemIds.size() << "lines, reprint" << reprint << "cancellation"
                 << cancellation << "all unprinted" << allUnprinted;
}

void VkMainWindow::printBill(const QList<qint64>& itemIds)
{
    if (!billPrinter())
        throw VkException(tr("No Bill Printer configured!"));
    // The bill layout joins the screen with the bill printing; nothing is marked until it prints.
    QLOG_INFO() << "Bill printing is not available yet;" << itemIds.size() << "lines not printed";
}

void VkMainWindow::on_saledItemActions_click(QString& action, bool longPress)
{
    if (action == QLatin1String("cncl")) {
        QTimer::singleShot(50, this, [this] { ui->listSaledItems->clearSelection(); });
        return;
    }
    if (itemsLocked())
        return;
    IRepository* repository = Repository::current();
    if (!m_sale || !repository)
        return;
    const auto granted = [this](int right) {
        if (checkAuthorization(right, true))
            return true;
        warning(tr("Insufficient privileges!"));
        return false;
    };
    try {
        if (action == QLatin1String("qtyi") || action == QLatin1String("qtyd")) {
            if (!granted(Right::Quantity))
                return;
            qint64 step = 1;
            if (longPress) {
                if (!granted(Right::Sell))
                    return;
                VkNumericEntry entry(this);
                entry.addMode(VkNumericEntry::Quantity);
                entry.setMode(VkNumericEntry::Quantity);
                entry.setTitle(action == QLatin1String("qtyi") ? tr("Enter Quantity To Add")
                                                               : tr("Enter Quantity To Subtract"));
                if (entry.exec() != QDialog::Accepted)
                    return;
                bool ok = false;
                step = entry.value().trimmed().simplified().toLongLong(&ok, 10);
                if (!ok || step < 1)
                    return;
            }
            const qint64 delta = (action == QLatin1String("qtyi") ? step : -step) * QuantityOne;
            QList<qint64> printed, changed;
            const QList<RDtoSaleItem*> selected = m_selectedItems;
            for (const RDtoSaleItem* item : selected)
                if (!item->kitchen_printed_at.isEmpty())
                    printed << item->id;
            if (!printed.isEmpty())
                printKitchenOrders(printed, true, true, false);
            for (const RDtoSaleItem* item : selected) {
                if (repository->changeItemQuantity(item->id, delta) < 0)
                    QLOG_WARN() << "Quantity of line" << item->id << "not changed by" << delta;
                changed << item->id;
            }
            if (!changed.isEmpty())
                printKitchenOrders(changed, true, false, false);
            // The lines on screen show the new quantities.
            fireSaleChanged(true, true);
        } else if (action == QLatin1String("delt") || action == QLatin1String("rtrn")) {
            if (m_sale->items.size() == 1 || m_sale->items.size() == m_selectedItems.size()) {
                warning(tr("Items should not be empty. You can perform 'Cancel Receipt'"));
                return;
            }
            if (!granted(action == QLatin1String("delt") ? Right::DeleteItem : Right::ReturnItem))
                return;
            if (question(tr("Selected items will be canceled.\nAre you sure?"), true))
                QLOG_INFO() << "Cancelling lines is done by the programs that close sales:" << action;
        } else if (action == QLatin1String("unretr")) {
            if (!granted(Right::ReturnItem))
                return;
            if (question(tr("Selected items will be sold again.\nAre you sure?"), true))
                QLOG_INFO() << "Selling returned lines again is done by the programs that close sales";
        } else if (action == QLatin1String("bill")) {
            if (!granted(Right::Bill))
                return;
            QList<qint64> ids;
            for (const RDtoSaleItem* item : m_selectedItems)
                ids << item->id;
            ui->productNavigator->setBusy(true);
            printBill(ids);
            ui->listSaledItems->clearSelection();
            ui->productNavigator->setBusy(false);
        } else if (action == QLatin1String("ktchn")) {
            granted(Right::Kitchen);
        } else if (action == QLatin1String("slcrk")) {
            granted(Right::SalesClerk);
        } else if (action == QLatin1String("gift") || action == QLatin1String("ungift")) {
            granted(Right::Gift);
        } else if (action == QLatin1String("dscnt")) {
            granted(Right::Discount);
        } else if (action == QLatin1String("chprc")) {
            granted(Right::ChangePrice);
        } else if (action == QLatin1String("trnf")) {
            granted(Right::Transfer);
        }
    } catch (const VkException& e) {
        ui->productNavigator->setBusy(false);
        warning(e.message);
    }
}

void VkMainWindow::on_slipActions_click(QString& action, bool longPress)
{
    IRepository* repository = Repository::current();
    if (!m_sale || !repository)
        return;
    try {
        if (action == QLatin1String("unlc")) {
            if (checkAuthorization(Right::Unlock, true) &&
                question(tr("Do you want to UNLOCK this document?"), true)) {
                repository->setItemsLocked(m_sale->id, false, false);
                m_sale->items_locked = false;
                ui->btSlipActions->setChecked(false);
                on_btSlipActions_clicked(false);
            }
            return;
        }
        if (itemsLocked())
            return;
        if (action == QLatin1String("exit")) {
            ui->btSlipActions->setChecked(false);
            on_btSlipActions_clicked(false);
        } else if (action == QLatin1String("ktch")) {
            if (checkAuthorization(Right::Kitchen, true)) {
                printKitchenOrders({}, longPress, false, true);
                fireSaleChanged(true, false);
            }
            activateContent(-1);
        } else if (action == QLatin1String("bill")) {
            if (checkAuthorization(Right::Bill, true)) {
                ui->productNavigator->setBusy(true);
                printBill({});
                ui->listSaledItems->clearSelection();
                ui->productNavigator->setBusy(false);
                fireSaleChanged(true, false);
            }
            activateContent(-1);
        }
    } catch (const std::exception& e) {
        ui->productNavigator->setBusy(false);
        const QString text = QString::fromUtf8(e.what());
        warning(text.isEmpty() ? tr("Unknown exception") : text);
    }
}

// ---- item entry ----

bool VkMainWindow::addItem(qint64 parentId, int selectionType, QString& code, RDtoProduct* product,
                           qint64 quantity, qint64 multiplier, int deliveryType, bool bundleLookup,
                           qint64 price, const QString& salesclerkKey, const QString& userName)
{
    Q_UNUSED(userName)
    EntryStateReset reset{m_entryState};
    IRepository* repository = Repository::current();
    if (!repository)
        return false;

    if (!AppSettings::contains(SettingKey::terminalId)) {
        warning(tr("No Terminal ID set!"));
        return false;
    }
    const ActiveUser* user = Session::activeUser();
    if ((user && user->authorizationLevel == QLatin1String("S")) || !checkAuthorization(Right::Sell, true)) {
        warning(tr("Insufficient privileges!"));
        return false;
    }
    if (!m_table && !checkAuthorization(Right::SellWithoutTable, true)) {
        warning(tr("Please select a table first!"));
        return false;
    }
    if (m_sale) {
        if (m_sale->items_locked) {
            warning(tr("Document was locked. Please Unlock before editing!"));
            return false;
        }
        if (m_sale->section_table_id >= 0 && Session::activeUserKey() != m_sale->started_by &&
            !checkAuthorization(Right::OthersDocument, false)) {
            warning(tr("Document Started by another user!"));
            return false;
        }
    }
    if (code.size() == 13 && !isValidEan13(code)) {
        warning(tr("Invalid barcode entered!"));
        return false;
    }

    if (m_sale && m_sale->id >= 0 && AppSettings::getBool(SettingKey::saleItemsMerge)) {
        const qint64 merged =
            repository->mergeSaleItem(m_sale->id, m_lastUserKey, code, multiplier, quantity);
        if (merged != -1) {
            showSale(m_sale->id, m_table);
            return true;
        }
    }

    // A weighed or priced in-store code names its product by its first characters only: the product
    // is looked up again under the cut code. (Also after a merge that did not apply: otherwise merging
    // would stop weighed goods from selling at all.)
    std::unique_ptr<RDtoProduct> cutProduct;
    if (std::unique_ptr<RDtoCodeRule> rule = repository->findCodeRule(code)) {
        const CodeSplit split = splitByCodeRule(*rule, code, quantity, price, selectionType);
        if (split.priceInvalid) {
            warning(tr("Entered price is invalid for the product"));
            return false;
        }
        if (!split.valid) {
            warning(tr("Invalid barcode entered!"));
            return false;
        }
        quantity = split.quantity;
        price = split.price;
        if (split.code != code) {
            code = split.code;
            cutProduct = repository->findProduct(code, false);
            product = cutProduct.get();
        }
    }

    if (!product) {
        disconnectBarcode(false);
        QLOG_INFO().noquote() << "Çizgi kodu bulunamadı " + code + QStringLiteral(",hex:") +
                                     QString::fromLatin1(code.toUtf8().toHex());
        warning(tr("Barcode not found"));
        VkScreen::beep();
        ui->teAllSearch->clear();
        connectBarcode();
        return false;
    }
    if (!product->no_sale_reason.isEmpty()) {
        warning(product->no_sale_reason);
        return false;
    }
    if (m_customer && m_customer->has_banned_products && m_sale && !m_sale->customer_code.isEmpty() &&
        repository->isProductBannedForCustomer(m_sale->customer_code, product->plu, product->barcode)) {
        warning(tr("Müşteriye bu ürün satılamaz"));
        VkScreen::beep();
        return false;
    }

    std::vector<BundledProductEntity> components;
    if (bundleLookup || product->has_bundles)
        repository->bundledProducts(components, code, true, false);

    int priceNumber = m_sale ? m_sale->price_number : 0;
    int extraValue = 0;
    if (product->has_prices && m_sale && m_sale->price_number > 1 && product->price > 0) {
        std::vector<RDtoProductPrice> prices;
        repository->productPrices(prices, code);
        for (const RDtoProductPrice& p : prices) {
            if (p.priceNumber == m_sale->price_number) {
                price = p.price;
                priceNumber = p.priceNumber;
                extraValue = p.instalmentCount;
                break;
            }
        }
    }
    if (price == -1)
        price = product->price;

    const QString priceType = bundleLookup && !components.empty() ? QStringLiteral("X") : product->sale_type;
    if (priceType == QLatin1String("E")) {
        if (quantity < 0)
            return false;
        if (quantity == 0)
            quantity = askQuantity(product->name);
        if (quantity < 1)
            return false;
    } else if (priceType == QLatin1String("P")) {
        if (!checkAuthorization(Right::ChangePrice, true)) {
            warning(tr("Insufficient privileges!"));
            return false;
        }
        if (hasVfd())
            vfd()->showText(product->name, tr("Price?"));
        price = askPrice(product->name + tr(" Unit Price"));
        if (price < 1)
            return false;
    } else if (priceType == QLatin1String("T")) {
        quantity = QuantityOne;
    }

    // The same arithmetic as the stored line, so the screen and the database never disagree.
    RDtoSaleItem line;
    line.initial_quantity = quantity;
    line.initial_unit_price = price;
    line.quantity_multiplier = multiplier > 0 ? multiplier : 0;
    line.tax_rate = product->tax_rate;
    line.computePrices();
    line.computeAmounts();

    if (m_customer && m_customer->sale_limit >= 1 &&
        (m_sale ? m_sale->amount : 0) + line.total_price > m_customer->sale_limit) {
        warning(tr("Müşteri Satış Limiti Aşılıyor"));
        return false;
    }

    const QString terminalId = AppSettings::getString(SettingKey::terminalId);
    LineValues values;
    values.selectionType = selectionType;
    values.quantity = quantity;
    values.multiplier = multiplier > 0 ? multiplier : QuantityOne;
    values.price = price;
    values.unitPrice = line.unit_price;
    values.lineTotal = line.total_price;
    values.vat = line.vat_total;
    values.priceNumber = priceNumber;
    values.instalmentCount = extraValue;
    values.salesclerk = salesclerkKey;
    values.deliveryType = deliveryType;
    values.sectionTableId = m_table && m_table->tableId >= 0 ? m_table->tableId : -1;
    values.chair = m_table ? m_table->chair : -1;

    if (m_sale && m_sale->id != -1) {
        // The repository puts the new line into the sale object itself: the header only redraws.
        const qint64 lineId = repository->addSaleItem(*m_sale, *product, parentId, values);
        if (lineId < 0) {
            QLOG_WARN() << "Sale line refused:" << lineId;
            warning(tr("Unable to add sale item"));
            return false;
        }
        if (takesVariants(m_sale->type) && selectionType != ZeroPriceSelection &&
            selectionType != VariantSelection && product->has_variants) {
            fireProductVariants(int(lineId), int(quantity), product->barcode);
            if (product->has_bundles)
                fireProductOptionalBundles(int(lineId), int(quantity), product->barcode, salesclerkKey,
                                           deliveryType, int(values.sectionTableId), values.chair);
            showSale(m_sale->id, m_table);
        } else {
            refreshHeader();
        }
        return true;
    }

    if (m_sale && m_sale->customer_code.isEmpty() &&
        AppSettings::getBool(SettingKey::customerOnlySalesMode)) {
        warning(tr("Please Enter Customer Card\nor Select a Customer!"));
        return false;
    }
    const int type = m_sale ? m_sale->type : SaleType::CounterSale;
    std::unique_ptr<RDtoSale> started =
        repository->startSale(type, terminalId, m_customer, *product, values, -1);
    if (!started)
        return false;
    showSale(started->id, m_table);
    return true;
}

qint64 VkMainWindow::askQuantity(const QString& text)
{
    if (hasVfd())
        vfd()->showText(text, tr("Miktar?"));
    // A weight is read from the scale when one is connected; it must exist before the entry opens.
    scale();
    VkNumericEntry entry(this);
    entry.addMode(VkNumericEntry::Weight);
    entry.setMode(VkNumericEntry::Weight);
    // After the mode, which brings a title of its own.
    entry.setTitle(tr("%1 Weigth(gr)").arg(text));
    if (entry.exec() != QDialog::Accepted)
        return 0;
    return VkNumericEntry::numberOf(VkNumericEntry::Weight, entry.value());
}

qint64 VkMainWindow::askPrice(const QString& text)
{
    VkNumericEntry entry(this);
    entry.addMode(VkNumericEntry::Price);
    entry.setMode(VkNumericEntry::Price);
    entry.setTitle(text);
    if (entry.exec() != QDialog::Accepted)
        return 0;
    return VkNumericEntry::numberOf(VkNumericEntry::Price, entry.value());
}
