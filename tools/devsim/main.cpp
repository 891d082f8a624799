// vkdevsim: plays one peripheral on a pseudo-terminal or a loopback TCP port, prints what the POS
// sends and takes operator commands on standard input.
#include "devsim/devicesimulator.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <cstdio>
#include <mutex>
#include <unistd.h>

// Parses the options, builds the model and starts the simulator. It then serves operator lines
// from standard input on the event loop until quit, exit or end of input.
int main(int argc, char* argv[])
{
    // Pictures of the paper need fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vkdevsim"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated POS peripheral for Velkaro"));
    parser.addHelpOption();
    // The help text lists every known model name. Without --model, the generic device is used.
    const QCommandLineOption modelOpt(QStringLiteral("model"),
                                      QStringLiteral("Device model: ") +
                                          simModelNames().join(QStringLiteral(", ")),
                                      QStringLiteral("name"), QStringLiteral("generic"));
    const QCommandLineOption tcpOpt(QStringLiteral("tcp"),
                                    QStringLiteral("Listen on 127.0.0.1:PORT instead of a pty."),
                                    QStringLiteral("port"));
    const QCommandLineOption linkOpt(
        QStringLiteral("link"), QStringLiteral("Keep a symlink at PATH to the pty, for a stable address."),
        QStringLiteral("path"));
    const QCommandLineOption baudOpt(QStringLiteral("baud"),
                                     QStringLiteral("Baud rate shown in the address."),
                                     QStringLiteral("rate"), QStringLiteral("9600"));
    parser.addOptions({modelOpt, tcpOpt, linkOpt, baudOpt});
    parser.process(app);

    // A name no factory knows yields null. Exit status is 2 for a bad model and 1 when the
    // simulator cannot start.
    std::unique_ptr<SimModel> model = createSimModel(parser.value(modelOpt));
    if (!model) {
        fprintf(stderr, "unknown model %s; known: %s\n", qPrintable(parser.value(modelOpt)),
                qPrintable(simModelNames().join(QStringLiteral(", "))));
        return 2;
    }
    DeviceSimulator::Options options;
    if (parser.isSet(tcpOpt)) {
        options.transport = DeviceSimulator::Transport::Tcp;
        // A value that does not parse as a number becomes port 0 through toUInt.
        options.tcpPort = quint16(parser.value(tcpOpt).toUInt());
    }
    options.linkPath = parser.value(linkOpt);
    // Per the option's help, the baud rate is only shown in the address; a non-numeric value
    // becomes 0.
    options.baud = parser.value(baudOpt).toInt();
    // Read before model is handed over by std::move.
    const QString modelName = model->name();
    DeviceSimulator sim(std::move(model), options);
    if (!sim.isRunning()) {
        fprintf(stderr, "cannot start: %s\n", qPrintable(sim.errorString()));
        return 1;
    }

    // Static so the capture-free lambda can use it. The mutex serialises every say call, whichever
    // callback makes it, so printed lines never interleave. fflush pushes each line out at once,
    // even when stdout is a pipe.
    static std::mutex out;
    auto say = [](const QString& text) {
        std::lock_guard<std::mutex> lock(out);
        printf("%s\n", qPrintable(text));
        fflush(stdout);
    };
    say(QStringLiteral("%1 device ready. Port address for the settings: %2")
            .arg(modelName, sim.portAddress()));
    say(QStringLiteral("Type 'help' for commands."));
    // Each burst from the POS is printed as the model's description, prefixed with "<<".
    sim.setObserver(
        [say](const QByteArray&, const QString& description) { say(QStringLiteral("<< ") + description); });

    // The notifier fires when stdin is readable. A failed read there means end of input and quits.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QTextStream in(stdin);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        QString line;
        if (!in.readLineInto(&line)) {
            app.quit();
            return;
        }
        line = line.trimmed();
        if (line == QLatin1String("quit") || line == QLatin1String("exit")) {
            app.quit();
        } else if (line == QLatin1String("help")) {
            // quit is appended to the help because this loop handles it, not the simulator.
            say(sim.help().join(QLatin1Char('\n')) + QStringLiteral("\nquit"));
        } else if (line == QLatin1String("address")) {
            say(sim.portAddress());
        } else if (!line.isEmpty()) {
            // Any other line goes to the simulator, and an empty result means success. After a
            // successful plug command, the address is printed again.
            const QString error = sim.command(line);
            if (!error.isEmpty())
                say(error);
            else if (line.startsWith(QLatin1String("plug")))
                say(QStringLiteral("Port address: ") + sim.portAddress());
        }
    });
    return app.exec();
}
