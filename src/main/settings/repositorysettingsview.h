#pragma once

#include "main/settings/settingspage.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// Where the terminal keeps its data: a single SQLite file, the main terminal's PostgreSQL server, or a
// terminal that uses a main terminal's server.
class RepositorySettingsView : public SettingsPage
{
    Q_OBJECT
public:
    explicit RepositorySettingsView(QWidget* parent = nullptr);
    bool save() override;
    int selectedType() const;

signals:
    // Before the repository is closed and reopened: the main window drops what it holds of it (the
    // menu, the navigator, the sale) and counts as not initialized.
    void resetRequested();

public slots:
    void on_btSave_clicked();
    void on_btTestConnection_clicked();
    void on_rbSingle_released();
    void on_rbMain_released();
    void on_rbClient_released();
    void on_btSQLiteDelete_clicked();

protected:
    void retranslate() override;

private:
    void load();
    void showGroupOf(int type);
    void resetMainWindow();
    bool testPostgres(const QString& host, int port, const QString& user, const QString& password,
                      QString& reason);

    QLabel* m_lbTerminalId;
    QLineEdit* m_terminalId;
    QGroupBox* m_grpType;
    QRadioButton* m_rbSingle;
    QRadioButton* m_rbMain;
    QRadioButton* m_rbClient;
    QGroupBox* m_grpSingle;
    QCheckBox* m_walMode;
    QLabel* m_lbFile;
    QPushButton* m_btDelete;
    QGroupBox* m_grpMain;
    QGroupBox* m_grpClient;
    struct Server {
        QLabel *lbHost, *lbPort, *lbUser, *lbPass;
        QLineEdit *host, *user, *pass;
        QSpinBox* port;
    };
    Server m_main;
    Server m_client;
    QPushButton* m_btSave;
    QPushButton* m_btTest;
};
