/*
 * Runs the till's sale screen: it builds one SaleSession and hangs the item entry, the sale
 * actions, the customer display and the dialog-based asker and print runner on it. Start-up waits
 * for the first pointer entry, then opens the repository, asks for a login and the back office,
 * loads the menu, starts hearing the scanner and the caller ID, and shows the terminal's open
 * sale. Scans, the search box, menu touches and phone calls all reach addItem or the session;
 * settings, action and payment pages are pushed onto the content stack, and a sidebar opens beside
 * them. Logoff closes everything and runs start-up again.
 */
#include "main/vkmainwindow.h"
#include "component/vkcontentid.h"
#include "data/session.h"

#include "main/settings/backofficesettingsview.h"
#include "main/settings/devicesettingsview.h"
#include "main/settings/preferencesview.h"
#include "main/settings/repositorysettingsview.h"
#include "ui_vkmainwindow.h"

#include "backoffice/backofficefactory.h"
#include "component/dlgquestion.h"
#include "component/frmprintdocument.h"
#include "component/vkchoicedialog.h"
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
#include "core/vktext.h"
#include "data/bundledproductdao.h"
#include "data/customerdao.h"
#include "device/callerid/icalleriddevice.h"
#include "device/devicefactory.h"
#include "device/display/ivfddevice.h"
#include "device/drawer/icashdrawerdevice.h"
#include "device/scale/iscaledevice.h"
#include "device/scanner/ibarcodedevice.h"
#include "main/actionrules.h"
#include "main/cashierreportview.h"
#include "main/itemselectedactionsview.h"
#include "main/loginview.h"
#include "main/paymentview.h"
#include "main/settings/backofficedataimport.h"
#include "main/slipactionsview.h"
#include "main/tablesaleselection.h"
#include "main/vkcallerbar.h"
#include "repository/irepository.h"
#include "repository/itementry.h"
#include "repository/printjob.h"
#include "repository/repositoryfactory.h"
#include "repository/saleactions.h"
#include "repository/saleasker.h"
#include "repository/salerights.h"
#include "repository/vfdpresenter.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
// Sets the entry state back when the entry ends, however it ends.
struct EntryStateReset {
    int& state;
    ~EntryStateReset() { state = 0; }
};

// The scanner's signals are connected by name, so its QObject side is needed; the result is null
// when there is no scanner or it is not a QObject.
QObject* barcodeDevice()
{
    return dynamic_cast<QObject*>(barcode());
}

// A stored picture is a "data:" URI from the back office, or bare base64 text.
QByteArray pictureBytes(const QString& stored)
{
    // Text without the "data:" prefix is returned as Latin-1 bytes unchanged. Example:
    // "data:image/png;base64,XYZ" has the header "data:image/png;base64" and returns "XYZ", still
    // base64 text. Without ";base64" the payload is percent-decoded instead.
    if (!stored.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
        return stored.toLatin1();
    const int comma = stored.indexOf(QLatin1Char(','));
    // A "data:" text without a comma gives empty bytes, which the picture loader leaves out.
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
    // A single letter is enough: "12a" counts as a name and "123" does not; an empty text is never
    // a name.
    for (const QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}
} // namespace

// The window's answers to the questions of the sale rules: the numeric entry and the touch keyboard.
class GuiSaleAsker : public ISaleAsker
{
public:
    // Keeps references only; it is built after setupUi, so the search box and the navigator
    // already exist.
    explicit GuiSaleAsker(VkMainWindow& window, QLineEdit& search, VkProductNavigator& navigator)
        : m_window(window), m_search(search), m_navigator(navigator)
    {
    }
    qint64 askQuantity(const QString& text) override { return m_window.askQuantity(text); }
    qint64 askPrice(const QString& text) override { return m_window.askPrice(text); }
    qint64 askStep(const QString& title) override { return m_window.askStep(title); }
    bool askText(const QString& title, QString& text) override
    {
        // The caller's text changes only on accept; a cancel leaves it as it was and returns
        // false.
        bool accepted = false;
        const QString answer = m_window.askText(title, text, &accepted);
        if (accepted)
            text = answer;
        return accepted;
    }
    bool askDiscount(const QString& title, DiscountInput& input) override
    {
        return VkNumericEntry::askDiscount(&m_window, title, input.byRate, input.rate, input.amount);
    }
    int askPersonCount(const QString& title, int current) override
    {
        return VkNumericEntry::askPersonCount(&m_window, title, current);
    }
    int choose(const QString& title, const QStringList& options, int current) override
    {
        return VkChoiceDialog::choose(&m_window, title, options, current);
    }
    qint64 chooseTable(const QString& title, qint64 exceptTableId) override
    {
        return m_window.chooseTable(title, exceptTableId);
    }
    // While a "code not found" warning is up, scans are not heard; the end clears the search box
    // and connects the scanner again.
    void codeNotFoundStarts() override { m_window.disconnectBarcode(false); }
    void codeNotFoundEnds() override
    {
        m_search.clear();
        m_window.connectBarcode();
    }
    void beep() override { VkScreen::beep(); }
    void setBusy(bool busy) override { m_navigator.setBusy(busy); }
    void productChoices(qint64 lineId, qint64 quantity, const RDtoProduct& product,
                        const QString& salesclerkKey, int deliveryType, qint64 tableId, int chair) override
    {
        // The optional bundles are offered only for a product that has bundles, after the
        // variants.
        m_window.fireProductVariants(int(lineId), int(quantity), product.barcode);
        if (product.has_bundles)
            m_window.fireProductOptionalBundles(int(lineId), int(quantity), product.barcode, salesclerkKey,
                                                deliveryType, int(tableId), chair);
    }

private:
    VkMainWindow& m_window;
    QLineEdit& m_search;
    VkProductNavigator& m_navigator;
};

// Print jobs on the till show their progress and ask for paper in the print dialog.
class DialogPrintJob : public IPrintJobRunner
{
public:
    explicit DialogPrintJob(QWidget* parent) : m_parent(parent) {}
    // The dialog prints the given lines on the printer; only an accepted dialog counts as a
    // printed job.
    bool run(IPrinterDevice* printer, QStringList& lines, int documentType) override
    {
        Q_UNUSED(documentType)
        FrmPrintDocument dialog(printer, true, &lines, m_parent);
        return dialog.exec() == QDialog::Accepted;
    }

private:
    QWidget* m_parent;
};

VkMainWindow::VkMainWindow(QWidget* parent) : QMainWindow(parent), ui(new Ui::VkMainWindow)
{
    // The session exists before the widgets and every helper below; any right it checks goes
    // through checkAuthorization.
    m_session = new SaleSession(this);
    m_session->setRightCheck([this](int right, bool ask) { return checkAuthorization(right, ask); });
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Velkaro"));
    m_iconFont = VkIconPainter::instance().font(VkPlatform::fontSize(QStringLiteral("fsBigger")));
    setGlyphs();

    // Menu touches, line selections and the search box each feed their own handler.
    connect(ui->productNavigator, &VkProductNavigator::onProductAdded, this,
            &VkMainWindow::on_productNavigator_productAdded);
    connect(ui->listSaledItems, &VkSaledItemListView::onSaledItemSelected, this,
            &VkMainWindow::on_saledItems_selected);
    connect(ui->teAllSearch, &QLineEdit::returnPressed, this, &VkMainWindow::searchEntered);
    connect(ui->teAllSearch, &QLineEdit::textChanged, this, &VkMainWindow::searchChanged);
    // Leaving the filter clears the search box with its signals blocked, so searchChanged does not
    // run again for the emptied text.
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
    ui->lbNotes->hide();
    setTouchTargets();
    // The caller bar sits at the top of the page layout; a taken call starts a phone sale.
    m_callerBar = new VkCallerBar(ui->page);
    ui->pageLayout->insertWidget(0, m_callerBar);
    connect(m_callerBar, &VkCallerBar::callTaken, this, &VkMainWindow::startPhoneSale);
    // The order matters: the asker needs the widgets from setupUi, while the item entry and the
    // actions need both the session and the asker, and the actions also need the print runner.
    m_asker = std::make_unique<GuiSaleAsker>(*this, *ui->teAllSearch, *ui->productNavigator);
    m_printRunner = std::make_unique<DialogPrintJob>(this);
    m_entry = std::make_unique<ItemEntry>(*m_session, *m_asker);
    m_actions = std::make_unique<SaleActions>(*m_session, *m_asker, *m_printRunner);
    m_vfd = std::make_unique<VfdPresenter>(*m_session);
    // Each new sale object passes through saleReplaced; header-only changes just redraw the
    // header.
    connect(m_session, &SaleSession::saleReplaced, this, &VkMainWindow::saleReplaced);
    connect(m_session, &SaleSession::headerChanged, this, &VkMainWindow::refreshHeader);
    // Payment and pause belong to a sale: without one they are hidden from the first paint on.
    refreshHeader();
    m_entryState = 0;
}

void VkMainWindow::setTouchTargets()
{
    const int target = VkScreen::touchSize();
    // Example: with a touch size of 48 and a size unit of 16, the bottom panel is at least max(48,
    // 56) = 56 high.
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
    // Only a display that is in use says the till closed; none is made for it at exit.
    if (hasVfd())
        m_vfd->closed();
    // The views hold pointers into the sale and the menu: they go first.
    ui->listSaledItems->clear();
    ui->productNavigator->clearMenu();
    delete ui;
}

void VkMainWindow::setGlyphs()
{
    // Only a QLabel or a button gets the glyph as text; any other widget only takes the icon font.
    const auto glyph = [this](QWidget* w, uint codePoint) {
        w->setFont(m_iconFont);
        if (auto* label = qobject_cast<QLabel*>(w))
            label->setText(VkIconPainter::glyph(codePoint));
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            button->setText(VkIconPainter::glyph(codePoint));
    };
    // The three counter labels get a glyph plus a badge, set later in initialize.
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
    // Qt handles the event first. The first pointer Enter, not the constructor, starts up:
    // m_entered makes that happen once, the layout is activated so the geometry is settled, and
    // initialize runs 50 ms later from the event loop.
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
    // Asked with an empty title; the answer is the prompt's yes or no.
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
    // A back-office import in progress lets events run; starting up meanwhile would replace the
    // repository and back office under it. Start once it has finished.
    if (BackOffice::inUse()) {
        // Tried again every 200 ms until the import is over.
        QTimer::singleShot(200, this, &VkMainWindow::initialize);
        return;
    }
    // m_initializing is true from here on and is set back on every exit, a return or a thrown
    // exception alike.
    const QScopedValueRollback<bool> running(m_initializing, true);
    try {
        // The screen is set back to its plain state before each check below, since any of them may
        // stop on a settings page.
        ui->pnlBelgeBilgi->setVisible(sale() != nullptr);
        ui->frmSaat->setVisible(sale() != nullptr);
        ui->lbVelkaro->setVisible(sale() == nullptr);
        ui->productNavigator->setBusy(false);
        closeSidebar();
        ui->content->clear();
        m_initialized = false;

        // With no repository type stored, the repository settings page is the only way on.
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
        // The login is asked only when no user is active and the repository has users; a cancelled
        // login stops start-up.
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
            // A back office that cannot be opened is only passed by when the user agrees to go on
            // without it; otherwise its settings page opens.
            if (!BackOffice::openBackOffice(type) &&
                !question(tr("Arka Ofis bağlantısı sağlanamadı, senkronizasyonu gözardı ederek\ndevam etmek "
                             "istiyor musunuz?"),
                          true)) {
                activateContent(Content::BackOfficeSettings, true);
                return;
            }
        }
        // Set before menuCheck, which sets it back to false when the menu cannot be had and leads
        // to the back-office page.
        m_initialized = true;
        menuCheck();
        // Scanned codes and callers reach the screen from now on.
        connectBarcode();
        startCallerId();

        m_selectedItems.clear();
        if (Session::activeUser() && sale() && sale()->id != -2)
            m_session->rememberLastUser();
        // The open sale is loaded after the scanner and caller ID are started.
        std::unique_ptr<RDtoSale> open = repository->loadSale(-1, -1);
        // A waiter does not land on the cashier's counter sale: the terminal's open sale is shown to
        // the user who started it (or who may work on others' documents); it waits for its owner.
        // (Asked of the stored rights: the blanket grant of checkAuthorization would let everybody in.)
        const ActiveUser* user = Session::activeUser();
        if (open && open->id >= 0 && user && open->started_by != Session::activeUserKey() &&
            !repository->levelHasExtraRight(user->authorizationLevel, Right::OthersDocument))
            open.reset();
        // The table is cleared before the sale is replaced, so the header does not show the
        // previous user's table.
        m_session->setTable(nullptr);
        m_session->replaceSale(std::move(open));
        m_vfd->idle();

        // Badge counts are read once per start-up.
        ui->lbSiparisSayisi->setBadge(QString::number(repository->badgeCount3()));
        ui->lbPaketSayisi->setBadge(QString::number(repository->badgeCount2()));
        ui->lbCevapsizSayisi->setBadge(QString::number(repository->badgeCount1()));
    } catch (const VkException& e) {
        warning(e.message);
    }
}

bool VkMainWindow::showLogin()
{
    // A login handler set on the window takes the place of the dialog.
    if (m_loginHandler)
        return m_loginHandler(this);
    LoginView dialog(this);
    // The login dialog covers the main window.
    dialog.setGeometry(geometry());
    return dialog.exec() == QDialog::Accepted;
}

bool VkMainWindow::runDataImport()
{
    BackOfficeDataImport dialog(this, Repository::current(), BackOffice::current());
    const bool accepted = dialog.run() == QDialog::Accepted;
    // After an accepted import with no active user, the login is asked; its result does not change
    // the return value.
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
    // A menu with no categories counts as no menu.
    if (!m_menu || m_menu->categories.isEmpty()) {
        m_menu.reset();
        if (BackOffice::current() && repository->needsBackOffice()) {
            if (question(tr("Arka Ofisden veri alınması gerekiyor. Başlatılsın mı?"), false)) {
                // An import the user agreed to is followed by a fresh menuCheck; if the menu is
                // still empty, the user is asked again.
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
    // The first category's group is shown first; the check above ensures there is one.
    ui->productNavigator->setMenu(m_menu.get(), m_menu->categories.first()->group_code);
}

// ---- pages ----

QWidget* VkMainWindow::createSettingsContent(int contentId)
{
    // Returns null for an id that is not one of the four settings pages; activateContent then
    // shows its warning.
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
        // A finished import reloads the menu right away.
        connect(view, &BackOfficeSettingsView::imported, this, [this] { menuCheck(); });
        page = view;
        break;
    }
    case Content::Preferences:
        page = new PreferencesView;
        break;
    case Content::DeviceSettings: {
        auto* view = new DeviceSettingsView;
        // The scanner that feeds the sale was dropped with the others; the new one must be heard.
        connect(
            view, &DeviceSettingsView::devicesReleased, this, [this] { connectBarcode(); },
            Qt::QueuedConnection);
        page = view;
        break;
    }
    default:
        return nullptr;
    }
    // Queued: the page is still inside its own button handler when it reports.
    connect(
        page, &SettingsPage::done, this, [this, page](int) { closeContent(page); }, Qt::QueuedConnection);
    return page;
}

QWidget* VkMainWindow::createActionsContent(int contentId)
{
    // Action pages need a sale; the item page also needs at least one selected line.
    if (!sale())
        return nullptr;
    if (contentId == Content::SlipActions)
        return new SlipActionsView(sale());
    if (contentId == Content::ItemActions && !m_selectedItems.isEmpty())
        return new ItemSelectedActionsView(sale(), m_selectedItems);
    return nullptr;
}

void VkMainWindow::closeSidebar()
{
    if (!m_sidebar)
        return;
    // The left container shows page 0 again before the sidebar leaves it.
    ui->leftcontainer->setCurrentIndex(0);
    // Disconnected first, so a signal emitted before deleteLater takes effect does not reach this
    // window.
    disconnect(m_sidebar, &VkSidebar::onContentChanged, this, nullptr);
    disconnect(m_sidebar, &VkSidebar::onLogoff, this, nullptr);
    ui->leftcontainer->removeWidget(m_sidebar);
    // The sidebar asks for its own closing from inside its button's click: destroying it here would
    // return into a deleted object.
    m_sidebar->hide();
    m_sidebar->deleteLater();
    m_sidebar = nullptr;
    // Blocked so that unchecking the menu button does not run on_btMenu_toggled, and so
    // activateContent, again.
    const QSignalBlocker blocker(ui->btMenu);
    ui->btMenu->setChecked(false);
    // The left side gets its stretch of 6 back and loses the fixed width the sidebar gave it.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    policy.setHorizontalStretch(6);
    ui->left->setSizePolicy(policy);
    ui->left->setMinimumWidth(0);
    ui->left->setMaximumWidth(QWIDGETSIZE_MAX);
}

bool VkMainWindow::hasContent(int contentId) const
{
    // The ids the sidebar may offer; activateContent builds a page for each of them except None.
    switch (contentId) {
    case Content::None:
    case Content::RepositorySettings:
    case Content::BackOfficeSettings:
    case Content::DeviceSettings:
    case Content::Preferences:
    case Content::SlipActions:
    case Content::ItemActions:
    case Content::CashierReport:
        return true;
    default:
        return false;
    }
}

void VkMainWindow::activateContent(int contentId, bool checked)
{
    // While the sidebar is open, the document header and clock are hidden and the product label
    // takes their place.
    ui->pnlBelgeBilgi->setVisible(sale() && !checked);
    ui->frmSaat->setVisible(sale() && !checked);
    ui->lbVelkaro->setVisible(checked || !sale());
    ui->productNavigator->setBusy(checked);
    if (!checked)
        closeSidebar();
    // The sidebar is created once per opening; checked calls made while it is open reuse it.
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
    // None empties the content stack back to page 0, after the sidebar has been handled.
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
    case Content::CashierReport: {
        auto* view = new CashierReportView(
            [this](const CashierReport& report) { m_actions->printCashierReport(report); });
        // Queued: the page is still inside its own button handler when it reports.
        connect(
            view, &CashierReportView::done, this, [this, view] { closeContent(view); }, Qt::QueuedConnection);
        view->load(QDate::currentDate());
        page = view;
        break;
    }
    default:
        break;
    }
    if (!page) {
        VkPrompt::current().warning(tr("Warning"), tr("Unknown content id"));
        return;
    }
    // The stack owns the page from here on and deletes it when it is popped or cleared.
    ui->content->push(page);
}

void VkMainWindow::closeContent(QWidget* page)
{
    // Pops and deletes the page, and the page below becomes current.
    ui->content->pop(page);
    // Unchecking the menu button runs on_btMenu_toggled, which closes the sidebar.
    ui->btMenu->setChecked(false);
    // A settings page closed before start-up finished runs start-up again; otherwise a missing
    // menu is loaded again.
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
    // Shows the header for the current sale and closes the sidebar, without touching the content
    // stack.
    ui->pnlBelgeBilgi->setVisible(sale() != nullptr);
    ui->frmSaat->setVisible(sale() != nullptr);
    ui->lbVelkaro->setVisible(sale() == nullptr);
    ui->productNavigator->setBusy(false);
    closeSidebar();
}

void VkMainWindow::on_btSlipActions_clicked(bool checked)
{
    resetActionPages();
    ui->content->clear();
    if (checked) {
        // The page's action signal is connected by name; a null page, when there is no sale,
        // leaves the content empty.
        if (QWidget* page = createActionsContent(Content::SlipActions)) {
            connect(page, SIGNAL(onActionClick(QString&, bool)), this,
                    SLOT(on_slipActions_click(QString&, bool)));
            ui->content->push(page);
        }
    }
    // While the document page is open, the lines, the menu, the table, the customer and the drawer
    // are disabled; unchecking enables them again.
    for (QWidget* w : {static_cast<QWidget*>(ui->listSaledItems), static_cast<QWidget*>(ui->btMenu),
                       static_cast<QWidget*>(ui->frmMasa), static_cast<QWidget*>(ui->frmCari),
                       static_cast<QWidget*>(ui->btCashDrawer)})
        w->setEnabled(!checked);
}

void VkMainWindow::on_saledItems_selected(QList<RDtoSaleItem*>& selecteds)
{
    // The pointers point into the current sale object; saleReplaced clears them when that object
    // changes.
    m_selectedItems = selecteds;
    resetActionPages();
    ui->content->clear();
    // An empty selection only closes the item page and lets the document button be used again.
    if (selecteds.isEmpty()) {
        ui->btSlipActions->setEnabled(true);
        return;
    }
    if (QWidget* page = createActionsContent(Content::ItemActions)) {
        connect(page, SIGNAL(onActionClick(QString&, bool)), this,
                SLOT(on_saledItemActions_click(QString&, bool)));
        ui->content->push(page);
    }
    // The document button stays disabled while the item page is shown.
    ui->btSlipActions->setEnabled(false);
}

// ---- the sale ----

void VkMainWindow::saleReplaced()
{
    // Selected lines pointed into the old sale object (still alive here); the line page drawn from them
    // goes too. When the same sale comes back (a quantity changed, a line cancelled) the same lines are
    // selected again, so a waiter can press "Ekle" twice without picking the line again.
    const RDtoSale* current = sale();
    QList<qint64> reselect;
    for (const RDtoSaleItem* item : qAsConst(m_selectedItems))
        if (current && item->sale_id == current->id)
            reselect << item->id;
    m_selectedItems.clear();
    // Only the item page depends on the selected lines; any other page stays.
    if (qobject_cast<ItemSelectedActionsView*>(ui->content->currentWidget())) {
        ui->content->clear();
        ui->btSlipActions->setEnabled(true);
    }
    // The document button shows only for a stored sale.
    ui->btSlipActions->setVisible(current && current->id > -1);
    refreshHeader();
    // Called after refreshHeader has given the list the new lines; ids no longer present are
    // simply not selected.
    ui->listSaledItems->selectIds(reselect);
}

void VkMainWindow::dropSale()
{
    m_session->dropSale();
}

void VkMainWindow::showSale(qint64 saleId, const SectionTableSelection* table)
{
    m_session->showSale(saleId, table);
}

void VkMainWindow::refreshHeader()
{
    RDtoSale* current = sale();
    const qint64 id = current ? current->id : -1;
    // The header, clock and payment buttons show only for a stored sale (id >= 0); the product
    // label and the open-paused button show only when the id is -1.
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
    // The style class is cleared first and set to "active" below; the re-polish at the end makes
    // the style sheet take the new value.
    ui->frmMasa->setProperty("cssclass", QString());
    ui->frmCari->setProperty("cssclass", QString());
    ui->lbMasa->setText(tr("[ Ayaküstü ]"));
    ui->lbCari->setText(tr("[ Perakende ]"));
    ui->lbMasaSub->clear();
    ui->lbCariSub->clear();
    ui->lbMasaSub->hide();
    ui->lbCariSub->hide();
    ui->listSaledItems->scrollToTop();
    const QString note = current && id >= 0 ? current->document_description.simplified() : QString();
    ui->lbNotes->setText(note);
    ui->lbNotes->setVisible(!note.isEmpty());

    // The table of the sale, or the one chosen for the next sale.
    const qint64 tableId = current && current->section_table_id >= 0
                               ? current->section_table_id
                               : (m_session->table() ? m_session->table()->tableId : -1);
    if (tableId >= 0) {
        ui->frmMasa->setProperty("cssclass", QStringLiteral("active"));
        // Only non-empty labels are cached; a failed lookup is logged, and "Masa %1" with the id
        // is shown instead.
        if (!m_tableLabels.contains(tableId))
            if (IRepository* repository = Repository::current()) {
                try {
                    const QString label = repository->sectionTableLabel(tableId);
                    if (!label.isEmpty())
                        m_tableLabels.insert(tableId, label);
                } catch (const VkException& e) {
                    QLOG_WARN() << "No label for table" << tableId << e.message;
                }
            }
        QString table = m_tableLabels.value(tableId, tr("Masa %1").arg(tableId));
        // The person count is added only for a table sale with a count above 0.
        if (current && current->section_table_id >= 0 && current->bill_person_count > 0)
            table += QStringLiteral(" · ") + tr("%1 kişi").arg(current->bill_person_count);
        ui->lbMasa->setText(table);
    }
    // Without a stored sale, the customer chosen for the next sale is shown.
    if (id < 0 && m_session->customer()) {
        ui->frmCari->setProperty("cssclass", QStringLiteral("active"));
        ui->lbCari->setText(m_session->customer()->title_address.section(QLatin1Char('\n'), 0, 0));
    }
    // A billed, locked check shows a lock where the document button is: that is where it is unlocked.
    ui->btSlipActions->setText(VkIconPainter::glyph(current && current->items_locked ? 0xf023 : 0xf0c9));
    // With no stored sale, the line list is emptied; otherwise it is given the sale's own item
    // list.
    if (id < 0) {
        ui->listSaledItems->clear();
    } else {
        // Counter sales and sales have their own titles; any other type is shown by its number.
        const QString kind =
            current->type == SaleType::CounterSale
                ? tr("e-Fiş")
                : (current->type == SaleType::Sale ? tr("Adisyon") : tr("%1 Belge").arg(current->type));
        ui->lbDocumentTitle->setText(
            kind + QStringLiteral(" #") + QString::number(current->document_number) + QLatin1Char(' ') +
            VkPlatform::isoDateTimeToDisplay(current->started_at) + QLatin1Char(' ') + current->started_by);
        ui->btCash->setText(VkPlatform::formatAmount(current->amount, true, 2));
        if (m_session->customer() || !current->customer_code.isEmpty()) {
            ui->frmCari->setProperty("cssclass", QStringLiteral("active"));
            ui->lbCari->setText(current->customer_title_address.section(QLatin1Char('\n'), 0, 0));
        }
        ui->lbTotalItems->setText(VkPlatform::formatAmount(current->items_amount, false, 2));
        ui->lbTotalDiscounts->setText(VkPlatform::formatAmount(ActionRules::discountsOf(*current), false, 2));
        ui->lbTotalPromotions->setText(VkPlatform::formatAmount(current->promotion_total, false, 2));
        ui->lbTotalPaid->setText(VkPlatform::formatAmount(current->payment_total, false, 2));
        ui->listSaledItems->setItems(&current->items);
    }
    // Shown only when one of the three totals has text; without a stored sale all three are
    // cleared, so it hides.
    ui->frmTotalDetails->setVisible(!ui->lbTotalPromotions->text().isEmpty() ||
                                    !ui->lbTotalDiscounts->text().isEmpty() ||
                                    !ui->lbTotalPaid->text().isEmpty());
    for (QWidget* w : {static_cast<QWidget*>(ui->frmCari), static_cast<QWidget*>(ui->lbCari),
                       static_cast<QWidget*>(ui->icnCari), static_cast<QWidget*>(ui->frmMasa),
                       static_cast<QWidget*>(ui->lbMasa), static_cast<QWidget*>(ui->icnMasa)}) {
        w->style()->unpolish(w);
        w->style()->polish(w);
    }
    // Set again after the re-polish, so the style sheet does not take the icon font off the icons.
    ui->icnCari->setFont(m_iconFont);
    ui->icnMasa->setFont(m_iconFont);
}

void VkMainWindow::fireSaleChanged(bool forceReload, bool itemsChanged)
{
    Q_UNUSED(itemsChanged)
    if (sale() && sale()->id == -1)
        dropSale();
    else if (forceReload && sale())
        showSale(sale()->id, nullptr);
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
    // Sets the current sale aside; a stored sale can be brought back through the open-paused
    // dialog.
    dropSale();
    // A customer chosen for the set-aside sale does not follow the next one.
    m_session->setCustomer(nullptr);
    m_chosenCustomer.reset();
    refreshHeader();
}

qint64 VkMainWindow::chooseTable(const QString& title, qint64 exceptTableId)
{
    IRepository* repository = Repository::current();
    if (!repository)
        return -1;
    TableSaleSelection dialog(repository, sale() ? sale()->id : -1, this);
    dialog.setTableOnly(title, exceptTableId);
    // Returns -1 when there is no repository or the dialog is cancelled.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedTableId() : -1;
}

void VkMainWindow::on_btOpenPaused_clicked()
{
    IRepository* repository = Repository::current();
    if (!repository)
        return;
    qint64 tableId = -1, saleId = -1;
    int chair = -1;
    std::unique_ptr<CustomerEntity> customer;
    {
        // The dialog is scoped so that it is gone before the sale is shown; the customer is taken
        // out of it before that.
        TableSaleSelection dialog(repository, sale() ? sale()->id : -1, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        tableId = dialog.selectedTableId();
        chair = dialog.selectedChair();
        saleId = dialog.selectedSaleId();
        customer = dialog.takeSelectedCustomer();
    }
    try {
        if (tableId >= 0) {
            // Kept in a member so that the pointer handed to showSale stays valid after this call.
            m_chosenTable = SectionTableSelection{tableId, chair};
            // The check chosen on a split table, else the table's open sale, or none: then the next
            // item starts one at this table.
            showSale(saleId >= 0 ? saleId : -2, &m_chosenTable);
        } else if (saleId >= 0) {
            showSale(saleId, nullptr);
        } else if (customer) {
            // The customer goes with the next sale this screen starts.
            m_session->setCustomer(customer.get());
            m_chosenCustomer = std::move(customer);
            refreshHeader();
        }
    } catch (const VkException& e) {
        warning(e.message);
    }
}

void VkMainWindow::on_btCashDrawer_clicked()
{
    try {
        // No drawer device means the button does nothing; a device error is shown as a warning.
        if (ICashDrawerDevice* drawer = cashDrawer())
            drawer->open();
    } catch (const VkException& e) {
        warning(e.message);
    }
}

void VkMainWindow::on_btCash_clicked()
{
    openPayment(PaymentType::Cash);
}

void VkMainWindow::on_btCredit_clicked()
{
    openPayment(PaymentType::Card);
}

void VkMainWindow::openPayment(int paymentType)
{
    // Where other programs close the sales, these buttons only show the amount.
    if (!PaymentActions::closesSales() || !sale() || sale()->id < 0 || !m_actions)
        return;
    // Closing the document page first enables the widgets it disabled again.
    if (ui->btSlipActions->isChecked()) {
        ui->btSlipActions->setChecked(false);
        on_btSlipActions_clicked(false);
    }
    resetActionPages();
    ui->content->clear();
    auto* page = new PaymentView(*m_session, *m_actions);
    // A payment that cannot start deletes its page before it is ever pushed.
    if (!page->start(paymentType)) {
        delete page;
        return;
    }
    // The display shows the payment from its start until the page reports done.
    m_vfd->paymentStarted(page->actions().settle());
    connect(
        page, &PaymentView::done, this,
        [this, page] {
            m_vfd->paymentEnded();
            closeContent(page);
        },
        Qt::QueuedConnection);
    ui->content->push(page);
}

// ---- barcodes ----

void VkMainWindow::disconnectBarcode(bool shutDown)
{
    IBarcodeDevice* device = barcode();
    if (!device)
        return;
    // shutDown also closes the device; otherwise only this window stops hearing it.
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
    QObject* object = barcodeDevice();
    // UniqueConnection keeps repeated calls from connecting twice; while paused nothing is
    // connected, but the device is still kept open.
    if (object && m_barcodePause == 0)
        connect(object, SIGNAL(barcode_read(QString)), this, SLOT(barcodeRead(QString)),
                Qt::UniqueConnection);
    device->ensureOpen();
}

void VkMainWindow::pauseBarcode(bool pause)
{
    if (pause) {
        // A counter allows nesting. Example: two pauses take it to 2, and only the first one
        // disconnects; the first resume takes it to 1 and does nothing, and the second reaches 0,
        // connects and wakes the device.
        if (m_barcodePause++ == 0)
            disconnectBarcode(false);
        return;
    }
    if (--m_barcodePause > 0)
        return;
    connectBarcode();
    if (IBarcodeDevice* device = barcode())
        device->wake();
}

void VkMainWindow::barcodeRead(QString read)
{
    // A scan that arrives while any modal dialog is open is dropped, not queued; only its first
    // characters are logged.
    if (QApplication::activeModalWidget()) {
        QLOG_INFO() << "Barcode dropped while a dialog is open:" << VkPlatform::cleanText(read, 40);
        return;
    }
    QString code = read.trimmed();
    if (code.isEmpty())
        return;
    IRepository* repository = Repository::current();
    if (!repository)
        return;
    // Scans are not heard while this one is being rung up.
    pauseBarcode(true);
    ui->productNavigator->setBusy(true);
    std::unique_ptr<RDtoProduct> product;
    try {
        product = repository->findProduct(code, false);
        // A scan is selection type 0 with quantity one, no multiplier, a bundle lookup and no
        // given price; addItem may rewrite code.
        if (addItem(-1, 0, code, product.get(), QuantityOne, -1, 0, true, -1, m_session->lastUserKey(),
                    m_session->lastUserName())) {
            // The search box is emptied only when a line was added.
            ui->teAllSearch->clear();
            fireSaleChanged(false, true);
        }
    } catch (const VkException& e) {
        warning(e.message);
    }
    ui->productNavigator->setBusy(false);
    pauseBarcode(false);
}

// ---- caller ID ----

void VkMainWindow::startCallerId()
{
    const QString model = AppSettings::getString(SettingKey::callerIDModel);
    const QString port = AppSettings::getString(SettingKey::callerIDPort);
    // Model and port form one key. An unchanged key with a live device does nothing; any change
    // destroys the old device first.
    const QString setup = model + QLatin1Char('\n') + port;
    if (m_callerId && setup == m_callerIdSetup)
        return;
    m_callerId.reset();
    m_callerIdSetup = setup;
    // An empty model leaves caller ID off.
    if (model.isEmpty())
        return;
    m_callerId.reset(createCallerId(model, port));
    if (!m_callerId)
        return;
    // Connected by signal name before start, so the first call is not missed.
    connect(dynamic_cast<QObject*>(m_callerId.get()), SIGNAL(incoming_call(QDateTime, int, QString)), this,
            SLOT(incomingCall(QDateTime, int, QString)));
    // A phone line that does not answer must not hold the till: the sale screen works without it.
    try {
        m_callerId->start();
    } catch (const VkException& e) {
        QLOG_WARN() << "Caller ID not started:" << e.message;
    }
}

void VkMainWindow::incomingCall(QDateTime when, int lineNo, QString phone)
{
    Q_UNUSED(when)
    IRepository* repository = Repository::current();
    if (!repository) {
        QLOG_WARN() << "Call on line" << lineNo << "not stored: no repository";
        return;
    }
    try {
        // The call is stored first; the bar shows the stored id, which a taken call later hands to
        // startPhoneSale.
        const qint64 id = repository->recordPhoneCall(
            lineNo, phone, AppSettings::getString(SettingKey::terminalId), Session::activeUserKey());
        // A newer call replaces the one on the bar.
        m_callerBar->showCall(id, lineNo, phone);
    } catch (const VkException& e) {
        QLOG_WARN() << "Call on line" << lineNo << "not stored:" << e.message;
    }
}

void VkMainWindow::startPhoneSale(qint64 phoneCallId)
{
    // A stored open sale blocks the phone order; the call stays on the bar.
    if (sale() && sale()->id >= 0) {
        warning(tr("Açık bir satış var. Telefon siparişi için önce bu satışı bekletin ya da kapatın."));
        return;
    }
    // The call's sale begins with its first line; until then the screen holds an empty order.
    auto order = std::make_unique<RDtoSale>();
    // The empty order has no stored id, so addItem starts the real sale with its first line and
    // keeps the type and the call id.
    order->type = SaleType::CounterSale;
    order->phone_call_id = phoneCallId;
    m_session->replaceSale(std::move(order));
    // The call is taken from the bar once the order is set up.
    m_callerBar->clear();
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
        // A menu touch is selection type 2; it sells the product's unit count when that is
        // positive, uses the product's multiplier, and does a bundle lookup only for type "X".
        if (addItem(-1, 2, code, product, product->unit_count > 0 ? product->unit_count : QuantityOne,
                    product->multiplier, 0, product->sale_type == QLatin1String("X"), -1,
                    m_session->lastUserKey(), m_session->lastUserName())) {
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
    // Letters filter the product view and count the hits; digits alone end any filter, so that a
    // code can be typed.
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
    // Typed text goes the same way as a scan, modal check included.
    barcodeRead(text);
}

// ---- logoff ----

void VkMainWindow::logoff()
{
    // Not while an import holds the repository and back office this would close.
    if (BackOffice::inUse())
        return;
    if (!question(tr("Oturumu sonlandırmak istediğinizden emin misiniz?"), true))
        return;
    // The order matters: the last user is remembered and the display closed before the sale is
    // dropped, and the menu is released before the repository it came from is closed.
    m_session->rememberLastUser();
    m_vfd->closed();
    dropSale();
    m_session->setCustomer(nullptr);
    m_chosenCustomer.reset();
    Session::setActiveUser(nullptr);
    ui->productNavigator->clearMenu();
    m_menu.reset();
    Repository::closeRepository();
    BackOffice::closeBackOffice();
    m_initialized = false;
    // Start-up runs again at once, which shows the login when the repository has users.
    initialize();
}

// ---- actions ----

void VkMainWindow::applyOutcome(const ActionOutcome& outcome)
{
    // The selection is cleared 50 ms later, from the event loop.
    if (outcome.clearSelection)
        QTimer::singleShot(50, this, [this] { ui->listSaledItems->clearSelection(); });
    if (outcome.closeSlipActions) {
        ui->btSlipActions->setChecked(false);
        on_btSlipActions_clicked(false);
    }
    if (outcome.closeContent) {
        // Closing the document page from inside must also undo what opening it disabled, or the lines
        // and the menu stay dead until the document button is touched again.
        if (ui->btSlipActions->isChecked()) {
            ui->btSlipActions->setChecked(false);
            on_btSlipActions_clicked(false);
        }
        // Clearing goes through the default check state of activateContent.
        activateContent(-1);
    }
}

void VkMainWindow::on_saledItemActions_click(QString& action, bool longPress)
{
    // The ids are read from the selected lines before the action can replace the sale they point
    // into.
    QList<qint64> ids;
    for (const RDtoSaleItem* item : qAsConst(m_selectedItems))
        ids << item->id;
    applyOutcome(m_actions->itemAction(action, longPress, ids));
}

void VkMainWindow::on_slipActions_click(QString& action, bool longPress)
{
    applyOutcome(m_actions->documentAction(action, longPress));
}

// ---- item entry ----

bool VkMainWindow::addItem(qint64 parentId, int selectionType, QString& code, RDtoProduct* product,
                           qint64 quantity, qint64 multiplier, int deliveryType, bool bundleLookup,
                           qint64 price, const QString& salesclerkKey, const QString& userName)
{
    // m_entryState returns to 0 on every exit, a thrown exception included.
    EntryStateReset reset{m_entryState};
    ItemEntryRequest request;
    request.parentId = parentId;
    request.selectionType = selectionType;
    request.code = code;
    request.product = product;
    request.quantity = quantity;
    request.multiplier = multiplier;
    request.deliveryType = deliveryType;
    request.bundleLookup = bundleLookup;
    request.price = price;
    request.salesclerkKey = salesclerkKey;
    request.userName = userName;
    // The display shows the line rung up, not every redraw on the way to it.
    m_vfd->beginItem();
    ItemEntryResult result;
    try {
        result = m_entry->add(request);
    } catch (...) {
        m_vfd->endItem(-1);
        throw;
    }
    m_vfd->endItem(result.added ? result.lineId : -1);
    // The entry may have cut or changed the code; the caller's variable gets the code the entry
    // used.
    code = result.code;
    return result.added;
}

qint64 VkMainWindow::askStep(const QString& title)
{
    VkNumericEntry entry(this);
    entry.addMode(VkNumericEntry::Quantity);
    entry.setMode(VkNumericEntry::Quantity);
    entry.setTitle(title);
    if (entry.exec() != QDialog::Accepted)
        return 0;
    bool ok = false;
    // Text that is not a whole number gives 0, the same as a cancel.
    const qint64 step = entry.value().trimmed().simplified().toLongLong(&ok, 10);
    return ok ? step : 0;
}

QString VkMainWindow::askText(const QString& title, const QString& text, bool* accepted)
{
    // A line edit: the touch keyboard comes up for it by itself.
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("dlgText"));
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(title, &dialog);
    label->setObjectName(QStringLiteral("lbTitle"));
    auto* edit = new QLineEdit(text, &dialog);
    edit->setObjectName(QStringLiteral("teText"));
    // Entries are capped at 250 characters.
    edit->setMaxLength(250);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btCancel"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Tamam"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Vazgeç"));
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // At least 600 pixels wide, or half the window's width when that is wider.
    dialog.resize(qMax(600, width() / 2), dialog.sizeHint().height());
    *accepted = dialog.exec() == QDialog::Accepted;
    // The edited text is returned even after a cancel; accepted tells the caller whether to use
    // it.
    return edit->text();
}

qint64 VkMainWindow::askQuantity(const QString& text)
{
    if (hasVfd())
        vfd()->showText(text, tr("Miktar?"));
    QString problem;
    if (IScaleDevice* weigher = scale()) {
        // Whether the scale reads continuously comes from the settings on each ask.
        weigher->setEnabled(AppSettings::getBool(SettingKey::scaleContinousRead));
        int net = -1, tare = -1;
        // The read waits for the pan while events flow; a scan meanwhile would ring up half-way.
        pauseBarcode(true);
        const bool read = weigher->readWeight(&net, &tare);
        pauseBarcode(false);
        // A positive net weight is used as the quantity without asking. A read that fails, or an
        // empty pan, falls back to entering it by hand, with the reason added to the title.
        if (read && net > 0)
            return net;
        problem = read ? tr("Terazi boş ya da yalnız dara gösteriyor.")
                       : tr("Teraziden ağırlık okunamadı (zaman aşımı ya da bağlantı yok).");
        QLOG_WARN() << "No weight from the scale, asking by hand:" << problem;
    }
    VkNumericEntry entry(this);
    entry.addMode(VkNumericEntry::Weight);
    entry.setMode(VkNumericEntry::Weight);
    // After the mode, which brings a title of its own.
    entry.setTitle(problem.isEmpty() ? tr("%1 Weigth(gr)").arg(text)
                                     : tr("%1 Weigth(gr)").arg(text) + QLatin1Char('\n') + problem);
    // Returns 0 on cancel, which addItem treats as no quantity.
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
    // Returns 0 on cancel; addItem refuses any price below 1.
    return VkNumericEntry::numberOf(VkNumericEntry::Price, entry.value());
}
