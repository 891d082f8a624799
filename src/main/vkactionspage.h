#pragma once

#include <QString>
#include <QWidget>

class QGridLayout;
class QLabel;
class QMouseEvent;
class QScrollArea;
class VkSelectionAction;

// A content page of large touch buttons, each carrying an action code that the main window
// dispatches. The page decides only which buttons exist and which are enabled.
class VkActionsPage : public QWidget
{
    Q_OBJECT
public:
    // The button with that object name, or null.
    VkSelectionAction* button(const QString& objectName) const;
    QLabel* titleLabel() const { return m_title; }
    QScrollArea* scrollArea() const { return m_scroll; }
    int columns() const { return m_columns; }

signals:
    void onActionClick(QString& action, bool longPress);
    void done(int result);

public slots:
    void onButtonClick(QMouseEvent* event, QString data, bool longPress);

protected:
    VkActionsPage(QWidget* parent, const QString& infoName, int columns);
    // Appends a button at the next cell of the grid.
    VkSelectionAction* addAction(const char* objectName, const QString& caption, uint glyph,
                                 const QString& code);
    // A button above the grid, alone on its row: the one thing the page wants done first.
    VkSelectionAction* addLeadAction(const char* objectName, const QString& caption, uint glyph,
                                     const QString& code, const QSize& size);
    void setTitle(const QString& text);
    // lbProduct or lbNotes; hidden when empty.
    void setInfo(const QString& text);

private:
    VkSelectionAction* makeAction(const char* objectName, const QString& caption, uint glyph,
                                  const QString& code);

    QLabel* m_title;
    QLabel* m_info;
    QScrollArea* m_scroll;
    QWidget* m_actions;
    QGridLayout* m_grid;
    class QVBoxLayout* m_lead;
    QWidget* m_keyboardHost;
    int m_columns;
    int m_next = 0;
};
