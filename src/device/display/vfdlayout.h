#pragma once

#include <QByteArray>
#include <QString>

// How a sale becomes two lines of a 20-column customer display, and how a line becomes the bytes of
// a display. Shared by every display, the POS keyboards' own displays included, so that the customer
// reads the same layout whichever model stands on the counter.
namespace VfdLayout
{

constexpr int Width = 20;

// The character set a display model was set to.
enum class Encoding {
    Plain, // Turkish letters folded to their Latin base letters, then Latin-1
    Cp857, // IBM-857 (windows-1254 where the platform has no IBM-857)
};

struct Lines {
    QString line1, line2;
};

// Line 1 the name, line 2 "quantity unit amount TL". The amount is what the customer checks, so
// when quantity, unit and amount do not fit in the width, the unit and then the quantity give way.
Lines item(const QString& name, const QString& quantity, const QString& unit, const QString& amount);
// Line 1 the title, line 2 rate "%", label and amount; without a rate the "%" is left out, since a
// bare "%" beside a total reads as a discount that is not there. The amount is kept whole as above.
Lines total(const QString& title, const QString& rate, const QString& label, const QString& amount);

// Control characters (a name pasted with a tab or a line break) would move the cursor of a display
// instead of showing: line breaks and tabs become blanks, the rest is dropped.
QString printable(const QString& text);
// The text in the display's character set, one byte per character; what the set lacks becomes '?'.
QByteArray encode(const QString& text, Encoding encoding);
// Cut to `width`, encoded, then as many blanks in front as half the missing width (rounded down)
// and blanks behind up to the width.
QByteArray centred(const QString& text, int width, Encoding encoding);

} // namespace VfdLayout
