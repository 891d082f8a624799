#pragma once

#include <QByteArray>
#include <QString>

// The scales' reading formats, kept apart from the ports so that the tests and fuzzers can feed
// them bytes directly. Each takes the bytes received so far and consumes what it could use.
namespace ScaleFormats
{

struct Reading {
    int net = -1;  // grams, -1 when the scale gave none
    int tare = -1; // grams (negative as the scale shows it), -1 when none
    bool found() const { return net != -1 || tare != -1; }
};

// A weight text such as "1.250", " 0.120kg" or "-0.120" in grams. Without a point the number is
// taken as grams already. False for anything else, so a garbled reading never becomes a weight.
bool gramsOf(const QString& text, int* grams);

// Inter EcoLCD: either a bare weight ("  1.250") or records ended by 00 holding a net and a tare
// line. A record whose net line starts with "US" is the scale still settling and is skipped.
Reading parseEcoLcd(QByteArray& buffer);
// CAS ER Jr: lines ended by 0A; "S" starts a stable reading, anything else (the "U" of a moving
// pan) is skipped. A negative value is the tare alone.
Reading parseCas(QByteArray& buffer);
// DL MToledo 8300: STX, the weight, CR. A value that is not a number ("?" while the pan moves) is
// skipped; a negative value is the tare alone.
Reading parseToledo(QByteArray& buffer);

// Bytes kept while waiting for the rest of a reading; a scale that sends only noise loses it here.
constexpr int maxPending = 256;

} // namespace ScaleFormats
