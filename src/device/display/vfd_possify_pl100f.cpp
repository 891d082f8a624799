#include "device/display/vfd_possify_pl100f.h"

VFDPossifyPL100F::VFDPossifyPL100F(const QString& port)
{
    start(port);
}

bool VFDPossifyPL100F::initialise(bool forSwitch)
{
    Q_UNUSED(forSwitch)
    return sendCode(0x1B40, QStringLiteral("INIT")) && sendCode(0x1B11, QStringLiteral("SETOVERWRITEMODE")) &&
           sendCode(0x1B7408, QStringLiteral("CODEPAGETURKISH"));
}

bool VFDPossifyPL100F::writeLines(const QString& line1, const QString& line2)
{
    using namespace VfdLayout;
    // ESC @ clears the glass but also puts the character table back to the factory page, where
    // ğ, ı, ş and their capitals are other signs: the Turkish page is chosen again after it.
    return sendCode(0x1B40, QStringLiteral("INIT")) &&
           sendCode(0x1B7408, QStringLiteral("CODEPAGETURKISH")) &&
           send(QByteArray("\x1F\x24\x01\x01") + centred(line1, Width, Encoding::Cp857),
                QStringLiteral("ROWA")) &&
           send(QByteArray("\x1F\x24\x01\x02") + centred(line2, Width, Encoding::Cp857),
                QStringLiteral("ROWB"));
}
