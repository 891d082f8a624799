#pragma once

#include "main/settings/settingspage.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Which back office feeds the terminal: the demo content, the Nimbora cloud, or none of its own (a
// terminal that uses a main terminal's data).
class BackOfficeSettingsView : public SettingsPage
{
    Q_OBJECT
public:
    explicit BackOfficeSettingsView(QWidget* parent = nullptr);
    bool save() override;

signals:
    // Before the back office and the repository are closed: the main window clears its menu.
    void resetRequested();
    // "Terminal ayarları...": the main window shows the repository page (content 800).
    void repositorySettingsRequested();
    // After an import that finished: the main window reloads its menu.
    void imported();

public slots:
    void on_btSave_clicked();
    void on_btTestConnection_clicked();
    void on_rbNimbora_released();
    void on_btImport_clicked();
    void on_btNimboraUyelik_clicked();
    void on_btTerminalAyar_clicked();
    void on_rbTerminal_clicked();
    void on_rbDemo_clicked();

protected:
    void retranslate() override;

private:
    void load();
    void showGroups();
    int selectedType() const;

    QGroupBox* m_grpType;
    QRadioButton* m_rbDemo;
    QRadioButton* m_rbNimbora;
    QRadioButton* m_rbTerminal;
    QGroupBox* m_grpDemo;
    QLabel* m_lbSector;
    QComboBox* m_sector;
    QGroupBox* m_grpNimbora;
    QLabel* m_lbEmail;
    QLineEdit* m_email;
    QLabel* m_lbApiKey;
    QLineEdit* m_apiKey;
    // A link that wraps at the page's width: the sentence is long in every language.
    QLabel* m_btSignup;
    QGroupBox* m_grpTerminal;
    QPushButton* m_btTerminal;
    QPushButton* m_btSave;
    QPushButton* m_btTest;
    QPushButton* m_btImport;
};
