#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The frame every settings page shares: a title, an information line, the page's fields and a row of
// buttons. The set-up wizard shows the same page without its title and buttons.
class SettingsPage : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsPage(QWidget* parent = nullptr);

    // For the wizard: the fields only, the wizard's own buttons drive the page.
    void setEmbedded(bool embedded);
    bool isEmbedded() const { return m_embedded; }
    // Writes the page's keys; false (and nothing written) when the input is refused.
    virtual bool save() = 0;

    // The least height and width, in pixels, of anything a finger must hit on these pages.
    static constexpr int fingerSize = 40;
    // Gives every combo box under `root` list rows of a finger's height.
    static void fitListsForFingers(QWidget* root);

signals:
    // The page is finished with (1 saved, 0 left); the main window closes its content.
    void done(int result);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    virtual void retranslate() = 0;
    QPushButton* addButton(const char* objectName, const char* cssClass);
    void setTitle(const QString& title);
    void setInfo(const QString& info);
    // Centres every label of the page's forms on its field, which the theme makes taller than a line.
    void alignFormLabels();

    QVBoxLayout* m_body;

private:
    QScrollArea* m_scroll;
    QLabel* m_title;
    QLabel* m_info;
    QWidget* m_buttons;
    QHBoxLayout* m_buttonRow;
    bool m_embedded = false;
};
