#pragma once

#include "component/basedialog.h"

#include <QStringList>

class QLabel;
class QPushButton;
class QStandardItemModel;
class VkTouchableListView;

// One of a few texts chosen by touch (a waiter, a price list): rows a finger can hit, the list scrolls
// by dragging, the current choice stands out and Tamam confirms.
class VkChoiceDialog : public BaseDialog
{
    Q_OBJECT
public:
    VkChoiceDialog(const QString& title, const QStringList& options, int current, QWidget* parent = nullptr);

    // The row touched last, -1 before any.
    int selectedIndex() const { return m_selected; }
    VkTouchableListView* list() const { return m_list; }

    // The index of the option chosen, -1 when cancelled.
    static int choose(QWidget* parent, const QString& title, const QStringList& options, int current);

private:
    void select(int row);

    QLabel* m_title;
    VkTouchableListView* m_list;
    QStandardItemModel* m_model;
    QPushButton* m_btOK;
    QPushButton* m_btCancel;
    int m_selected = -1;
};
