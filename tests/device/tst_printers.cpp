/*
 * Drives each printer driver against a simulated device and checks what reaches it: exact bytes
 * against golden files, the simulator's preview and per-line styles, status flags, signals, log
 * lines, the markup helpers, the factory and rendered pictures. Each test builds a Bench, whose
 * DeviceSimulator owns the PrinterModel while the Bench keeps a raw pointer to read preview() and
 * printed(). The driver connects through the simulator's portAddress(). Tests that compare bytes
 * first drain or clear what connecting and initialising sent, then print, then call
 * receivedWhenQuiet() so the traffic has settled before it is compared. The tests that add a log
 * output or build factory printers remove or release them before they end.
 */
#include "core/appsettings.h"
#include "core/qslog.h"
#include "device/devicefactory.h"
#include "device/port/iport.h"
#include "device/printer/printer_epson_tmh6000iii.h"
#include "device/printer/printer_generic_thermal.h"
#include "device/printer/printer_ibm4610.h"
#include "device/printer/printer_star_sp298.h"
#include "device/printer/printermarkup.h"
#include "devsim/devicesimulator.h"
#include "devsim/printermodels.h"
#include "devsim/receiptpreview.h"
#include "support/vktestenv.h"

#include <QtTest>

namespace
{
// One document for every model: Turkish letters, every tag of every family, two pages and a cut,
// page placeholders, a rule padded to the width, a QR payload and lines that must be skipped.
QStringList sharedDocument()
{
    // The expected preview in thermalPreviewIsTheDocument relies on this mix: the {1} and {2}
    // placeholders come out as page numbers such as "Masa 1/3", the "@HR " line padded to 48
    // becomes a 48-character rule, the blank line prints empty, and the tag line without a
    // trailing space and the unknown tag never appear as text. The last line holds only Turkish
    // letters, so a test can wait for it as the end of the print.
    return {QStringLiteral("@FONTA "),
            QStringLiteral("@BIGSTART "),
            QStringLiteral("@BIG "),
            QStringLiteral("Masa {1}/{2}"),
            QStringLiteral("@BIGEND "),
            QStringLiteral("@BOLDSTART "),
            QStringLiteral("@EMPHASIZE "),
            QStringLiteral("Çiğ köfte dürüm  x2"),
            QStringLiteral("@BOLDEND "),
            QStringLiteral("@INVERSESTART "),
            QStringLiteral(" İPTAL ŞÜÖĞ "),
            QStringLiteral("@INVERSEEND "),
            QStringLiteral("@FONTB "),
            QStringLiteral("@HR ").leftJustified(48),
            QStringLiteral("    "),
            QStringLiteral("  Ayran  "),
            QStringLiteral("@QR:https://velkaro.example/f/123 "),
            QStringLiteral("@BOLDSTART"),
            QStringLiteral("@SOMETHING ELSE"),
            QStringLiteral("@CUT"),
            QStringLiteral("Sayfa {1}/{2}"),
            QStringLiteral("@STARTNEW"),
            QStringLiteral("@FONTA "),
            QStringLiteral("Mutfak {1}/{2}"),
            QStringLiteral("ığüşöçİĞÜŞÖÇ")};
}

// model points into the object the simulator owns, so it is valid only while sim lives; every test
// keeps its Bench alive for as long as it reads model.
struct Bench {
    PrinterModel* model = nullptr;
    std::unique_ptr<DeviceSimulator> sim;
};

Bench bench(PrinterModel::Family family)
{
    Bench b;
    auto model = std::make_unique<PrinterModel>(family);
    // The raw pointer is taken before the unique_ptr is moved into the simulator, because after
    // the move model holds nothing.
    b.model = model.get();
    b.sim = std::make_unique<DeviceSimulator>(std::move(model), DeviceSimulator::Options());
    return b;
}

QString goldenPath(const QString& name)
{
    // Golden files sit in the source tree, named after the model code, for example
    // GENERIC_THERMAL.bin; VK_SOURCE_DIR is joined by literal concatenation, so it has to end with
    // a path separator.
    return QStringLiteral(VK_SOURCE_DIR "tests/device/golden/") + name + QStringLiteral(".bin");
}
} // namespace

class TstPrinters : public QObject
{
    Q_OBJECT
    VkTestEnv env;

private slots:
    void goldenBytes_data();
    void goldenBytes();
    void thermalPreviewIsTheDocument();
    void pageSignals();
    void genericThermalRefusesSlip();
    void statusReportsReachTheRecord_data();
    void statusReportsReachTheRecord();
    void genericThermalPaperStatus();
    void epsonInitialisesOnceUntilPageEnd();
    void ibmKicksBothDrawers();
    void epsonCutLeavesNoStrayByte();
    void drawerPins_data();
    void drawerPins();
    void currencySigns_data();
    void currencySigns();
    void qrSkippedIsLoggedOncePerDocument();
    void epsonWithoutAnswerHasNoPaper();
    void statusFramesSplitOrGlued();
    void failingSendEndsPrintWithPrintSent();
    void markupWriters();
    void factoryNamesItsPrinters();
    void receiptPictures();
};

// Each row pairs the code the factory takes with the simulator family that parses that printer's
// commands; the Star family runs the INTER_INT295 code.
void TstPrinters::goldenBytes_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("family");
    QTest::newRow("generic thermal") << "GENERIC_THERMAL" << int(PrinterModel::Thermal);
    QTest::newRow("epson") << "EPSON_TMH6000III" << int(PrinterModel::Epson);
    QTest::newRow("ibm") << "IBM_4610" << int(PrinterModel::Ibm);
    QTest::newRow("star") << "INTER_INT295" << int(PrinterModel::Star);
}

void TstPrinters::goldenBytes()
{
    QFETCH(QString, model);
    QFETCH(int, family);
    Bench b = bench(PrinterModel::Family(family));
    // The driver comes from the factory here, so a model code the factory does not map fails at
    // the QVERIFY below.
    std::unique_ptr<IPrinterDevice> printer(createPrinter(model, b.sim->portAddress()));
    QVERIFY(printer);
    // Bytes sent while the driver connected would otherwise become part of the comparison.
    b.sim->clearReceived();
    QStringList lines = sharedDocument();
    QVERIFY(printer->print(true, &lines));
    // print() rewrites the caller's list; after a successful print the test requires its last line
    // to be "@FINISH".
    QCOMPARE(lines.last(), QStringLiteral("@FINISH"));

    // Waits until the port has gone quiet, so the comparison sees the whole print and not a prefix
    // of it.
    const QByteArray actual = b.sim->receivedWhenQuiet();
    QFile golden(goldenPath(model));
    // Setting VK_UPDATE_GOLDEN rewrites the golden file from this run before it is read back, so
    // the comparison below passes by construction; set it only after checking the new bytes.
    if (qEnvironmentVariableIsSet("VK_UPDATE_GOLDEN")) {
        QVERIFY(golden.open(QIODevice::WriteOnly));
        golden.write(actual);
        golden.close();
    }
    QVERIFY2(golden.open(QIODevice::ReadOnly), qPrintable(golden.fileName()));
    const QByteArray expected = golden.readAll();
    // On a mismatch the actual bytes are written under the same name into the test environment's
    // folder, and both sides are logged as spaced hex so the first differing byte can be found.
    if (actual != expected) {
        QFile out(env.path(model + QStringLiteral(".bin")));
        if (out.open(QIODevice::WriteOnly))
            out.write(actual);
        qWarning().noquote() << "actual: " << actual.toHex(' ') << "\nexpected: " << expected.toHex(' ');
    }
    QCOMPARE(actual, expected);
}

void TstPrinters::thermalPreviewIsTheDocument()
{
    Bench b = bench(PrinterModel::Thermal);
    PrinterGenericThermal printer(b.sim->portAddress());
    QStringList lines = sharedDocument();
    QVERIFY(printer.print(true, &lines));
    // The preview fills in as the simulator parses, so the test polls until the document's last
    // line has arrived before comparing.
    QTRY_VERIFY(b.model->preview().contains(QStringLiteral("ığüşöçİĞÜŞÖÇ")));
    // Tags leave no line of their own and the logo marker opens each page. {1} is 1 before
    // @STARTNEW and 2 after it, and {2} comes out as 3 for this document. The empty entries before
    // each "--- cut ---" are part of the expected list, so any change in what the driver sends
    // around a cut changes it.
    const QStringList expected = {QStringLiteral("[logo]"),
                                  QStringLiteral("Masa 1/3"),
                                  QStringLiteral("Çiğ köfte dürüm  x2"),
                                  QStringLiteral(" İPTAL ŞÜÖĞ "),
                                  QString(48, QLatin1Char('-')),
                                  QString(),
                                  QStringLiteral("  Ayran  "),
                                  QStringLiteral("[qr] https://velkaro.example/f/123"),
                                  QString(),
                                  QString(),
                                  QString(),
                                  QString(),
                                  QString(),
                                  QStringLiteral("--- cut ---"),
                                  QStringLiteral("Sayfa 1/3"),
                                  QString(),
                                  QString(),
                                  QString(),
                                  QString(),
                                  QStringLiteral("--- cut ---"),
                                  QStringLiteral("[logo]"),
                                  QStringLiteral("Mutfak 2/3"),
                                  QStringLiteral("ığüşöçİĞÜŞÖÇ")};
    // Only the first expected.size() lines are compared, so lines the preview holds after the
    // document do not fail the test.
    QCOMPARE(b.model->preview().mid(0, expected.size()), expected);

    // Styles as the printer understood them.
    const QVector<PrintedLine> printed = b.model->printed();
    // Returns the first printed line with exactly this text, or a default PrintedLine whose flags
    // read as unset when none matches.
    const auto find = [&](const QString& text) {
        for (const PrintedLine& l : printed)
            if (l.text == text)
                return l;
        return PrintedLine();
    };
    // Each style is checked both on and off where a neighbouring tag could leak: big must not
    // bring font B, bold text after @BIGEND must not stay big, and @FONTA on the second page must
    // clear the @FONTB set on the first.
    QVERIFY(find(QStringLiteral("Masa 1/3")).big);
    QVERIFY(!find(QStringLiteral("Masa 1/3")).fontB);
    QVERIFY(find(QStringLiteral("Çiğ köfte dürüm  x2")).bold);
    QVERIFY(!find(QStringLiteral("Çiğ köfte dürüm  x2")).big);
    QVERIFY(find(QStringLiteral(" İPTAL ŞÜÖĞ ")).inverse);
    QVERIFY(find(QStringLiteral("  Ayran  ")).fontB);
    QVERIFY(!find(QStringLiteral("Mutfak 2/3")).fontB);
}

void TstPrinters::pageSignals()
{
    Bench b = bench(PrinterModel::Thermal);
    PrinterGenericThermal printer(b.sim->portAddress());
    QSignalSpy starting(&printer, &BasePrinter::pageStarting);
    QSignalSpy spooled(&printer, &BasePrinter::pageSpooled);
    QSignalSpy sent(&printer, &BasePrinter::printSent);
    QStringList lines = {QStringLiteral("Tek sayfa")};
    QVERIFY(printer.print(true, &lines));
    QCOMPARE(starting.count(), 1);
    // The spy records the signal's two arguments, 1 and 1, for a one-line document on a single
    // page.
    QCOMPARE(starting.at(0), (QVariantList{1, 1}));
    QCOMPARE(spooled.count(), 1);
    QCOMPARE(sent.count(), 1);

    QStringList none;
    // An empty list and a null list are both refused, and neither emits printSent, so the count
    // stays at 1.
    QVERIFY(!printer.print(true, &none));
    QVERIFY(!printer.print(true, nullptr));
    QCOMPARE(sent.count(), 1);
}

void TstPrinters::genericThermalRefusesSlip()
{
    Bench b = bench(PrinterModel::Thermal);
    PrinterGenericThermal printer(b.sim->portAddress());
    // Waiting for three bytes lets what the driver sends on connecting arrive before the buffer is
    // cleared, so only traffic after the clear is judged.
    QVERIFY(b.sim->waitForReceived(3));
    b.sim->clearReceived();
    // false selects the slip station, which this driver refuses both for initialise and for print.
    QVERIFY(!printer.initialize(false, 1000));
    QStringList lines = {QStringLiteral("x")};
    QVERIFY(!printer.print(false, &lines));
    // The short wait gives any stray bytes time to reach the simulator before the test asserts
    // that nothing arrived.
    QTest::qWait(50);
    QCOMPARE(b.sim->received(), QByteArray());
    QVERIFY(!printer.hasSlipStation());
}

void TstPrinters::genericThermalPaperStatus()
{
    Bench b = bench(PrinterModel::Thermal);
    PrinterGenericThermal printer(b.sim->portAddress());
    // No status yet: the paper counts as ended.
    QVERIFY(!printer.isPaperOk(true));
    // Initialising asks for status, and the first answer turns the paper to present.
    QVERIFY(printer.initialize(true, 1000));
    QTRY_VERIFY(printer.isPaperOk(true));
    // Three bytes are one short of a status frame, so the driver must hold them rather than read a
    // paper state out of them.
    QVERIFY(b.sim->send(QByteArray::fromHex("00000C")));
    QTest::qWait(100);
    QVERIFY2(printer.isPaperOk(true), "a burst shorter than four bytes changes nothing");
    // Simulator commands return an empty string on success; the new state then reaches the driver
    // as a report it reads on its own.
    QCOMPARE(b.sim->command(QStringLiteral("paper out")), QString());
    QTRY_VERIFY(!printer.isPaperOk(true));
    QCOMPARE(b.sim->command(QStringLiteral("paper in")), QString());
    QTRY_VERIFY(printer.isPaperOk(true));
}

void TstPrinters::epsonInitialisesOnceUntilPageEnd()
{
    Bench b = bench(PrinterModel::Epson);
    PrinterEpsonTMH6000III printer(b.sim->portAddress());
    // A second initialise of the same station must not send 1B40 again; the count is polled until
    // it reaches one, then read once more after 50 ms so a late duplicate would still show.
    QVERIFY(printer.initialize(true, 1000));
    QVERIFY(printer.initialize(true, 1000));
    QTRY_COMPARE(b.sim->received().count(QByteArray::fromHex("1B40")), 1);
    QTest::qWait(50);
    QCOMPARE(b.sim->received().count(QByteArray::fromHex("1B40")), 1);
    QVERIFY(printer.isPaperOk(true));
    // The slip station is another selection.
    QCOMPARE(b.sim->command(QStringLiteral("slip in")), QString());
    // Switching to the slip station initialises again, so the count reaches two, the stream ends
    // with 1B633004 and station() reports 1.
    QVERIFY(printer.initialize(false, 1000));
    QTRY_COMPARE(b.sim->received().count(QByteArray::fromHex("1B40")), 2);
    QTRY_VERIFY(b.sim->received().endsWith(QByteArray::fromHex("1B633004")));
    QCOMPARE(printer.station(), 1);
}

// The printers that report on their own: what the sensors say must land in the right flag, or a
// receipt is sent to an empty roll and counted as printed.
void TstPrinters::statusReportsReachTheRecord_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("receiptOut");
    QTest::addColumn<bool>("coverOpen");
    QTest::addColumn<bool>("slipOut");
    // The last three columns are receiptOut, coverOpen and slipTopOut after the command; Epson
    // rows expect slipTopOut true until "slip in", as no slip is inserted at start, and the test
    // reads that column only for Epson.
    QTest::newRow("epson paper out") << int(PrinterModel::Epson) << "paper out" << true << false << true;
    QTest::newRow("epson cover open") << int(PrinterModel::Epson) << "cover open" << false << true << true;
    QTest::newRow("epson slip in") << int(PrinterModel::Epson) << "slip in" << false << false << false;
    QTest::newRow("thermal paper out") << int(PrinterModel::Thermal) << "paper out" << true << false << false;
    QTest::newRow("thermal cover open")
        << int(PrinterModel::Thermal) << "cover open" << false << true << false;
}

void TstPrinters::statusReportsReachTheRecord()
{
    QFETCH(int, family);
    QFETCH(QString, command);
    QFETCH(bool, receiptOut);
    QFETCH(bool, coverOpen);
    QFETCH(bool, slipOut);
    Bench b = bench(PrinterModel::Family(family));
    // The cast gives both arms of the conditional one pointer type; without it the two driver
    // pointer types would not form a common type.
    std::unique_ptr<BasePrinter> printer(
        family == PrinterModel::Epson
            ? static_cast<BasePrinter*>(new PrinterEpsonTMH6000III(b.sim->portAddress()))
            : new PrinterGenericThermal(b.sim->portAddress()));
    QVERIFY(printer->initialize(true, 1000));
    // Waits for the first status answer, since the flags below mean nothing before it.
    QTRY_VERIFY(printer->status().known);
    QVERIFY(printer->isPaperOk(true));
    QCOMPARE(b.sim->command(command), QString());
    QTRY_COMPARE(printer->status().receiptOut, receiptOut);
    QTRY_COMPARE(printer->status().coverOpen, coverOpen);
    // isPaperOk must follow receiptOut alone: in the cover-open rows receiptOut is false, so the
    // paper still counts as present.
    QCOMPARE(printer->isPaperOk(true), !receiptOut);
    if (family == PrinterModel::Epson)
        QTRY_COMPARE(printer->status().slipTopOut, slipOut);
    // None of the commands may make the printer read as offline.
    QVERIFY(!printer->status().offline);
}

void TstPrinters::ibmKicksBothDrawers()
{
    Bench b = bench(PrinterModel::Ibm);
    PrinterIbm4610 printer(b.sim->portAddress());
    // Asked for drawer A only, this model still sends one five-byte kick for each drawer, m 0 then
    // m 1, ten bytes in all.
    QVERIFY(printer.openDrawer(false));
    QVERIFY(b.sim->waitForReceived(10));
    QCOMPARE(b.sim->received(), QByteArray::fromHex("1B70005050") + QByteArray::fromHex("1B70015050"));
    QTRY_COMPARE(b.model->preview(),
                 (QStringList{QStringLiteral("[drawer A]"), QStringLiteral("[drawer B]")}));
}

// GS V 1 takes no argument: a byte after it is text and printed at the top of the next receipt.
void TstPrinters::epsonCutLeavesNoStrayByte()
{
    Bench b = bench(PrinterModel::Epson);
    PrinterEpsonTMH6000III printer(b.sim->portAddress());
    QStringList lines = {QStringLiteral("Sayfa 1"), QStringLiteral("@CUT"), QStringLiteral("Sayfa 2")};
    QVERIFY(printer.print(true, &lines));
    // The returned bytes are not needed; the call only waits until the print has fully arrived
    // before the preview is read.
    b.sim->receivedWhenQuiet();
    QStringList text;
    // Empty preview lines are dropped so only text and cuts are compared; a byte left after the
    // first cut would show as an extra text line before "Sayfa 2".
    for (const QString& l : b.model->preview())
        if (!l.isEmpty())
            text << l;
    QCOMPARE(text, (QStringList{QStringLiteral("Sayfa 1"), QStringLiteral("--- cut ---"),
                                QStringLiteral("Sayfa 2"), QStringLiteral("--- cut ---")}));
}

// ESC p m t1 t2 with m 0 for connector pin 2 (drawer A) and m 1 for pin 5 (drawer B); the
// simulator opens nothing for another m, so a wrong pin byte and swapped drawers both show.
void TstPrinters::drawerPins_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<bool>("drawerB");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("opened");
    for (const auto& [name, family] :
         {std::pair{"thermal", PrinterModel::Thermal}, std::pair{"epson", PrinterModel::Epson}}) {
        // Both families expect the same five bytes and differ only in the m byte; 19 and FA are t1
        // and t2, the same for both drawers.
        QTest::addRow("%s A", name) << int(family) << false << QByteArray::fromHex("1B700019FA")
                                    << "[drawer A]";
        QTest::addRow("%s B", name) << int(family) << true << QByteArray::fromHex("1B700119FA")
                                    << "[drawer B]";
    }
}

void TstPrinters::drawerPins()
{
    QFETCH(int, family);
    QFETCH(bool, drawerB);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, opened);
    Bench b = bench(PrinterModel::Family(family));
    std::unique_ptr<IPrinterDevice> printer(createPrinter(family == PrinterModel::Epson
                                                              ? QStringLiteral("EPSON_TMH6000III")
                                                              : QStringLiteral("GENERIC_THERMAL"),
                                                          b.sim->portAddress()));
    // Drains and drops what the driver sent on connecting, so the comparison sees only the drawer
    // command.
    b.sim->receivedWhenQuiet();
    b.sim->clearReceived();
    QVERIFY(printer->openDrawer(drawerB));
    QCOMPARE(b.sim->receivedWhenQuiet(), bytes);
    // The preview must hold exactly one marker, so a command that opened both drawers fails as
    // well.
    QCOMPARE(b.model->preview(), QStringList{opened});
}

// No model's table has the lira sign: it prints as TL, never as "?". Code page 857 has the euro at
// D5; the slip printer's table has neither sign.
void TstPrinters::currencySigns_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QByteArray>("bytes");
    // The thermal, Epson and IBM rows share one byte string: "₺" becomes "TL", the euro is D5, and
    // each of the three Turkish letters is one byte of the printer's table.
    const QByteArray cp857 =
        QByteArray("12,50 TL 3") + char(0xD5) + " " + char(0xA7) + char(0x8D) + char(0x9F);
    QTest::newRow("thermal") << "GENERIC_THERMAL" << int(PrinterModel::Thermal) << "12,50 TL 3€ ğış" << cp857;
    QTest::newRow("epson") << "EPSON_TMH6000III" << int(PrinterModel::Epson) << "12,50 TL 3€ ğış" << cp857;
    QTest::newRow("ibm") << "IBM_4610" << int(PrinterModel::Ibm) << "12,50 TL 3€ ğış" << cp857;
    // The Star model spells the euro as EUR and writes the Turkish letters in their plain Latin
    // forms.
    QTest::newRow("star") << "INTER_INT295" << int(PrinterModel::Star) << "12,50 TL 3EUR gis"
                          << QByteArray("12,50 TL 3EUR gis");
}

void TstPrinters::currencySigns()
{
    QFETCH(QString, model);
    QFETCH(int, family);
    QFETCH(QString, printed);
    QFETCH(QByteArray, bytes);
    Bench b = bench(PrinterModel::Family(family));
    std::unique_ptr<IPrinterDevice> printer(createPrinter(model, b.sim->portAddress()));
    QStringList lines = {QStringLiteral("12,50 ₺ 3€ ğış")};
    QVERIFY(printer->print(true, &lines));
    const QByteArray sent = b.sim->receivedWhenQuiet();
    // Appending '\n' makes the match reach the line end, so any byte between the text and the line
    // feed fails; the hex dump of everything sent is the failure message.
    QVERIFY2(sent.contains(bytes + '\n'), sent.toHex(' ').constData());
    QVERIFY(b.model->preview().contains(printed));
}

namespace
{
// A log destination that keeps every written line in memory, whatever its level, so the test can
// count the lines that mention QR.
struct LogLines : QsLogging::Destination {
    QStringList lines;
    void write(const QString& line, QsLogging::LogLevel) override { lines << line; }
};
} // namespace

// A model without QR codes leaves them out; the log says so once for each document, not for every
// code and not never.
void TstPrinters::qrSkippedIsLoggedOncePerDocument()
{
    // The test keeps its own shared pointer to the destination, so its lines stay readable while
    // the logger writes into it.
    auto log = std::make_shared<LogLines>();
    QsLogging::LogManager::get().addOutput(log);
    // Lines kept from earlier prints reach a first output too: only what follows counts.
    const int earlier = log->lines.filter(QStringLiteral("QR")).size();
    // Counts only lines containing "QR" and subtracts the baseline taken just before, so replayed
    // earlier lines never count.
    const auto qrLines = [&] { return log->lines.filter(QStringLiteral("QR")).size() - earlier; };
    // Three QR codes over two pages: a document must add one log line, not three for the codes nor
    // two for the pages.
    const QStringList document = {QStringLiteral("@QR:https://velkaro.example/f/1"), QStringLiteral("Fiş"),
                                  QStringLiteral("@QR:https://velkaro.example/f/2"),
                                  QStringLiteral("@STARTNEW"),
                                  QStringLiteral("@QR:https://velkaro.example/f/3")};
    {
        Bench b = bench(PrinterModel::Epson);
        PrinterEpsonTMH6000III printer(b.sim->portAddress());
        QStringList lines = document;
        QVERIFY(printer.print(true, &lines));
        QCOMPARE(qrLines(), 1);
        lines = document;
        QVERIFY(printer.print(true, &lines));
        // Printing the same document again logs again, so the once-per-document rule starts over
        // with every print.
        QCOMPARE(qrLines(), 2);
        b.sim->receivedWhenQuiet();
        // No QR payload may come out as printed text on this model.
        QVERIFY(!b.model->preview().join(QString()).contains(QStringLiteral("velkaro")));
    }
    {
        Bench b = bench(PrinterModel::Thermal);
        PrinterGenericThermal printer(b.sim->portAddress());
        QStringList lines = document;
        QVERIFY(printer.print(true, &lines));
        // The thermal model prints QR codes, so its print adds no line and the count stays at 2.
        QCOMPARE(qrLines(), 2);
    }
    // Removes the destination, so log lines of later tests are no longer collected here.
    QsLogging::LogManager::get().removeAllOutputs();
}

void TstPrinters::epsonWithoutAnswerHasNoPaper()
{
    Bench b = bench(PrinterModel::Epson);
    // A silent simulator takes bytes but never answers.
    b.sim->setSilent(true);
    PrinterEpsonTMH6000III printer(b.sim->portAddress());
    QElapsedTimer t;
    t.start();
    // Initialise must give up waiting for the answer by itself and still return true; the 2 s
    // bound catches a driver that waits far past its 300 ms timeout.
    QVERIFY(printer.initialize(true, 300));
    QVERIFY(t.elapsed() < 2000);
    // The status query 100404 must have gone out, so the paper state below comes from an
    // unanswered question, not an unasked one.
    QVERIFY(b.sim->received().contains(QByteArray::fromHex("100404")));
    QVERIFY(!printer.isPaperOk(true));
}

// A status frame cut over two bursts, or glued to a query answer, still reads as the frame.
void TstPrinters::statusFramesSplitOrGlued()
{
    Bench b = bench(PrinterModel::Thermal);
    PrinterGenericThermal printer(b.sim->portAddress());
    QVERIFY(printer.initialize(true, 1000));
    QTRY_VERIFY(printer.isPaperOk(true));
    // The four-byte frame the test treats as paper end: two bytes arrive, then after 50 ms the
    // other two, and the driver must join them into one frame.
    const QByteArray paperEnd = QByteArray::fromHex("10000C00");
    QVERIFY(b.sim->send(paperEnd.left(2)));
    QTest::qWait(50);
    QVERIFY(b.sim->send(paperEnd.mid(2)));
    QTRY_VERIFY(!printer.isPaperOk(true));
    // A paper-present frame with one more byte glued to it in the same burst: the frame must still
    // be read despite the extra byte.
    QVERIFY(b.sim->send(QByteArray::fromHex("10000000") + QByteArray::fromHex("12")));
    QTRY_VERIFY(printer.isPaperOk(true));
}

void TstPrinters::failingSendEndsPrintWithPrintSent()
{
    Bench b = bench(PrinterModel::Thermal);
    PrinterGenericThermal printer(b.sim->portAddress());
    QSignalSpy sent(&printer, &BasePrinter::printSent);
    QSignalSpy spooled(&printer, &BasePrinter::pageSpooled);
    // The cable comes out as the first page starts.
    connect(&printer, &BasePrinter::pageStarting, this, [&] { b.sim->unplug(); });
    QStringList lines = sharedDocument();
    QElapsedTimer t;
    t.start();
    // The print fails, and the 10 s bound checks that it gives up rather than retrying without
    // end.
    QVERIFY(!printer.print(true, &lines));
    QVERIFY(t.elapsed() < 10000);
    // printSent is still emitted exactly once, so whatever waits for the end of a print is
    // released; no page counts as spooled.
    QCOMPARE(sent.count(), 1);
    QCOMPARE(spooled.count(), 0);
    // After the failed print the paper reads as not present.
    QVERIFY(!printer.isPaperOk(true));
}

void TstPrinters::markupWriters()
{
    // FieldSeparator joins the fields of each markup line; the expected strings are built with it
    // so the test holds whatever its value.
    const QString e = QString(PrinterMarkup::FieldSeparator);
    // With 3 and 2 as arguments, bigStart writes the fields 5 and 1 before the tag.
    QCOMPARE(PrinterMarkup::bigStart(QStringLiteral("A"), 3, 2),
             QStringLiteral("A") + e + "5" + e + "1" + e + "@BIGSTART");
    // layoutCell trims the id " B " to "B", moves row 2 by the last argument 10 to give 12, keeps
    // column 8 and pads "Ayran" to the width 6 as "Ayran ".
    QCOMPARE(
        PrinterMarkup::layoutCell(QStringLiteral(" B "), 2, 8, 6, QStringLiteral("Ayran"), false, false, 10),
        QStringList{QStringLiteral("B") + e + "12" + e + "8" + e + "Ayran "});
    // With the seventh argument true, "123456" cut to width 4 keeps its last four characters,
    // "3456"; with it false, the next call keeps the first four, "1234".
    QCOMPARE(
        PrinterMarkup::layoutCell(QStringLiteral("C"), 1, 1, 4, QStringLiteral("123456"), false, true, 0),
        QStringList{QStringLiteral("C") + e + "1" + e + "1" + e + "3456"});
    QCOMPARE(
        PrinterMarkup::layoutCell(QStringLiteral("C"), 1, 1, 4, QStringLiteral("123456"), false, false, 0),
        QStringList{QStringLiteral("C") + e + "1" + e + "1" + e + "1234"});
    // Column 30 with width 5 still yields exactly one cell.
    QCOMPARE(PrinterMarkup::layoutCell(QStringLiteral("C"), 1, 30, 5, QStringLiteral("12,50"), false, true, 0)
                 .size(),
             1);
    // A row of 0, and below a width of 0, yield no cells at all.
    QVERIFY(PrinterMarkup::layoutCell(QStringLiteral("C"), 0, 1, 4, QStringLiteral("x"), false, false, 0)
                .isEmpty());
    QVERIFY(PrinterMarkup::layoutCell(QStringLiteral("C"), 1, 1, 0, QStringLiteral("x"), false, false, 0)
                .isEmpty());
    // With the sixth argument true and width 10 the text wraps word by word: "Afiyet olsun," is 13
    // characters, so each word takes its own row, rows 5 to 8 from row 1 plus the offset 4.
    const QStringList wrapped = PrinterMarkup::layoutCell(
        QStringLiteral("D"), 1, 2, 10, QStringLiteral("Afiyet olsun, yine bekleriz"), true, false, 4);
    QCOMPARE(wrapped, (QStringList{QStringLiteral("D") + e + "5" + e + "2" + e + "Afiyet",
                                   QStringLiteral("D") + e + "6" + e + "2" + e + "olsun,",
                                   QStringLiteral("D") + e + "7" + e + "2" + e + "yine",
                                   QStringLiteral("D") + e + "8" + e + "2" + e + "bekleriz"}));
    // A word longer than the width is cut into pieces: 12 letters at width 5 give 5, 5 and 2.
    QCOMPARE(PrinterMarkup::wordWrap(QStringLiteral("ABCDEFGHIJKL"), 5),
             (QStringList{QStringLiteral("ABCDE"), QStringLiteral("FGHIJ"), QStringLiteral("KL")}));
}

void TstPrinters::factoryNamesItsPrinters()
{
    Bench b = bench(PrinterModel::Thermal);
    // The factory's printer() builds its printer from these two settings.
    AppSettings::setValue(SettingKey::printerModel, QStringLiteral("GENERIC_THERMAL"));
    AppSettings::setValue(SettingKey::printerPort, b.sim->portAddress());
    IPrinterDevice* p = printer();
    QVERIFY(p);
    QCOMPARE(p->code(), QStringLiteral("[DEF]"));
    // The port setting carries a kind letter in front of the address, which the printer drops: its
    // portAddress() is the setting without its first character.
    QCOMPARE(p->portAddress(), b.sim->portAddress().mid(1));
    // A bare port name has no kind letter: the printer exists, has no port and prints nothing.
    releaseDevices();
    AppSettings::setValue(SettingKey::printerPort, QStringLiteral("COM3"));
    QVERIFY(printer());
    QVERIFY(!printer()->isPortConfigured());
    QStringList lines = {QStringLiteral("x")};
    // A printer without a port refuses to print.
    QVERIFY(!printer()->print(true, &lines));
    releaseDevices();
}

// Pictures of a bill and a kitchen order as the thermal printer received them, written beside the
// test's run folder for a reviewer; the QR symbol on the picture is read back module by module.
void TstPrinters::receiptPictures()
{
    const QStringList bill = {QStringLiteral("@FONTA "),
                              QStringLiteral("@BIGSTART "),
                              QStringLiteral("     LOKANTA ÇINARALTI"),
                              QStringLiteral("@BIGEND "),
                              QStringLiteral("Masa: Bahçe 4        Garson: Ayşe Güneş"),
                              QStringLiteral("@HR ").leftJustified(48),
                              QStringLiteral("2 x Mercimek çorbası                     180,00"),
                              QStringLiteral("1 x Adana kebap (acılı)                  420,00"),
                              QStringLiteral("3 x Ayran                                 90,00"),
                              QStringLiteral("1 x Künefe                               160,00"),
                              QStringLiteral("@HR ").leftJustified(48),
                              QStringLiteral("@BOLDSTART "),
                              QStringLiteral("TOPLAM                                   850,00"),
                              QStringLiteral("@BOLDEND "),
                              QStringLiteral("@FONTB "),
                              QStringLiteral("KDV %10 dahildir. Afiyet olsun, yine bekleriz!"),
                              QStringLiteral("@QR:https://velkaro.example/f/8F3K-2291"),
                              QStringLiteral("Sayfa {1}/{2}")};
    const QStringList kitchen = {
        QStringLiteral("@BIGSTART "),         QStringLiteral("@BOLDSTART "),
        QStringLiteral("@INVERSESTART "),     QStringLiteral("! ! ! T E K R A R ! ! !"),
        QStringLiteral("@INVERSEEND "),       QStringLiteral("@BOLDEND "),
        QStringLiteral("MASA BAHÇE 4"),       QStringLiteral("     2 Mercimek çorbası"),
        QStringLiteral("     1 Adana kebap"), QStringLiteral("        acılı, soğansız"),
        QStringLiteral("@BIGEND "),           QStringLiteral("Ayşe Güneş  12:41")};
    // VK_TEST_HOME names the folder for the pictures; when it is unset they are still rendered and
    // checked, only not saved.
    const QString dir = QString::fromLocal8Bit(qgetenv("VK_TEST_HOME"));
    for (const auto& [name, document] :
         {std::pair{QStringLiteral("bill"), bill}, std::pair{QStringLiteral("kitchen"), kitchen}}) {
        Bench b = bench(PrinterModel::Thermal);
        PrinterGenericThermal printer(b.sim->portAddress());
        QStringList lines = document;
        QVERIFY(printer.print(true, &lines));
        b.sim->receivedWhenQuiet();
        QVector<QRect> qr;
        // renderReceipt fills qr with one rectangle for each QR symbol it draws.
        const QImage picture = renderReceipt(b.model->printed(), &qr);
        // More than 200 pixels of height rules out an empty or near-empty picture.
        QVERIFY(picture.height() > 200);
        if (!dir.isEmpty())
            QVERIFY(picture.save(dir + QStringLiteral("/receipt-") + name + QStringLiteral(".png")));
        if (name == QLatin1String("bill")) {
            QCOMPARE(qr.size(), 1);
            const auto expected = qrModules(QStringLiteral("https://velkaro.example/f/8F3K-2291"));
            // 21 is the side of the smallest QR symbol, so fewer modules means no proper symbol
            // was built.
            QVERIFY(expected.size() >= 21);
            // Reads the symbol back module by module; the second check, against a payload
            // differing only in its last character, shows that the comparison tells payloads
            // apart.
            QCOMPARE(readQrModules(picture, qr.first(), expected.size()), expected);
            QVERIFY(readQrModules(picture, qr.first(), expected.size()) !=
                    qrModules(QStringLiteral("https://velkaro.example/f/8F3K-2292")));
        }
    }
}

// QTEST_MAIN creates the application and runs every private slot in declaration order.
QTEST_MAIN(TstPrinters)
#include "tst_printers.moc"
