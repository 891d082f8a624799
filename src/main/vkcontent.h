#pragma once

#include <QStackedWidget>

// The right-hand area of the sale screen. Page 0 (the menu) is permanent; pages pushed above it belong
// to the area and are destroyed when they leave it.
class VkContent : public QStackedWidget
{
    Q_OBJECT
public:
    explicit VkContent(QWidget* parent = nullptr);
    // Back to page 0; every other page is destroyed.
    void clear();
    // Destroys `page`; the one below it becomes current.
    void pop(QWidget* page);
    // Pushes `page` and makes it current.
    void push(QWidget* page);
};
