#pragma once

#include <QString>
#include <QVector>

class QTextStream;

// What a technician asks the till after installing it: can it read its settings, open its database,
// reach each configured device's port and its back office. GUI-free, so it runs without a display.
namespace SelfCheck
{

struct Line {
    bool ok = false;
    QString text;
};

// One line for the settings, one for the database, one per configured device (or one saying there
// is none) and one for the back office. A port gets `portTimeoutMs` to open.
QVector<Line> run(int portTimeoutMs = 3000);
// Prints the lines ("OK" or "HATA" in front) and answers the exit code: 0 only when all passed.
int report(const QVector<Line>& lines, QTextStream& out);

} // namespace SelfCheck
