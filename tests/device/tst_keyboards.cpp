/*
 * Tests the keyboard drivers: which class the factory builds for each model code, each model's key
 * predicates against a table written from the keycaps, the letter legend tables, and how keys are
 * routed into line edits, text edits, combo boxes, dialogs and item views. Label keys, function
 * key numbers, card prefixes and the question dialog follow, then the serial keyboards and their
 * customer displays against a KeyboardSimModel simulator. Keys come from typed(), which gives a
 * non-zero timestamp; a zero timestamp marks an event the drivers posted themselves, and several
 * tests check that such events are left alone. Every test starts with devices released, settings
 * cleared and no key mapping.
 */
#include "component/dlgquestion.h"
#include "component/vkkeymapping.h"
#include "core/appsettings.h"
#include "core/vkexception.h"
#include "device/devicefactory.h"
#include "device/keyboard/keyboard_escort.h"
#include "device/keyboard/keyboard_hengyu.h"
#include "device/keyboard/keyboard_ipos.h"
#include "device/keyboard/keyboard_mpos.h"
#include "device/keyboard/keyboard_pc.h"
#include "device/keyboard/keyboard_toshiba67.h"
#include "device/keyboard/keyboards.h"
#include "devsim/devicesimulator.h"
#include "devsim/keyboardmodels.h"
#include "support/vktestenv.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace
{
using Pred = bool (IKeyboardDevice::*)(QKeyEvent*);

// A key as the keyboard typed it: a non-zero time stamp, unlike the events the drivers post.
std::unique_ptr<QKeyEvent> typed(int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                                 const QString& text = QString(), ulong timestamp = 4711)
{
    // A QKeyEvent's timestamp is zero unless set, which would make it look like a posted event, so
    // the stamp is set explicitly.
    auto e = std::make_unique<QKeyEvent>(QEvent::KeyPress, key, mods, text);
    e->setTimestamp(timestamp);
    return e;
}

const QHash<QString, Pred>& predicateMembers()
{
    // Maps each predicate name to a pointer to member, so data rows can name a predicate as a
    // string; isExtraKey and isModelKey are reached only through hand-written rows, not
    // predicateTable.
    static const QHash<QString, Pred> p = {
        {"isClearKey", &IKeyboardDevice::isClearKey},
        {"isMinusKey", &IKeyboardDevice::isMinusKey},
        {"isShiftCommaKey", &IKeyboardDevice::isShiftCommaKey},
        {"isF4Key", &IKeyboardDevice::isF4Key},
        {"isSpaceKey", &IKeyboardDevice::isSpaceKey},
        {"isUpKey", &IKeyboardDevice::isUpKey},
        {"isBackspaceKey", &IKeyboardDevice::isBackspaceKey},
        {"isEscapeKey", &IKeyboardDevice::isEscapeKey},
        {"isShiftIKey", &IKeyboardDevice::isShiftIKey},
        {"isRightKey", &IKeyboardDevice::isRightKey},
        {"isShiftSixKey", &IKeyboardDevice::isShiftSixKey},
        {"isDeleteKey", &IKeyboardDevice::isDeleteKey},
        {"isPageDownKey", &IKeyboardDevice::isPageDownKey},
        {"isSCedillaKey", &IKeyboardDevice::isSCedillaKey},
        {"isLeftKey", &IKeyboardDevice::isLeftKey},
        {"isPlusKey", &IKeyboardDevice::isPlusKey},
        {"isEnterKey", &IKeyboardDevice::isEnterKey},
        {"isRKey", &IKeyboardDevice::isRKey},
        {"isShiftRKey", &IKeyboardDevice::isShiftRKey},
        {"isSKey", &IKeyboardDevice::isSKey},
        {"isShiftF7Key", &IKeyboardDevice::isShiftF7Key},
        {"isShiftF5Key", &IKeyboardDevice::isShiftF5Key},
        {"isZeroKey", &IKeyboardDevice::isZeroKey},
        {"isAltDeleteKey", &IKeyboardDevice::isAltDeleteKey},
        {"isTripleZeroKey", &IKeyboardDevice::isTripleZeroKey},
        {"isF5Key", &IKeyboardDevice::isF5Key},
        {"isExtraKey", &IKeyboardDevice::isExtraKey},
        {"isModelKey", &IKeyboardDevice::isModelKey},
    };
    return p;
}

// The predicate table of the keyboards, written out here a second time from the keycaps, so a
// slip in a driver's table shows. Shift: ' ' either way, '+' held, '-' not held; key 0: never.
struct KeySpec {
    // A Qt key code or a raw character code; 0 means the model has no such key.
    int key;
    // One of ' ', '+' or '-', as described above.
    char shift;
};
struct PredicateSpec {
    const char* predicate;
    // One column per model, read in predicates_data through a pointer to data member.
    KeySpec mpos, toshiba, pc, ipos, hengyu;
};
// Raw values used as key codes for these two letters in the table below.
constexpr int Iu = 0x130; // İ
constexpr int Sc = 0x15E; // Ş
// Rows are predicate names, columns the models; predicates_data expands every cell into one or
// more test rows.
const PredicateSpec predicateTable[] = {
    {"isClearKey", {0, ' '}, {Qt::Key_Backspace, ' '}, {0, ' '}, {0, ' '}, {0, ' '}},
    {"isMinusKey",
     {Qt::Key_Minus, ' '},
     {Qt::Key_U, ' '},
     {Qt::Key_Question, ' '},
     {Qt::Key_Minus, ' '},
     {'w', ' '}},
    {"isShiftCommaKey", {Qt::Key_Comma, '+'}, {Qt::Key_H, ' '}, {Iu, '+'}, {Qt::Key_F3, ' '}, {'r', ' '}},
    {"isF4Key", {Qt::Key_F4, ' '}, {Qt::Key_C, ' '}, {Qt::Key_Asterisk, ' '}, {Qt::Key_F4, ' '}, {'t', ' '}},
    {"isSpaceKey",
     {Qt::Key_Space, ' '},
     {Qt::Key_Z, ' '},
     {Qt::Key_Space, ' '},
     {Qt::Key_Space, ' '},
     {'q', ' '}},
    {"isUpKey", {Qt::Key_Up, ' '}, {Qt::Key_Y, ' '}, {Qt::Key_F2, ' '}, {Qt::Key_Up, ' '}, {'v', ' '}},
    {"isBackspaceKey",
     {Qt::Key_Backspace, ' '},
     {Qt::Key_G, ' '},
     {Qt::Key_Backspace, ' '},
     {Qt::Key_Backspace, ' '},
     {0x1C, ' '}},
    {"isEscapeKey",
     {Qt::Key_Escape, '-'},
     {Qt::Key_QuoteDbl, ' '},
     {Qt::Key_Escape, ' '},
     {Qt::Key_Escape, ' '},
     {'s', '-'}},
    {"isShiftIKey", {Iu, '+'}, {Sc, ' '}, {Iu, ' '}, {Qt::Key_Home, ' '}, {'D', ' '}},
    {"isRightKey", {Qt::Key_Right, '-'}, {0, ' '}, {Qt::Key_Right, '-'}, {Qt::Key_Tab, ' '}, {'y', ' '}},
    {"isShiftSixKey",
     {Qt::Key_6, '+'},
     {Qt::Key_I, ' '},
     {Qt::Key_Right, '+'},
     {Qt::Key_Right, ' '},
     {'{', ' '}},
    {"isDeleteKey",
     {Qt::Key_Delete, ' '},
     {Qt::Key_B, ' '},
     {Qt::Key_F1, ' '},
     {Qt::Key_Delete, ' '},
     {'B', ' '}},
    {"isPageDownKey",
     {Qt::Key_PageDown, ' '},
     {Qt::Key_Alt, ' '},
     {Qt::Key_F3, ' '},
     {Qt::Key_PageDown, ' '},
     {'O', ' '}},
    {"isSCedillaKey",
     {Sc, ' '},
     {Qt::Key_Control, ' '},
     {Qt::Key_F4, ' '},
     {Qt::Key_PageUp, ' '},
     {'P', ' '}},
    {"isLeftKey",
     {Qt::Key_Left, ' '},
     {Qt::Key_Tab, ' '},
     {Qt::Key_Left, ' '},
     {Qt::Key_Left, ' '},
     {'u', ' '}},
    {"isPlusKey",
     {Qt::Key_Plus, ' '},
     {Qt::Key_Enter, ' '},
     {Qt::Key_F5, ' '},
     {Qt::Key_Plus, ' '},
     {'k', ' '}},
    {"isEnterKey",
     {Qt::Key_Return, ' '},
     {Qt::Key_Enter, ' '},
     {Qt::Key_Return, ' '},
     {Qt::Key_Return, ' '},
     {Qt::Key_Return, ' '}},
    {"isRKey", {Qt::Key_R, ' '}, {Qt::Key_O, ' '}, {Qt::Key_Down, ' '}, {Qt::Key_F1, ' '}, {'(', ' '}},
    {"isShiftRKey", {Qt::Key_R, '+'}, {Qt::Key_A, ' '}, {Qt::Key_R, '+'}, {Qt::Key_R, '+'}, {'R', ' '}},
    {"isSKey", {Qt::Key_S, ' '}, {Qt::Key_N, ' '}, {Qt::Key_Up, ' '}, {Qt::Key_F2, ' '}, {'S', ' '}},
    {"isShiftF7Key",
     {Qt::Key_F7, '+'},
     {Qt::Key_Minus, '+'},
     {Qt::Key_F11, '+'},
     {Qt::Key_F11, '-'},
     {'0', ' '}},
    {"isShiftF5Key", {Qt::Key_F5, '+'}, {Qt::Key_T, ' '}, {Qt::Key_F12, '+'}, {Qt::Key_F12, '-'}, {'j', ' '}},
    {"isZeroKey", {Qt::Key_0, ' '}, {Qt::Key_Insert, ' '}, {Qt::Key_0, ' '}, {Qt::Key_0, ' '}, {'0', ' '}},
    {"isAltDeleteKey", {0, ' '}, {Qt::Key_Delete, ' '}, {0, ' '}, {0, ' '}, {0, ' '}},
    {"isTripleZeroKey",
     {Qt::Key_Ccedilla, ' '},
     {Qt::Key_Pause, ' '},
     {Qt::Key_Ccedilla, ' '},
     {Qt::Key_Ccedilla, ' '},
     {'0', ' '}},
    {"isF5Key", {Qt::Key_F5, '-'}, {Qt::Key_Asterisk, ' '}, {Qt::Key_F12, ' '}, {Qt::Key_F10, '-'}, {0, ' '}},
};

// Wedge keyboards come straight from their classes; the serial ones need a port that is not there,
// so they never reach for a real serial line.
std::unique_ptr<IKeyboardDevice> makeKeyboard(const QString& model)
{
    // The model code goes straight to createKeyboard, so an empty code is what the pc rows use.
    return std::unique_ptr<IKeyboardDevice>(createKeyboard(model, QStringLiteral("S/nonexistent/tty|9600")));
}

// Records the key presses a widget receives, as the screens would see them.
class KeyRecorder : public QObject
{
public:
    // The fields are copied because the event object is gone once the filter returns.
    struct Key {
        int key;
        QString text;
        ulong timestamp;
        Qt::KeyboardModifiers modifiers;
    };
    QList<Key> keys;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(event);
            keys.append({k->key(), k->text(), k->timestamp(), k->modifiers()});
        }
        // Returning false passes every key on to the edit; the recorder only watches.
        return false;
    }
};

// A serial keyboard against its simulator over a real pseudo-terminal.
struct SerialBench {
    // Kept so tests can read the decoded display lines; it stays valid only while sim exists.
    KeyboardSimModel* model = nullptr; // owned by the simulator
    std::unique_ptr<DeviceSimulator> sim;
    // Declared after sim, so it is destroyed before sim, as members are destroyed in reverse
    // order.
    std::unique_ptr<IKeyboardDevice> keyboard;

    explicit SerialBench(const QString& family)
    {
        auto m = std::make_unique<KeyboardSimModel>(
            family == QLatin1String("hengyu") ? KeyboardSimModel::Hengyu : KeyboardSimModel::Escort);
        model = m.get();
        sim = std::make_unique<DeviceSimulator>(std::move(m), DeviceSimulator::Options());
        // The keyboard is created with an empty address, so its port must already be in vfdPort.
        AppSettings::setValue(SettingKey::vfdPort, sim->portAddress());
        keyboard.reset(createKeyboard(family == QLatin1String("hengyu")
                                          ? QStringLiteral("KEYBOARD_HENGYU_S60D")
                                          : QStringLiteral("KEYBOARD_ESCORT"),
                                      QString()));
    }
    // The serial keyboard doubles as the customer display; the cross-cast gives null for a
    // keyboard that is not one.
    IVfdDevice* display() const { return dynamic_cast<IVfdDevice*>(keyboard.get()); }
};
} // namespace

class TstKeyboards : public QObject
{
    Q_OBJECT
    VkTestEnv env;

private slots:
    void initTestCase() { registerKeyboards(); }
    void init()
    {
        releaseDevices();
        env.clearSettings();
        // Removes any key mapping a previous test installed, as dialogsAskTheKeyboard does, so
        // later tests see none.
        VkKeyMapping::install(nullptr);
    }
    void cleanupTestCase() { releaseDevices(); }

    void factoryBuildsEachModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("className");
        QTest::newRow("mpos 15A") << "KEYBOARD_MPOS_15A"
                                  << "KeyboardMPos";
        QTest::newRow("mpos 16A") << "KEYBOARD_MPOS_16A"
                                  << "KeyboardMPos";
        QTest::newRow("ipos") << "KEYBOARD_IPOS_S78B"
                              << "KeyboardIPos";
        QTest::newRow("hengyu") << "KEYBOARD_HENGYU_S60D"
                                << "KeyboardHengyu";
        QTest::newRow("escort") << "KEYBOARD_ESCORT"
                                << "KeyboardEscort";
        QTest::newRow("toshiba") << "KEYBOARD_TOSHIBA_67"
                                 << "KeyboardToshiba67Keys";
        QTest::newRow("empty") << ""
                               << "KeyboardPC";
        QTest::newRow("unknown") << "KEYBOARD_NONE"
                                 << "KeyboardPC";
        // Model codes are matched case-sensitively: the lower-case code falls back to the PC class
        // like empty and unknown codes.
        QTest::newRow("case differs") << "keyboard_escort"
                                      << "KeyboardPC";
    }
    void factoryBuildsEachModel()
    {
        QFETCH(QString, model);
        QFETCH(QString, className);
        // A port path that does not exist, so the serial models are built without a real line.
        AppSettings::setValue(SettingKey::vfdPort,
                              QString(QStringLiteral("S") + env.path(QStringLiteral("no-tty"))));
        // keyboard() builds from this setting; the class name of the result is what the row
        // checks.
        AppSettings::setValue(SettingKey::keyboardModel, model);
        auto* object = dynamic_cast<QObject*>(keyboard());
        QVERIFY(object);
        QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
        // Both mpos codes share one class; isVariant16A tells them apart.
        if (className == QLatin1String("KeyboardMPos"))
            QCOMPARE(static_cast<KeyboardMPos*>(object)->isVariant16A(),
                     model.endsWith(QLatin1String("16A")));
    }

    void predicates_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("predicate");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        // Each model pairs a row label and factory code with the column of predicateTable to read.
        const struct {
            const char* name;
            const char* code;
            KeySpec PredicateSpec::*column;
        } models[] = {{"mpos", "KEYBOARD_MPOS_15A", &PredicateSpec::mpos},
                      {"toshiba", "KEYBOARD_TOSHIBA_67", &PredicateSpec::toshiba},
                      {"pc", "", &PredicateSpec::pc},
                      {"ipos", "KEYBOARD_IPOS_S78B", &PredicateSpec::ipos},
                      {"hengyu", "KEYBOARD_HENGYU_S60D", &PredicateSpec::hengyu}};
        // Worked case: the mpos isEscapeKey cell {Key_Escape, '-'} gives "mpos isEscapeKey" true
        // without shift and "mpos isEscapeKey with shift" false.
        const int shift = int(Qt::ShiftModifier);
        for (const auto& m : models) {
            for (const PredicateSpec& p : predicateTable) {
                // Pointer-to-member access picks this model's KeySpec from the row.
                const KeySpec k = p.*(m.column);
                const QString row =
                    QStringLiteral("%1 %2").arg(QLatin1String(m.name), QLatin1String(p.predicate));
                // For a key the model lacks, four common keys are tried and all must be refused.
                if (k.key == 0) {
                    // A key the model does not have: nothing a keyboard sends counts.
                    for (int key :
                         {int(Qt::Key_Return), int(Qt::Key_Backspace), int(Qt::Key_Delete), int(Qt::Key_A)})
                        QTest::newRow(qPrintable(row + QStringLiteral(" never %1").arg(key)))
                            << m.code << p.predicate << key << 0 << QString() << false;
                    continue;
                }
                QTest::newRow(qPrintable(row))
                    << m.code << p.predicate << k.key << (k.shift == '+' ? shift : 0) << QString() << true;
                // '+' cells also get a row without shift, which must fail.
                if (k.shift == '+')
                    QTest::newRow(qPrintable(row + " without shift"))
                        << m.code << p.predicate << k.key << 0 << QString() << false;
                // '-' cells also get a row with shift, which must fail.
                if (k.shift == '-')
                    QTest::newRow(qPrintable(row + " with shift"))
                        << m.code << p.predicate << k.key << shift << QString() << false;
                // ' ' cells get a second positive row with shift held, since shift makes no
                // difference.
                if (k.shift == ' ' && k.key != Qt::Key_Shift)
                    QTest::newRow(qPrintable(row + " either shift"))
                        << m.code << p.predicate << k.key << shift << QString() << true;
            }
        }
        // The 16A swaps the zero and triple-zero keys relative to the 15A, which a single column
        // cannot express.
        QTest::newRow("mpos 16A isZeroKey Ç")
            << "KEYBOARD_MPOS_16A"
            << "isZeroKey" << int(Qt::Key_Ccedilla) << 0 << QString() << true;
        QTest::newRow("mpos 16A isZeroKey 0") << "KEYBOARD_MPOS_16A"
                                              << "isZeroKey" << int(Qt::Key_0) << 0 << QString() << false;
        QTest::newRow("mpos 16A isTripleZeroKey 0")
            << "KEYBOARD_MPOS_16A"
            << "isTripleZeroKey" << int(Qt::Key_0) << 0 << QString() << true;
        // The model key is a different key on each model, and the PC fallback refuses the mpos
        // one.
        QTest::newRow("mpos isModelKey Ö") << "KEYBOARD_MPOS_15A"
                                           << "isModelKey" << 214 << 0 << QString() << true;
        QTest::newRow("toshiba isModelKey .") << "KEYBOARD_TOSHIBA_67"
                                              << "isModelKey" << 46 << 0 << QString() << true;
        QTest::newRow("hengyu isModelKey m") << "KEYBOARD_HENGYU_S60D"
                                             << "isModelKey" << 109 << 0 << QString() << true;
        QTest::newRow("pc isModelKey F6") << ""
                                          << "isModelKey" << int(Qt::Key_F6) << 0 << QString() << true;
        QTest::newRow("ipos isModelKey End") << "KEYBOARD_IPOS_S78B"
                                             << "isModelKey" << int(Qt::Key_End) << 0 << QString() << true;
        QTest::newRow("pc isModelKey Ö") << ""
                                         << "isModelKey" << 214 << 0 << QString() << false;
        // The Hengyu's digits arrive as text with key code 0.
        QTest::newRow("hengyu isZeroKey as text") << "KEYBOARD_HENGYU_S60D"
                                                  << "isZeroKey" << 0 << 0 << "0" << true;
        // Text "00" is not the zero key, so only a single "0" counts.
        QTest::newRow("hengyu isZeroKey 00") << "KEYBOARD_HENGYU_S60D"
                                             << "isZeroKey" << 0 << 0 << "00" << false;
        // The Escort's function keys are its raw bytes as negative codes.
        const struct {
            const char* predicate;
            int key;
            const char* text;
            bool expected;
        } escort[] = {{"isBackspaceKey", -0x44, "", true}, // byte BC
                      {"isMinusKey", -0x3B, "", true},     // byte C5
                      {"isExtraKey", -0x41, "", true},     // byte BF
                      {"isBackspaceKey", Qt::Key_Backspace, "", false},
                      {"isEnterKey", Qt::Key_Return, "", true},
                      {"isZeroKey", 0, "0", true},
                      {"isTripleZeroKey", 0, "000", true},
                      {"isTripleZeroKey", 0, "00", false},
                      {"isShiftSixKey", Qt::Key_6, "", false},
                      {"isShiftF5Key", Qt::Key_F5, "", false},
                      {"isModelKey", -0x37, "", true}}; // byte C9
        // The row name includes key and text, so the two isTripleZeroKey rows keep distinct names.
        for (const auto& e : escort)
            QTest::newRow(
                qPrintable(QStringLiteral("escort %1 %2 %3").arg(e.predicate).arg(e.key).arg(e.text)))
                << "KEYBOARD_ESCORT" << e.predicate << e.key << 0 << QString::fromLatin1(e.text)
                << e.expected;
    }
    void predicates()
    {
        QFETCH(QString, model);
        QFETCH(QString, predicate);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(bool, expected);
        // A fresh keyboard per row, so no state carries over between rows.
        const auto keyboard = makeKeyboard(model);
        QVERIFY(keyboard);
        const Pred pred = predicateMembers().value(predicate);
        // A predicate name missing from predicateMembers yields a null pointer, caught here.
        QVERIFY(pred);
        auto event = typed(key, Qt::KeyboardModifiers(modifiers), text);
        // Calls the predicate through its pointer to member on the keyboard object.
        QCOMPARE(((*keyboard).*pred)(event.get()), expected);
        // The same key posted by the program is never a POS key.
        event->setTimestamp(0);
        QVERIFY(!((*keyboard).*pred)(event.get()));
    }

    // translate returns a character code or 0; in numeric mode letters give 0 while the period
    // still passes, and digits and function keys give 0 in either mode.
    void translateTables_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* name, const char* model, int key, bool shift, bool numeric,
                            const QString& expected) {
            QTest::newRow(name) << model << key << shift << numeric << expected;
        };
        const char* mpos = "KEYBOARD_MPOS_15A";
        row("mpos A", mpos, Qt::Key_A, false, false, "A");
        // One key carries two legends: A types A, and with shift the second legend D.
        row("mpos shift A", mpos, Qt::Key_A, true, false, "D");
        row("mpos D", mpos, Qt::Key_D, false, false, "Ç");
        row("mpos shift E", mpos, Qt::Key_E, true, false, "J");
        row("mpos H", mpos, Qt::Key_H, false, false, "İ");
        row("mpos shift M", mpos, Qt::Key_M, true, false, "Ş");
        row("mpos P", mpos, Qt::Key_P, false, false, "Ü");
        row("mpos shift Q", mpos, Qt::Key_Q, true, false, "Z");
        row("mpos numeric letter", mpos, Qt::Key_A, false, true, "");
        row("mpos period", mpos, Qt::Key_Period, false, false, ".");
        row("mpos shift period", mpos, Qt::Key_Period, true, false, ":");
        row("mpos numeric period", mpos, Qt::Key_Period, false, true, ".");
        row("mpos shift asterisk", mpos, Qt::Key_Asterisk, true, false, "/");
        row("mpos comma", mpos, Qt::Key_Comma, false, false, ",");
        row("mpos digit is not translated", mpos, Qt::Key_1, false, false, "");
        row("mpos R is a function key", mpos, Qt::Key_R, false, false, "");
        row("toshiba D", "KEYBOARD_TOSHIBA_67", Qt::Key_D, false, false, "A");
        row("toshiba shift W", "KEYBOARD_TOSHIBA_67", Qt::Key_W, true, false, "Ü");
        row("toshiba function letter", "KEYBOARD_TOSHIBA_67", Qt::Key_G, false, false, "");
        row("toshiba numeric", "KEYBOARD_TOSHIBA_67", Qt::Key_D, false, true, "");
        // The PC fallback passes the typed letter through, and shift gives the ordinary shifted
        // character, such as ';' for comma.
        row("pc Ş", "", 0x15E, false, false, "Ş");
        row("pc shift Q", "", Qt::Key_Q, true, false, "Q");
        row("pc shift comma", "", Qt::Key_Comma, true, false, ";");
        row("pc numeric", "", Qt::Key_K, false, true, "");
        row("ipos B", "KEYBOARD_IPOS_S78B", Qt::Key_B, false, false, "C");
        row("ipos shift B", "KEYBOARD_IPOS_S78B", Qt::Key_B, true, false, "Ç");
        row("ipos shift F", "KEYBOARD_IPOS_S78B", Qt::Key_F, true, false, "İ");
        row("hengyu has no legends", "KEYBOARD_HENGYU_S60D", Qt::Key_A, false, false, "");
    }
    void translateTables()
    {
        QFETCH(QString, model);
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(bool, numeric);
        QFETCH(QString, expected);
        const auto keyboard = makeKeyboard(model);
        auto event = typed(key, shift ? Qt::ShiftModifier : Qt::NoModifier);
        const int c = keyboard->translate(event.get(), numeric);
        // A zero result is compared as an empty string.
        QCOMPARE(c ? QString(QChar(c)) : QString(), expected);
    }

    // Every key that types a letter on a POS keyboard has one legend pair; two keys giving the same
    // letter would make one of them useless.
    void legendsCoverTheAlphabetOnce_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("mpos") << "KEYBOARD_MPOS_15A";
        QTest::newRow("toshiba") << "KEYBOARD_TOSHIBA_67";
        QTest::newRow("ipos") << "KEYBOARD_IPOS_S78B";
    }
    void legendsCoverTheAlphabetOnce()
    {
        QFETCH(QString, model);
        const auto keyboard = makeKeyboard(model);
        QString seen;
        // Every key code below 0x200 is tried with and without shift, which covers the raw values
        // used for İ and Ş; the failure message names the letter found twice.
        for (int key = 0; key < 0x200; ++key)
            for (bool shift : {false, true}) {
                auto event = typed(key, shift ? Qt::ShiftModifier : Qt::NoModifier);
                const int c = keyboard->translate(event.get(), false);
                if (c && QChar(c).isLetter()) {
                    QVERIFY2(!seen.contains(QChar(c)), qPrintable(QString(QChar(c))));
                    seen += QChar(c);
                }
            }
        // The 29 letters this alphabet needs must each appear; letters beyond these are not
        // refused.
        for (const QChar c : QStringLiteral("ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ"))
            QVERIFY2(seen.contains(c), qPrintable(QString(c)));
    }

    void routeToLineEdit_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<bool>("consumed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<bool>("focusMoved");
        const int shift = int(Qt::ShiftModifier);
        // The edit holds "12|34" with the cursor after 2.
        QTest::newRow("esc deletes back")
            << "KEYBOARD_MPOS_15A" << int(Qt::Key_Escape) << 0 << false << true << "134" << 1 << false;
        QTest::newRow("shift esc is not routed")
            << "KEYBOARD_MPOS_15A" << int(Qt::Key_Escape) << shift << false << false << "1234" << 2 << false;
        QTest::newRow("shift R moves right")
            << "KEYBOARD_MPOS_15A" << int(Qt::Key_R) << shift << false << true << "1234" << 3 << false;
        QTest::newRow("shift S moves left")
            << "KEYBOARD_MPOS_15A" << int(Qt::Key_S) << shift << false << true << "1234" << 1 << false;
        QTest::newRow("R goes to the next field")
            << "KEYBOARD_MPOS_15A" << int(Qt::Key_R) << 0 << false << true << "1234" << 2 << true;
        // In numeric mode Ç types three zeros at the cursor: "12" + "000" + "34", cursor 2 + 3 =
        // 5.
        QTest::newRow("Ç types 000") << "KEYBOARD_MPOS_15A" << int(Qt::Key_Ccedilla) << 0 << true << true
                                     << "1200034" << 5 << false;
        QTest::newRow("16A: 0 types 000")
            << "KEYBOARD_MPOS_16A" << int(Qt::Key_0) << 0 << true << true << "1200034" << 5 << false;
        // Shift D types its second legend G at the cursor.
        QTest::newRow("legend") << "KEYBOARD_MPOS_15A" << int(Qt::Key_D) << shift << false << true << "12G34"
                                << 3 << false;
        QTest::newRow("numeric letter is left alone")
            << "KEYBOARD_MPOS_15A" << int(Qt::Key_D) << 0 << true << false << "1234" << 2 << false;
        QTest::newRow("toshiba: its R key goes on")
            << "KEYBOARD_TOSHIBA_67" << int(Qt::Key_O) << 0 << false << true << "1234" << 2 << true;
        QTest::newRow("ipos: its escape")
            << "KEYBOARD_IPOS_S78B" << int(Qt::Key_Escape) << shift << false << true << "134" << 1 << false;
        QTest::newRow("pc consumes nothing")
            << "" << int(Qt::Key_Escape) << 0 << false << false << "1234" << 2 << false;
        QTest::newRow("unknown model consumes nothing")
            << "KEYBOARD_NONE" << int(Qt::Key_D) << 0 << false << false << "1234" << 2 << false;
        // Serial keyboards send their own key events, so routing consumes nothing for them.
        QTest::newRow("serial keyboards post their own keys")
            << "KEYBOARD_ESCORT" << int(Qt::Key_Escape) << 0 << false << false << "1234" << 2 << false;
    }
    void routeToLineEdit()
    {
        QFETCH(QString, model);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, numeric);
        QFETCH(bool, consumed);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(bool, focusMoved);
        const auto keyboard = makeKeyboard(model);
        QWidget window;
        auto* edit = new QLineEdit(QStringLiteral("1234"), &window);
        auto* next = new QLineEdit(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(next);
        window.show();
        // The window is made active and the edit focused so the focus checks mean something; QTRY
        // waits for focus to arrive.
        QApplication::setActiveWindow(&window);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        // Cursor placed between "12" and "34" as the row comment describes.
        edit->setCursorPosition(2);

        auto event = typed(key, Qt::KeyboardModifiers(modifiers));
        // processEvents lets any events the driver posted land before text and cursor are checked.
        QCOMPARE(keyboard->routeToLineEdit(edit, event.get(), numeric), consumed);
        QCoreApplication::processEvents();
        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->cursorPosition(), cursor);
        // focusMoved means the key moved focus to the second edit.
        QCOMPARE(next->hasFocus(), focusMoved);
    }

    void routingToggleAndOwnEvents()
    {
        const auto keyboard = makeKeyboard(QStringLiteral("KEYBOARD_MPOS_15A"));
        QLineEdit edit(QStringLiteral("12"));
        auto esc = typed(Qt::Key_Escape);
        auto toggle = typed(Qt::Key_F11, Qt::ShiftModifier);
        // Shift F11 toggles routing; the toggle itself is consumed both times.
        QVERIFY(keyboard->routeToLineEdit(&edit, toggle.get(), false));
        // While routing is off, Esc and letters are passed through unconsumed.
        QVERIFY(!keyboard->routeToLineEdit(&edit, esc.get(), false));
        auto d = typed(Qt::Key_D);
        QVERIFY(!keyboard->routeToLineEdit(&edit, d.get(), false));
        QVERIFY(keyboard->routeToLineEdit(&edit, toggle.get(), false));
        QVERIFY(keyboard->routeToLineEdit(&edit, esc.get(), false));
        // What the driver posted itself comes back through the same filter and is left alone.
        esc->setTimestamp(0);
        QVERIFY(!keyboard->routeToLineEdit(&edit, esc.get(), false));
        QCoreApplication::processEvents();
        // "12" lost only one character, from the Esc routed after the second toggle.
        QCOMPARE(edit.text(), QStringLiteral("1"));
    }

    void routeToPlainTextEdit_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("expected");
        // The 15A types three zeros for Ç and a plain 0 for 0; the 16A swaps them.
        QTest::newRow("15A Ç") << "KEYBOARD_MPOS_15A" << int(Qt::Key_Ccedilla) << "ab000";
        QTest::newRow("15A 0") << "KEYBOARD_MPOS_15A" << int(Qt::Key_0) << "ab0";
        QTest::newRow("16A Ç") << "KEYBOARD_MPOS_16A" << int(Qt::Key_Ccedilla) << "ab0";
        QTest::newRow("16A 0") << "KEYBOARD_MPOS_16A" << int(Qt::Key_0) << "ab000";
        // Esc deletes the character before the cursor: "ab" becomes "a".
        QTest::newRow("esc") << "KEYBOARD_MPOS_15A" << int(Qt::Key_Escape) << "a";
        QTest::newRow("legend") << "KEYBOARD_MPOS_15A" << int(Qt::Key_L) << "abÖ";
    }
    void routeToPlainTextEdit()
    {
        QFETCH(QString, model);
        QFETCH(int, key);
        QFETCH(QString, expected);
        const auto keyboard = makeKeyboard(model);
        QPlainTextEdit edit;
        edit.setPlainText(QStringLiteral("ab"));
        edit.moveCursor(QTextCursor::End);
        auto event = typed(key);
        QVERIFY(keyboard->routeToPlainTextEdit(&edit, event.get()));
        QCoreApplication::processEvents();
        QCOMPARE(edit.toPlainText(), expected);
    }

    void routeToComboBox()
    {
        const auto keyboard = makeKeyboard(QStringLiteral("KEYBOARD_MPOS_15A"));
        QComboBox combo;
        combo.addItems({QStringLiteral("Nakit"), QStringLiteral("Kredi"), QStringLiteral("Yemek")});
        combo.setCurrentIndex(0);
        auto down = typed(Qt::Key_R, Qt::ShiftModifier);
        // Shift R moves to the next item and shift S to the previous; QTRY allows the change to
        // arrive later.
        QVERIFY(keyboard->routeToComboBox(&combo, down.get()));
        QTRY_COMPARE(combo.currentIndex(), 1);
        auto up = typed(Qt::Key_S, Qt::ShiftModifier);
        QVERIFY(keyboard->routeToComboBox(&combo, up.get()));
        QTRY_COMPARE(combo.currentIndex(), 0);
        auto esc = typed(Qt::Key_Escape);
        // Esc clears the selection, leaving no current item (-1).
        QVERIFY(keyboard->routeToComboBox(&combo, esc.get()));
        QCOMPARE(combo.currentIndex(), -1);
        auto digit = typed(Qt::Key_5);
        // Digits are not the combo box's concern and are not consumed.
        QVERIFY(!keyboard->routeToComboBox(&combo, digit.get()));
    }

    void routeToDialog()
    {
        const auto keyboard = makeKeyboard(QStringLiteral("KEYBOARD_MPOS_15A"));
        QDialog dialog;
        auto* edit = new QLineEdit(&dialog);
        new QVBoxLayout(&dialog);
        dialog.layout()->addWidget(edit);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        auto f3 = typed(Qt::Key_F3);
        QVERIFY(keyboard->routeToDialog(&dialog, f3.get()));
        auto legend = typed(Qt::Key_A, Qt::ShiftModifier);
        // F3 types a comma and shift A its legend D into the focused edit, giving ",D".
        QVERIFY(keyboard->routeToDialog(&dialog, legend.get()));
        QTRY_COMPARE(edit->text(), QStringLiteral(",D"));
        auto digit = typed(Qt::Key_7);
        QVERIFY(!keyboard->routeToDialog(&dialog, digit.get()));
        auto esc = typed(Qt::Key_Escape);
        // Esc accepts the dialog and hides it.
        QVERIFY(keyboard->routeToDialog(&dialog, esc.get()));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }

    void routeToItemView_data()
    {
        // row is the expected current row; -2 means further down than one step, -3 further up.
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("consumed");
        QTest::addColumn<int>("row");
        const int shift = int(Qt::ShiftModifier);
        // From row 5, R steps to row 6 and S to row 4.
        QTest::newRow("R down") << 30 << int(Qt::Key_R) << 0 << true << 6;
        QTest::newRow("S up") << 30 << int(Qt::Key_S) << 0 << true << 4;
        QTest::newRow("shift R page down") << 30 << int(Qt::Key_R) << shift << true << -2;
        QTest::newRow("shift S page up") << 30 << int(Qt::Key_S) << shift << true << -3;
        QTest::newRow("other keys are the view's") << 30 << int(Qt::Key_Escape) << 0 << false << 5;
        // An empty list still consumes the key, and no row becomes current.
        QTest::newRow("empty list takes the key") << 0 << int(Qt::Key_R) << 0 << true << -1;
    }
    void routeToItemView()
    {
        QFETCH(int, rows);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, consumed);
        QFETCH(int, row);
        const auto keyboard = makeKeyboard(QStringLiteral("KEYBOARD_MPOS_15A"));
        QListWidget view;
        // A fixed height shorter than thirty rows makes page steps move by more than one row.
        view.resize(200, 150);
        for (int i = 0; i < rows; ++i)
            view.addItem(QStringLiteral("Ürün %1").arg(i));
        view.show();
        // The view needs its real geometry before page steps can be measured.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        if (rows)
            view.setCurrentRow(5);
        auto event = typed(key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(keyboard->routeToItemView(&view, event.get()), consumed);
        QCoreApplication::processEvents();
        if (row == -2)
            QVERIFY(view.currentRow() > 6); // a page further, however tall a page is
        else if (row == -3)
            QVERIFY(view.currentRow() < 4);
        else
            QCOMPARE(view.currentRow(), row);
    }

    void labelKeys_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QString>("expected");
        // Settings labelKey1 to labelKey28 hold P01 to P28; a key maps to one of these numbers,
        // and a key with no setting or no number gives an empty string.
        QTest::newRow("A") << "KEYBOARD_MPOS_15A" << int(Qt::Key_A) << false << "P01";
        QTest::newRow("shift A") << "KEYBOARD_MPOS_15A" << int(Qt::Key_A) << true << "P17";
        QTest::newRow("B") << "KEYBOARD_MPOS_15A" << int(Qt::Key_B) << false << "P02";
        QTest::newRow("Q is the 16th") << "KEYBOARD_MPOS_15A" << int(Qt::Key_Q) << false << "P16";
        QTest::newRow("shift L is the 27th") << "KEYBOARD_MPOS_15A" << int(Qt::Key_L) << true << "P27";
        QTest::newRow("shift M has no setting") << "KEYBOARD_MPOS_15A" << int(Qt::Key_M) << true << "";
        QTest::newRow("return is no label key") << "KEYBOARD_MPOS_15A" << int(Qt::Key_Return) << false << "";
        QTest::newRow("ipos A") << "KEYBOARD_IPOS_S78B" << int(Qt::Key_A) << false << "P01";
        QTest::newRow("pc letters type") << "" << int(Qt::Key_A) << false << "";
    }
    void labelKeys()
    {
        QFETCH(QString, model);
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(QString, expected);
        for (int i = 1; i <= 28; ++i)
            env.settings().setValue(QStringLiteral("labelKey%1").arg(i),
                                    QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')));
        const auto keyboard = makeKeyboard(model);
        auto event = typed(key, shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(keyboard->labelKey(event.get()), expected);
        // The same key posted by the program gives no label.
        event->setTimestamp(0);
        QCOMPARE(keyboard->labelKey(event.get()), QString());
    }

    void functionKeys_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<int>("expected");
        const char* mpos = "KEYBOARD_MPOS_15A";
        // On mpos, shift adds 6 to the number: F9 gives 1 and shift F9 7, F5 gives 6 and shift F5
        // 12.
        QTest::newRow("F9") << mpos << int(Qt::Key_F9) << false << 1;
        QTest::newRow("F10") << mpos << int(Qt::Key_F10) << false << 2;
        QTest::newRow("F8") << mpos << int(Qt::Key_F8) << false << 3;
        QTest::newRow("F5") << mpos << int(Qt::Key_F5) << false << 6;
        QTest::newRow("shift F9") << mpos << int(Qt::Key_F9) << true << 7;
        QTest::newRow("shift F5") << mpos << int(Qt::Key_F5) << true << 12;
        QTest::newRow("F1 is none") << mpos << int(Qt::Key_F1) << false << 0;
        // The serial keyboard answers 3 whatever key is given.
        QTest::newRow("escort any key") << "KEYBOARD_ESCORT" << int(Qt::Key_A) << false << 3;
        QTest::newRow("pc F12") << "" << int(Qt::Key_F12) << false << 12;
    }
    void functionKeys()
    {
        QFETCH(QString, model);
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(int, expected);
        const auto keyboard = makeKeyboard(model);
        auto event = typed(key, shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(keyboard->functionKeyNumber(event.get()), expected);
    }

    void customerCardPrefix_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("has");
        QTest::addColumn<QString>("stripped");
        // The prefix setting holds a character code in decimal: 37 is '%' and 59 is ';'.
        QTest::newRow("percent") << "37"
                                 << "%123 " << true << "123";
        QTest::newRow("without the prefix") << "37"
                                            << "123 " << false << "123 ";
        // The prefix counts only at the start of the text.
        QTest::newRow("prefix later in the text") << "37"
                                                  << "12%3" << false << "12%3";
        // With no prefix configured the setting stays as init cleared it, and nothing is stripped.
        QTest::newRow("no prefix configured") << ""
                                              << "%123" << false << "%123";
        QTest::newRow("semicolon") << "59"
                                   << ";0042?" << true << "0042?";
    }
    void customerCardPrefix()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, text);
        QFETCH(bool, has);
        QFETCH(QString, stripped);
        if (!prefix.isEmpty())
            AppSettings::setValue(SettingKey::customerCardNoPrefix, prefix);
        // Three different models must give the same answers for the card prefix, text acceptance
        // and availability.
        for (const char* model : {"KEYBOARD_MPOS_15A", "", "KEYBOARD_ESCORT"}) {
            const auto keyboard = makeKeyboard(QLatin1String(model));
            QCOMPARE(keyboard->hasCustomerCardPrefix(text), has);
            QCOMPARE(keyboard->stripCustomerCardPrefix(text), stripped);
            QVERIFY(keyboard->acceptsText(text, QString()));
            QVERIFY(keyboard->isAvailable());
        }
    }

    // The question dialog asks the configured keyboard what a key means.
    void dialogsAskTheKeyboard_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("withCancel");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("timestamp");
        QTest::addColumn<int>("result");
        // -1 marks a dialog left open, with no answer given.
        const int open = -1;
        QTest::newRow("enter confirms")
            << "KEYBOARD_MPOS_15A" << true << int(Qt::Key_Return) << 1 << int(QDialog::Accepted);
        QTest::newRow("backspace declines")
            << "KEYBOARD_MPOS_15A" << true << int(Qt::Key_Backspace) << 1 << int(QDialog::Rejected);
        QTest::newRow("escape closes a message")
            << "KEYBOARD_MPOS_15A" << false << int(Qt::Key_Escape) << 1 << int(QDialog::Rejected);
        QTest::newRow("escape does not answer a question")
            << "KEYBOARD_MPOS_15A" << true << int(Qt::Key_Escape) << 1 << open;
        QTest::newRow("a posted enter answers nothing")
            << "KEYBOARD_MPOS_15A" << true << int(Qt::Key_Return) << 0 << open;
        QTest::newRow("toshiba enter")
            << "KEYBOARD_TOSHIBA_67" << true << int(Qt::Key_Enter) << 1 << int(QDialog::Accepted);
        QTest::newRow("toshiba return is no enter")
            << "KEYBOARD_TOSHIBA_67" << true << int(Qt::Key_Return) << 1 << open;
        QTest::newRow("toshiba backspace key G")
            << "KEYBOARD_TOSHIBA_67" << true << int(Qt::Key_G) << 1 << int(QDialog::Rejected);
        QTest::newRow("escort backspace byte")
            << "KEYBOARD_ESCORT" << true << -0x44 << 1 << int(QDialog::Rejected);
    }
    void dialogsAskTheKeyboard()
    {
        QFETCH(QString, model);
        QFETCH(bool, withCancel);
        QFETCH(int, key);
        QFETCH(int, timestamp);
        QFETCH(int, result);
        // An unreachable port, so the serial model rows build without a real line.
        AppSettings::setValue(SettingKey::vfdPort,
                              QString(QStringLiteral("S") + env.path(QStringLiteral("no-tty"))));
        AppSettings::setValue(SettingKey::keyboardModel, model);
        // Installs the device key mapping so the dialog consults the configured keyboard about the
        // key.
        VkKeyMapping::install(std::make_unique<VkDeviceKeyMapping>());
        DlgQuestion dlg(nullptr, 0, withCancel);
        dlg.setCancelVisible(withCancel);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // With the result reset to -1, a result still -1 afterwards shows the key gave no answer.
        dlg.setResult(-1);
        auto event = typed(key, Qt::NoModifier, QString(), ulong(timestamp));
        // The key is sent straight to the dialog's OK button, found by object name.
        QApplication::sendEvent(dlg.findChild<QPushButton*>(QStringLiteral("btOk")), event.get());
        // The dialog must still be shown exactly when no answer was given.
        QCOMPARE(dlg.isVisible(), result == -1);
        QCOMPARE(dlg.result(), result);
    }

    void serialKeysReachTheFocusedEdit_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("returns");
        // Trace: "1", "2", "00", ",", "5" give "1200,5", and backspace leaves "1200,".
        QTest::newRow("hengyu") << "hengyu" << QStringList{"1", "2", "00", ",", "5", "BACKSPACE", "ENTER"}
                                << "1200," << 1;
        // Trace: "9", "000", ",", "4" give "9000,4", backspace leaves "9000,", and "00" makes
        // "9000,00".
        QTest::newRow("escort") << "escort" << QStringList{"9", "000", ",", "4", "BACKSPACE", "00", "ENTER"}
                                << "9000,00" << 1;
    }
    void serialKeysReachTheFocusedEdit()
    {
        QFETCH(QString, family);
        QFETCH(QStringList, keys);
        QFETCH(QString, text);
        QFETCH(int, returns);
        SerialBench bench(family);
        // Waits until the keyboard driver has connected to the simulator's port.
        QVERIFY(bench.sim->waitForClient());
        QWidget window;
        auto* edit = new QLineEdit(&window);
        new QVBoxLayout(&window);
        window.layout()->addWidget(edit);
        window.show();
        QApplication::setActiveWindow(&window);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        KeyRecorder recorder;
        edit->installEventFilter(&recorder);
        QSignalSpy entered(edit, &QLineEdit::returnPressed);
        for (int i = 0; i < keys.size(); ++i) {
            QCOMPARE(bench.sim->command(QStringLiteral("key ") + keys.at(i)), QString());
            // Each key command must arrive as exactly one key press, so "00" and "000" come as one
            // event each.
            QTRY_COMPARE(recorder.keys.size(), i + 1);
        }
        QCOMPARE(edit->text(), text);
        QCOMPARE(entered.count(), returns);
        // Every key came as the keyboard's own, so the screens take Return for Enter.
        const KeyRecorder::Key last = recorder.keys.last();
        QVERIFY(last.timestamp != 0);
        // The original event is gone, so an equal one is rebuilt from the recorded fields.
        QKeyEvent enter(QEvent::KeyPress, last.key, last.modifiers, last.text);
        enter.setTimestamp(last.timestamp);
        QVERIFY(bench.keyboard->isEnterKey(&enter));
    }

    void serialKeyboardWithoutFocusDropsKeys()
    {
        SerialBench bench(QStringLiteral("escort"));
        QVERIFY(bench.sim->waitForClient());
        // No widget has focus, so the key has nowhere to go; the test passes if the 100 ms wait
        // completes.
        QVERIFY(!QApplication::focusWidget());
        QCOMPARE(bench.sim->command(QStringLiteral("key 5")), QString());
        QTest::qWait(100);
    }

    void serialDisplays_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");
        // Both lines are twenty characters, centred.
        const QByteArray hos = "    Hos geldiniz    ";
        const QByteArray cafe = "   Cafe Ozgur Cay   ";
        // Accented letters reach the display as plain ones: "Hoş" shows as "Hos".
        QTest::newRow("hengyu text") << "hengyu"
                                     << "text"
                                     << QByteArray::fromHex("1B3D020B") + hos +
                                            QByteArray::fromHex("0B0A18") + cafe
                                     << QString::fromLatin1(hos) << QString::fromLatin1(cafe);
        QTest::newRow("escort text") << "escort"
                                     << "text"
                                     << QByteArray::fromHex("1B401B6C0101") + hos + "\x18" +
                                            QByteArray::fromHex("1B6C0102") + cafe + "\x18"
                                     << QString::fromLatin1(hos) << QString::fromLatin1(cafe);
        QTest::newRow("hengyu item") << "hengyu"
                                     << "item" << QByteArray() << "Ayran               "
                                     << "2     AD    10,00 TL";
        // A name longer than twenty characters is cut: "Menü" and the rest of the name are
        // dropped.
        QTest::newRow("escort long item") << "escort"
                                          << "long item" << QByteArray() << "Sucuklu Kasarli Tost"
                                          << "1,5   KG   210,00 TL";
        QTest::newRow("hengyu total") << "hengyu"
                                      << "total" << QByteArray() << "TOPLAM              "
                                      << "18  %8      1.234,56";
        // Amounts are passed in hundredths: 1250 shows as 12,50 and 250 as 2,50.
        QTest::newRow("escort subtotal and balance") << "escort"
                                                     << "balance" << QByteArray() << " Aratoplam:   12,50 "
                                                     << " Bakiye   :    2,50 ";
        QTest::newRow("escort payment") << "escort"
                                        << "payment" << QByteArray() << "  Lutfen bekleyin   "
                                        << " Odeme Isleniyor... ";
        // The first welcome line comes from panelWelcomeMessage1, set below, centred; the second
        // stays blank.
        QTest::newRow("hengyu welcome") << "hengyu"
                                        << "welcome" << QByteArray() << "      Merhaba       "
                                        << "                    ";
    }
    void serialDisplays()
    {
        QFETCH(QString, family);
        QFETCH(QString, call);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, line1);
        QFETCH(QString, line2);
        // Set before the bench is built, so the welcome text is already in settings.
        AppSettings::setValue(SettingKey::panelWelcomeMessage1, QStringLiteral("Merhaba"));
        SerialBench bench(family);
        // Waits for the bytes sent at startup, lets them settle for 50 ms, then clears them so
        // only the call's bytes are compared.
        QVERIFY(bench.sim->waitForReceived(1));
        QTest::qWait(50);
        bench.sim->clearReceived();
        IVfdDevice* d = bench.display();
        QVERIFY(d);
        if (call == QLatin1String("text"))
            d->showText(QStringLiteral("Hoş geldiniz"), QStringLiteral("Cafe Özgür Çay"));
        else if (call == QLatin1String("item"))
            d->showItem(1, QStringLiteral("Ayran"), QStringLiteral("2"), QStringLiteral("AD"), QString(),
                        QStringLiteral("10,00"), QString());
        else if (call == QLatin1String("long item"))
            d->showItem(1, QStringLiteral("Sucuklu Kaşarlı Tost Menü"), QStringLiteral("1,5"),
                        QStringLiteral("KG"), QString(), QStringLiteral("210,00"), QString());
        else if (call == QLatin1String("total"))
            d->showTotal(1, QStringLiteral("TOPLAM"), QStringLiteral("18"), QString(), QString(),
                         QStringLiteral("8"), QStringLiteral("1.234,56"));
        else if (call == QLatin1String("balance"))
            d->showSubtotalAndBalance(1250, 250);
        else if (call == QLatin1String("payment"))
            d->showPaymentInProgress();
        else if (call == QLatin1String("welcome"))
            d->showWelcome();
        const QByteArray sent = bench.sim->receivedWhenQuiet();
        // Rows with empty bytes check only the decoded lines; the hex with spaces shows differing
        // bytes readably on failure.
        if (!bytes.isEmpty())
            QCOMPARE(sent.toHex(' '), bytes.toHex(' '));
        // Display lines are twenty wide, so the expected lines are cut to match.
        QCOMPARE(bench.model->lines(), QStringList({line1.left(20), line2.left(20)}));

        // Disabled, it sends nothing.
        bench.sim->clearReceived();
        // While disabled, a show call must write nothing to the port.
        d->setEnabled(false);
        d->showText(QStringLiteral("x"), QStringLiteral("y"));
        QCOMPARE(bench.sim->receivedWhenQuiet(50), QByteArray());
    }

    // The bench reads display bytes however the port cuts them.
    void simulatorDecodesCutBytes_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("hengyu") << int(KeyboardSimModel::Hengyu)
                                << QByteArray::fromHex("1B3D020C1B3D020B") + "  Ayran  " +
                                       QByteArray::fromHex("0B0A18") + "10,00";
        QTest::newRow("escort") << int(KeyboardSimModel::Escort)
                                << QByteArray::fromHex("1B401B6C0101") + "  Ayran  \x18" +
                                       QByteArray::fromHex("1B6C0102") + "10,00\x18";
    }
    void simulatorDecodesCutBytes()
    {
        QFETCH(int, family);
        QFETCH(QByteArray, bytes);
        KeyboardSimModel whole{KeyboardSimModel::Family(family)};
        // The whole input in one call gives the reference lines.
        whole.onReceived(bytes);
        QCOMPARE(whole.lines(), QStringList({QStringLiteral("  Ayran             "),
                                             QStringLiteral("10,00               ")}));
        // Every split point is tried, so a command or text cut at any byte must decode the same.
        for (int cut = 1; cut < bytes.size(); ++cut) {
            KeyboardSimModel pieces{KeyboardSimModel::Family(family)};
            pieces.onReceived(bytes.left(cut));
            pieces.onReceived(bytes.mid(cut));
            QCOMPARE(pieces.lines(), whole.lines());
        }
    }

    void switchPortShowsTheBanner()
    {
        SerialBench bench(QStringLiteral("escort"));
        // Owned by the second simulator once passed in; it stays valid while second exists.
        auto* other = new KeyboardSimModel(KeyboardSimModel::Escort);
        DeviceSimulator second{std::unique_ptr<SimModel>(other), DeviceSimulator::Options()};
        // Switching the display to a new port writes the banner there.
        bench.display()->switchPort(second.portAddress(), false);
        QVERIFY(second.waitForReceived(1));
        // Drains what the port receives until it goes quiet, so the banner is complete before the
        // lines are read.
        second.receivedWhenQuiet();
        QCOMPARE(other->lines(), QStringList({QStringLiteral("      Velkaro       "),
                                              QStringLiteral("      1.0.127       ")}));
        try {
            // A path that does not exist must fail with the port-open message.
            bench.display()->switchPort(QStringLiteral("S") + env.path(QStringLiteral("no-tty")), false);
            QFAIL("no exception");
        } catch (const VkException& e) {
            QVERIFY(e.message.startsWith(QStringLiteral("Port açılamadı ")));
        }
        try {
            // An address whose leading letter is not a known port type gives the switch error
            // quoting the address.
            bench.display()->switchPort(QStringLiteral("COM3"), false);
            QFAIL("no exception");
        } catch (const VkException& e) {
            QCOMPARE(e.message, QStringLiteral("Port geçişi yapılamadı COM3"));
        }
    }

    // A keyboard pulled out while the till runs: texts are dropped at once, the screen goes on.
    void unpluggedKeyboardDoesNotBlock()
    {
        SerialBench bench(QStringLiteral("hengyu"));
        QVERIFY(bench.sim->waitForClient());
        // The port is pulled from the far end before any text is sent.
        bench.sim->unplug();
        QTest::qWait(50);
        QElapsedTimer t;
        t.start();
        // Five display writes to the dead port must take less than a second in all.
        for (int i = 0; i < 5; ++i)
            bench.display()->showText(QStringLiteral("Ayran"), QStringLiteral("10,00"));
        QVERIFY2(t.elapsed() < 1000, qPrintable(QString::number(t.elapsed())));
        // The event loop still turns: a timer started now fires on time.
        QElapsedTimer loop;
        loop.start();
        bool fired = false;
        QTimer::singleShot(20, [&] { fired = true; });
        QTRY_VERIFY_WITH_TIMEOUT(fired, 1000);
        // The timer fires well inside 500 ms, so no write left the event loop stalled.
        QVERIFY(loop.elapsed() < 500);
    }

    // The factory's display codes answer with the keyboard object itself.
    void keyboardDisplayIsTheKeyboard()
    {
        auto* model = new KeyboardSimModel(KeyboardSimModel::Escort);
        DeviceSimulator sim{std::unique_ptr<SimModel>(model), DeviceSimulator::Options()};
        AppSettings::setValue(SettingKey::vfdPort, sim.portAddress());
        AppSettings::setValue(SettingKey::keyboardModel, QStringLiteral("KEYBOARD_ESCORT"));
        AppSettings::setValue(SettingKey::vfdModel, QStringLiteral("VFD_ESCORT_WITH_KEYBOARD"));
        QVERIFY(vfd());
        // The display and the keyboard are the same QObject.
        QCOMPARE(dynamic_cast<QObject*>(vfd()), dynamic_cast<QObject*>(keyboard()));
        vfd()->showText(QStringLiteral("Toplam"), QStringLiteral("25,00"));
        // The second line shows "25,00" centred in twenty characters.
        QTRY_COMPARE(model->lines().value(1), QStringLiteral("       25,00        "));
        // QPointer goes null when its object is deleted, which shows releaseDevices destroyed the
        // shared object.
        QPointer<QObject> object = dynamic_cast<QObject*>(keyboard());
        releaseDevices();
        QVERIFY(object.isNull());
    }
};

// QTEST_MAIN creates a full application, which the widget and dialog tests need.
QTEST_MAIN(TstKeyboards)
#include "tst_keyboards.moc"
