#pragma once

#include "main/settings/settingspage.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

// Language, sizes, keyboard, logging, touch timings and the diagnostics of the terminal.
class PreferencesView : public SettingsPage
{
    Q_OBJECT
public:
    explicit PreferencesView(QWidget* parent = nullptr);
    bool save() override;

    // The diagnostics shown on the System Info tab; secrets of the settings never appear in it.
    static QString systemInfo();
    // The log level the program starts with when the setting is absent.
    static inline constexpr int defaultLogLevel = 2;

signals:
    // The language combo changed (the wizard switches the translation at once).
    void languageChanged(const QString& language);

public slots:
    void on_btSave_clicked();
    void on_btReset_clicked();
    void on_tabWidget_currentChanged(int index);
    void on_btClearLog_clicked();
    void setLanguage(const QString& language);

protected:
    void retranslate() override;

private:
    void load();

    QTabWidget* m_tabs;
    QWidget* m_general;
    QWidget* m_mainScreen;
    QWidget* m_systemInfo;
    QLabel *m_lbLanguage, *m_lbFontSize, *m_lbPixelRatio, *m_lbPixelRatioHint, *m_lbLogLevel, *m_lbService,
        *m_lbServiceHint;
    QComboBox* m_language;
    QDoubleSpinBox* m_fontSize;
    QLineEdit* m_pixelRatio;
    QCheckBox* m_keyboard;
    QCheckBox* m_closeSales;
    QComboBox* m_logLevel;
    QLineEdit* m_servicePassword;
    QLabel *m_lbColumns, *m_lbSaledClick, *m_lbMenuClick;
    QSpinBox *m_columns, *m_saledClick, *m_menuClick;
    QPlainTextEdit* m_info;
    QPushButton *m_btSave, *m_btReset, *m_btClearLog;
};
