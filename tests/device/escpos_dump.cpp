// Writes the bytes our ESC/POS drivers send for a few commands, as JSON, for the check in
// tools/escpos-check that encodes the same commands with an encoder written elsewhere.
#include "device/display/vfd_cd7220.h"
#include "device/display/vfd_ibm_surepos500.h"
#include "device/display/vfd_possify_pl100f.h"
#include "device/printer/printer_epson_tmh6000iii.h"
#include "device/printer/printer_generic_thermal.h"
#include "devsim/devicesimulator.h"
#include "devsim/displaymodels.h"
#include "devsim/printermodels.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>

// Exits with 2 when the output path is missing and 1 when any command failed or the file cannot be
// opened; otherwise writes one object whose keys are command names and whose values are the hex of
// the captured bytes.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        fprintf(stderr, "usage: escpos_dump OUT.json\n");
        return 2;
    }
    // The printers read their default port from the settings; none of the user's are touched.
    QTemporaryDir home;
    // Pointing the user-scope native path at the temporary directory redirects the process's
    // QSettings there for as long as the directory exists.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());

    DeviceSimulator epsonSim(std::make_unique<PrinterModel>(PrinterModel::Epson), DeviceSimulator::Options());
    DeviceSimulator thermalSim(std::make_unique<PrinterModel>(PrinterModel::Thermal),
                               DeviceSimulator::Options());
    // Each driver is opened on its simulator's port address, so whatever the driver writes arrives
    // at that simulator.
    PrinterEpsonTMH6000III epson(epsonSim.portAddress());
    PrinterGenericThermal thermal(thermalSim.portAddress());

    QJsonObject out;
    bool ok = true;
    // The first receivedWhenQuiet drains what an earlier command left behind, and clearReceived
    // empties the buffer, so each key holds only its own action's bytes. action() is evaluated
    // before ok, so every command still runs after one has failed, while ok stays false from then
    // on.
    const auto record = [&](const char* name, DeviceSimulator& sim, const std::function<bool()>& action) {
        sim.receivedWhenQuiet();
        sim.clearReceived();
        ok = action() && ok;
        out.insert(QLatin1String(name), QString::fromLatin1(sim.receivedWhenQuiet().toHex()));
    };
    // print takes the lines by pointer, so the list arrives by value to give it an address the
    // lambda can pass.
    const auto print = [](IPrinterDevice& p, QStringList lines) { return p.print(true, &lines); };

    // The capture covers both initialize and the following close.
    record("epson.initialize", epsonSim, [&] { return epson.initialize(true, 1000) && epson.close(); });
    record("epson.text", epsonSim, [&] { return print(epson, {QStringLiteral("12,50 € ğışİĞŞüöçÜÖÇ")}); });
    record("epson.emphasize", epsonSim, [&] {
        return print(epson, {QStringLiteral("@EMPHASIZE "), QStringLiteral("x")});
    });
    record("epson.big", epsonSim, [&] {
        return print(epson, {QStringLiteral("@BIG "), QStringLiteral("x")});
    });
    // false and true pick the two drawer outputs, each recorded under its own key.
    record("epson.drawerA", epsonSim, [&] { return epson.openDrawer(false); });
    record("epson.drawerB", epsonSim, [&] { return epson.openDrawer(true); });
    record("epson.qr", epsonSim,
           [&] { return print(epson, {QStringLiteral("@QR:https://velkaro.example/f/8F3K-2291")}); });
    // The same QR line goes through both printers, so their encodings sit side by side in the
    // output.
    record("thermal.qr", thermalSim,
           [&] { return print(thermal, {QStringLiteral("@QR:https://velkaro.example/f/8F3K-2291")}); });

    // The customer displays: the same Turkish text on the two that take code page 857, and the
    // plain-letter line of the CD7220 command set.
    DeviceSimulator ibmSim(createDisplayModel(QStringLiteral("vfd-ibm")), DeviceSimulator::Options());
    DeviceSimulator pl100fSim(createDisplayModel(QStringLiteral("vfd-pl100f")), DeviceSimulator::Options());
    DeviceSimulator cd7220Sim(createDisplayModel(QStringLiteral("vfd-cd7220")), DeviceSimulator::Options());
    VFDIbmSurePos500 ibm(ibmSim.portAddress());
    VFDPossifyPL100F pl100f(pl100fSim.portAddress());
    VFDCD7220 cd7220(cd7220Sim.portAddress());
    const QString line1 = QStringLiteral("ğışİĞŞ"), line2 = QStringLiteral("üöçÜÖÇ");
    // showText returns nothing, so the lambda always reports success to record.
    const auto show = [&](IVfdDevice& d) {
        d.showText(line1, line2);
        return true;
    };
    record("vfd.ibm.text", ibmSim, [&] { return show(ibm); });
    record("vfd.pl100f.text", pl100fSim, [&] { return show(pl100f); });
    record("vfd.cd7220.text", cd7220Sim, [&] { return show(cd7220); });

    QFile file(QString::fromLocal8Bit(argv[1]));
    // A failed command is reported before the file is opened, so no partial JSON is written.
    if (!ok || !file.open(QIODevice::WriteOnly)) {
        fprintf(stderr, "escpos_dump: %s\n", ok ? "cannot write the output" : "a print failed");
        return 1;
    }
    file.write(QJsonDocument(out).toJson());
    return 0;
}
