#pragma once

#include "backoffice/backofficesync.h"
#include "component/basedialog.h"

class IBackOffice;
class IRepository;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// Shows one synchronisation with the back office: a time-stamped log of its steps and a progress bar.
// The close button stays off while it runs.
class BackOfficeDataImport : public BaseDialog
{
    Q_OBJECT
public:
    // Without arguments the current repository and back office are used.
    explicit BackOfficeDataImport(QWidget* parent = nullptr, IRepository* repository = nullptr,
                                  IBackOffice* backOffice = nullptr);

    // Runs the synchronisation on screen, modally. Accepted when it finished; without a back office
    // the dialog stays open with the error until closed. A back office's VkException is shown in the
    // log and then passed on to the caller, the dialog closed.
    int run();

    QString logText() const;

public slots:
    void on_btKapat_clicked();

private:
    void addLine(const QString& text, bool error);
    void onMenuProgress(int done, int total);

    IRepository* m_repository;
    IBackOffice* m_backOffice;
    bool m_useCurrent;
    BackOfficeSync m_sync;
    QLabel* m_heading;
    QPlainTextEdit* m_log;
    QProgressBar* m_progress;
    QPushButton* m_close;
};
