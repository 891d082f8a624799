#pragma once

#include <QGroupBox>
#include <QPushButton>
#include <QWidget>
#include <functional>

class QVBoxLayout;

class VkSidebarMenuGroup : public QGroupBox
{
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;
};

class VkSidebarMenuItem : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    bool event(QEvent* event) override;
};

// The menu beside the sale screen. An entry with content asks the main window to show that content;
// the content ids are those of the main window (-1 the sale screen, 800 database, 801 back office,
// 802 devices, 803 cashier report, 999 preferences). An entry whose page does not exist is shown disabled, so
// a touch on it never meets silence.
class VkSidebar : public QWidget
{
    Q_OBJECT
public:
    // Answers whether the main window can open a content id.
    using ContentCheck = std::function<bool(int contentId)>;

    explicit VkSidebar(QWidget* parent = nullptr, const ContentCheck& canOpen = {});
    QPushButton* highlighted() const { return m_highlighted; }
    // The width the sidebar keeps on every opening: the longest entry, at least a quarter of `available`.
    int preferredWidth(int available) const;

signals:
    void onContentChanged(int contentId);
    void onLogoff();

public slots:
    void on_btKasaGiris_clicked();
    void on_btKasaCikis_clicked();
    void on_btFisKopya_clicked();
    void on_btKasiyerRaporu_clicked();
    void on_btVeritabani_clicked();
    void on_btPreferences_clicked();
    void on_btArkaOfis_clicked();
    void on_btBagliAygitlar_clicked();
    void on_btLogoff_clicked();

private:
    VkSidebarMenuGroup* addGroup(QVBoxLayout* layout, const QString& title);
    VkSidebarMenuItem* addItem(VkSidebarMenuGroup* group, const QString& objectName, const QString& text,
                               bool enabled);
    // Highlights the entry (leaving the current content first when it changes) and opens its content.
    void choose(const char* objectName, int contentId);

    QPushButton* m_highlighted = nullptr;
};
