#include "component/frmprintdocument.h"
#include "device/printer_generic_thermal.h"
#include "devsim/devicesimulator.h"
#include "devsim/printermodels.h"
#include "support/vktestenv.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

class TstFrmPrintDocument : public QObject
{
    Q_OBJECT
    VkTestEnv env;

    struct Bench {
        PrinterModel* model = nullptr;
        std::unique_ptr<DeviceSimulator> sim;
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
        QStringList lines = {QStringLiteral("Masa {1}/{2}"), QStringLiteral("@CUT"), QStringLiteral("Ayran")};
        FrmPrintDocument dialog(&printer, true, &lines);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Yazdır"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lbStatus"))->text(),
                 QStringLiteral("Çıktı hazırlanıyor..."));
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
        QCOMPARE(b.sim->command(QStringLiteral("paper out")), QString());
        PrinterGenericThermal printer(b.sim->portAddress());
        QStringList lines = {QStringLiteral("Fiş")};
        FrmPrintDocument dialog(&printer, true, &lines);
        auto* warning = dialog.findChild<QLabel*>(QStringLiteral("lbWarning"));
        bool warned = false;
        QTimer probe;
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
        for (int run = 0; run < 12; ++run) {
            Bench b;
            PrinterGenericThermal printer(b.sim->portAddress());
            QStringList lines = {QStringLiteral("Fiş"), QStringLiteral("@STARTNEW"), QStringLiteral("Ayran")};
            FrmPrintDocument dialog(&printer, true, &lines);
            auto* warning = dialog.findChild<QLabel*>(QStringLiteral("lbWarning"));
            bool flashed = false;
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

    void unusablePrinterRejects()
    {
        QStringList lines = {QStringLiteral("x")};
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
