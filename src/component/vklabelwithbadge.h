#pragma once

#include <QLabel>

// A label with a round counter in its corner; "0" shows no counter.
class VkLabelWithBadge : public QLabel
{
    Q_OBJECT
public:
    explicit VkLabelWithBadge(QWidget* parent = nullptr);
    QString badge() const { return m_badge; }

public slots:
    void setBadge(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_badge;
    QSize m_badgeSize;
    QColor m_textColor;
    QColor m_backgroundColor;
};
