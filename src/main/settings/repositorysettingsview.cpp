/*
 * Builds the Repository settings page, where the terminal number and the storage kind are chosen:
 * a local SQLite file, a PostgreSQL server on the main terminal, or a terminal that connects to a
 * main terminal. load() fills both server forms from the same database keys and shows the group of
 * the stored kind; the radio buttons then switch which group is visible. save() checks the
 * terminal number, writes the settings and tears down the open repository, back office and
 * connection through resetMainWindow(). It then reopens the repository and may create its schema.
 * Testing uses temporary connections and stores nothing.
 */
#include "main/settings/repositorysettingsview.h"

#include "backoffice/backofficefactory.h"
#include "core/appsettings.h"
#include "core/db.h"
#include "core/qslog.h"
#include "core/vkcodes.h"
#include "core/vkexception.h"
#include "core/vkprompt.h"
#include "repository/irepository.h"
#include "repository/repositoryfactory.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace
{
// Name of the application's connection, shared by the reopen in save() and the close in
// resetMainWindow(), so both act on the same connection.
const QString mainConnection = QStringLiteral("main");

QString sqliteFile()
{
    // Resolved from the stored database name on each call, so it follows the setting as it stands
    // at that moment.
    return Db::dataFilePath(AppSettings::getString(SettingKey::databaseName));
}
} // namespace

RepositorySettingsView::RepositorySettingsView(QWidget* parent) : SettingsPage(parent)
{
    setObjectName(QStringLiteral("RepositorySettingsView"));
    auto* top = new QFormLayout;
    top->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lbTerminalId = new QLabel(this);
    m_terminalId = new QLineEdit(this);
    m_terminalId->setObjectName(QStringLiteral("teTerminalId"));
    // The field itself limits the terminal number to 10 characters; save() adds the non-empty
    // check.
    m_terminalId->setMaxLength(10);
    top->addRow(m_lbTerminalId, m_terminalId);
    m_body->addLayout(top);

    m_grpType = new QGroupBox(this);
    m_grpType->setObjectName(QStringLiteral("grpType"));
    auto* types = new QHBoxLayout(m_grpType);
    m_rbSingle = new QRadioButton(m_grpType);
    m_rbSingle->setObjectName(QStringLiteral("rbSingle"));
    m_rbMain = new QRadioButton(m_grpType);
    m_rbMain->setObjectName(QStringLiteral("rbMain"));
    m_rbClient = new QRadioButton(m_grpType);
    m_rbClient->setObjectName(QStringLiteral("rbClient"));
    types->addWidget(m_rbSingle);
    types->addWidget(m_rbMain);
    types->addWidget(m_rbClient);
    m_body->addWidget(m_grpType);

    m_grpSingle = new QGroupBox(this);
    m_grpSingle->setObjectName(QStringLiteral("grpSingle"));
    auto* single = new QVBoxLayout(m_grpSingle);
    m_walMode = new QCheckBox(m_grpSingle);
    m_walMode->setObjectName(QStringLiteral("chSqliteWALMode"));
    m_lbFile = new QLabel(m_grpSingle);
    m_lbFile->setObjectName(QStringLiteral("lbSqliteFile"));
    m_lbFile->setProperty("cssclass", QStringLiteral("small"));
    m_lbFile->setWordWrap(true);
    m_btDelete = new QPushButton(m_grpSingle);
    m_btDelete->setObjectName(QStringLiteral("btSQLiteDelete"));
    m_btDelete->setProperty("cssclass", QStringLiteral("secondary"));
    single->addWidget(m_walMode);
    single->addWidget(m_lbFile);
    single->addWidget(m_btDelete, 0, Qt::AlignLeft);
    m_body->addWidget(m_grpSingle);

    // Builds one host, port, user and password form inside the given box and returns its widgets
    // as a Server. The prefix gives them distinct object names, such as teMainHost and
    // teClientHost.
    auto server = [this](QGroupBox* box, const QString& prefix) {
        auto* form = new QFormLayout(box);
        form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Server s;
        s.lbHost = new QLabel(box);
        s.lbPort = new QLabel(box);
        s.lbUser = new QLabel(box);
        s.lbPass = new QLabel(box);
        s.host = new QLineEdit(box);
        s.host->setObjectName(prefix + QStringLiteral("Host"));
        s.port = new QSpinBox(box);
        s.port->setObjectName(prefix + QStringLiteral("Port"));
        s.port->setRange(1, 65535);
        s.user = new QLineEdit(box);
        s.user->setObjectName(prefix + QStringLiteral("User"));
        s.pass = new QLineEdit(box);
        s.pass->setObjectName(prefix + QStringLiteral("Pass"));
        s.pass->setEchoMode(QLineEdit::Password);
        form->addRow(s.lbHost, s.host);
        form->addRow(s.lbPort, s.port);
        form->addRow(s.lbUser, s.user);
        form->addRow(s.lbPass, s.pass);
        m_body->addWidget(box);
        return s;
    };
    m_grpMain = new QGroupBox(this);
    m_grpMain->setObjectName(QStringLiteral("grpMain"));
    m_main = server(m_grpMain, QStringLiteral("teMain"));
    m_grpClient = new QGroupBox(this);
    m_grpClient->setObjectName(QStringLiteral("grpClient"));
    m_client = server(m_grpClient, QStringLiteral("teClient"));
    m_body->addStretch(1);

    m_btTest = addButton("btTestConnection", "secondary");
    m_btSave = addButton("btSave", "primary");
    connect(m_btSave, &QPushButton::clicked, this, &RepositorySettingsView::on_btSave_clicked);
    connect(m_btTest, &QPushButton::clicked, this, &RepositorySettingsView::on_btTestConnection_clicked);
    connect(m_btDelete, &QPushButton::clicked, this, &RepositorySettingsView::on_btSQLiteDelete_clicked);
    connect(m_rbSingle, &QRadioButton::released, this, &RepositorySettingsView::on_rbSingle_released);
    connect(m_rbMain, &QRadioButton::released, this, &RepositorySettingsView::on_rbMain_released);
    connect(m_rbClient, &QRadioButton::released, this, &RepositorySettingsView::on_rbClient_released);
    retranslate();
    load();
}

void RepositorySettingsView::retranslate()
{
    setTitle(tr("Repository"));
    setInfo(
        tr("Verilerin nerede tutulacağını seçin: bu terminalde tek dosya, ana terminalin PostgreSQL sunucusu "
           "ya da bir ana terminale bağlanan terminal."));
    m_lbTerminalId->setText(tr("Terminal No :"));
    m_grpType->setTitle(tr("Veritabanı Türü"));
    m_rbSingle->setText(tr("Single"));
    m_rbMain->setText(tr("Main Terminal"));
    m_rbClient->setText(tr("Terminal"));
    m_grpSingle->setTitle(tr("SQLite"));
    m_walMode->setText(tr("WAL Mode"));
    // The path is computed when texts are set, so it shows the database name stored at that time.
    m_lbFile->setText(tr("Dosya : %1").arg(QDir::toNativeSeparators(sqliteFile())));
    m_btDelete->setText(tr("Delete Database"));
    m_grpMain->setTitle(tr("PostgreSQL Sunucusu"));
    m_grpClient->setTitle(tr("Ana Terminal"));
    // Both forms get the same labels; the group titles tell them apart.
    for (Server* s : {&m_main, &m_client}) {
        s->lbHost->setText(tr("Host :"));
        s->lbPort->setText(tr("Port :"));
        s->lbUser->setText(tr("User :"));
        s->lbPass->setText(tr("Password :"));
    }
    m_btTest->setText(tr("Test connection"));
    m_btSave->setText(tr("Save"));
}

void RepositorySettingsView::load()
{
    m_terminalId->setText(AppSettings::getString(SettingKey::terminalId));
    // An absent key means Single, and any stored value other than the two server kinds also falls
    // back to Single.
    int type = AppSettings::value(SettingKey::repositoryType, RepositoryType::SingleSqlite).toInt();
    if (type != RepositoryType::MainTerminal && type != RepositoryType::Terminal)
        type = RepositoryType::SingleSqlite;
    m_walMode->setChecked(AppSettings::getBool(SettingKey::databaseWALMode));
    // Both forms are filled from the same database keys, so switching the kind before saving
    // starts from the stored connection.
    for (Server* s : {&m_main, &m_client}) {
        s->host->setText(AppSettings::getString(SettingKey::databaseHost));
        s->port->setValue(AppSettings::getInt(SettingKey::databasePort));
        s->user->setText(AppSettings::getString(SettingKey::databaseUser));
        s->pass->setText(AppSettings::getString(SettingKey::databasePass));
    }
    // Only for a Terminal with a stored repository host does the client form show that host
    // instead of the database host.
    if (type == RepositoryType::Terminal && AppSettings::contains(SettingKey::repositoryHost))
        m_client.host->setText(AppSettings::getString(SettingKey::repositoryHost));
    (type == RepositoryType::MainTerminal ? m_rbMain
     : type == RepositoryType::Terminal   ? m_rbClient
                                          : m_rbSingle)
        ->setChecked(true);
    // setChecked above emits no released signal, so the visible group is set here directly.
    showGroupOf(type);
}

int RepositorySettingsView::selectedType() const
{
    // With no button checked, Single is reported.
    if (m_rbMain->isChecked())
        return RepositoryType::MainTerminal;
    if (m_rbClient->isChecked())
        return RepositoryType::Terminal;
    return RepositoryType::SingleSqlite;
}

void RepositorySettingsView::showGroupOf(int type)
{
    // Each of the three kinds shows exactly one group; any other value hides all three.
    m_grpSingle->setVisible(type == RepositoryType::SingleSqlite);
    m_grpMain->setVisible(type == RepositoryType::MainTerminal);
    m_grpClient->setVisible(type == RepositoryType::Terminal);
}

void RepositorySettingsView::on_rbSingle_released()
{
    // Only the visible group changes; nothing is stored until Save.
    showGroupOf(RepositoryType::SingleSqlite);
}
void RepositorySettingsView::on_rbMain_released()
{
    showGroupOf(RepositoryType::MainTerminal);
}
void RepositorySettingsView::on_rbClient_released()
{
    showGroupOf(RepositoryType::Terminal);
}

void RepositorySettingsView::resetMainWindow()
{
    // Listeners are told first, while the repository is still open. Then the repository, the back
    // office and finally the main connection are closed.
    emit resetRequested();
    Repository::closeRepository();
    BackOffice::closeBackOffice();
    Db::closeConnection(mainConnection);
}

bool RepositorySettingsView::save()
{
    const QString terminalId = m_terminalId->text().trimmed();
    // A blank or all-space number clears the field and stops before anything is written.
    if (terminalId.isEmpty()) {
        m_terminalId->clear();
        VkPrompt::current().warning(
            tr("Warning"), tr("Terminal No boş bırakılamaz. Lütfen bu terminalin numarasını girin."));
        m_terminalId->setFocus();
        return false;
    }
    const int type = selectedType();
    AppSettings::setValue(SettingKey::terminalId, terminalId);
    AppSettings::setValue(SettingKey::repositoryType, QString::number(type));
    // Only Terminal reads the client form. Main Terminal and Single read the main form, though
    // Single uses none of its values.
    const Server& s = type == RepositoryType::Terminal ? m_client : m_main;
    switch (type) {
    case RepositoryType::SingleSqlite:
        AppSettings::setValue(SettingKey::databaseType, QStringLiteral("QSQLITE"));
        break;
    case RepositoryType::MainTerminal:
        AppSettings::setValue(SettingKey::databaseType, QStringLiteral("QPSQL"));
        break;
    default:
        // Terminal stores an empty database type.
        AppSettings::setValue(SettingKey::databaseType, QString());
        break;
    }
    // WAL mode is stored for every kind, not only for Single.
    AppSettings::setValue(SettingKey::databaseWALMode,
                          m_walMode->isChecked() ? QStringLiteral("true") : QStringLiteral("false"));
    // Single leaves the stored host, port, user and password as they were. The server kinds write
    // the same host into both repositoryHost and databaseHost.
    if (type != RepositoryType::SingleSqlite) {
        AppSettings::setValue(SettingKey::repositoryHost, s.host->text().trimmed());
        AppSettings::setValue(SettingKey::databaseHost, s.host->text().trimmed());
        AppSettings::setValue(SettingKey::databasePort, QString::number(s.port->value()));
        AppSettings::setValue(SettingKey::databaseUser, s.user->text().trimmed());
        AppSettings::setValue(SettingKey::databasePass, s.pass->text());
    }
    // Settings reach storage before the old connection is torn down and the new one is opened from
    // them.
    AppSettings::store()->sync();

    resetMainWindow();
    if (type == RepositoryType::SingleSqlite)
        QDir().mkpath(QFileInfo(sqliteFile()).absolutePath()); // a new installation has no data folder yet
    IRepository* repository = Repository::openRepository(mainConnection, true);
    // A failed open still returns true: the settings are kept, and the page closes after the
    // warning.
    if (!repository) {
        VkPrompt::current().warning(tr("Warning"), tr("Veritabanı açılamadı; ayarları kontrol edin."));
        return true;
    }
    try {
        // The schema is created only for an uninitialized database and only after the user agrees;
        // a refusal leaves the database empty and Save still succeeds.
        if (!repository->isInitialized() &&
            VkPrompt::current().question(tr("Onay"), tr("Veritabanı oluşturulsun mu?"))) {
            repository->createSchema();
            repository->commit(true);
        }
    } catch (const VkException& e) {
        // A failure while creating the schema is rolled back and reported, and Save still returns
        // true.
        repository->rollback();
        VkPrompt::current().warning(tr("Error"), e.message);
    }
    return true;
}

void RepositorySettingsView::on_btSave_clicked()
{
    // Saving may wait in a dialog's event loop (the server retry), where the queued close of an earlier
    // Save (a double tap) destroys this page.
    const QPointer<RepositorySettingsView> self(this);
    if (save() && self)
        emit done(1);
}

bool RepositorySettingsView::testPostgres(const QString& host, int port, const QString& user,
                                          const QString& password, QString& reason)
{
    const QString name = QStringLiteral("test");
    bool ok = false;
    {
        // The enclosing block destroys this handle before removeDatabase, which needs every copy
        // of the connection gone.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(host);
        db.setPort(port);
        db.setUserName(user);
        db.setPassword(password);
        // Any database proves the server and the login; every server has this one.
        db.setDatabaseName(QStringLiteral("postgres"));
        // Gives up on an unreachable host after 5 seconds.
        db.setConnectOptions(QStringLiteral("connect_timeout=5"));
        ok = db.open();
        if (ok) {
            QSqlQuery q(db);
            ok = q.exec(QStringLiteral("select 1")) && q.next();
        }
        // The reason is taken on success as well; the caller only shows it when the test failed.
        reason = db.lastError().text().trimmed();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // The driver's message may quote the password, so it is masked before it reaches the log or
    // the screen.
    if (!password.isEmpty())
        reason.replace(password, QStringLiteral("***"));
    return ok;
}

void RepositorySettingsView::on_btTestConnection_clicked()
{
    bool ok = false;
    QString reason;
    const int type = selectedType();
    // Single tests the file named by the stored setting, not anything typed on this page.
    if (type == RepositoryType::SingleSqlite) {
        const QString path = sqliteFile();
        if (QFileInfo::exists(path)) {
            const QString name = QStringLiteral("Test");
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(path);
                // Read-only: a test must not create or change the file.
                db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
                ok = db.open();
                if (ok) {
                    QSqlQuery q(db);
                    // Counting sqlite_master rows proves the file is a readable SQLite database; a
                    // file of another kind fails here.
                    ok = q.exec(QStringLiteral("select count(*) from sqlite_master")) && q.next();
                    reason = q.lastError().text();
                } else {
                    reason = db.lastError().text();
                }
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        } else {
            // Not made yet: Save creates it where the folder allows.
            const QFileInfo dir(QFileInfo(path).absolutePath());
            // A folder that does not exist yet passes, since save() creates it with mkpath; an
            // existing folder must be writable.
            ok = !dir.exists() || dir.isWritable();
            if (!ok)
                reason = tr("Klasöre yazılamıyor: %1").arg(dir.absoluteFilePath());
        }
    } else {
        // The server kinds test the form on screen as typed, before anything is saved.
        const Server& s = type == RepositoryType::Terminal ? m_client : m_main;
        ok = testPostgres(s.host->text().trimmed(), s.port->value(), s.user->text().trimmed(), s.pass->text(),
                          reason);
    }
    if (ok) {
        VkPrompt::current().information(tr("Success"), tr("Test Successful!"));
    } else {
        QLOG_WARN() << "Repository connection test failed:" << reason;
        // When there is a reason, it goes on a second line under the failure message.
        VkPrompt::current().warning(tr("Warning"), reason.isEmpty()
                                                       ? tr("Test Failed!")
                                                       : tr("Test Failed!") + QLatin1Char('\n') + reason);
    }
}

void RepositorySettingsView::on_btSQLiteDelete_clicked()
{
    // The repository and connections are closed before the first question, so the file is not held
    // open when removed; they stay closed whatever the answer.
    resetMainWindow();
    VkPrompt& prompt = VkPrompt::current();
    if (!prompt.question(tr("Onay"), tr("Database will be deleted. Are you sure?")))
        return;
    const QString path = sqliteFile();
    // A missing file ends quietly after the first confirmation; the second confirmation is asked
    // only when there is a file to remove.
    if (!QFileInfo::exists(path) ||
        !prompt.question(tr("Onay"), tr("This operation is unrecoverable. Are you sure?")))
        return;
    QFile file(path);
    if (!file.remove()) {
        prompt.warning(tr("Error"), file.errorString());
        return;
    }
    // The journal files belong to the database that is gone.
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
    // Removing journal files that were never made fails silently; success is reported once the
    // main file is gone.
    prompt.information(tr("Success"), tr("Database Deleted!"));
}
