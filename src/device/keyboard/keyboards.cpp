#include "device/keyboard/keyboards.h"

#include "core/appsettings.h"
#include "device/devicefactory.h"
#include "device/display/ivfddevice.h"
#include "device/keyboard/keyboard_escort.h"
#include "device/keyboard/keyboard_hengyu.h"
#include "device/keyboard/keyboard_ipos.h"
#include "device/keyboard/keyboard_mpos.h"
#include "device/keyboard/keyboard_pc.h"
#include "device/keyboard/keyboard_toshiba67.h"

namespace
{
// The display of a serial keyboard is the keyboard object itself, and only when that keyboard is
// the one configured; the factory never deletes it twice (releaseDevices compares the objects).
DeviceFactory::Creator keyboardDisplay(const char* family)
{
    return [family](const QString&, const QString&) -> QObject* {
        if (!AppSettings::getString(SettingKey::keyboardModel).toUpper().contains(QLatin1String(family)))
            return nullptr;
        auto* object = dynamic_cast<QObject*>(keyboard());
        return dynamic_cast<IVfdDevice*>(object) ? object : nullptr;
    };
}
} // namespace

void registerKeyboards()
{
    using DeviceFactory::addDriver;
    addDriver<KeyboardMPos>(DeviceRole::Keyboard);
    addDriver<KeyboardIPos>(DeviceRole::Keyboard);
    addDriver<KeyboardHengyu>(DeviceRole::Keyboard);
    addDriver<KeyboardEscort>(DeviceRole::Keyboard);
    addDriver<KeyboardToshiba67Keys>(DeviceRole::Keyboard);
    addDriver<KeyboardPC>(DeviceRole::Keyboard);
    DeviceFactory::registerModel(DeviceRole::Vfd, QStringLiteral("VFD_HENGYU_WITH_KEYBOARD"),
                                 keyboardDisplay("HENGYU"));
    DeviceFactory::registerModel(DeviceRole::Vfd, QStringLiteral("VFD_ESCORT_WITH_KEYBOARD"),
                                 keyboardDisplay("ESCORT"));
}
