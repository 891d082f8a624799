#pragma once

#include <QWizard>
#include <QWizardPage>

class BackOfficeSettingsView;
class PreferencesView;
class QComboBox;
class QLabel;
class RepositorySettingsView;
class SettingsPage;

// One wizard page holding a settings page's fields; Next saves them.
class SetupWizardPage : public QWizardPage
{
    Q_OBJECT
public:
    SetupWizardPage(SettingsPage* page, QWidget* parent = nullptr);
    bool validatePage() override;
    SettingsPage* page() const { return m_page; }

private:
    SettingsPage* m_page;
};

class SetupWizardRepositoryPage : public SetupWizardPage
{
    Q_OBJECT
public:
    explicit SetupWizardRepositoryPage(QWidget* parent = nullptr);
    RepositorySettingsView* view() const;
};

class SetupWizardBackOfficePage : public SetupWizardPage
{
    Q_OBJECT
public:
    explicit SetupWizardBackOfficePage(QWidget* parent = nullptr);
    BackOfficeSettingsView* view() const;
};

class SetupWizardPreferencesPage : public SetupWizardPage
{
    Q_OBJECT
public:
    explicit SetupWizardPreferencesPage(QWidget* parent = nullptr);
    PreferencesView* view() const;
};

// The first-run walk through the repository, the back office and the preferences. The language can be
// changed from the first page on and takes effect at once.
class SetupWizard : public QWizard
{
    Q_OBJECT
public:
    enum { RepositoryPageId, BackOfficePageId, PreferencesPageId };
    explicit SetupWizard(QWidget* parent = nullptr);

    // True while the repository or the back office has never been chosen.
    static bool isFirstRun();
    // Runs the wizard modally when this is a first run; answers whether the terminal is now set up
    // (both chosen). For the main window's start-up sequence.
    static bool runIfNeeded(QWidget* parent);

signals:
    // Forwarded from the embedded pages, for the main window to drop what it holds.
    void resetRequested();

public slots:
    void onLanguageChanged(const QString& lang);
    void onLanguagePreferenceChanged(const QString& lang);
    void on_cbLang_currentIndexChanged(int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QComboBox* m_lang;
    QLabel* m_lbLang;
    SetupWizardRepositoryPage* m_repository;
    SetupWizardBackOfficePage* m_backOffice;
    SetupWizardPreferencesPage* m_preferences;
};
