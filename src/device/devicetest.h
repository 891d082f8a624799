#pragma once

#include <QString>

// The Test buttons of the device page: each builds a throw-away device from the page's current
// choice (not from what is saved), runs the kind's test operation and deletes it again. The cached
// devices are released first, so no live device holds the port under test.
namespace DeviceTest
{

enum class Outcome {
    Sent,            // the test commands went out
    NoModel,         // no model chosen, or none this build can drive
    ConnectionError, // the port does not open
    Failed,          // the device was reached but refused; `detail` says why when it can
};

struct Result {
    Outcome outcome = Outcome::Failed;
    QString detail;
};

// The port is tried on its own before the device is built: a port that does not open costs one
// time-out of its own, and a device is never built against it.
Result display(const QString& model, const QString& port, bool hardwareFlow, const QString& keyboardModel);
Result keyboard(const QString& model, const QString& vfdPort);
Result scale(const QString& model, const QString& port);
Result barcode(const QString& model, const QString& port);
Result callerId(const QString& model, const QString& port);
Result printer(const QString& model, const QString& port);
// The drawer kicked through the printer `printerModel` on `printerPort` (printer drawers) or on the
// display's port (drawers inside the display unit).
Result cashDrawer(const QString& model, const QString& printerModel, const QString& printerPort,
                  const QString& vfdPort);

// Opens and closes the port an address names, waiting at most `timeoutMs` (Bluetooth: its own
// three rounds of it).
bool portOpens(const QString& address, int timeoutMs);

} // namespace DeviceTest
