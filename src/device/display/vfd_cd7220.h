#pragma once

#include "device/display/basevfd.h"

// The CD7220 pole display (CD5220 command set): each line a text message ended by CR.
class VFDCD7220 : public BaseVfd
{
    Q_OBJECT
public:
    explicit VFDCD7220(const QString& port = QString());
    static QStringList modelCodes() { return {QStringLiteral("VFD_CD7220")}; }
    static QObject* create(const QString&, const QString& port) { return new VFDCD7220(port); }

protected:
    bool initialise(bool forSwitch) override;
    bool writeLines(const QString& line1, const QString& line2) override;
};
