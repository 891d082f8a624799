/*
 * Drives the print dialog with a generic thermal printer driver, both against a simulated thermal
 * printer and against loopback endpoints that never serve, and checks what the cashier sees and
 * what gets printed. Each test builds a Bench, points the driver at the simulator's port and runs
 * the dialog with exec(). Because exec() blocks in its own event loop, a repeating QTimer probe
 * watches the dialog's widgets and clicks its buttons from inside that loop. The outcome is read
 * from exec()'s result, from the status label and from the lines the simulated printer shows in
 * its preview. DeadEndpoint supplies addresses that either take a connection and stay silent or
 * leave the handshake unanswered.
 */
#include "component/frmprintdocument.h"
#include "device/printer/printer_generic_thermal.h"
#include "devsim/devicesimulator.h"
#include "devsim/printermodels.h"
#include "support/vktestenv.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// A TCP port on loopback that nobody serves: the kernel completes handshakes into the listen
// queue, nobody accepts or reads. With `full`, the queue is filled first, so a new connection
// attempt gets no answer at all, as with a printer that is switched off behind a switch.
class DeadEndpoint
{
public:
    // Port zero lets the kernel choose, and getsockname reads the port back into m_port. With full
    // set, the backlog is 0 and one filler connection takes the queue.
    explicit DeadEndpoint(bool full)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(m_fd, full ? 0 : 8);
        socklen_t len = sizeof a;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len);
        m_port = ntohs(a.sin_port);
        if (full) {
            const int filler = ::socket(AF_INET, SOCK_STREAM, 0);
            ::connect(filler, reinterpret_cast<sockaddr*>(&a), sizeof a);
            m_fillers << filler;
        }
    }
    // The fillers are closed before the listener.
    ~DeadEndpoint()
    {
        for (int f : qAsConst(m_fillers))
            ::close(f);
        ::close(m_fd);
    }
    // In the driver's address form: T, then host and port.
    QString address() const { return QStringLiteral("T127.0.0.1:%1").arg(m_port); }

private:
    int m_fd = -1;
    quint16 m_port = 0;
    // Connections made only to fill the queue; empty unless full was set.
    QVector<int> m_fillers;
};
} // namespace

class TstFrmPrintDocument : public QObject
{
    Q_OBJECT
    VkTestEnv env;

    struct Bench {
        PrinterModel* model = nullptr;
        std::unique_ptr<DeviceSimulator> sim;
        // The model pointer is taken before ownership moves to the simulator, and it stays valid
        // as long as sim does.
        Bench()
        {
            auto m = std::make_unique<PrinterModel>(PrinterModel::Thermal);
            model = m.get();
            sim = std::make_unique<DeviceSimulator>(std::move(m), DeviceSimulator::Options());
        }
    };

private slots:
    void printsAndAccepts()
    {
        Bench b;
        PrinterGenericThermal printer(b.sim->portAddress());
        // The preview must show "Masa 1/2" for "Masa {1}/{2}".
        QStringList lines = {QStringLiteral("Masa {1}/{2}"), QStringLiteral("@CUT"), QStringLiteral("Ayran")};
        FrmPrintDocument dialog(&printer, true, &lines);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Yazdır"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lbStatus"))->text(),
                 QStringLiteral("Çıktı hazırlanıyor..."));
        // exec() returns only when the job ends; Accepted means it printed.
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lbStatus"))->text(), QStringLiteral("Bitti!"));
        QCOMPARE(dialog.findChild<QProgressBar*>(QStringLiteral("progressBar"))->value(), 4);
        b.sim->receivedWhenQuiet();
        QVERIFY(b.model->preview().contains(QStringLiteral("Masa 1/2")));
    }

    // Out of paper: the warning shows and the job waits; paper in, the job goes on and ends accepted.
    void waitsForPaper()
    {
        Bench b;
        // Paper is out before the driver connects, so the first status already reports it.
        QCOMPARE(b.sim->command(QStringLiteral("paper out")), QString());
        PrinterGenericThermal printer(b.sim->portAddress());
        QStringList lines = {QStringLiteral("Fiş")};
        FrmPrintDocument dialog(&printer, true, &lines);
        auto* warning = dialog.findChild<QLabel*>(QStringLiteral("lbWarning"));
        bool warned = false;
        QTimer probe;
        // Probes every 20 ms from inside exec()'s loop. On the first sight of the warning it
        // checks that nothing but at most the logo was printed, then puts the paper in 300 ms
        // later.
        connect(&probe, &QTimer::timeout, this, [&] {
            if (warning->isVisible() && !warned) {
                warned = true;
                QVERIFY(b.model->preview().isEmpty() ||
                        b.model->preview() == QStringList{QStringLiteral("[logo]")});
                QTimer::singleShot(300, this, [&] { b.sim->command(QStringLiteral("paper in")); });
            }
        });
        probe.start(20);
        QElapsedTimer t;
        t.start();
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(warned);
        QVERIFY(!warning->isVisible());
        // The job cannot end before the paper went in.
        QVERIFY(t.elapsed() >= 300);
        b.sim->receivedWhenQuiet();
        QVERIFY(b.model->preview().contains(QStringLiteral("Fiş")));
    }

    void cashierDismissesTheWarning()
    {
        Bench b;
        QCOMPARE(b.sim->command(QStringLiteral("paper out")), QString());
        PrinterGenericThermal printer(b.sim->portAddress());
        QStringList lines = {QStringLiteral("Fiş")};
        FrmPrintDocument dialog(&printer, true, &lines);
        auto* button = dialog.findChild<QPushButton*>(QStringLiteral("btHideWarning"));
        QTimer probe;
        // Clicks the hide button whenever it shows; hiding the warning does not end the job, which
        // still ends Accepted.
        connect(&probe, &QTimer::timeout, this, [&] {
            if (button->isVisible())
                QTest::mouseClick(button, Qt::LeftButton);
        });
        probe.start(50);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    }

    // With paper in, the warning must never show, however the status reply and the page start
    // fall in time; it used to flash on most runs.
    void noPaperWarningWithPaper()
    {
        // Twelve runs, because whether the warning shows depends on how the status reply and the
        // page start fall in time.
        for (int run = 0; run < 12; ++run) {
            Bench b;
            PrinterGenericThermal printer(b.sim->portAddress());
            QStringList lines = {QStringLiteral("Fiş"), QStringLiteral("@STARTNEW"), QStringLiteral("Ayran")};
            FrmPrintDocument dialog(&printer, true, &lines);
            auto* warning = dialog.findChild<QLabel*>(QStringLiteral("lbWarning"));
            bool flashed = false;
            // Besides the 5 ms probe, this checks right after each page start, on the next turn of
            // the event loop.
            connect(&printer, &BasePrinter::pageStarting, this, [&] {
                QTimer::singleShot(0, &dialog, [&] { flashed = flashed || warning->isVisible(); });
            });
            QTimer probe;
            connect(&probe, &QTimer::timeout, this, [&] { flashed = flashed || warning->isVisible(); });
            probe.start(5);
            QCOMPARE(dialog.exec(), int(QDialog::Accepted));
            QVERIFY2(!flashed, qPrintable(QStringLiteral("run %1").arg(run)));
        }
    }

    // A printer that takes the connection and never answers: no status, so the paper warning
    // shows; the cashier gives up and gets the till back at once, with the job not printed.
    void cancelWhileThePrinterNeverAnswers()
    {
        Bench b;
        PrinterGenericThermal printer(b.sim->portAddress());
        printer.setName(QStringLiteral("Mutfak"));
        // The listener takes the connection with room left in its queue, so openPort succeeds
        // although nothing ever answers.
        DeadEndpoint dead(false);
        QVERIFY(printer.openPort(dead.address()));
        QStringList lines = {QStringLiteral("Fiş")};
        FrmPrintDocument dialog(&printer, true, &lines);
        auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("btCancel"));
        auto* warning = dialog.findChild<QLabel*>(QStringLiteral("lbWarning"));
        QCOMPARE(cancel->text(), QStringLiteral("Vazgeç"));
        QElapsedTimer sinceClick;
        QTimer probe;
        // On the first sight of the warning, the cancel button must be usable and at least 40
        // pixels high, and the dialog must name the printer; a screenshot is saved only when
        // VK_TEST_HOME is set.
        connect(&probe, &QTimer::timeout, this, [&] {
            if (warning->isVisible() && !sinceClick.isValid()) {
                QVERIFY(cancel->isVisible() && cancel->isEnabled());
                QVERIFY(cancel->height() >= 40);
                QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lbPrinter"))->text(),
                         QStringLiteral("Mutfak"));
                const QString dir = QString::fromLocal8Bit(qgetenv("VK_TEST_HOME"));
                if (!dir.isEmpty())
                    dialog.grab().save(dir + QStringLiteral("/print-dialog-no-answer.png"));
                sinceClick.start();
                QTest::mouseClick(cancel, Qt::LeftButton);
            }
        });
        probe.start(20);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(sinceClick.isValid());
        // The dialog must close within a second of the click instead of waiting out the silent
        // printer.
        QVERIFY2(sinceClick.elapsed() < 1000, qPrintable(QString::number(sinceClick.elapsed())));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lbStatus"))->text(),
                 QStringLiteral("Yazdırılmadı"));
        QVERIFY(!printer.isCancelled());
    }

    // A printer whose host never answers the connection: while it is tried the dialog names it and
    // takes the cancel at once; left alone, the attempt still ends within the printer's time-out.
    void unreachablePrinter_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cashier cancels") << true;
        QTest::newRow("left alone") << false;
    }
    void unreachablePrinter()
    {
        QFETCH(bool, cancel);
        Bench b;
        PrinterGenericThermal printer(b.sim->portAddress());
        printer.setName(QStringLiteral("Bar"));
        DeadEndpoint dead(true);
        QElapsedTimer t;
        t.start();
        // With the queue full the handshake gets no answer, so openPort fails only after at least
        // 4 seconds.
        QVERIFY(!printer.openPort(dead.address()));
        QVERIFY(t.elapsed() >= 4000);
        QStringList lines = {QStringLiteral("Fiş")};
        FrmPrintDocument dialog(&printer, true, &lines);
        auto* status = dialog.findChild<QLabel*>(QStringLiteral("lbStatus"));
        QElapsedTimer sinceClick;
        QTimer probe;
        connect(&probe, &QTimer::timeout, this, [&] {
            // Cancel is clicked as soon as the status names the printer, that is, while it is
            // being tried.
            if (cancel && !sinceClick.isValid() && status->text().contains(QStringLiteral("Bar"))) {
                sinceClick.start();
                QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btCancel")), Qt::LeftButton);
            }
        });
        probe.start(50);
        t.restart();
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        if (cancel) {
            QVERIFY(sinceClick.isValid());
            QVERIFY2(sinceClick.elapsed() < 1000, qPrintable(QString::number(sinceClick.elapsed())));
            QCOMPARE(status->text(), QStringLiteral("Yazdırılmadı"));
        } else {
            // Left alone, the attempt ends within 8 seconds and shows the connection failure.
            QVERIFY2(t.elapsed() < 8000, qPrintable(QString::number(t.elapsed())));
            QCOMPARE(status->text(), QStringLiteral("Bağlantı Kurulamadı"));
        }
    }

    void unusablePrinterRejects()
    {
        QStringList lines = {QStringLiteral("x")};
        // With no printer at all, the dialog ends Rejected.
        FrmPrintDocument none(nullptr, true, &lines);
        QCOMPARE(none.exec(), int(QDialog::Rejected));

        // A printer whose port exists but is not there: no connection, nothing marked printed.
        PrinterGenericThermal absent(QStringLiteral("S") + env.path(QStringLiteral("no-tty")));
        FrmPrintDocument dialog(&absent, true, &lines);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lbStatus"))->text(),
                 QStringLiteral("Bağlantı Kurulamadı"));
    }
};

QTEST_MAIN(TstFrmPrintDocument)
#include "tst_frmprintdocument.moc"
