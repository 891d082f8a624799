/*
 * Tests the input devices in two layers. The first layer feeds the pure byte parsers for scale
 * readings, gram values, barcodes and caller-id records straight from data tables. The second
 * layer builds the real drivers through the device factory and wires them to DeviceSimulator
 * instances over a pseudo-terminal or TCP. Each port test points an AppSettings port key, or a
 * constructor argument, at the simulator's portAddress before creating the device, then drives the
 * simulator with text commands such as "weight 1250" and checks what it received. Errors are
 * compared by VkException message through the thrown helper, and signals are watched with
 * QSignalSpy.
 */
#include "core/appsettings.h"
#include "core/vkexception.h"
#include "device/callerid/callerid_hugin.h"
#include "device/callerid/callerid_modem_generic.h"
#include "device/callerid/calleridformat.h"
#include "device/devicefactory.h"
#include "device/drawer/cashdrawer_ibm_surepos500.h"
#include "device/drawer/cashdrawer_printer.h"
#include "device/printer/iprinterdevice.h"
#include "device/scale/basescale.h"
#include "device/scale/scaleformats.h"
#include "device/scanner/barcode_perkon.h"
#include "device/scanner/barcodeformat.h"
#include "devsim/devicesimulator.h"
#include "devsim/inputmodels.h"
#include "support/vktestenv.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

// Registers the transport enum with Qt's meta-type system so it can be a QTest data column and be
// read back with QFETCH.
Q_DECLARE_METATYPE(DeviceSimulator::Transport)

namespace
{
// The caller owns the returned simulator; tests keep it in a local so the port stays served for
// the whole test body.
std::unique_ptr<DeviceSimulator>
simulator(const QString& model, DeviceSimulator::Transport transport = DeviceSimulator::Transport::Pty)
{
    DeviceSimulator::Options options;
    options.transport = transport;
    auto sim = std::make_unique<DeviceSimulator>(createSimModel(model), options);
    return sim;
}

// Returns the VkException message, or the fixed text "(nothing thrown)" when f returns normally,
// so one QCOMPARE checks both outcomes; exceptions of any other type are not caught here.
QString thrown(const std::function<void()>& f)
{
    try {
        f();
    } catch (const VkException& e) {
        return e.message;
    }
    return QStringLiteral("(nothing thrown)");
}

// A weight asked for while the simulator is told something a little later, as a scale on the
// counter changes while the till waits.
bool readLater(IScaleDevice* scale, DeviceSimulator* sim, const QString& command, int* net, int* tare)
{
    // A single-shot timer only fires while the event loop runs, so the command reaches the
    // simulator only if readWeight processes events while it waits instead of blocking the thread.
    QTimer::singleShot(150, [sim, command] { sim->command(command); });
    return scale->readWeight(net, tare);
}
} // namespace

class TstInputs : public QObject
{
    Q_OBJECT
    VkTestEnv env;

private slots:
    // releaseDevices runs before every test and once after the last, so no test starts with
    // devices left over from the one before.
    void init() { releaseDevices(); }
    void cleanupTestCase() { releaseDevices(); }

    // ---- the formats, without a port ----

    void scaleFormats_data()
    {
        // net and tare are expected grams, with -1 meaning the parser reported none; left is what
        // must stay in the buffer after parsing.
        QTest::addColumn<QString>("model");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("net");
        QTest::addColumn<int>("tare");
        QTest::addColumn<QByteArray>("left");
        using B = QByteArray;
        QTest::newRow("ecolcd bare") << "ecolcd" << B("  1.250") << 1250 << 0 << B();
        QTest::newRow("ecolcd two bare readings") << "ecolcd" << B("  1.250  1.300") << 1300 << 0 << B();
        // Worked case: "  1.250  1.3" yields 1250 from the first reading, and only "1.3" remains,
        // so the spaces before an unfinished reading are consumed with the finished one.
        QTest::newRow("ecolcd bare and a half") << "ecolcd" << B("  1.250  1.3") << 1250 << 0 << B("1.3");
        // Four bytes are too few for a bare reading, so nothing is taken and the bytes wait for
        // more.
        QTest::newRow("ecolcd bare too short waits") << "ecolcd" << B("1.25") << -1 << -1 << B("1.25");
        // The explicit length 33 keeps the trailing NUL byte, where the const char* constructor
        // would stop; the NUL separates the framed records.
        QTest::newRow("ecolcd framed")
            << "ecolcd" << B("ST,NET: 0.250kg\nST,TAR: 0.040kg\0", 33) << 250 << 40 << B();
        // Two complete records in one buffer: the later one (300 g) is the one reported.
        QTest::newRow("ecolcd latest of two")
            << "ecolcd" << B("ST,NET: 0.250kg\nST,TAR: 0.000kg\0ST,NET: 0.300kg\nST,TAR: 0.000kg\0", 66)
            << 300 << 0 << B();
        // The net line starts with US instead of ST, so the complete record is consumed but gives
        // no reading.
        QTest::newRow("ecolcd settling")
            << "ecolcd" << B("US,NET: 0.250kg\nST,TAR: 0.000kg\0", 33) << -1 << -1 << B();
        // Without its closing NUL the record is kept whole for the next read.
        QTest::newRow("ecolcd cut record waits")
            << "ecolcd" << B("ST,NET: 0.250kg\nST,TAR: 0.0") << -1 << -1 << B("ST,NET: 0.250kg\nST,TAR: 0.0");
        // This format gives a net only; tare stays -1 even for a stable line.
        QTest::newRow("cas stable") << "cas" << B("S   1.250kg\r\n") << 1250 << -1 << B();
        // A negative stable value is reported as tare (-120) with no net.
        QTest::newRow("cas tare only") << "cas" << B("S -0.120kg\r\n") << -1 << -120 << B();
        QTest::newRow("cas moving") << "cas" << B("U   1.250kg\r\n") << -1 << -1 << B();
        // The moving line is dropped, and the stable line after it in the same burst still counts.
        QTest::newRow("cas moving then stable")
            << "cas" << B("U   1.100kg\r\nS   1.250kg\r\n") << 1250 << -1 << B();
        QTest::newRow("cas half line waits") << "cas" << B("S   1.2") << -1 << -1 << B("S   1.2");
        // A complete line that does not parse is consumed anyway, so it cannot block later lines.
        QTest::newRow("cas garbage") << "cas" << B("S xx.y1kgzz\r\n") << -1 << -1 << B();
        // The literal is split after "\x02" because a hex escape would otherwise swallow the
        // following hex digits "01" into one byte.
        QTest::newRow("toledo") << "toledo"
                                << B("\x02"
                                     "01.250\r")
                                << 1250 << -1 << B();
        QTest::newRow("toledo tare") << "toledo" << B("\x02-0.120\r") << -1 << -120 << B();
        // A '?' after the start byte marks motion, so no weight is taken.
        QTest::newRow("toledo motion") << "toledo" << B("\x02?01.250\r") << -1 << -1 << B();
        // Two frames in one burst: the last one (2000 g) wins.
        QTest::newRow("toledo two in a burst") << "toledo"
                                               << B("\x02"
                                                    "01.250\r\x02"
                                                    "02.000\r")
                                               << 2000 << -1 << B();
        // Without the start byte the text is not a reading, yet the buffer still ends empty.
        QTest::newRow("toledo without stx") << "toledo" << B("01.250\r") << -1 << -1 << B();
    }
    void scaleFormats()
    {
        QFETCH(QString, model);
        QFETCH(QByteArray, bytes);
        QFETCH(int, net);
        QFETCH(int, tare);
        QFETCH(QByteArray, left);
        // The parsers take the buffer by reference and cut out what they consumed; a copy keeps
        // bytes intact and lets left be compared with the remainder.
        QByteArray buffer = bytes;
        // Any model string other than "ecolcd" or "cas" falls through to the toledo parser.
        const ScaleFormats::Reading r = model == QLatin1String("ecolcd") ? ScaleFormats::parseEcoLcd(buffer)
                                        : model == QLatin1String("cas")  ? ScaleFormats::parseCas(buffer)
                                                                         : ScaleFormats::parseToledo(buffer);
        QCOMPARE(r.net, net);
        QCOMPARE(r.tare, tare);
        QCOMPARE(buffer, left);
    }

    // gramsOf reads a point as kilograms with up to three decimals, so "1.25" becomes 1250, and
    // plain digits as grams; four decimals, letters, empty text and "99999999" are refused.
    void grams_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("grams");
        QTest::newRow("three decimals") << " 1.250" << true << 1250;
        QTest::newRow("short fraction is still kilograms") << "1.25" << true << 1250;
        QTest::newRow("negative") << "-0.120" << true << -120;
        QTest::newRow("whole grams") << "250" << true << 250;
        QTest::newRow("four decimals") << "1.2345" << false << 0;
        QTest::newRow("letters") << "1.2a" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("huge") << "99999999" << false << 0;
    }
    void grams()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, grams);
        int value = 0;
        // The value is only checked when parsing succeeds, since the rows state nothing about it
        // on failure.
        QCOMPARE(ScaleFormats::gramsOf(text, &value), ok);
        if (ok)
            QCOMPARE(value, grams);
    }

    // Each list entry is one arrival from the port; CR or LF ends a code, and an unfinished code
    // stays in the buffer until a later burst completes it.
    void scannerBursts_data()
    {
        QTest::addColumn<QList<QByteArray>>("bursts");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QByteArray>("left");
        using L = QList<QByteArray>;
        QTest::newRow("one") << L{"8690000000001\r"} << QStringList{"8690000000001"} << QByteArray();
        QTest::newRow("two in one burst") << L{"A1\rB2\r"} << QStringList{"A1", "B2"} << QByteArray();
        QTest::newRow("half waits") << L{"86900"} << QStringList() << QByteArray("86900");
        QTest::newRow("half completed")
            << L{"86900", "00000001\r\n"} << QStringList{"8690000000001"} << QByteArray();
        QTest::newRow("code and a half") << L{"A1\rB"} << QStringList{"A1"} << QByteArray("B");
        QTest::newRow("line feed ends too") << L{"A1\nB2\n"} << QStringList{"A1", "B2"} << QByteArray();
        QTest::newRow("blank lines") << L{"\r\n\r\n"} << QStringList() << QByteArray();
        // The literal is split so "\x01" does not swallow the hex digit "1", and length 4 keeps
        // the control byte; a code containing it is dropped whole, not cleaned.
        QTest::newRow("noise dropped") << L{QByteArray("A\x01"
                                                       "1\r",
                                                       4)}
                                       << QStringList() << QByteArray();
        // Bytes that do not read as text give no code, but the line is still consumed.
        QTest::newRow("not text") << L{QByteArray("\xc2\xa0\xf2\xb8\xbe\r")} << QStringList() << QByteArray();
        // Letters written in the source come back as the same QString, so the scanner bytes are
        // decoded as UTF-8.
        QTest::newRow("turkish letters")
            << L{QByteArray("ÇAY-1\r")} << QStringList{QStringLiteral("ÇAY-1")} << QByteArray();
    }
    void scannerBursts()
    {
        QFETCH(QList<QByteArray>, bursts);
        QFETCH(QStringList, codes);
        QFETCH(QByteArray, left);
        QByteArray buffer;
        QStringList got;
        for (const QByteArray& burst : bursts) {
            buffer += burst;
            // Codes are taken after every burst, as a driver would on each read, so the test also
            // covers codes completed across bursts.
            got += BarcodeFormat::takeCodes(buffer);
        }
        QCOMPARE(got, codes);
        QCOMPARE(buffer, left);
    }

    void callerIdLines_data()
    {
        QTest::addColumn<bool>("hugin");
        QTest::addColumn<QList<QByteArray>>("bursts");
        QTest::addColumn<int>("line");
        // line is the number the call must carry; modem records carry 1 in these rows, the other
        // format takes the digit after L.
        QTest::addColumn<QString>("phone"); // empty: no call
        using L = QList<QByteArray>;
        QTest::newRow("modem") << false << L{"\r\nDATE = 0101\r\nTIME = 1200\r\nNMBR = 05000000000\r\n"} << 1
                               << "05000000000";
        // The modem's echo of its own command and its OK reply are consumed without making a call.
        QTest::newRow("modem echo") << false << L{"AT+VCID=1\r\r\nOK\r\n"} << 0 << "";
        QTest::newRow("modem cut") << false << L{"DATE = 0101\r\nNMBR = 0500", "0000000\r\n"} << 1
                                   << "05000000000";
        QTest::newRow("modem half line waits") << false << L{"NMBR = 0500"} << 0 << "";
        // A withheld number, given as "P", still makes a call.
        QTest::newRow("modem withheld") << false << L{"NMBR = P\r\n"} << 1 << "P";
        // A number field with characters such as ';' yields no call.
        QTest::newRow("modem garbage number") << false << L{"NMBR = ;rm\r\n"} << 0 << "";
        QTest::newRow("hugin") << true << L{"L2 01/01 12:00 05000000000\r"} << 2 << "05000000000";
        QTest::newRow("hugin cut") << true << L{"L2 01/01 12", ":00 05000000000\r"} << 2 << "05000000000";
        // Only the line and the number, without the date and time fields, is not accepted as a
        // record.
        QTest::newRow("hugin too few fields") << true << L{"L2 05000000000\r"} << 0 << "";
        QTest::newRow("hugin line not a digit") << true << L{"LX 01/01 12:00 0500\r"} << 0 << "";
    }
    void callerIdLines()
    {
        QFETCH(bool, hugin);
        QFETCH(QList<QByteArray>, bursts);
        QFETCH(int, line);
        QFETCH(QString, phone);
        QByteArray buffer;
        QList<CallerIdFormat::Call> calls;
        for (const QByteArray& burst : bursts) {
            buffer += burst;
            // Both parsers trim the buffer in place, so bytes left by one burst are joined by the
            // next.
            calls += hugin ? CallerIdFormat::takeHuginCalls(buffer) : CallerIdFormat::takeModemCalls(buffer);
        }
        // Each row expects at most one call, and none when phone is empty.
        QCOMPARE(calls.size(), phone.isEmpty() ? 0 : 1);
        if (!phone.isEmpty()) {
            QCOMPARE(calls.first().line, line);
            QCOMPARE(calls.first().phone, phone);
        }
    }

    // ---- over real ports, against the simulators ----

    void scaleReadsAStableWeight_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("sim");
        QTest::addColumn<DeviceSimulator::Transport>("transport");
        // request is what the driver must send to ask for a weight; an empty request marks a model
        // that streams on its own and is never asked.
        QTest::addColumn<QByteArray>("request");
        const auto pty = DeviceSimulator::Transport::Pty;
        const auto tcp = DeviceSimulator::Transport::Tcp;
        QTest::newRow("ecolcd pty") << "INTER_ECOLCD"
                                    << "scale-ecolcd" << pty << QByteArray("$");
        QTest::newRow("ecolcd tcp") << "INTER_ECOLCD"
                                    << "scale-ecolcd" << tcp << QByteArray("$");
        QTest::newRow("cas pty") << "CAS_ERJR"
                                 << "scale-cas" << pty << QByteArray();
        QTest::newRow("cas tcp") << "CAS_ERJR"
                                 << "scale-cas" << tcp << QByteArray();
        QTest::newRow("toledo pty") << "DL_MTOLEDO8300"
                                    << "scale-toledo" << pty << QByteArray("W");
        QTest::newRow("toledo tcp") << "DL_MTOLEDO8300"
                                    << "scale-toledo" << tcp << QByteArray("W");
    }
    void scaleReadsAStableWeight()
    {
        QFETCH(QString, model);
        QFETCH(QString, sim);
        QFETCH(DeviceSimulator::Transport, transport);
        QFETCH(QByteArray, request);
        auto s = simulator(sim, transport);
        // The port setting is written before createScale so the new driver opens the simulator's
        // port.
        AppSettings::setValue(SettingKey::scalePort, s->portAddress());
        std::unique_ptr<IScaleDevice> scale(createScale(model));
        QVERIFY(scale);
        // The streaming scale tells the weight only once it changes; the others are asked.
        if (request.isEmpty()) {
            int net = -1, tare = -1;
            QVERIFY(readLater(scale.get(), s.get(), QStringLiteral("weight 1250"), &net, &tare));
            QCOMPARE(net, 1250);
        } else {
            // An empty reply from command means the simulator accepted it; clearReceived then
            // drops what the driver sent while opening, so received holds only this read's
            // request.
            QCOMPARE(s->command(QStringLiteral("weight 1250")), QString());
            s->clearReceived();
            int net = -1, tare = -1;
            QVERIFY(scale->readWeight(&net, &tare));
            QCOMPARE(net, 1250);
            QCOMPARE(s->received(), request);
        }
    }

    // Each row leaves the simulator with no stable net weight: either a tare alone or a weight
    // still moving.
    void scaleNeverTakesAWeightItCannotTrust_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("sim");
        QTest::addColumn<QString>("command");
        QTest::newRow("cas tare only") << "CAS_ERJR"
                                       << "scale-cas"
                                       << "tare 120";
        QTest::newRow("cas settling") << "CAS_ERJR"
                                      << "scale-cas"
                                      << "unstable 1250";
        QTest::newRow("ecolcd settling") << "INTER_ECOLCD"
                                         << "scale-ecolcd"
                                         << "unstable 1250";
        QTest::newRow("toledo settling") << "DL_MTOLEDO8300"
                                         << "scale-toledo"
                                         << "unstable 1250";
    }
    void scaleNeverTakesAWeightItCannotTrust()
    {
        QFETCH(QString, model);
        QFETCH(QString, sim);
        QFETCH(QString, command);
        auto s = simulator(sim);
        AppSettings::setValue(SettingKey::scalePort, s->portAddress());
        std::unique_ptr<IScaleDevice> scale(createScale(model));
        // The command is applied now and again 150 ms into the read through readLater, so the
        // scale sees only untrusted data for the whole wait.
        QCOMPARE(s->command(command), QString());
        // 7 is a sentinel: a failed read must leave both outputs untouched.
        int net = 7, tare = 7;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!readLater(scale.get(), s.get(), command, &net, &tare));
        // The read must wait out BaseScale::waitMs, with 50 ms slack for timer precision, and give
        // up less than a second after it; the elapsed time is printed on failure.
        QVERIFY2(clock.elapsed() >= BaseScale::waitMs - 50, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(clock.elapsed() < BaseScale::waitMs + 1000);
        QCOMPARE(net, 7);
        QCOMPARE(tare, 7);
    }

    // start refuses while disabled; once started, streamed weights raise scale_read, but a weight
    // that arrives during an explicit readWeight goes to the caller without a signal.
    void scaleStreamsOnlyWhileNotAsked()
    {
        auto s = simulator(QStringLiteral("scale-cas"));
        AppSettings::setValue(SettingKey::scalePort, s->portAddress());
        std::unique_ptr<IScaleDevice> scale(createScale(QStringLiteral("CAS_ERJR")));
        // The SIGNAL-based spy needs a QObject, so the interface pointer is cross-cast to the
        // driver's QObject base.
        auto* object = dynamic_cast<QObject*>(scale.get());
        QSignalSpy spy(object, SIGNAL(scale_read(int, int)));
        scale->setEnabled(false);
        QVERIFY(!scale->start());
        scale->setEnabled(true);
        QVERIFY(scale->start());
        s->command(QStringLiteral("weight 500"));
        QVERIFY(spy.wait(2000));
        QCOMPARE(spy.first().at(0).toInt(), 500);
        spy.clear();
        int net = -1;
        // A null tare pointer is passed; readWeight must accept it and still fill net.
        QVERIFY(readLater(scale.get(), s.get(), QStringLiteral("weight 750"), &net, nullptr));
        QCOMPARE(net, 750);
        // The 750 g weight that arrived during the read raised no signal.
        QCOMPARE(spy.count(), 0);
    }

    void scaleSwitchPortErrors()
    {
        std::unique_ptr<IScaleDevice> scale(createScale(QStringLiteral("DL_MTOLEDO8300")));
        // An address whose leading letter is not a known port type fails before anything is
        // opened.
        QCOMPARE(thrown([&] { scale->switchPort(QStringLiteral("Qnowhere")); }),
                 QStringLiteral("Port geçişi yapılamadı Qnowhere"));
        // The address is a type letter followed by a path; the path here does not exist, and the
        // error must quote the whole address with its letter.
        const QString missing = QStringLiteral("S") + env.path(QStringLiteral("no-tty"));
        QCOMPARE(thrown([&] { scale->switchPort(missing); }), QStringLiteral("Port açılamadı ") + missing);
        auto s = simulator(QStringLiteral("scale-toledo"));
        // Silent: the port opens but the simulator answers nothing, which must end in the timeout
        // message.
        s->setSilent(true);
        QCOMPARE(thrown([&] { scale->switchPort(s->portAddress()); }), QStringLiteral("Zaman Aşımı"));
        s->setSilent(false);
        // With a weight set the simulator answers, and the switch completes without an exception.
        s->command(QStringLiteral("weight 90"));
        QCOMPARE(thrown([&] { scale->switchPort(s->portAddress()); }), QStringLiteral("(nothing thrown)"));
    }

    void scannerBurstsThroughThePort_data()
    {
        QTest::addColumn<DeviceSimulator::Transport>("transport");
        QTest::newRow("pty") << DeviceSimulator::Transport::Pty;
        QTest::newRow("tcp") << DeviceSimulator::Transport::Tcp;
    }
    void scannerBurstsThroughThePort()
    {
        QFETCH(DeviceSimulator::Transport, transport);
        auto s = simulator(QStringLiteral("scanner-perkon"), transport);
        AppSettings::setValue(SettingKey::barcodePort, s->portAddress());
        std::unique_ptr<IBarcodeDevice> scanner(createBarcode(QStringLiteral("PERKON_PS4200")));
        QVERIFY(scanner);
        // The port is opened before the spy is attached, so the first scans cannot arrive before
        // the signal is watched.
        QVERIFY(scanner->ensureOpen());
        QSignalSpy spy(dynamic_cast<QObject*>(scanner.get()), SIGNAL(barcode_read(QString)));
        QCOMPARE(s->command(QStringLiteral("scans 8690000000001 8690000000002")), QString());
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("8690000000001"));
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("8690000000002"));

        // "half" sends a code without its terminator; no signal may follow for 150 ms, and the
        // next scan completes it to 8690000000003, so the buffer survives across reads.
        s->command(QStringLiteral("half 86900"));
        QTest::qWait(150);
        QCOMPARE(spy.count(), 2);
        s->command(QStringLiteral("scan 00000003"));
        QTRY_COMPARE(spy.count(), 3);
        QCOMPARE(spy.at(2).at(0).toString(), QStringLiteral("8690000000003"));

        // sleep and wake each write one byte; clearing first leaves exactly those two, checked in
        // order.
        s->clearReceived();
        QVERIFY(scanner->sleep());
        QVERIFY(scanner->wake());
        QVERIFY(s->waitForReceived(2));
        QCOMPARE(s->received(), QByteArray("\x12\x14"));
    }

    void scannerSwitchPort()
    {
        auto s = simulator(QStringLiteral("scanner-perkon"));
        std::unique_ptr<IBarcodeDevice> scanner(createBarcode(QStringLiteral("PERKON_PS4200")));
        // Switching to a live port writes one byte at once, the same byte that sleep writes in
        // scannerBurstsThroughThePort.
        scanner->switchPort(s->portAddress());
        QVERIFY(s->waitForReceived(1));
        QCOMPARE(s->received(), QByteArray("\x12"));
        QCOMPARE(thrown([&] { scanner->switchPort(QStringLiteral("Xx")); }),
                 QStringLiteral("Port geçişi yapılamadı Xx"));
        const QString missing = QStringLiteral("S") + env.path(QStringLiteral("no-tty"));
        // The error quotes the full address, leading letter included.
        QCOMPARE(thrown([&] { scanner->switchPort(missing); }), QStringLiteral("Port açılamadı ") + missing);
    }

    void callerIdThroughThePort_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("sim");
        QTest::addColumn<QString>("ring");
        // startBytes is exactly what start writes: three CR-terminated commands for the modem,
        // nothing for the other model.
        QTest::addColumn<QByteArray>("startBytes");
        QTest::addColumn<int>("line");
        QTest::newRow("modem") << "CALLERID_MODEM_GENERIC"
                               << "callerid-modem"
                               << "ring 05000000000" << QByteArray("AT\rATZ\rAT+VCID=1\r") << 1;
        QTest::newRow("hugin") << "CALLERID_HUGIN"
                               << "callerid-hugin"
                               << "ring 2 05000000000" << QByteArray() << 2;
    }
    void callerIdThroughThePort()
    {
        QFETCH(QString, model);
        QFETCH(QString, sim);
        QFETCH(QString, ring);
        QFETCH(QByteArray, startBytes);
        QFETCH(int, line);
        auto s = simulator(sim);
        std::unique_ptr<ICallerIDDevice> unit(createCallerId(model, s->portAddress()));
        QVERIFY(unit);
        QSignalSpy spy(dynamic_cast<QObject*>(unit.get()), SIGNAL(incoming_call(QDateTime, int, QString)));
        QVERIFY(unit->start());
        // Everything start wrote is collected and compared byte for byte.
        QCOMPARE(s->receivedWhenQuiet(150), startBytes);
        // The modem's echo and OKs have arrived by now and gave no call.
        QTest::qWait(100);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(s->command(ring), QString());
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(1).toInt(), line);
        QCOMPARE(spy.first().at(2).toString(), QStringLiteral("05000000000"));
        // The call's time must lie within five seconds of the current clock.
        QVERIFY(qAbs(spy.first().at(0).toDateTime().secsTo(QDateTime::currentDateTime())) < 5);

        // A record cut in two by the line still makes one call.
        const QByteArray record = model.contains(QLatin1String("HUGIN"))
                                      ? QByteArray("L1 01/01 12:00 02120000000\r")
                                      : QByteArray("NMBR = 02120000000\r\n");
        // The record goes out as its first seven bytes and, 100 ms later, the rest, so the driver
        // sees two separate reads and must join them.
        s->send(record.left(7));
        QTest::qWait(100);
        s->send(record.mid(7));
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(2).toString(), QStringLiteral("02120000000"));

        // Once disabled, a new ring must raise no signal.
        unit->setEnabled(false);
        s->command(ring);
        QTest::qWait(150);
        QCOMPARE(spy.count(), 2);
    }

    void callerIdStartFailures()
    {
        const QString missing = QStringLiteral("S") + env.path(QStringLiteral("no-tty"));
        std::unique_ptr<ICallerIDDevice> hugin(createCallerId(QStringLiteral("CALLERID_HUGIN"), missing));
        // Unlike the scale and scanner, this message quotes the address without its leading
        // letter, hence mid(1).
        QCOMPARE(thrown([&] { hugin->start(); }), QStringLiteral("Port açılamadı ") + missing.mid(1));
        auto s = simulator(QStringLiteral("callerid-modem"));
        std::unique_ptr<ICallerIDDevice> modem(
            createCallerId(QStringLiteral("CALLERID_MODEM_GENERIC"), s->portAddress()));
        modem->setEnabled(false);
        // A disabled modem refuses to start with its own message, even though its port is
        // reachable.
        QCOMPARE(thrown([&] { modem->start(); }), QStringLiteral("Cihaz başlatılamadı"));
    }

    // ---- drawers ----

    void ibmDrawerErrors()
    {
        // The drawer takes the simulator's address directly; one kick writes one byte.
        auto s = simulator(QStringLiteral("generic"), DeviceSimulator::Transport::Tcp);
        CashDrawerIbmSurePos500 drawer(s->portAddress());
        QVERIFY(drawer.open());
        QVERIFY(s->waitForReceived(1));
        QCOMPARE(s->received(), QByteArray("\x07"));
        // Each kick opens the port afresh: a device gone from the other end cannot be reached.
        s->unplug();
        QCOMPARE(thrown([&] { drawer.open(); }), QStringLiteral("Port açılamadı"));
        // A port that opens but takes no byte.
        CashDrawerIbmSurePos500 full(QStringLiteral("P/dev/full"));
        QCOMPARE(thrown([&] { full.open(); }), QStringLiteral("Porta yazılamadı"));
    }

    void printerDrawerErrors()
    {
        const QString missing = QStringLiteral("S") + env.path(QStringLiteral("no-tty"));
        std::unique_ptr<IPrinterDevice> dead(createPrinter(QStringLiteral("GENERIC_THERMAL"), missing));
        QVERIFY(dead);
        // The drawer gets an active-printer getter and a factory that builds a printer from a
        // model code and address; here the active printer cannot reach its port.
        CashDrawerPrinter drawer(
            false, [&] { return dead.get(); },
            [](const QString& m, const QString& p) { return createPrinter(m, p); });
        QCOMPARE(thrown([&] { drawer.open(); }), QStringLiteral("Cant open cash drawer"));
        // openWith builds a printer for the given model and address through the factory; with a
        // port that cannot open, the message matches the dead active printer.
        QCOMPARE(thrown([&] { drawer.openWith(QStringLiteral("GENERIC_THERMAL"), missing); }),
                 QStringLiteral("Cant open cash drawer"));
        // A model code the factory does not know gives "No active printer", the same message as a
        // getter that returns null.
        QCOMPARE(thrown([&] { drawer.openWith(QStringLiteral("NOT_A_PRINTER"), missing); }),
                 QStringLiteral("No active printer"));
        CashDrawerPrinter none(
            true, [] { return nullptr; }, [](const QString&, const QString&) { return nullptr; });
        QCOMPARE(thrown([&] { none.open(); }), QStringLiteral("No active printer"));

        auto s = simulator(QStringLiteral("thermal"));
        std::unique_ptr<IPrinterDevice> live(
            createPrinter(QStringLiteral("GENERIC_THERMAL"), s->portAddress()));
        CashDrawerPrinter b(
            true, [&] { return live.get(); }, [](const QString&, const QString&) { return nullptr; });
        // With a printer on a live simulator the kick succeeds.
        QVERIFY(b.open());
    }

    void factoryOffersTheModelsInOrder()
    {
        // Order is compared, not only membership, so the lists must come back in exactly this
        // order.
        QCOMPARE(DeviceFactory::modelCodes(DeviceRole::Scale),
                 (QStringList{"INTER_ECOLCD", "CAS_ERJR", "DL_MTOLEDO8300"}));
        QCOMPARE(DeviceFactory::modelCodes(DeviceRole::Barcode), QStringList{"PERKON_PS4200"});
        QCOMPARE(DeviceFactory::modelCodes(DeviceRole::CallerId),
                 (QStringList{"CALLERID_MODEM_GENERIC", "CALLERID_HUGIN"}));
        QCOMPARE(DeviceFactory::modelCodes(DeviceRole::CashDrawer),
                 (QStringList{"CASHDRAWER_FMU", "CASHDRAWER_PRINTER", "CASHDRAWER_PRINTERB",
                              "CASHDRAWER_IBM_SUREPOS500"}));
    }
};

// Runs without a GUI application, which these port and parser tests do not need.
QTEST_GUILESS_MAIN(TstInputs)
#include "tst_inputs.moc"
