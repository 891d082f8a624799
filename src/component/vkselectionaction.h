#pragma once

#include "component/vktouchableframe.h"

class QLabel;

// A large touch button: an icon glyph over its caption.
class VkSelectionAction : public VkTouchableFrame
{
    Q_OBJECT
public:
    explicit VkSelectionAction(QWidget* parent = nullptr);
    void setIcon(uint codePoint);
    void setText(const QString& text);
    QString text() const;

private:
    QLabel* m_icon;
    QLabel* m_text;
};
