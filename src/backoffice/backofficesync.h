#pragma once

#include <QObject>

class IBackOffice;
class IRepository;

// One synchronisation with a back office: users and rights first, then the menu. Reports each step
// as a line; the dialog that shows them is the user interface's business.
class BackOfficeSync : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // False when there is no back office. Exceptions of the back office pass through to the caller.
    bool run(IRepository& repository, IBackOffice* backOffice);
    // Steps that advance the progress.
    static inline constexpr int steps = 3;

signals:
    void line(const QString& text, bool error);
    void progress(int step);
    // Products stored so far by the menu import; events are processed after each report.
    void menuProgress(int done, int total);
    void clearImageCaches();
};
