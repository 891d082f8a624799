#pragma once

#include <QDialog>

// Every dialog of the touch screen: work that needs the dialog on screen runs in onLoad(), once,
// shortly after the first show; Escape closes it only where that is allowed.
class BaseDialog : public QDialog
{
    Q_OBJECT
public:
    explicit BaseDialog(QWidget* parent = nullptr, bool frameless = false);

    bool isLoaded() const { return m_loaded; }
    bool escapeAllowed() const { return m_escapeAllowed; }
    void setEscapeAllowed(bool allowed) { m_escapeAllowed = allowed; }
    void centerOnScreen();

public slots:
    virtual void onLoad() {}

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_loaded = false;
    bool m_escapeAllowed = true;
};
