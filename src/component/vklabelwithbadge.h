#pragma once

#include <QLabel>

// A label with a round counter in its corner; "0" shows no counter.
class VkLabelWithBadge : public QLabel
{
    Q_OBJECT
public:
    explicit VkLabelWithBadge(QWidget* parent = nullptr);
    QString badge() const { return m_badge; }
    // Where the counter is drawn, in the label's coordinates.
    QRect badgeRect() const;

public slots:
    void setBadge(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont badgeFont() const;
    int badgeDiameter() const;

    QString m_badge;
    QSize m_badgeSize;
    QColor m_textColor;
    QColor m_backgroundColor;
};
