#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <functional>

class IVfdDevice;
class SaleSession;

// What the customer display shows for the sale screen: the welcome while no sale is open, each line
// as it is rung up, the total when the sale changes or payment starts, the goodbye once a payment
// closed the sale, and the closed text at log-off. Every text goes to the display of the settings; a
// display that is missing or unplugged drops it (the driver logs), so the till never waits for it.
class VfdPresenter : public QObject
{
    Q_OBJECT
public:
    using DisplaySource = std::function<IVfdDevice*()>;
    explicit VfdPresenter(SaleSession& session, QObject* parent = nullptr);
    // The display of the settings unless told otherwise (a test).
    void setDisplay(DisplaySource display) { m_display = std::move(display); }

    // The till is idle: the welcome, unless a sale is on screen.
    void idle();
    void closed();
    // Between these the sale's redraws are not shown: the line that was rung up is shown instead,
    // or, when none was (refused), the sale as it now stands.
    void beginItem();
    void endItem(qint64 lineId);
    void paymentStarted(qint64 due);
    // The payment page closed; when the sale is still open (cancelled, part paid) its total returns.
    void paymentEnded();

private slots:
    void saleChanged();

private:
    IVfdDevice* display() const;
    QString saleKey() const;
    void showSale();

    SaleSession& m_session;
    DisplaySource m_display;
    int m_itemDepth = 0;
    // From log-off to the next idle the closed text stays, whatever the sale does meanwhile.
    bool m_closed = false;
    // The sale state the display last accounted for ("" while idle), so a header redraw that
    // changed nothing sends nothing.
    QString m_shownKey;
    qint64 m_payingSaleId = -1;
};
