/*
 * Declares the PL100F model; create ignores its first argument and builds the display on `port`,
 * and the constructor starts it at once.
 */
#pragma once

#include "device/display/basevfd.h"

// The Possify PL100F pole display (ESC/POS display commands), code page 857.
class VFDPossifyPL100F : public BaseVfd
{
    Q_OBJECT
public:
    explicit VFDPossifyPL100F(const QString& port = QString());
    static QStringList modelCodes() { return {QStringLiteral("VFD_POSSIFY_PL100F")}; }
    static QObject* create(const QString&, const QString& port) { return new VFDPossifyPL100F(port); }

protected:
    bool initialise(bool forSwitch) override;
    bool writeLines(const QString& line1, const QString& line2) override;
};
