// The customer displays against the bench's displays over real pseudo-terminals and loopback: what
// the customer reads, the exact bytes of each model, and the faults a till meets at the counter.
#include "core/appsettings.h"
#include "core/qslog.h"
#include "core/vkexception.h"
#include "device/devicefactory.h"
#include "device/display/vfd_ipos_with_keyboard.h"
#include "device/display/vfd_mpos.h"
#include "device/display/vfdlayout.h"
#include "devsim/devicesimulator.h"
#include "devsim/displaymodels.h"
#include "support/vktestenv.h"
#include "vkversion.h"

#include <QElapsedTimer>
#include <QtTest>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// Pairs a simulated display with the model inside it, so a test can read the raw bytes from the
// simulator and also ask the model what its glass shows.
struct Bench {
    // Non-owning: bench() moves the model into sim, so this pointer is valid only while sim lives.
    DisplayModel* model = nullptr;
    std::unique_ptr<DeviceSimulator> sim;
};

// Builds a simulator for one display family, over a pseudo-terminal by default or over loopback
// TCP when tcp is set; link is handed on as the simulator's link path.
Bench bench(DisplayModel::Family family, bool tcp, const QString& link = QString())
{
    Bench b;
    auto model = std::make_unique<DisplayModel>(family);
    // The raw pointer is taken before the unique_ptr is moved into the simulator, after which
    // model is null.
    b.model = model.get();
    DeviceSimulator::Options options;
    if (tcp)
        options.transport = DeviceSimulator::Transport::Tcp;
    options.linkPath = link;
    b.sim = std::make_unique<DeviceSimulator>(std::move(model), options);
    return b;
}

// n blanks as bytes, for writing the expected padding of a line: sp(6) + "Merhaba" + sp(7) is a
// 20-byte centred line.
QByteArray sp(int n)
{
    return QByteArray(n, ' ');
}

// QByteArray::fromHex skips the blanks, so "1B49 1B53" gives four bytes.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// A line as the glass shows it: centred in `width`.
QString glass(const QString& text, int width = 20)
{
    // The odd blank goes to the right: for "Bes" in 20, missing is 17, so 8 blanks before and 9
    // after; for "Uc" it is 9 and 9.
    const int missing = width - text.size();
    return QString(missing / 2, QLatin1Char(' ')) + text + QString(missing - missing / 2, QLatin1Char(' '));
}

// Maps each simulated family to the model code the device factory takes, so a test builds the
// driver that matches its simulator.
const char* codeOf(DisplayModel::Family f)
{
    switch (f) {
    case DisplayModel::Ibm:
        return "VFD_IBM_SUREPOS500";
    case DisplayModel::MPos:
        return "VFD_MPOS";
    case DisplayModel::CD7220:
        return "VFD_CD7220";
    case DisplayModel::IPos:
        return "VFD_IPOS_WITH_KEYBOARD";
    case DisplayModel::PL100F:
        return "VFD_POSSIFY_PL100F";
    }
    return "";
}

// Every family, for rows that must run once per model.
const QList<DisplayModel::Family> AllFamilies{DisplayModel::Ibm, DisplayModel::MPos, DisplayModel::CD7220,
                                              DisplayModel::IPos, DisplayModel::PL100F};

// The device is reached through its QObject side for metaObject() and qobject_cast; dynamic_cast
// gives null when the object is not a QObject.
QObject* object(IVfdDevice* d)
{
    return dynamic_cast<QObject*>(d);
}
} // namespace

// Lets DisplayModel::Family be a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(DisplayModel::Family)

class TstDisplays : public QObject
{
    Q_OBJECT
    VkTestEnv env;

    // The port setting is written before createVfd so that the driver the factory builds opens
    // this simulator's address; a setting left over from an earlier test would point it at another
    // port.
    std::unique_ptr<IVfdDevice> make(const Bench& b, DisplayModel::Family family)
    {
        AppSettings::setValue(SettingKey::vfdPort, b.sim->portAddress());
        std::unique_ptr<IVfdDevice> d(createVfd(QLatin1String(codeOf(family))));
        return d;
    }

private slots:
    // The panel messages the models show for welcome, bye and closed; their Turkish letters are
    // what the models without Turkish glyphs must send in plain forms.
    void initTestCase()
    {
        AppSettings::setValue(SettingKey::panelWelcomeMessage1, QStringLiteral("Merhaba"));
        AppSettings::setValue(SettingKey::panelWelcomeMessage2, QStringLiteral("Hoş geldiniz"));
        AppSettings::setValue(SettingKey::panelByeMessage1, QStringLiteral("Güle güle"));
        AppSettings::setValue(SettingKey::panelByeMessage2, QStringLiteral("Yine bekleriz"));
        AppSettings::setValue(SettingKey::panelClosedMessage1, QStringLiteral("KAPALI"));
        // The closed text has no second line.
        AppSettings::setValue(SettingKey::panelClosedMessage2, QString());
    }

    void layouts_data();
    void layouts();
    void modelsInTableOrder();
    void welcomeItemTotal_data();
    void welcomeItemTotal();
    void secondText_data();
    void secondText();
    void disabledSendsNothing_data();
    void disabledSendsNothing();
    void mposStatusTypes_data();
    void mposStatusTypes();
    void mposStatusBursts_data();
    void mposStatusBursts();
    void setMode_data();
    void setMode();
    void iposPromptsAndPayment();
    void switchPortBanner_data();
    void switchPortBanner();
    void switchPortErrors_data();
    void switchPortErrors();
    void unpluggedDisplayDropsTexts_data();
    void unpluggedDisplayDropsTexts();
    void silentHostDoesNotHoldTheTill();
};

// The two lines of an item and a total, before any model encodes them.
void TstDisplays::layouts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::newRow("Ayran") << "item" << QStringList{"Ayran", "2", "AD", "10,00"} << "Ayran               "
                           << "2     AD    10,00 TL";
    QTest::newRow("long name cut at 20")
        << "item" << QStringList{"Izgara Köfte Porsiyon Büyük", "1", "AD", "250,00"} << "Izgara Köfte Porsiyo"
        << "1     AD   250,00 TL";
    // The amount stays whole at the end; the unit, then the quantity, give way.
    QTest::newRow("long unit cut") << "item" << QStringList{"Kuzu Tandır", "1,5", "PORSİYON", "1.234,50"}
                                   << "Kuzu Tandır         "
                                   << "1,5 PORS 1.234,50 TL";
    // A cut quantity would be another number: it goes whole.
    QTest::newRow("long quantity") << "item" << QStringList{"Kaşar", "12.345,678", "KG", "1.234,50"}
                                   << "Kaşar               "
                                   << "         1.234,50 TL";
    // "1 ADET " is 7 characters and "123.456,78 TL" is 13, exactly 20, so nothing is cut and the
    // fields close up to one blank each.
    QTest::newRow("long amount") << "item" << QStringList{"Rakı", "1", "ADET", "123.456,78"}
                                 << "Rakı                "
                                 << "1 ADET 123.456,78 TL";
    // The tab shows as a blank, and neither the trailing escape nor the newline after the quantity
    // reaches the glass as a control byte.
    QTest::newRow("control characters")
        << "item" << QStringList{"Ay\tran\x1b", "2\n", "AD", "10,00"} << "Ay ran              "
        << "2     AD    10,00 TL";
    QTest::newRow("total with rate") << "total" << QStringList{"İNDİRİM", "10", "Nakit", "5,00"}
                                     << "İNDİRİM             "
                                     << "10% Nakit       5,00";
    // A one-digit rate is padded to two places before the percent sign, and "Kredi Kartı" is cut
    // to 5 characters, the width "Nakit" fills.
    QTest::newRow("total label cut") << "total" << QStringList{"İNDİRİM", "5", "Kredi Kartı", "5,00"}
                                     << "İNDİRİM             "
                                     << "5 % Kredi       5,00";
    // With no rate and no label, the amount stands alone, right-aligned.
    QTest::newRow("total without rate")
        << "total" << QStringList{"Toplam", "", "", "125,50"} << "Toplam              "
        << "              125,50";
    // "12.345.678,90" takes 13 characters, so the label shrinks to 2 letters and "18% Na " plus
    // the amount still fits in 20.
    QTest::newRow("total long amount")
        << "total" << QStringList{"Toplam", "18", "Nakit", "12.345.678,90"} << "Toplam              "
        << "18% Na 12.345.678,90";
}

void TstDisplays::layouts()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, args);
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    // kind picks the layout the four strings go to; both layouts return the same Lines pair.
    const VfdLayout::Lines lines = kind == QLatin1String("item")
                                       ? VfdLayout::item(args[0], args[1], args[2], args[3])
                                       : VfdLayout::total(args[0], args[1], args[2], args[3]);
    QCOMPARE(lines.line1, line1);
    QCOMPARE(lines.line2, line2);
    QVERIFY(lines.line2.size() <= VfdLayout::Width);
}

// Only the plain VFD_ codes are compared in order; the keyboard model is checked only for
// presence, so its place in the list does not matter.
void TstDisplays::modelsInTableOrder()
{
    QStringList codes;
    for (const QString& code : DeviceFactory::modelCodes(DeviceRole::Vfd))
        if (code.startsWith(QLatin1String("VFD_")) && !code.endsWith(QLatin1String("_WITH_KEYBOARD")))
            codes << code;
    QCOMPARE(codes, (QStringList{"VFD_MPOS", "VFD_CD7220", "VFD_IBM_SUREPOS500", "VFD_POSSIFY_PL100F"}));
    QVERIFY(DeviceFactory::modelCodes(DeviceRole::Vfd).contains(QStringLiteral("VFD_IPOS_WITH_KEYBOARD")));
}

// Every model, over a pty and over loopback: its start bytes and welcome bytes exactly (the 7-letter
// welcome with 6 blanks before and 7 after), and what the customer reads for a welcome, a line with
// Turkish letters and a total.
void TstDisplays::welcomeItemTotal_data()
{
    QTest::addColumn<DisplayModel::Family>("family");
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("welcome");
    QTest::addColumn<bool>("turkish"); // the glass shows Turkish letters, not their plain forms

    // Each expected line is 20 bytes: 6+7+7 for the first, 4+12+4 for the second.
    const QByteArray merhaba = sp(6) + "Merhaba" + sp(7);
    const QByteArray hosPlain = sp(4) + "Hos geldiniz" + sp(4);
    // Same as hosPlain except for the byte that carries the ş, for the two models whose glass
    // shows Turkish letters.
    const QByteArray hos857 = sp(4) + "Ho\x9F geldiniz" + sp(4);
    struct Row {
        DisplayModel::Family family;
        const char* className;
        QByteArray start, welcome;
        bool turkish;
    };
    // Each row gives the family, the driver class the factory must build for it, the exact bytes
    // that driver sends when opened, the exact bytes of a welcome, and whether its glass shows
    // Turkish letters.
    const Row rows[] = {
        {DisplayModel::Ibm, "VFDIbmSurePos500", hex("1F00011114 0205"),
         hex("1000") + merhaba + hex("1014") + hos857, true},
        {DisplayModel::MPos, "VFDMPos", hex("1B49 1B53"),
         hex("1B49") + hex("1B52 01 1B57 14 01") + merhaba + hex("1B52 02 1B57 14 01") + hosPlain, false},
        {DisplayModel::CD7220, "VFDCD7220", hex("1B3D31 1B11"),
         hex("1B3D31") + hex("1B5141") + merhaba + "\r" + hex("1B5142") + hosPlain + "\r", false},
        {DisplayModel::IPos, "VFDIPosWithKeyboard", hex("1B3D30 1B40"),
         hex("1B3D31 1F240101") + merhaba + hex("1B3D31 1F240102") + hosPlain, false},
        {DisplayModel::PL100F, "VFDPossifyPL100F", hex("1B40 1B11 1B7408"),
         hex("1B40 1B7408 1F240101") + merhaba + hex("1F240102") + hos857, true},
    };
    // Every row runs twice, over a pty and over TCP, which makes 10 rows in all.
    for (const Row& r : rows)
        for (const bool tcp : {false, true})
            QTest::addRow("%s %s", codeOf(r.family), tcp ? "tcp" : "pty")
                << r.family << tcp << QString::fromLatin1(r.className) << r.start << r.welcome << r.turkish;
}

void TstDisplays::welcomeItemTotal()
{
    QFETCH(DisplayModel::Family, family);
    QFETCH(bool, tcp);
    QFETCH(QString, className);
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, welcome);
    QFETCH(bool, turkish);
    Bench b = bench(family, tcp);
    QVERIFY(b.sim->isRunning());
    auto d = make(b, family);
    QVERIFY(d);
    // The class name proves the factory built the driver for this family and not another.
    QCOMPARE(QString::fromLatin1(object(d.get())->metaObject()->className()), className);
    // Bytes are compared as spaced hex so that a mismatch prints readably on failure.
    QCOMPARE(b.sim->receivedWhenQuiet().toHex(' '), start.toHex(' '));

    // Cleared so the next comparison holds only the welcome bytes and not the start bytes again.
    b.sim->clearReceived();
    d->showWelcome();
    QCOMPARE(b.sim->receivedWhenQuiet().toHex(' '), welcome.toHex(' '));
    QCOMPARE(b.model->lines(),
             (QStringList{glass("Merhaba"), glass(turkish ? "Hoş geldiniz" : "Hos geldiniz")}));

    // A 24-character name is cut at 20: "Çiğ Köfte Dürüm Şiş " keeps its trailing blank and drops
    // "İçli".
    d->showItem(1, QStringLiteral("Çiğ Köfte Dürüm Şiş İçli"), QStringLiteral("2"), QStringLiteral("AD"),
                QString(), QStringLiteral("10,00"), QString());
    // Only the glass is checked here, so the returned bytes are dropped.
    b.sim->receivedWhenQuiet();
    QCOMPARE(b.model->lines(), (QStringList{turkish ? "Çiğ Köfte Dürüm Şiş " : "Cig Kofte Durum Sis ",
                                            "2     AD    10,00 TL"}));

    // "Ödenecek ĞÜŞİÖÇ ığ" is 18 characters and shows left-aligned with 2 blanks after it, not
    // centred; "1.250,50" is right-aligned after 12 blanks.
    d->showTotal(0, QStringLiteral("Ödenecek ĞÜŞİÖÇ ığ"), QString(), QString(), QStringLiteral("1.250,50"),
                 QString(), QString());
    b.sim->receivedWhenQuiet();
    QCOMPARE(b.model->lines(), (QStringList{turkish ? "Ödenecek ĞÜŞİÖÇ ığ  " : "Odenecek GUSIOC ig  ",
                                            "            1.250,50"}));
}

// A second text after a first: the empty-line rules and the mPos change detection.
void TstDisplays::secondText_data()
{
    QTest::addColumn<DisplayModel::Family>("family");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("seen");
    // On IBM an empty first line is still sent, as 20 blanks, and it overwrites "Bir".
    QTest::newRow("ibm empty line 1 is 20 blanks")
        << DisplayModel::Ibm << QStringList{"Bir", "Iki"} << QStringList{"", "Uc"}
        << hex("1000") + sp(20) + hex("1014") + sp(9) + "Uc" + sp(9) << QStringList{sp(20), glass("Uc")};
    QTest::newRow("pl100f empty line 1 is centred empty")
        << DisplayModel::PL100F << QStringList{"Bir", "Iki"} << QStringList{"", "Uc"}
        << hex("1B40 1B7408 1F240101") + sp(20) + hex("1F240102") + sp(9) + "Uc" + sp(9)
        << QStringList{sp(20), glass("Uc")};
    // CD7220 sends only the line that is not empty, so the glass keeps "Iki" from the first text.
    QTest::newRow("cd7220 leaves out an empty line 2")
        << DisplayModel::CD7220 << QStringList{"Bir", "Iki"} << QStringList{"Uc", ""}
        << hex("1B3D31 1B5141") + sp(9) + "Uc" + sp(9) + "\r" << QStringList{glass("Uc"), glass("Iki")};
    QTest::newRow("cd7220 leaves out an empty line 1")
        << DisplayModel::CD7220 << QStringList{"Bir", "Iki"} << QStringList{"", "Uc"}
        << hex("1B3D31 1B5142") + sp(9) + "Uc" + sp(9) + "\r" << QStringList{glass("Bir"), glass("Uc")};
    QTest::newRow("cd7220 both empty blank line 1")
        << DisplayModel::CD7220 << QStringList{"Bir", "Iki"} << QStringList{"", ""}
        << hex("1B3D31 1B5141") + sp(20) + "\r" << QStringList{sp(20), glass("Iki")};
    // mPos compares against the lines it last sent and sends nothing when neither has changed.
    QTest::newRow("mpos same lines send nothing")
        << DisplayModel::MPos << QStringList{"Bir", "Iki"} << QStringList{"Bir", "Iki"} << QByteArray()
        << QStringList{glass("Bir"), glass("Iki")};
    // A single changed line goes out alone, with its own prefix bytes before the 20-byte centred
    // text; "Dort" gets 8 blanks on each side.
    QTest::newRow("mpos only line 2 changed")
        << DisplayModel::MPos << QStringList{"Bir", "Iki"} << QStringList{"Bir", "Dort"}
        << hex("1B4302 1B5202 1B571401") + sp(8) + "Dort" + sp(8) << QStringList{glass("Bir"), glass("Dort")};
    QTest::newRow("mpos only line 1 changed")
        << DisplayModel::MPos << QStringList{"Bir", "Iki"} << QStringList{"Bes", "Iki"}
        << hex("1B4301 1B5201 1B571401") + sp(8) + "Bes" + sp(9) << QStringList{glass("Bes"), glass("Iki")};
    // When both lines change, the driver sends its clear bytes first and then both lines, without
    // the single-line prefix.
    QTest::newRow("mpos both changed clears first")
        << DisplayModel::MPos << QStringList{"Bir", "Iki"} << QStringList{"Alti", "Yedi"}
        << hex("1B49 1B5201 1B571401") + sp(8) + "Alti" + sp(8) + hex("1B5202 1B571401") + sp(8) + "Yedi" +
               sp(8)
        << QStringList{glass("Alti"), glass("Yedi")};
}

void TstDisplays::secondText()
{
    QFETCH(DisplayModel::Family, family);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, seen);
    Bench b = bench(family, false);
    auto d = make(b, family);
    // The first text sets what the second is compared against, both in the driver's change
    // detection and on the glass; its bytes are drained and cleared before the second text is
    // sent.
    d->showText(first[0], first[1]);
    b.sim->receivedWhenQuiet();
    b.sim->clearReceived();
    d->showText(second[0], second[1]);
    QCOMPARE(b.sim->receivedWhenQuiet(150).toHex(' '), bytes.toHex(' '));
    QCOMPARE(b.model->lines(), seen);
}

void TstDisplays::disabledSendsNothing_data()
{
    QTest::addColumn<DisplayModel::Family>("family");
    // One row per family, named by its model code.
    for (const DisplayModel::Family f : AllFamilies)
        QTest::newRow(codeOf(f)) << f;
}

void TstDisplays::disabledSendsNothing()
{
    QFETCH(DisplayModel::Family, family);
    Bench b = bench(family, false);
    auto d = make(b, family);
    b.sim->receivedWhenQuiet();
    b.sim->clearReceived();
    // Every display call below is made while the display is disabled, and none of them may send a
    // byte.
    d->setEnabled(false);
    d->showWelcome();
    d->showItem(0, QStringLiteral("Ayran"), QStringLiteral("1"), QStringLiteral("AD"), QString(),
                QStringLiteral("5,00"), QString());
    d->showTotal(0, QStringLiteral("Toplam"), QString(), QString(), QStringLiteral("5,00"), QString(),
                 QString());
    d->showBye();
    d->showClosed();
    d->showText(QStringLiteral("Bir"), QStringLiteral("Iki"));
    d->showPrompt(QStringLiteral("2"), QStringLiteral("Miktar?"));
    d->showSubtotalPrompt(500);
    d->showSubtotalAndBalance(500, 100);
    d->showPaymentInProgress();
    QCOMPARE(b.sim->receivedWhenQuiet(200).toHex(' '), QByteArray());
    // Enabling again is enough for the next text to reach the glass, without reopening the port.
    d->setEnabled(true);
    d->showText(QStringLiteral("Bir"), QStringLiteral("Iki"));
    b.sim->receivedWhenQuiet();
    QCOMPARE(b.model->lines(), (QStringList{glass("Bir"), glass("Iki")}));
}

// The type in the mPos status reply sets the width every line is centred in.
void TstDisplays::mposStatusTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("width");
    QTest::newRow("5") << 5 << 20;
    QTest::newRow("6") << 6 << 24;
    QTest::newRow("7") << 7 << 20;
    QTest::newRow("8") << 8 << 15;
    QTest::newRow("9") << 9 << 20;
    // A type outside the table leaves the width at its default of 20; types 5, 7 and 9 also give
    // 20.
    QTest::newRow("unknown 3 keeps 20") << 3 << 20;
}

void TstDisplays::mposStatusTypes()
{
    QFETCH(int, type);
    QFETCH(int, width);
    Bench b = bench(DisplayModel::MPos, false);
    // The type is set on the simulator before the driver is made, because the driver learns its
    // width from the status reply it gets when opened; an empty answer means the command was
    // taken.
    QCOMPARE(b.sim->command(QStringLiteral("type %1").arg(type)), QString());
    auto d = make(b, DisplayModel::MPos);
    // lineWidth() belongs to the concrete class, reached from the interface by qobject_cast.
    auto* mpos = qobject_cast<VFDMPos*>(object(d.get()));
    QVERIFY(mpos);
    QCOMPARE(mpos->lineWidth(), width);
    b.sim->receivedWhenQuiet();
    b.sim->clearReceived();
    d->showText(QStringLiteral("Ayran"), QString());
    const QByteArray sent = b.sim->receivedWhenQuiet();
    // The sent line must carry the width as one byte after its prefix, followed by the text
    // centred in that width: 24 gives 9 blanks, "Ayran", then 10 blanks.
    QVERIFY2(sent.contains(hex("1B5201 1B57") + char(width) + '\x01' + glass("Ayran", width).toLatin1()),
             sent.toHex(' ').constData());
    // The glass is compared only when the simulated model's width agrees with the one the driver
    // chose.
    if (b.model->width() == width)
        QCOMPARE(b.model->lines().value(0), glass("Ayran", width));
}

// Replies reach the driver in any cut; only a whole 13-byte reply counts, and a new escape starts over.
void TstDisplays::mposStatusBursts_data()
{
    // The reply the simulated mPos gives for type 6, which sets 24 columns.
    const QByteArray six = DisplayModel::statusReply(6);
    QTest::addColumn<QList<QByteArray>>("bursts");
    QTest::addColumn<int>("width");
    QTest::newRow("whole") << QList<QByteArray>{six} << 24;
    QTest::newRow("split 4 + 9") << QList<QByteArray>{six.left(4), six.mid(4)} << 24;
    // Bytes before the reply are skipped, and the reply still counts.
    QTest::newRow("noise then reply") << QList<QByteArray>{QByteArray("xy"), six} << 24;
    // The first 7 bytes are dropped when the next escape arrives, and the whole reply that follows
    // counts.
    QTest::newRow("cut reply restarted") << QList<QByteArray>{six.left(7), six} << 24;
    // One byte after a whole reply makes 14 bytes, which do not count, so the width stays 20.
    QTest::newRow("reply with a byte too many") << QList<QByteArray>{six + 'z'} << 20;
    // Twelve bytes are one short of a reply.
    QTest::newRow("twelve bytes") << QList<QByteArray>{six.left(12)} << 20;
}

void TstDisplays::mposStatusBursts()
{
    QFETCH(QList<QByteArray>, bursts);
    QFETCH(int, width);
    // The driver is built on an address of the unknown X kind and fed by readData alone, so no
    // port and no simulator take part.
    VFDMPos display(QStringLiteral("Xnowhere"));
    for (QByteArray burst : bursts)
        display.readData(burst);
    QCOMPARE(display.lineWidth(), width);
}

void TstDisplays::setMode_data()
{
    QTest::addColumn<DisplayModel::Family>("family");
    QTest::addColumn<QByteArray>("bytes");
    // mPos sends the mode as a command carrying both numbers, and the simulator records it as "1
    // 2".
    QTest::newRow("mpos MODE") << DisplayModel::MPos << hex("1B44 01 02");
    // CD7220 and IBM send no bytes for setMode.
    QTest::newRow("cd7220 check only") << DisplayModel::CD7220 << QByteArray();
    QTest::newRow("ibm none") << DisplayModel::Ibm << QByteArray();
}

void TstDisplays::setMode()
{
    QFETCH(DisplayModel::Family, family);
    QFETCH(QByteArray, bytes);
    Bench b = bench(family, false);
    auto d = make(b, family);
    b.sim->receivedWhenQuiet();
    b.sim->clearReceived();
    d->setMode(1, 2);
    QCOMPARE(b.sim->receivedWhenQuiet(150).toHex(' '), bytes.toHex(' '));
    if (family == DisplayModel::MPos)
        QCOMPARE(b.model->mode(), QStringLiteral("1 2"));
}

// The iPos keyboard's operator line takes the prompts; the bye goes to both glasses; the payment
// line carries the amount last shown as due.
void TstDisplays::iposPromptsAndPayment()
{
    Bench b = bench(DisplayModel::IPos, false);
    auto d = make(b, DisplayModel::IPos);
    d->showText(QStringLiteral("Ayran"), QStringLiteral("2 AD"));
    // The prompt goes to the keyboard's operator glass and leaves the customer's lines as showText
    // set them.
    d->showPrompt(QStringLiteral("2"), QStringLiteral("Miktar?"));
    b.sim->receivedWhenQuiet();
    QCOMPARE(b.model->lines(), (QStringList{glass("Ayran"), glass("2 AD")}));
    QCOMPARE(b.model->operatorLines(), (QStringList{glass("2"), glass("Miktar?")}));

    b.sim->clearReceived();
    // Amounts are in hundredths: 12550 shows as "125,50" and, below, -2550 as "-25,50".
    d->showSubtotalPrompt(12550);
    QCOMPARE(b.sim->receivedWhenQuiet().left(7).toHex(' '), hex("1B3D32 1F240101").toHex(' '));
    QCOMPARE(b.model->operatorLines(),
             (QStringList{glass("Aratoplam:   125,50"), glass("Urun/Hizmet Girisi")}));

    // The subtotal and the balance go to both glasses alike; here the subtotal label has one blank
    // fewer than in the prompt.
    d->showSubtotalAndBalance(12550, -2550);
    b.sim->receivedWhenQuiet();
    const QStringList both{glass("Aratoplam:  125,50"), glass("Bakiye   :  -25,50")};
    QCOMPARE(b.model->lines(), both);
    QCOMPARE(b.model->operatorLines(), both);

    // The payment line takes its amount from this total, the last one shown as due: "Tutar:", then
    // "1.250,00" right-aligned to 20.
    d->showTotal(0, QStringLiteral("Toplam"), QString(), QString(), QStringLiteral("1.250,00"), QString(),
                 QString());
    d->showPaymentInProgress();
    b.sim->receivedWhenQuiet();
    QCOMPARE(b.model->lines(), (QStringList{"Tutar:      1.250,00", glass("Odeme Isleniyor...")}));
    // The operator glass shows the same amount line, but the payment text without the dots.
    QCOMPARE(b.model->operatorLines(), (QStringList{"Tutar:      1.250,00", glass("Odeme Isleniyor")}));

    b.sim->clearReceived();
    // The bye goes out with other leading bytes than the subtotal prompt and lands on both
    // glasses, in plain forms of the bye messages set in initTestCase.
    d->showBye();
    QCOMPARE(b.sim->receivedWhenQuiet().left(7).toHex(' '), hex("1B3D30 1F240101").toHex(' '));
    QCOMPARE(b.model->lines(), (QStringList{glass("Gule gule"), glass("Yine bekleriz")}));
    QCOMPARE(b.model->operatorLines(), b.model->lines());
}

// The device page's test: start commands, then the program's name and version, on the new port.
void TstDisplays::switchPortBanner_data()
{
    QTest::addColumn<DisplayModel::Family>("family");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("mpos clears without status") << DisplayModel::MPos << hex("1B49");
    QTest::newRow("cd7220") << DisplayModel::CD7220 << hex("1B3D31 1B11");
    QTest::newRow("pl100f") << DisplayModel::PL100F << hex("1B40 1B11 1B7408");
}

void TstDisplays::switchPortBanner()
{
    QFETCH(DisplayModel::Family, family);
    QFETCH(QByteArray, start);
    // The driver starts on an address of the unknown X kind, so its first bytes reach the
    // simulator only after the switch.
    AppSettings::setValue(SettingKey::vfdPort, QStringLiteral("Xnowhere"));
    std::unique_ptr<IVfdDevice> d(createVfd(QLatin1String(codeOf(family))));
    QVERIFY(d);
    Bench b = bench(family, true);
    // Even while disabled, the switch sends the start bytes and the banner.
    d->setEnabled(false);
    d->switchPort(b.sim->portAddress(), false);
    const QByteArray sent = b.sim->receivedWhenQuiet();
    QVERIFY2(sent.startsWith(start), sent.toHex(' ').constData());
    QCOMPARE(b.model->lines(), (QStringList{glass(VK_PROGRAM_NAME), glass(VK_VERSION)}));
    QCOMPARE(QStringLiteral(VK_VERSION), QStringLiteral("1.0.127"));
    // Closed after the banner: the next text opens it again.
    QTRY_VERIFY(!b.sim->isClientConnected());
}

void TstDisplays::switchPortErrors_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown kind") << "Xcom3"
                                  << "Port geçişi yapılamadı Xcom3";
    // A serial port opens at its first use: a missing one is found when it is used.
    QTest::newRow("no such serial port") << "S/dev/vk-no-such-tty|9600"
                                         << "Port açılamadı S/dev/vk-no-such-tty|9600";
    // An "S" with no path is refused by the switch itself.
    QTest::newRow("bad serial address") << "S"
                                        << "Port geçişi yapılamadı S";
    // Port 1 on loopback has no listener here, so the failure shows during the switch.
    QTest::newRow("nobody listening") << "T127.0.0.1:1"
                                      << "Port geçişi yapılamadı T127.0.0.1:1";
}

void TstDisplays::switchPortErrors()
{
    QFETCH(QString, address);
    QFETCH(QString, message);
    AppSettings::setValue(SettingKey::vfdPort, QStringLiteral("Xnowhere"));
    std::unique_ptr<IVfdDevice> d(createVfd(QStringLiteral("VFD_CD7220")));
    // Stays empty when nothing is thrown, and the compare then fails.
    QString thrown;
    try {
        d->switchPort(address, false);
    } catch (const VkException& e) {
        thrown = e.message;
    }
    QCOMPARE(thrown, message);
}

// A display pulled out while the till runs: texts are dropped at once with one log line, and the
// display shows again once it is back.
void TstDisplays::unpluggedDisplayDropsTexts_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::newRow("pty") << false;
    QTest::newRow("tcp") << true;
}

void TstDisplays::unpluggedDisplayDropsTexts()
{
    QFETCH(bool, tcp);
    // The log file name carries 0 or 1 so the two runs write to separate files; its lines are
    // counted at the end.
    const QString log = env.startLog(0, QStringLiteral("unplug-%1.log").arg(tcp));
    // Only the pty run gets a link path, under the test directory; the tcp run passes none.
    Bench b = bench(DisplayModel::CD7220, tcp, tcp ? QString() : env.path(QStringLiteral("vfd-link")));
    auto d = make(b, DisplayModel::CD7220);
    d->showText(QStringLiteral("Bir"), QStringLiteral("Iki"));
    b.sim->receivedWhenQuiet();
    // The display is cut off while the driver holds the port, after a first text has gone through.
    b.sim->unplug();
    QElapsedTimer timer;
    timer.start();
    // Five items sent to the missing display must all return within one second in total.
    for (int i = 0; i < 5; ++i)
        d->showItem(0, QStringLiteral("Ayran"), QString::number(i), QStringLiteral("AD"), QString(),
                    QStringLiteral("5,00"), QString());
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    // Once plug() succeeds, the next text reaches the glass through the same driver.
    QVERIFY(b.sim->plug());
    d->showText(QStringLiteral("Uc"), QStringLiteral("Dort"));
    b.sim->receivedWhenQuiet();
    QCOMPARE(b.model->lines(), (QStringList{glass("Uc"), glass("Dort")}));
    const QString text = readFile(log);
    // One log line for the outage and one for the return, not one per dropped text.
    QCOMPARE(text.count(QStringLiteral("not reachable")), 1);
    QCOMPARE(text.count(QStringLiteral("reachable again")), 1);
}

// A display on a host that never completes the handshake: the first failed connect costs its
// time-out, the texts after it are dropped at once instead of each waiting as long.
void TstDisplays::silentHostDoesNotHoldTheTill()
{
    // A listener whose accept queue is full drops every further handshake unanswered.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // Binding to port zero lets the kernel choose the port; getsockname reads it back for the
    // address setting.
    QVERIFY(listener >= 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    QVERIFY(::bind(listener, reinterpret_cast<sockaddr*>(&address), length) == 0);
    // A backlog of 0 is what lets the two fillers below fill the queue.
    QVERIFY(::listen(listener, 0) == 0);
    QVERIFY(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0);
    QList<int> fillers;
    // The fillers are non-blocking, so connect returns at once whether or not the handshake
    // completes.
    for (int i = 0; i < 2; ++i) {
        const int filler = ::socket(AF_INET, SOCK_STREAM, 0);
        ::fcntl(filler, F_SETFL, O_NONBLOCK);
        ::connect(filler, reinterpret_cast<sockaddr*>(&address), length);
        fillers << filler;
    }
    // Gives the fillers' handshakes time to settle before the driver tries its own.
    QTest::qWait(100);
    // Closes the fillers and the listener on every way out, including the early return of a failed
    // QVERIFY.
    const auto closeAll = qScopeGuard([&] {
        for (const int fd : fillers)
            ::close(fd);
        ::close(listener);
    });

    // The driver address is T followed by the host and the port the kernel picked.
    AppSettings::setValue(SettingKey::vfdPort, QStringLiteral("T127.0.0.1:%1").arg(ntohs(address.sin_port)));
    QElapsedTimer timer;
    timer.start();
    // createVfd makes the first connect attempt, so this is where the time-out is paid; it must
    // stay under 4 seconds.
    std::unique_ptr<IVfdDevice> d(createVfd(QStringLiteral("VFD_CD7220")));
    QVERIFY(d);
    QVERIFY2(timer.elapsed() < 4000, qPrintable(QString::number(timer.elapsed())));
    timer.restart();
    for (int i = 0; i < 5; ++i)
        d->showItem(0, QStringLiteral("Ayran"), QString::number(i), QStringLiteral("AD"), QString(),
                    QStringLiteral("5,00"), QString());
    // Five more items in under 300 ms all together shows that none of them waited for a connect of
    // its own.
    QVERIFY2(timer.elapsed() < 300, qPrintable(QString::number(timer.elapsed())));
}

QTEST_GUILESS_MAIN(TstDisplays)
#include "tst_displays.moc"
