#pragma once

#include "component/basedialog.h"

namespace Ui
{
class DlgQuestion;
}

// A question with yes and no, or (without cancel) a message that only needs to be seen.
class DlgQuestion : public BaseDialog
{
    Q_OBJECT
public:
    // An auto-close time above 0 cancels the dialog by itself; confirm marks a yes/no question.
    DlgQuestion(QWidget* parent, int autoCloseMs, bool confirm);
    ~DlgQuestion() override;

    void setTitle(const QString& title);
    void setMessage(const QString& text);
    // Hidden while empty.
    void setKeyGuide(const QString& text);
    void setCancelVisible(bool visible);
    // Only the mapped delete key closes the dialog.
    void setDeleteMode(bool on);
    bool deleteMode() const { return m_deleteMode; }

public slots:
    void on_btCancel_clicked();
    void on_btOk_clicked();
    void on_DlgQuestion_finished(int result);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Ui::DlgQuestion* ui;
    bool m_deleteMode = false;
    class QTimer* m_autoClose = nullptr;
};

// The message functions every screen uses.
namespace VkMessages
{
// A confirm question titled "Onay"; true when answered yes.
bool question(QWidget* parent, const QString& text, bool showKeyGuide = false);
// A message titled "Error".
void warning(QWidget* parent, const QString& text);
void information(QWidget* parent, const QString& title, const QString& text);
// A message without a cancel button, modal; destroyed before it returns.
void messageDialog(QWidget* parent, const QString& title, const QString& text, int autoCloseMs = 0,
                   bool deleteMode = false);
} // namespace VkMessages
