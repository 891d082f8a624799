#include "device/display/vfd_ibm_surepos500.h"

VFDIbmSurePos500::VFDIbmSurePos500(const QString& port)
{
    start(port);
}

bool VFDIbmSurePos500::initialise(bool forSwitch)
{
    Q_UNUSED(forSwitch)
    return sendHex(QStringLiteral("1F00011114"), QStringLiteral("INIT")) &&
           sendHex(QStringLiteral("0205"), QStringLiteral("INIT"));
}

bool VFDIbmSurePos500::writeLines(const QString& line1, const QString& line2)
{
    using namespace VfdLayout;
    // 10 nn puts the cursor at column nn of the 40 cells: 00 is the first row, 14 the second.
    return send(QByteArray("\x10\x00", 2) + centred(line1, Width, Encoding::Cp857),
                QStringLiteral("LINE1")) &&
           send(QByteArray("\x10\x14", 2) + centred(line2, Width, Encoding::Cp857), QStringLiteral("LINE2"));
}

void VFDIbmSurePos500::setMode(int a, int b)
{
    // This display has no modes and the drawer shares its port: nothing to check or send.
    Q_UNUSED(a)
    Q_UNUSED(b)
}
