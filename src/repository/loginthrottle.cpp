/*
 * Keeps, for each user on each terminal, a count of wrong passwords in a row and the clock reading
 * before which the next attempt must wait. failed() raises the count and sets that reading from
 * delayMs(), secondsToWait() compares it with the clock, and succeeded() drops the entry. A single
 * instance is made on first use unless a test installs its own.
 */
#include "repository/loginthrottle.h"

#include "core/qslog.h"

#include <QElapsedTimer>
#include <memory>

namespace
{
std::unique_ptr<LoginThrottle> g_instance;
}

LoginThrottle::LoginThrottle(Clock clock) : m_clock(std::move(clock))
{
    if (!m_clock) {
        // Shared so the lambda's copies keep the timer alive; elapsed() counts from construction,
        // so readings start near zero.
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        m_clock = [timer] { return timer->elapsed(); };
    }
}

QString LoginThrottle::key(const QString& terminal, const QString& user)
{
    // A unit separator cannot occur in a terminal id typed into the settings.
    return terminal + QChar(0x1F) + user.trimmed();
}

qint64 LoginThrottle::delayMs(int failures)
{
    if (failures < freeAttempts)
        return 0;
    // The cap keeps the shift far from overflow; the ceiling cuts in sooner. Failures 3, 4, 5 give
    // 1000, 2000, 4000 ms; from failure 12 on, 512000 is cut to 300000.
    const int doublings = qMin(failures - freeAttempts, 20);
    return qMin(firstDelayMs << doublings, maxDelayMs);
}

int LoginThrottle::secondsToWait(const QString& terminal, const QString& user) const
{
    const auto it = m_entries.constFind(key(terminal, user));
    if (it == m_entries.cend())
        return 0;
    const qint64 left = it->notBefore - m_clock();
    // Rounded up, so 1 ms left answers 1 s and 1001 ms answers 2 s.
    return left > 0 ? int((left + 999) / 1000) : 0;
}

int LoginThrottle::failed(const QString& terminal, const QString& user)
{
    // operator[] adds a zeroed entry on the first failure.
    Entry& e = m_entries[key(terminal, user)];
    ++e.failures;
    const qint64 delay = delayMs(e.failures);
    // Below freeAttempts the delay is 0, so notBefore is now and secondsToWait answers 0.
    e.notBefore = m_clock() + delay;
    const int seconds = int((delay + 999) / 1000);
    QLOG_WARN().noquote()
        << QStringLiteral("Wrong password for user %1 on terminal %2 - %3 in a row; next attempt in %4 s")
               .arg(user.trimmed(), terminal)
               .arg(e.failures)
               .arg(seconds);
    return seconds;
}

void LoginThrottle::succeeded(const QString& terminal, const QString& user)
{
    m_entries.remove(key(terminal, user));
}

LoginThrottle& LoginThrottle::instance()
{
    // Made on first use; setInstance(nullptr) makes the next call build a fresh one with the
    // default clock.
    if (!g_instance)
        g_instance = std::make_unique<LoginThrottle>();
    return *g_instance;
}

void LoginThrottle::setInstance(std::unique_ptr<LoginThrottle> throttle)
{
    g_instance = std::move(throttle);
}
