/*
 * Builds the first-run wizard from the same settings pages the main window shows. Each
 * SetupWizardPage reparents a settings page, hides that page's title and buttons, and makes the
 * wizard's Next call the page's save, so refused input keeps the wizard on that page. A side panel
 * holds a language combo whose change is stored, installed and delivered at once. That combo and
 * the preferences page's language are kept in step. runIfNeeded runs the wizard full screen and
 * afterwards answers from the stored settings.
 */
#include "main/settings/setupwizard.h"

#include "component/vkscreen.h"
#include "core/appsettings.h"
#include "core/vklocale.h"
#include "main/settings/backofficesettingsview.h"
#include "main/settings/preferencesview.h"
#include "main/settings/repositorysettingsview.h"
#include "main/settings/settingspage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QVariant>

SetupWizardPage::SetupWizardPage(SettingsPage* page, QWidget* parent) : QWizardPage(parent), m_page(page)
{
    // The wizard page takes ownership, so the settings page is deleted with it.
    page->setParent(this);
    page->setEmbedded(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
}

bool SetupWizardPage::validatePage()
{
    // QWizard calls this on Next and on Finish, and false keeps the current page on screen.
    return m_page->save();
}

SetupWizardRepositoryPage::SetupWizardRepositoryPage(QWidget* parent)
    : SetupWizardPage(new RepositorySettingsView, parent)
{
    setObjectName(QStringLiteral("SetupWizardRepositoryPage"));
}
RepositorySettingsView* SetupWizardRepositoryPage::view() const
{
    // The static_cast holds because this page's constructor always passes a
    // RepositorySettingsView.
    return static_cast<RepositorySettingsView*>(page());
}

SetupWizardBackOfficePage::SetupWizardBackOfficePage(QWidget* parent)
    : SetupWizardPage(new BackOfficeSettingsView, parent)
{
    setObjectName(QStringLiteral("SetupWizardBackOfficePage"));
}
BackOfficeSettingsView* SetupWizardBackOfficePage::view() const
{
    return static_cast<BackOfficeSettingsView*>(page());
}

SetupWizardPreferencesPage::SetupWizardPreferencesPage(QWidget* parent)
    : SetupWizardPage(new PreferencesView, parent)
{
    setObjectName(QStringLiteral("SetupWizardPreferencesPage"));
}
PreferencesView* SetupWizardPreferencesPage::view() const
{
    return static_cast<PreferencesView*>(page());
}

SetupWizard::SetupWizard(QWidget* parent) : QWizard(parent)
{
    setObjectName(QStringLiteral("SetupWizard"));
    setWizardStyle(QWizard::ClassicStyle);
    // The repository page is the start page, so it has no Back button.
    setOption(QWizard::NoBackButtonOnStartPage);
    m_repository = new SetupWizardRepositoryPage(this);
    m_backOffice = new SetupWizardBackOfficePage(this);
    m_preferences = new SetupWizardPreferencesPage(this);
    setPage(RepositoryPageId, m_repository);
    setPage(BackOfficePageId, m_backOffice);
    setPage(PreferencesPageId, m_preferences);

    auto* side = new QWidget(this);
    side->setObjectName(QStringLiteral("pnlWizardSide"));
    auto* sideLayout = new QVBoxLayout(side);
    auto* logo = new QLabel(side);
    logo->setObjectName(QStringLiteral("lbLogo"));
    logo->setPixmap(QPixmap(QStringLiteral(":/images/Logo")).scaledToWidth(160, Qt::SmoothTransformation));
    m_lbLang = new QLabel(side);
    m_lang = new QComboBox(side);
    m_lang->setObjectName(QStringLiteral("cbLang"));
    VkScreen::fillLanguages(m_lang);
    const int current = m_lang->findData(AppSettings::getString(SettingKey::language));
    // findData gives -1 when the stored language has no entry, and that falls back to the first
    // entry. The index is set before the signal is connected below, so opening the wizard does not
    // install the language again.
    m_lang->setCurrentIndex(current < 0 ? 0 : current);
    sideLayout->addWidget(logo);
    sideLayout->addSpacing(VkScreen::sizeUnit());
    sideLayout->addWidget(m_lbLang);
    sideLayout->addWidget(m_lang);
    sideLayout->addStretch(1);
    setSideWidget(side);
    // The side panel is not inside a SettingsPage, so without this call its combo would keep the
    // default row height.
    SettingsPage::fitListsForFingers(side);

    const struct {
        WizardButton which;
        const char* name;
        const char* css;
    } buttons[] = {{BackButton, "btGeri", "secondary"},
                   {NextButton, "btIleri", "primary"},
                   {CancelButton, "btCikis", "cancelOp"},
                   {FinishButton, "btBitir", "primary"}};
    // Gives the wizard's own buttons object names and the cssclass property, the same property
    // addButton sets on a settings page's buttons.
    for (const auto& b : buttons) {
        button(b.which)->setObjectName(QLatin1String(b.name));
        button(b.which)->setProperty("cssclass", QString::fromLatin1(b.css));
    }

    connect(m_lang, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SetupWizard::on_cbLang_currentIndexChanged);
    // A language picked on the preferences page is routed through the side combo, which then
    // switches the language, so the two controls do not disagree.
    connect(m_preferences->view(), &PreferencesView::languageChanged, this,
            &SetupWizard::onLanguagePreferenceChanged);
    connect(m_repository->view(), &RepositorySettingsView::resetRequested, this,
            &SetupWizard::resetRequested);
    connect(m_backOffice->view(), &BackOfficeSettingsView::resetRequested, this,
            &SetupWizard::resetRequested);
    // On a first run nothing else shows the repository page.
    connect(m_backOffice->view(), &BackOfficeSettingsView::repositorySettingsRequested, this, [this] {
        // Steps back one page at a time. From the back office page that is a single step, and on
        // the repository page the loop does nothing.
        while (currentId() > RepositoryPageId)
            back();
    });
    // The texts are set once here, and later language changes come in through changeEvent.
    retranslate();
}

void SetupWizard::retranslate()
{
    setWindowTitle(tr("Kurulum Sihirbazı"));
    m_repository->setTitle(tr("Veritabanı"));
    m_backOffice->setTitle(tr("Arka Ofis"));
    m_preferences->setTitle(tr("Tercihler"));
    m_repository->setSubTitle(tr("Verilerin tutulacağı yeri ve terminal numarasını girin."));
    m_backOffice->setSubTitle(tr("Menü ve kullanıcıların alınacağı arka ofisi seçin."));
    m_preferences->setSubTitle(tr("Dil, yazı boyutu ve ekran ayarları."));
    m_lbLang->setText(tr("Dil / Language"));
    setButtonText(BackButton, tr("Geri"));
    setButtonText(NextButton, tr("İleri"));
    setButtonText(CancelButton, tr("Çıkış"));
    setButtonText(FinishButton, tr("Bitir"));
}

void SetupWizard::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWizard::changeEvent(event);
}

void SetupWizard::onLanguageChanged(const QString& lang)
{
    if (lang.isEmpty())
        return;
    // The choice is stored first, so it is kept even if the wizard is left before Finish.
    AppSettings::setValue(SettingKey::language, lang);
    // Every window gets a LanguageChange event and re-reads its texts; the events are posted, and
    // delivered here so the page on screen changes before the next touch.
    VkPlatform::installTranslations(QStringLiteral("velkaro"), lang);
    // Delivers the posted LanguageChange events now, so this wizard's changeEvent and each page's
    // retranslate run before this slot returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // Keeps the preferences page's own language field on the new choice. If that page emits
    // languageChanged back, onLanguagePreferenceChanged finds the combo already on that entry and
    // stops.
    m_preferences->view()->setLanguage(lang);
}

void SetupWizard::onLanguagePreferenceChanged(const QString& lang)
{
    const int i = m_lang->findData(lang);
    // The current-index test breaks the loop between the two language controls, and an unknown
    // language (-1) is ignored.
    if (i >= 0 && i != m_lang->currentIndex())
        m_lang->setCurrentIndex(i); // which switches the language
}

void SetupWizard::on_cbLang_currentIndexChanged(int index)
{
    onLanguageChanged(m_lang->itemData(index).toString());
}

bool SetupWizard::isFirstRun()
{
    // Either missing key means a first run, so a stored repository type with no back office type
    // still opens the wizard.
    return !AppSettings::contains(SettingKey::repositoryType) ||
           !AppSettings::contains(SettingKey::backofficeType);
}

bool SetupWizard::runIfNeeded(QWidget* parent)
{
    if (!isFirstRun())
        return true;
    // The wizard lives on the stack, and exec blocks until it closes.
    SetupWizard wizard(parent);
    // The whole screen, as the till itself: a kiosk has no window manager to place or size a dialog,
    // and the pages need the room.
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        wizard.setGeometry(screen->geometry());
    wizard.setWindowState(Qt::WindowFullScreen);
    wizard.exec();
    // Finish and Cancel both end here. The answer comes only from whether both keys are now
    // stored, so leaving after the repository page still counts as not set up.
    return !isFirstRun();
}
