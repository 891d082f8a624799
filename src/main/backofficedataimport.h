#pragma once

#include "basedialog.h"

class IBackOffice;
class IRepository;

namespace Ui
{
class BackOfficeDataImport;
}

// Shows one synchronisation with the back office line by line. The close button stays disabled while
// it runs; a successful run closes the dialog as accepted.
class BackOfficeDataImport : public BaseDialog
{
    Q_OBJECT
public:
    BackOfficeDataImport(IRepository* repository, IBackOffice* backOffice, QWidget* parent = nullptr);
    ~BackOfficeDataImport() override;

    // Shows the dialog and runs the synchronisation; after a failure it waits for "Kapat". A back
    // office's exception leaves the dialog to the caller.
    int run();

public slots:
    void on_btKapat_clicked();

private:
    void addLine(const QString& text, bool error);

    Ui::BackOfficeDataImport* ui;
    IRepository* m_repository;
    IBackOffice* m_backOffice;
};
