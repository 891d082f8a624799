#pragma once

#include <QMainWindow>

class QLabel;

class VkMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit VkMainWindow(QWidget* parent = nullptr);

private:
    QLabel* m_clock = nullptr;
};
