#pragma once

#include "device/display/basevfd.h"

// The SurePOS 500's built-in display: rows addressed by cursor position, code page 857.
class VFDIbmSurePos500 : public BaseVfd
{
    Q_OBJECT
public:
    explicit VFDIbmSurePos500(const QString& port = QString());
    static QStringList modelCodes() { return {QStringLiteral("VFD_IBM_SUREPOS500")}; }
    static QObject* create(const QString&, const QString& port) { return new VFDIbmSurePos500(port); }

    void setMode(int a, int b) override;

protected:
    bool initialise(bool forSwitch) override;
    bool writeLines(const QString& line1, const QString& line2) override;
};
