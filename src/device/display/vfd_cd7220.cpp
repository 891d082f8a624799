#include "device/display/vfd_cd7220.h"

VFDCD7220::VFDCD7220(const QString& port)
{
    start(port);
}

bool VFDCD7220::initialise(bool forSwitch)
{
    Q_UNUSED(forSwitch)
    return sendCode(0x1B3D31, QStringLiteral("INIT")) && sendCode(0x1B11, QStringLiteral("SETOVERWRITEMODE"));
}

bool VFDCD7220::writeLines(const QString& line1, const QString& line2)
{
    using namespace VfdLayout;
    // An empty line is not sent, so what the display showed there stays; with nothing at all to
    // show, the upper line is blanked so the call still clears something the customer can see.
    QByteArray message("\x1B\x3D\x31");
    if (line1.isEmpty() && line2.isEmpty()) {
        message += QByteArray("\x1B\x51\x41") + QByteArray(Width, ' ') + '\r';
    } else {
        if (!line1.isEmpty())
            message += QByteArray("\x1B\x51\x41") + centred(line1, Width, Encoding::Plain) + '\r';
        if (!line2.isEmpty())
            message += QByteArray("\x1B\x51\x42") + centred(line2, Width, Encoding::Plain) + '\r';
    }
    return send(message, QStringLiteral("VFD"));
}
