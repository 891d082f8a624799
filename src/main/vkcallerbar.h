#pragma once

#include <QFrame>

class QPushButton;

// The caller the phone line reports, above the sale lines: a touch starts a delivery sale for the
// call, the cross puts the call away. The newest call replaces an older one still shown.
class VkCallerBar : public QFrame
{
    Q_OBJECT
public:
    explicit VkCallerBar(QWidget* parent = nullptr);
    void showCall(qint64 phoneCallId, int lineNumber, const QString& number);
    qint64 phoneCallId() const { return m_phoneCallId; }
    // The call was used or put away.
    void clear();

signals:
    void callTaken(qint64 phoneCallId);

private:
    QPushButton* m_call;
    QPushButton* m_dismiss;
    qint64 m_phoneCallId = -1;
};
