#pragma once

#include "component/basedialog.h"

class IRepository;

namespace Ui
{
class LoginView;
}

// Asks for a user id and a numeric password and makes the user active through the repository.
class LoginView : public BaseDialog
{
    Q_OBJECT
public:
    // Without a repository the current one answers.
    explicit LoginView(QWidget* parent = nullptr, IRepository* repository = nullptr);
    ~LoginView() override;

public slots:
    void on_btLogin_clicked();
    void on_tePass_textChanged(const QString& arg1);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui::LoginView* ui;
    IRepository* m_repository;
    bool m_trying = false;
};
