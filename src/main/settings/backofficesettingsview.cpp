/*
 * Chooses where the terminal's menu, products and users come from: demo content for a sector, the
 * cloud back office with an e-mail and API key, or a terminal without a back office of its own.
 * The constructor builds one group box per choice plus the test, import and save buttons.
 * retranslate() then fills the texts and load() reads the stored settings, and showGroups() keeps
 * only the chosen type's group visible and enabled. save() writes every field and closes the open
 * back office and repository, which is why import reopens both from the new values before it runs
 * BackOfficeDataImport.
 */
#include "main/settings/backofficesettingsview.h"

#include "backoffice/backofficefactory.h"
#include "backoffice/bcdemo.h"
#include "backoffice/bcnimbora.h"
#include "core/appsettings.h"
#include "core/vkcodes.h"
#include "core/vkexception.h"
#include "core/vkprompt.h"
#include "main/settings/backofficedataimport.h"
#include "repository/repositoryfactory.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariant>

BackOfficeSettingsView::BackOfficeSettingsView(QWidget* parent) : SettingsPage(parent)
{
    setObjectName(QStringLiteral("BackOfficeSettingsView"));
    m_grpType = new QGroupBox(this);
    m_grpType->setObjectName(QStringLiteral("grpType"));
    auto* types = new QHBoxLayout(m_grpType);
    m_rbDemo = new QRadioButton(m_grpType);
    m_rbDemo->setObjectName(QStringLiteral("rbDemo"));
    m_rbNimbora = new QRadioButton(m_grpType);
    m_rbNimbora->setObjectName(QStringLiteral("rbNimbora"));
    m_rbTerminal = new QRadioButton(m_grpType);
    m_rbTerminal->setObjectName(QStringLiteral("rbTerminal"));
    types->addWidget(m_rbDemo);
    types->addWidget(m_rbNimbora);
    types->addWidget(m_rbTerminal);
    m_body->addWidget(m_grpType);

    m_grpDemo = new QGroupBox(this);
    m_grpDemo->setObjectName(QStringLiteral("grpDemo"));
    auto* demo = new QFormLayout(m_grpDemo);
    demo->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lbSector = new QLabel(m_grpDemo);
    m_sector = new QComboBox(m_grpDemo);
    m_sector->setObjectName(QStringLiteral("cbSector"));
    // Each sector item carries its code as data and starts with no text; retranslate() gives it
    // its name. The list order is the order of BcDemo::demoTypes().
    for (const QString& code : BcDemo::demoTypes())
        m_sector->addItem(QString(), code);
    demo->addRow(m_lbSector, m_sector);
    m_body->addWidget(m_grpDemo);

    m_grpNimbora = new QGroupBox(this);
    m_grpNimbora->setObjectName(QStringLiteral("grpNimbora"));
    auto* nmb = new QFormLayout(m_grpNimbora);
    nmb->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lbEmail = new QLabel(m_grpNimbora);
    m_email = new QLineEdit(m_grpNimbora);
    m_email->setObjectName(QStringLiteral("teEmail"));
    m_email->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    m_lbApiKey = new QLabel(m_grpNimbora);
    m_apiKey = new QLineEdit(m_grpNimbora);
    m_apiKey->setObjectName(QStringLiteral("teApiKey"));
    m_apiKey->setEchoMode(QLineEdit::Password);
    m_btSignup = new QLabel(m_grpNimbora);
    m_btSignup->setObjectName(QStringLiteral("btNimboraUyelik"));
    m_btSignup->setWordWrap(true);
    m_btSignup->setTextFormat(Qt::RichText);
    m_btSignup->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // fingerSize keeps the wrapped link tall enough to hit with a finger.
    m_btSignup->setMinimumHeight(fingerSize);
    nmb->addRow(m_lbEmail, m_email);
    nmb->addRow(m_lbApiKey, m_apiKey);
    nmb->addRow(m_btSignup);
    m_body->addWidget(m_grpNimbora);

    m_grpTerminal = new QGroupBox(this);
    m_grpTerminal->setObjectName(QStringLiteral("grpTerminal"));
    auto* term = new QVBoxLayout(m_grpTerminal);
    m_btTerminal = new QPushButton(m_grpTerminal);
    m_btTerminal->setObjectName(QStringLiteral("btTerminalAyar"));
    m_btTerminal->setProperty("cssclass", QStringLiteral("secondary"));
    term->addWidget(m_btTerminal, 0, Qt::AlignLeft);
    m_body->addWidget(m_grpTerminal);
    m_body->addStretch(1);

    m_btTest = addButton("btTestConnection", "secondary");
    m_btImport = addButton("btImport", "secondary");
    m_btSave = addButton("btSave", "primary");
    connect(m_btSave, &QPushButton::clicked, this, &BackOfficeSettingsView::on_btSave_clicked);
    connect(m_btTest, &QPushButton::clicked, this, &BackOfficeSettingsView::on_btTestConnection_clicked);
    connect(m_btImport, &QPushButton::clicked, this, &BackOfficeSettingsView::on_btImport_clicked);
    // The link's href is never read; any activation opens the signup URL kept in the settings.
    connect(m_btSignup, &QLabel::linkActivated, this, &BackOfficeSettingsView::on_btNimboraUyelik_clicked);
    connect(m_btTerminal, &QPushButton::clicked, this, &BackOfficeSettingsView::on_btTerminalAyar_clicked);
    connect(m_rbDemo, &QRadioButton::clicked, this, &BackOfficeSettingsView::on_rbDemo_clicked);
    // The cloud button reacts on release and the other two on click; all three end in
    // showGroups().
    connect(m_rbNimbora, &QRadioButton::released, this, &BackOfficeSettingsView::on_rbNimbora_released);
    connect(m_rbTerminal, &QRadioButton::clicked, this, &BackOfficeSettingsView::on_rbTerminal_clicked);
    // The texts are set before load(), so the sector items already have names when one of them is
    // selected.
    retranslate();
    load();
}

void BackOfficeSettingsView::retranslate()
{
    setTitle(tr("Back Office"));
    setInfo(tr("Menü, ürün ve kullanıcıların alınacağı arka ofisi seçin."));
    m_grpType->setTitle(tr("Arka Ofis Türü"));
    m_rbDemo->setText(tr("Demo"));
    m_rbNimbora->setText(tr("Nimbora"));
    m_rbTerminal->setText(tr("Terminal"));
    m_grpDemo->setTitle(tr("Demo"));
    m_lbSector->setText(tr("Sektör"));
    // A code missing from this table is shown as the code itself, so a sector added to demoTypes()
    // is still listed.
    const QHash<QString, QString> sectors = {{QStringLiteral("rst"), tr("Restoran")},
                                             {QStringLiteral("nut"), tr("Kuruyemiş")},
                                             {QStringLiteral("clo"), tr("Giyim")},
                                             {QStringLiteral("mkt"), tr("Market")}};
    // The items are renamed in place, so a change of language keeps the selected sector.
    for (int i = 0; i < m_sector->count(); ++i) {
        const QString code = m_sector->itemData(i).toString();
        m_sector->setItemText(i, sectors.value(code, code));
    }
    m_grpNimbora->setTitle(tr("Nimbora"));
    m_lbEmail->setText(tr("E-Posta"));
    m_lbApiKey->setText(tr("API Anahtarı"));
    // The sentence is HTML-escaped before it goes into the anchor, so a translation that contains
    // < or & cannot break the markup.
    m_btSignup->setText(
        QStringLiteral("<a href=\"signup\" style=\"color:#8cc8f0\">%1</a>")
            .arg(tr("Henüz Nimbora kullanmıyorsanız avantajlı üyelik için tıklayın").toHtmlEscaped()));
    m_grpTerminal->setTitle(tr("Terminal"));
    m_btTerminal->setText(tr("Terminal ayarları..."));
    m_btTest->setText(tr("Test connection"));
    m_btImport->setText(tr("Import"));
    m_btSave->setText(tr("Save"));
}

void BackOfficeSettingsView::load()
{
    // Demo is checked for any stored value other than the cloud or terminal code, a missing value
    // included.
    const int type = AppSettings::value(SettingKey::backofficeType, BackOfficeType::Demo).toInt();
    (type == BackOfficeType::Cloud      ? m_rbNimbora
     : type == BackOfficeType::Terminal ? m_rbTerminal
                                        : m_rbDemo)
        ->setChecked(true);
    const int sector = m_sector->findData(AppSettings::getString(SettingKey::demo_type));
    // A stored sector that is not in the list, or no stored sector, falls back to the first item.
    m_sector->setCurrentIndex(sector < 0 ? 0 : sector);
    m_email->setText(AppSettings::getString(SettingKey::nmb_email));
    m_apiKey->setText(AppSettings::getString(SettingKey::nmb_api_key));
    showGroups();
}

int BackOfficeSettingsView::selectedType() const
{
    // When no button is checked, the answer is Demo.
    if (m_rbNimbora->isChecked())
        return BackOfficeType::Cloud;
    if (m_rbTerminal->isChecked())
        return BackOfficeType::Terminal;
    return BackOfficeType::Demo;
}

void BackOfficeSettingsView::showGroups()
{
    const int type = selectedType();
    m_grpDemo->setVisible(type == BackOfficeType::Demo);
    m_grpNimbora->setVisible(type == BackOfficeType::Cloud);
    m_grpTerminal->setVisible(type == BackOfficeType::Terminal);
    // The terminal type has no back office of its own, so import and test are turned off for it.
    m_btImport->setEnabled(type != BackOfficeType::Terminal);
    m_btTest->setEnabled(type != BackOfficeType::Terminal);
}

void BackOfficeSettingsView::on_rbDemo_clicked()
{
    showGroups();
}
void BackOfficeSettingsView::on_rbNimbora_released()
{
    showGroups();
}
void BackOfficeSettingsView::on_rbTerminal_clicked()
{
    showGroups();
}

bool BackOfficeSettingsView::save()
{
    const int type = selectedType();
    // The type is stored as its number in text; load() reads it back with toInt().
    AppSettings::setValue(SettingKey::backofficeType, QString::number(type));
    // Every field is written whatever the type, so switching back later still finds the demo
    // sector and the cloud credentials.
    AppSettings::setValue(SettingKey::demo_type, m_sector->currentData().toString());
    AppSettings::setValue(SettingKey::nmb_email, m_email->text().trimmed());
    AppSettings::setValue(SettingKey::nmb_api_key, m_apiKey->text().trimmed());
    // The settings are flushed before the back office and repository close, so whatever reopens
    // them reads the new values.
    AppSettings::store()->sync();
    emit resetRequested();
    BackOffice::closeBackOffice();
    Repository::closeRepository();
    // This method never refuses to save.
    return true;
}

void BackOfficeSettingsView::on_btSave_clicked()
{
    // A warning's dialog runs an event loop, where the queued close of an earlier Save (a double tap)
    // may destroy this page.
    const QPointer<BackOfficeSettingsView> self(this);
    if (save() && self)
        emit done(1);
}

void BackOfficeSettingsView::on_btTestConnection_clicked()
{
    VkPrompt& prompt = VkPrompt::current();
    try {
        // Only the cloud type contacts anything. For any other type, building a BcDemo is the
        // whole test, and it counts as a success unless a VkException is thrown.
        if (selectedType() == BackOfficeType::Cloud) {
            BcNimbora cloud;
            // The test uses the fields as typed, not as saved. A failed login throws a
            // VkException, which ends in the warning below.
            cloud.login(m_email->text().trimmed(), m_apiKey->text().trimmed());
            prompt.information(tr("Success"), tr("Test Successful!\nStore Name : %1").arg(cloud.storeName()));
        } else {
            BcDemo demo;
            prompt.information(tr("Success"), tr("Test Successful!"));
        }
    } catch (const VkException& e) {
        prompt.warning(tr("Error"), e.message);
    }
}

void BackOfficeSettingsView::on_btImport_clicked()
{
    // Saving first writes the typed values and closes both back office and repository, so the two
    // opens below start from what was just stored.
    save();
    VkPrompt& prompt = VkPrompt::current();
    try {
        // On failure, nothing further is opened and the cashier is sent to the database settings.
        if (!Repository::openRepository(QStringLiteral("main"), false)) {
            prompt.warning(tr("Warning"), tr("Veritabanı açılamadı; önce veritabanı ayarlarını kaydedin."));
            return;
        }
        // When no back office can be opened for the saved type, no import dialog is shown.
        if (!BackOffice::openBackOffice()) {
            prompt.warning(tr("Warning"), tr("Not implemented yet!"));
            return;
        }
        // The dialog's run spins event loops that may destroy this page; the guard stops
        // imported() from being emitted on a dead object.
        const QPointer<BackOfficeSettingsView> self(this);
        // The dialog is built without a repository or back office, so it uses the current ones
        // that were just opened.
        BackOfficeDataImport dialog(window());
        if (dialog.run() == QDialog::Accepted && self)
            emit imported();
    } catch (const VkException& e) {
        // This also catches the VkException that BackOfficeDataImport::run rethrows after logging
        // it, and shows its message once more as a warning.
        prompt.warning(tr("Error"), e.message);
    }
}

void BackOfficeSettingsView::on_btNimboraUyelik_clicked()
{
    // The address comes from the settings, never from the label's text.
    QDesktopServices::openUrl(QUrl(AppSettings::getString(SettingKey::nmbSignupUrl)));
}

void BackOfficeSettingsView::on_btTerminalAyar_clicked()
{
    // The page does not switch pages itself; it asks the main window to do it.
    emit repositorySettingsRequested();
}
