#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace CallerIdFormat
{

struct Call {
    int line = 1;
    QString phone;
};

// Bytes kept while a line waits for its end; noise without line ends is dropped here.
constexpr int maxPending = 512;

// A voice modem with caller ID: lines ended by CR LF; "NMBR = " carries the number; the echo of
// our AT commands and the modem's other lines (RING, DATE, TIME, OK) are skipped. A line still
// arriving stays in the buffer.
QList<Call> takeModemCalls(QByteArray& buffer);
// Hugin: one record per call ended by CR, "L2 01/01 12:00 05000000000": the line, date, time and
// number separated by blanks.
QList<Call> takeHuginCalls(QByteArray& buffer);
// A number as a caller-ID unit reports it: digits with the signs of a dialled number, or the
// letters a unit sends for a withheld number.
bool isPhoneNumber(const QString& text);

} // namespace CallerIdFormat
