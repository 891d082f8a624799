/*
 * Drives the port layer through a RecordingDevice, whose address string picks serial, TCP,
 * parallel or Bluetooth by its first letter. The ports run against a DeviceSimulator on a
 * pseudo-terminal or TCP socket, or against ptys and sockets the test builds itself. Each test
 * keeps the same order. openPort builds the port and returns false on a bad address, and for TCP
 * and Bluetooth also when the first connection fails. ensurePortOpen then opens or reopens the
 * line, and only after that do send and readPort move bytes. Failures are read from a spy on the
 * port's port_error signal, and timings from a QElapsedTimer checked against the timeout given to
 * openPort or setPortTimeout.
 */
#include "device/port/bluetoothport.h"
#include "device/port/iport.h"
#include "device/port/ipport.h"
#include "device/port/parallelport.h"
#include "device/port/serialport.h"
#include "devsim/devicesimulator.h"
#include "recordingdevice.h"
#include "support/vktestenv.h"

#include <QElapsedTimer>
#include <QtTest>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <pty.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace
{
// Builds a simulator of a GenericModel on the given transport. A non-empty link is stored as the
// simulator's link path, which serialCablePulledMidSession opens by name so it can unplug and
// replug under the same path.
std::unique_ptr<DeviceSimulator> simulator(DeviceSimulator::Transport transport,
                                           const QString& link = QString())
{
    DeviceSimulator::Options o;
    o.transport = transport;
    o.linkPath = link;
    auto sim = std::make_unique<DeviceSimulator>(std::make_unique<GenericModel>(), o);
    return sim;
}

// The caller owns the returned spy, and the tests wrap it in a unique_ptr. It watches whatever
// port object the device holds when it is made, so it must come after openPort has created the
// port.
QSignalSpy* errorSpy(const RecordingDevice& device)
{
    return new QSignalSpy(Ports::portObject(device.port()), SIGNAL(port_error(QString)));
}
} // namespace

// Test class; env.path gives paths inside the test environment for files and links that must be
// ordinary files or must not exist.
class TstPorts : public QObject
{
    Q_OBJECT
    VkTestEnv env;

private slots:
    void addresses_data();
    void addresses();
    void unknownKindsCreateNoPort_data();
    void unknownKindsCreateNoPort();
    void sendCodeBytes_data();
    void sendCodeBytes();
    void serialWriteOnUnopenablePortNamesTheCommand();
    void serialBurstsArriveInPieces();
    void serialReplyWhileWaiting();
    void serialCablePulledMidSession();
    void interruptedWaitEndsAtOnce_data();
    void interruptedWaitEndsAtOnce();
    void tcpPeerClosesAndComesBack();
    void tcpRefusedFailsWithinTimeout();
    void tcpPeerThatNeverAcceptsFailsWithinTimeout();
    void serialFrames_data();
    void serialFrames();
    void serialPortHasOneOwner();
    void parallelWritesToDeviceNode();
    void parallelRefusesWhatIsNoDevice_data();
    void parallelRefusesWhatIsNoDevice();
    void bluetoothWithoutPeerGivesUp();
};

// One row per address: the kind letter, whether the remainder parses, and what it parses to
// (serial: name and baud; TCP: host and port; Bluetooth: device and service UUID).
void TstPorts::addresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("detail");

    // Service UUID expected when an address names none, in the braced lower-case form
    // QBluetoothUuid::toString returns; the "bt uuid" row shows upper-case input comes back in
    // this form too.
    const QString spp = QStringLiteral("{00001101-0000-1000-8000-00805f9b34fb}");
    // No baud after the name gives 9600.
    QTest::newRow("serial default baud") << "SCOM3" << true << "COM3"
                                         << "9600";
    QTest::newRow("serial baud") << "SCOM3|19200" << true << "COM3"
                                 << "19200";
    // A /dev/ path comes back from portName without its directory, as "ttyUSB0".
    QTest::newRow("serial device path") << "S/dev/ttyUSB0|115200" << true << "ttyUSB0"
                                        << "115200";
    QTest::newRow("serial no name") << "S|9600" << false << ""
                                    << "";
    QTest::newRow("serial bad baud") << "SCOM3|fast" << false << ""
                                     << "";
    QTest::newRow("serial empty") << "S" << false << ""
                                  << "";
    // No port after the host gives 80.
    QTest::newRow("tcp default port") << "T10.0.0.5" << true << "10.0.0.5"
                                      << "80";
    QTest::newRow("tcp port") << "T10.0.0.5:9100" << true << "10.0.0.5"
                              << "9100";
    QTest::newRow("tcp host name") << "Tprinter.local:9100" << true << "printer.local"
                                   << "9100";
    // A bare IPv6 address is not split at its last colon; a port can only follow a bracketed
    // address, as in the next row.
    QTest::newRow("tcp ipv6 bare") << "Tfe80::1" << true << "fe80::1"
                                   << "80";
    QTest::newRow("tcp ipv6 port") << "T[::1]:9100" << true << "::1"
                                   << "9100";
    QTest::newRow("tcp no host") << "T:9100" << false << ""
                                 << "";
    // 70000 exceeds the 16-bit port range and is refused, not wrapped.
    QTest::newRow("tcp port out of range") << "T10.0.0.5:70000" << false << ""
                                           << "";
    QTest::newRow("tcp port text") << "T10.0.0.5:abc" << false << ""
                                   << "";
    QTest::newRow("bt bare") << "B11:22:33:44:55:66" << true << "11:22:33:44:55:66" << spp;
    // Text before '~' is a label and is dropped; only the part after it is parsed as the device
    // address.
    QTest::newRow("bt label") << "BPrinter Serial Port~11:22:33:44:55:66" << true << "11:22:33:44:55:66"
                              << spp;
    QTest::newRow("bt uuid") << "Bx~11:22:33:44:55:66/00001102-0000-1000-8000-00805F9B34FB" << true
                             << "11:22:33:44:55:66"
                             << "{00001102-0000-1000-8000-00805f9b34fb}";
    QTest::newRow("bt nothing after label") << "B~" << false << ""
                                            << "";
    QTest::newRow("bt not an address") << "Bname~printer" << false << ""
                                       << "";
    QTest::newRow("bt bad uuid") << "B11:22:33:44:55:66/nope" << false << ""
                                 << "";
}

void TstPorts::addresses()
{
    QFETCH(QString, address);
    QFETCH(bool, ok);
    QFETCH(QString, target);
    QFETCH(QString, detail);
    const QString rest = address.mid(1);
    QString gotTarget, gotDetail;
    bool parsed = false;
    // The first letter picks the kind, and rest is the address without it.
    switch (address.at(0).toLatin1()) {
    case 'S': {
        RecordingDevice device;
        // Serial goes through a full openPort rather than a static parse, so a port object exists
        // even for rows that fail to parse. With true as the third argument, the parsed port
        // reports hardware flow.
        parsed = device.openPort(address, 3000, true);
        QVERIFY(device.port());
        QCOMPARE(device.port()->portType(), 'S');
        // The cast relies on the portType check just above.
        auto* serial = static_cast<SerialPort*>(device.port());
        if (parsed) {
            gotTarget = serial->portName();
            gotDetail = QString::number(serial->baudRate());
            QVERIFY(serial->hasHardwareFlow());
            // portAddress keeps the address without its kind letter, e.g. "COM3|19200".
            QCOMPARE(device.portAddress(), rest);
            QVERIFY(device.isPortConfigured());
        }
        break;
    }
    case 'T': {
        QString host;
        quint16 port = 0;
        // TCP and Bluetooth rows use the static parsers, so nothing connects here.
        parsed = IpPort::parseAddress(rest, &host, &port);
        gotTarget = host;
        gotDetail = QString::number(port);
        break;
    }
    case 'B': {
        QBluetoothAddress device;
        QBluetoothUuid uuid;
        parsed = BluetoothPort::parseAddress(rest, &device, &uuid);
        gotTarget = device.toString();
        gotDetail = uuid.toString();
        break;
    }
    }
    // For rows that must fail, only the result is compared; whatever target and detail hold is
    // ignored.
    QCOMPARE(parsed, ok);
    if (ok) {
        QCOMPARE(gotTarget, target);
        QCOMPARE(gotDetail, detail);
    }
}

void TstPorts::unknownKindsCreateNoPort_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("empty") << "";
    // The first character is always taken as the kind, so a name without a kind letter is read as
    // an unknown kind "C".
    QTest::newRow("bare serial name") << "COM3";
    QTest::newRow("leading F") << "FCOM3";
    // Kinds are case sensitive: 's' is not 'S'.
    QTest::newRow("lower-case kind") << "sCOM3|9600";
}

void TstPorts::unknownKindsCreateNoPort()
{
    QFETCH(QString, address);
    RecordingDevice device;
    // No port object is made at all, so each later call has to fail or return empty rather than
    // touch a port.
    QVERIFY(!device.openPort(address, 3000, false));
    QVERIFY(!device.port());
    QVERIFY(!device.ensurePortOpen());
    QVERIFY(!device.send("x", QStringLiteral("INIT")));
    QVERIFY(device.readPort().isEmpty());
    QVERIFY(device.portAddress().isEmpty());
}

void TstPorts::sendCodeBytes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("bytes");
    // codeBytes writes the code big-endian in as few whole bytes as its hex digits need. Zero
    // bytes inside or at the end are kept, as in 0x1D5600, which gives 1D 56 00.
    QTest::newRow("two bytes") << 0x1B40 << QByteArray::fromHex("1B40");
    QTest::newRow("trailing zero byte") << 0x1D5600 << QByteArray::fromHex("1D5600");
    QTest::newRow("inner zero byte") << 0x100401 << QByteArray::fromHex("100401");
    QTest::newRow("one digit") << 7 << QByteArray::fromHex("07");
    // An odd digit count is padded with a leading zero nibble: 0x1B740 has five digits and becomes
    // 01 B7 40.
    QTest::newRow("odd digit count") << 0x1B740 << QByteArray::fromHex("01B740");
}

void TstPorts::sendCodeBytes()
{
    QFETCH(int, code);
    QFETCH(QByteArray, bytes);
    QCOMPARE(BaseDevice::codeBytes(code), bytes);
}

void TstPorts::serialWriteOnUnopenablePortNamesTheCommand()
{
    RecordingDevice device;
    // openPort succeeds although the path does not exist; the open itself is left to
    // ensurePortOpen.
    QVERIFY(device.openPort(
        QStringLiteral("S") + env.path(QStringLiteral("no-such-tty")) + QStringLiteral("|9600"), 500, false));
    std::unique_ptr<QSignalSpy> errors(errorSpy(device));
    QVERIFY(!device.ensurePortOpen());
    QCOMPARE(errors->count(), 1);
    // The open error names the path, starting "Can't open ".
    QVERIFY2(errors->at(0).at(0).toString().startsWith(QLatin1String("Can't open ")),
             qPrintable(errors->at(0).at(0).toString()));
    QVERIFY(errors->at(0).at(0).toString().contains(QLatin1String("no-such-tty")));
    // A send that cannot open the port reports the label it was given ("INIT") as the second
    // error, so the message says which command was lost.
    QVERIFY(!device.send(QByteArray::fromHex("1B40"), QStringLiteral("INIT")));
    QCOMPARE(errors->count(), 2);
    QCOMPARE(errors->at(1).at(0).toString(), QStringLiteral("INIT"));
}

void TstPorts::serialBurstsArriveInPieces()
{
    auto sim = simulator(DeviceSimulator::Transport::Pty);
    RecordingDevice device;
    QVERIFY(device.openPort(sim->portAddress(), 2000, false));
    QVERIFY(device.ensurePortOpen());

    QVERIFY(device.send(QByteArray::fromHex("1B40"), QStringLiteral("INIT")));
    QVERIFY(device.send("Masa 1\n", QStringLiteral("LINE")));
    // 9 is the 2 bytes of the first send plus the 7 of "Masa 1\n".
    QVERIFY(sim->waitForReceived(9));
    QCOMPARE(sim->received(), QByteArray::fromHex("1B40") + "Masa 1\n");

    // A scanner's code split by the wire: the device sees bursts, never a lost or doubled byte.
    QVERIFY(sim->send("8690"));
    // QTRY_COMPARE spins the event loop until the bytes arrive, because incoming data reaches the
    // device through events, not a blocking read.
    QTRY_COMPARE(device.all(), QByteArray("8690"));
    QVERIFY(sim->send("123\r8691"));
    QTRY_COMPARE(device.all(), QByteArray("8690123\r8691"));
    // Two separate sim sends give at least two bursts, while all() joins them in order.
    QVERIFY(device.bursts.size() >= 2);
}

void TstPorts::serialReplyWhileWaiting()
{
    auto sim = simulator(DeviceSimulator::Transport::Pty);
    // The command makes the simulator answer the bytes 10 04 01 with 12; an empty return means it
    // was accepted.
    QCOMPARE(sim->command(QStringLiteral("reply 100401 12")), QString());
    RecordingDevice device;
    QVERIFY(device.openPort(sim->portAddress(), 2000, false));
    QVERIFY(device.ensurePortOpen());
    // The simulator answers on its own thread while this one blocks in the port's wait.
    QVERIFY(device.send(QByteArray::fromHex("100401"), QStringLiteral("STATUS")));
    // readPort waits up to the port's timeout and returns the reply.
    QCOMPARE(device.readPort(), QByteArray::fromHex("12"));
    QTest::qWait(50);
    QVERIFY2(device.bursts.isEmpty(), "a reply taken by read() is not delivered again");

    // From here the simulator answers nothing, so the read below must run its full 300 ms timeout.
    sim->setSilent(true);
    QVERIFY(device.send(QByteArray::fromHex("100401"), QStringLiteral("STATUS")));
    device.setPortTimeout(300);
    QElapsedTimer t;
    t.start();
    QVERIFY(device.readPort().isEmpty());
    // The lower bound of 250 shows the wait really ran to the 300 ms timeout; the upper bound
    // shows the earlier 2000 ms was replaced.
    QVERIFY(t.elapsed() >= 250 && t.elapsed() < 2000);
}

// A read from a device that never answers runs the events, so a cancel can come in and end it
// long before the timeout; cleared again, the next wait is whole.
void TstPorts::interruptedWaitEndsAtOnce_data()
{
    QTest::addColumn<int>("transport");
    QTest::newRow("serial") << int(DeviceSimulator::Transport::Pty);
    QTest::newRow("tcp") << int(DeviceSimulator::Transport::Tcp);
}

void TstPorts::interruptedWaitEndsAtOnce()
{
    QFETCH(int, transport);
    auto sim = simulator(DeviceSimulator::Transport(transport));
    sim->setSilent(true);
    RecordingDevice device;
    QVERIFY(device.openPort(sim->portAddress(), 5000, false));
    QVERIFY(device.ensurePortOpen());
    // The timer only fires if readPort runs the event loop while it waits, which is what this test
    // relies on.
    QTimer::singleShot(100, &device, [&] { device.setInterrupted(true); });
    QElapsedTimer t;
    t.start();
    QVERIFY(device.readPort().isEmpty());
    // The read must end far before the 5000 ms timeout given to openPort.
    QVERIFY2(t.elapsed() < 1000, qPrintable(QString::number(t.elapsed())));
    // While the flag is set, either reopening is refused or a read returns empty at once; either
    // outcome passes.
    QVERIFY(!device.ensurePortOpen() || device.readPort().isEmpty());

    device.setInterrupted(false);
    device.setPortTimeout(300);
    QVERIFY(device.ensurePortOpen());
    t.restart();
    QVERIFY(device.readPort().isEmpty());
    // With the flag cleared, the wait runs its whole 300 ms again.
    QVERIFY(t.elapsed() >= 250);
}

void TstPorts::serialCablePulledMidSession()
{
    const QString link = env.path(QStringLiteral("ttyVK0"));
    auto sim = simulator(DeviceSimulator::Transport::Pty, link);
    RecordingDevice device;
    QVERIFY(device.openPort(QStringLiteral("S") + link, 1000, false));
    QVERIFY(device.ensurePortOpen());
    QVERIFY(device.send("A", QStringLiteral("FIRST")));
    QVERIFY(sim->waitForReceived(1));

    // The link vanishes while the device still holds the port open.
    sim->unplug();
    std::unique_ptr<QSignalSpy> errors(errorSpy(device));
    QElapsedTimer t;
    t.start();
    QVERIFY(!device.send("B", QStringLiteral("SECOND")));
    // Even with the pty gone, the failing send returns within 2 s rather than hanging.
    QVERIFY(t.elapsed() < 2000);
    QVERIFY(errors->count() >= 1);
    // The first error carries the send's label, so the log names the lost command.
    QCOMPARE(errors->at(0).at(0).toString(), QStringLiteral("SECOND"));
    QVERIFY(!device.ensurePortOpen());

    // Back on the same name: the next ensureOpen opens it again, with no restart of the device.
    QVERIFY(sim->plug());
    // Clearing the simulator's record makes the check below see only what arrives after the
    // reconnect.
    sim->clearReceived();
    QVERIFY(device.ensurePortOpen());
    QVERIFY(device.send("C", QStringLiteral("THIRD")));
    QVERIFY(sim->waitForReceived(1));
    QCOMPARE(sim->received(), QByteArray("C"));
}

void TstPorts::tcpPeerClosesAndComesBack()
{
    auto sim = simulator(DeviceSimulator::Transport::Tcp);
    RecordingDevice device;
    QVERIFY(device.openPort(sim->portAddress(), 2000, false));
    QCOMPARE(device.port()->portType(), 'T');
    QVERIFY(device.ensurePortOpen());
    QVERIFY(device.send("A", QStringLiteral("FIRST")));
    QVERIFY(sim->waitForReceived(1));

    // The server side closes the connection; the next ensurePortOpen must connect afresh.
    sim->dropClient();
    QVERIFY(device.ensurePortOpen());
    QVERIFY(device.send("B", QStringLiteral("SECOND")));
    QVERIFY(sim->waitForReceived(2));
    // The simulator's record spans both connections, so "AB" shows nothing was lost or repeated
    // across the reconnect.
    QCOMPARE(sim->received(), QByteArray("AB"));

    // Switched off: the open fails with a message; switched on again, the same device reconnects.
    sim->unplug();
    std::unique_ptr<QSignalSpy> errors(errorSpy(device));
    QVERIFY(!device.ensurePortOpen());
    QCOMPARE(errors->count(), 1);
    QVERIFY(errors->at(0).at(0).toString().startsWith(QLatin1String("Can't open ")));
    QVERIFY(!device.send("x", QStringLiteral("LOST")));
    QVERIFY(sim->plug());
    QVERIFY(device.ensurePortOpen());
    QVERIFY(device.send("C", QStringLiteral("THIRD")));
    QVERIFY(sim->waitForReceived(3));
    QCOMPARE(sim->received(), QByteArray("ABC"));

    // Data also flows from the peer to the device over the reconnected socket.
    QVERIFY(sim->send("12"));
    QTRY_COMPARE(device.all(), QByteArray("12"));
}

void TstPorts::tcpRefusedFailsWithinTimeout()
{
    quint16 port = 0;
    {
        // The block ends the simulator, freeing its port so that nothing listens there and a
        // connect is refused.
        auto sim = simulator(DeviceSimulator::Transport::Tcp);
        port = sim->tcpPort();
    }
    RecordingDevice device;
    QElapsedTimer t;
    t.start();
    QVERIFY(!device.openPort(QStringLiteral("T127.0.0.1:%1").arg(port), 1000, false));
    QVERIFY(!device.ensurePortOpen());
    // Two attempts with a 1000 ms timeout each still finish within 2.5 s, because a refusal comes
    // back at once.
    QVERIFY(t.elapsed() < 2500);
}

// A listener whose queue is full drops the handshake without an answer, as a host behind a dead
// route does: the open must give up at the port's own timeout, not at the socket's 30 s.
void TstPorts::tcpPeerThatNeverAcceptsFailsWithinTimeout()
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    QVERIFY(listener >= 0);
    // Zeroed, so sin_port is 0 and bind lets the kernel choose a free port, which getsockname
    // reads back into a.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    QVERIFY(::bind(listener, reinterpret_cast<sockaddr*>(&a), len) == 0);
    // A backlog of 0 keeps the accept queue as small as the kernel allows.
    QVERIFY(::listen(listener, 0) == 0);
    QVERIFY(::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len) == 0);
    // Fill the queue that nobody empties.
    QList<int> fillers;
    // Non-blocking connects return at once, so their results are ignored; they only occupy the
    // queue.
    for (int i = 0; i < 3; ++i) {
        const int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a);
        fillers << c;
    }
    // Gives the filler handshakes time to settle before the real attempt.
    QTest::qWait(100);

    RecordingDevice device;
    std::unique_ptr<QSignalSpy> errors;
    QElapsedTimer t;
    t.start();
    QVERIFY(!device.openPort(QStringLiteral("T127.0.0.1:%1").arg(ntohs(a.sin_port)), 700, false));
    const qint64 openMs = t.elapsed();
    // Made after openPort, so the single error counted below comes from ensurePortOpen alone.
    errors.reset(errorSpy(device));
    QVERIFY(!device.ensurePortOpen());
    const qint64 bothMs = t.elapsed();
    // Closed before the checks, since a failing QVERIFY returns from the test and would leave the
    // sockets open.
    for (int c : fillers)
        ::close(c);
    ::close(listener);
    // Not refused at once: the peer really held the handshake.
    QVERIFY2(openMs >= 650, qPrintable(QString::number(openMs)));
    QVERIFY2(openMs < 1500, qPrintable(QString::number(openMs)));
    QVERIFY2(bothMs < 3000, qPrintable(QString::number(bothMs)));
    QCOMPARE(errors->count(), 1);
}

void TstPorts::serialFrames_data()
{
    QTest::addColumn<QString>("address"); // after the kind letter; "PTY" stands for a real pty
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("baud");
    QTest::addColumn<QString>("frame");

    // With no baud and no frame, the defaults are 9600 and 8N1.
    QTest::newRow("name only") << "PTY" << true << 9600 << "8N1";
    QTest::newRow("old form") << "PTY|19200" << true << 19200 << "8N1";
    QTest::newRow("8N1") << "PTY|9600|8N1" << true << 9600 << "8N1";
    QTest::newRow("7E2") << "PTY|4800|7E2" << true << 4800 << "7E2";
    QTest::newRow("7O1") << "PTY|2400|7O1" << true << 2400 << "7O1";
    // Parity letters are accepted in lower case and shown in upper case by frameText.
    QTest::newRow("7O2 lower case") << "PTY|9600|7o2" << true << 9600 << "7O2";
    // An empty frame after the baud falls back to 8N1.
    QTest::newRow("empty frame") << "PTY|9600|" << true << 9600 << "8N1";
    QTest::newRow("nine data bits") << "PTY|9600|9N1" << false << 0 << "";
    QTest::newRow("four data bits") << "PTY|9600|4N1" << false << 0 << "";
    QTest::newRow("unknown parity") << "PTY|9600|7X1" << false << 0 << "";
    QTest::newRow("three stop bits") << "PTY|9600|7E3" << false << 0 << "";
    // A frame must be exactly three characters: data bits, parity, stop bits.
    QTest::newRow("short frame") << "PTY|9600|7E" << false << 0 << "";
    QTest::newRow("long frame") << "PTY|9600|7E21" << false << 0 << "";
    // The baud may only be left out when nothing follows it.
    QTest::newRow("empty baud with frame") << "PTY||7E2" << false << 0 << "";
    QTest::newRow("fourth part") << "PTY|9600|7E2|x" << false << 0 << "";
}

void TstPorts::serialFrames()
{
    QFETCH(QString, address);
    QFETCH(bool, ok);
    QFETCH(int, baud);
    QFETCH(QString, frame);
    int master = -1, slave = -1;
    char name[128] = {};
    // A real pty pair gives a node that the serial port can open, at the path returned in name.
    QVERIFY(::openpty(&master, &slave, name, nullptr, nullptr) == 0);
    RecordingDevice device;
    const bool parsed = device.openPort(
        QLatin1Char('S') + address.replace(QLatin1String("PTY"), QLatin1String(name)), 3000, false);
    QCOMPARE(parsed, ok);
    if (ok) {
        auto* serial = static_cast<SerialPort*>(device.port());
        QCOMPARE(serial->baudRate(), baud);
        QCOMPARE(SerialPort::frameText(serial->dataBits(), serial->parity(), serial->stopBits()), frame);
        QVERIFY(device.ensurePortOpen());
        // A pseudo-terminal keeps only the stop bits of a frame (Linux forces it to 8 bits without
        // parity), so that is what the line can show.
        termios tio{};
        QVERIFY(::tcgetattr(slave, &tio) == 0);
        QCOMPARE((tio.c_cflag & CSTOPB) ? 2 : 1, frame.endsWith(QLatin1Char('2')) ? 2 : 1);
    }
    // The device lets go of the port before the test closes both ends of the pty.
    device.releasePort();
    ::close(slave);
    ::close(master);
}

// Two devices on one serial line would interleave their bytes: the second is refused while the
// first holds it, whichever spelling of the name it uses, and gets it once the first lets go.
void TstPorts::serialPortHasOneOwner()
{
    int master = -1, slave = -1;
    char name[128] = {};
    QVERIFY(::openpty(&master, &slave, name, nullptr, nullptr) == 0);
    const QString path = QString::fromLatin1(name);
    RecordingDevice display, scale;
    QVERIFY(display.openPort(QStringLiteral("S%1|9600").arg(path), 300, false));
    // Drops the "/dev/" prefix, so both devices name the same line spelled differently; both
    // openPort calls succeed, because the conflict is found at open time.
    QVERIFY(scale.openPort(QStringLiteral("S%1|4800|7E2").arg(path.mid(5)), 300, false)); // "pts/N"
    QVERIFY(display.ensurePortOpen());
    std::unique_ptr<QSignalSpy> errors(errorSpy(scale));
    // The second device is refused while the first holds the line, and gets a single error naming
    // the conflict.
    QVERIFY(!scale.ensurePortOpen());
    QCOMPARE(errors->count(), 1);
    QVERIFY2(errors->at(0).at(0).toString().contains(QStringLiteral("başka bir aygıt")),
             qPrintable(errors->at(0).at(0).toString()));
    QVERIFY(!scale.send("x", QStringLiteral("W")));
    // The holder's own reopen is no conflict.
    QVERIFY(display.ensurePortOpen());
    display.releasePort();
    // Once the holder releases the line, the other device can open it.
    QVERIFY(scale.ensurePortOpen());
    QVERIFY(scale.send("W", QStringLiteral("W")));
    char got = 0;
    // The byte the scale sent is read straight from the pty master.
    QCOMPARE(::read(master, &got, 1), ssize_t(1));
    QCOMPARE(got, 'W');
    scale.releasePort();
    ::close(slave);
    ::close(master);
}

void TstPorts::parallelWritesToDeviceNode()
{
    auto sim = simulator(DeviceSimulator::Transport::Pty);
    RecordingDevice device;
    // A pty slave is a character device under /dev, as a printer's node is.
    QVERIFY(
        device.openPort(QStringLiteral("P") + sim->slavePath() + QStringLiteral("|ignored"), 1000, false));
    QCOMPARE(device.port()->portType(), 'P');
    QCOMPARE(device.portAddress(), sim->slavePath());
    QVERIFY(device.isPortConfigured());
    QVERIFY(device.ensurePortOpen());
    QVERIFY(device.send(QByteArray::fromHex("1B40") + "Fis\n", QStringLiteral("LINE")));
    QVERIFY(sim->waitForReceived(6));
    QCOMPARE(sim->received(), QByteArray::fromHex("1B40") + "Fis\n");
    // Nothing comes back through the parallel port to read.
    QVERIFY(device.readPort().isEmpty());
}

void TstPorts::parallelRefusesWhatIsNoDevice_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("accepted");
    // A real file outside /dev is refused even though it exists.
    QTest::newRow("ordinary file") << env.path(QStringLiteral("lp0")) << false;
    // A path that climbs out of /dev with ".." is refused.
    QTest::newRow("climbs out of dev") << QStringLiteral("/dev/../tmp/lp0") << false;
    QTest::newRow("relative") << QStringLiteral("lp0") << false;
    // A missing node under /dev is accepted by openPort; the failure comes later, at open time.
    QTest::newRow("missing node") << QStringLiteral("/dev/vk-no-such-lp") << true;
    QTest::newRow("windows name") << QStringLiteral("LPT1") << true;
}

void TstPorts::parallelRefusesWhatIsNoDevice()
{
    QFETCH(QString, address);
    QFETCH(bool, accepted);
    // An empty file at env's lp0 lets the "ordinary file" row point at something real, and its
    // size shows later whether anything was written.
    QFile file(env.path(QStringLiteral("lp0")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    RecordingDevice device;
    QCOMPARE(device.openPort(QStringLiteral("P") + address, 500, false), accepted);
    std::unique_ptr<QSignalSpy> errors(errorSpy(device));
    // The missing or refused node: a clear message, and nothing written anywhere.
    if (!QFileInfo::exists(ParallelPort::devicePath(address))) {
        QVERIFY(!device.ensurePortOpen());
        QCOMPARE(errors->count(), 1);
        QVERIFY(errors->at(0).at(0).toString().startsWith(QLatin1String("Can't open ")));
        QVERIFY(!device.send("x", QStringLiteral("LINE")));
    }
    // The ordinary file stays empty whichever row ran.
    QCOMPARE(file.size(), 0);
}

void TstPorts::bluetoothWithoutPeerGivesUp()
{
    // Registered so that the socket's error type can be carried by queued signals.
    qRegisterMetaType<QBluetoothSocket::SocketError>();
    RecordingDevice device;
    QElapsedTimer t;
    t.start();
    // With no peer, the first connection fails and openPort returns false.
    QVERIFY(!device.openPort(QStringLiteral("BPrinter~11:22:33:44:55:66"), 500, false));
    // The port object is still made and keeps its kind.
    QCOMPARE(device.port()->portType(), 'B');
    // Never longer than three times the port's time-out, whatever the adapter does.
    QVERIFY(t.elapsed() < 3 * 500 + 1000);
    QVERIFY(!device.send("x", QStringLiteral("LINE")));
    // The address stays configured after the failed connect.
    QVERIFY(device.isPortConfigured());
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstPorts)
#include "tst_ports.moc"
