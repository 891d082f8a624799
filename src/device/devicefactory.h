#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QObject;
class IKeyboardDevice;
class IVfdDevice;
class IPrinterDevice;
class IScaleDevice;
class IBarcodeDevice;
class ICashDrawerDevice;
class ICallerIDDevice;

// The devices of this terminal, built from the model codes in the settings on first use and kept
// until releaseDevices(). GUI thread only. Every device is created without a parent and belongs to
// these accessors; callers never delete what they return.
IKeyboardDevice* keyboard();
IVfdDevice* vfd();
IPrinterDevice* printer();
IPrinterDevice* billPrinter();
IScaleDevice* scale();
IBarcodeDevice* barcode();
ICashDrawerDevice* cashDrawer();
bool hasVfd();

// The constructors behind the accessors; what they return belongs to the caller. Null for a model
// code that is unknown or whose driver this build lacks.
IKeyboardDevice* createKeyboard(const QString& model, const QString& port);
IVfdDevice* createVfd(const QString& model);
IPrinterDevice* createPrinter(const QString& model, const QString& port);
IScaleDevice* createScale(const QString& model);
IBarcodeDevice* createBarcode(const QString& model);
ICashDrawerDevice* createCashDrawer(const QString& model);
ICallerIDDevice* createCallerId(const QString& model, const QString& port);

void releaseDevices();

enum class DeviceRole { Keyboard, Vfd, Printer, Scale, Barcode, CashDrawer, CallerId };

namespace DeviceFactory
{
// Builds one model's driver; `port` is empty when the driver reads its own port setting.
using Creator = std::function<QObject*(const QString& model, const QString& port)>;

// The model codes a role accepts, exactly as stored in the settings, in the order their drivers
// registered. The keyboard role's empty code stands for every code it does not know.
const QStringList& modelCodes(DeviceRole role);
// The drivers of this library register on first use; drivers that need the user interface (the
// keyboards) register from the application. A code registered again gets the new creator.
bool registerModel(DeviceRole role, const QString& model, Creator creator);
bool hasDriver(DeviceRole role, const QString& model);

// A driver names its codes once, in `static QStringList modelCodes()`, and builds itself in
// `static QObject* create(const QString& model, const QString& port)`; the factory's lists come
// from here, so a code cannot be offered without the driver that serves it.
template <class Driver> void addDriver(DeviceRole role)
{
    for (const QString& code : Driver::modelCodes())
        registerModel(role, code, [](const QString& model, const QString& port) -> QObject* {
            return Driver::create(model, port);
        });
}
} // namespace DeviceFactory
