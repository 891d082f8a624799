#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

// Slows down guessing at the login: after a few wrong passwords for one user on one terminal, the
// next attempt has to wait, twice as long after every further failure, up to a ceiling. The wait is
// answered, never slept, so the GUI thread does not block. A correct login clears the user's count.
class LoginThrottle
{
public:
    static constexpr int freeAttempts = 3;
    static constexpr qint64 firstDelayMs = 1000;
    static constexpr qint64 maxDelayMs = 5 * 60 * 1000;

    // Milliseconds of a monotonic clock; tests give their own.
    using Clock = std::function<qint64()>;
    explicit LoginThrottle(Clock clock = Clock());

    // Whole seconds (rounded up) before `user` may try again on `terminal`; 0 when now.
    int secondsToWait(const QString& terminal, const QString& user) const;
    // Counts a wrong password and writes a log line; answers the new wait in seconds.
    int failed(const QString& terminal, const QString& user);
    void succeeded(const QString& terminal, const QString& user);
    // The wait after `failures` wrong passwords in a row.
    static qint64 delayMs(int failures);

    // The process-wide one the repository uses; tests replace or reset it.
    static LoginThrottle& instance();
    static void setInstance(std::unique_ptr<LoginThrottle> throttle);

private:
    struct Entry {
        int failures = 0;
        qint64 notBefore = 0;
    };
    static QString key(const QString& terminal, const QString& user);
    Clock m_clock;
    QHash<QString, Entry> m_entries;
};
