/*
 * Simulates the two serial POS keyboards: operator key names become the bytes each keyboard sends,
 * and the display bytes the POS sends back are replayed onto a two-row, 20-column screen. keyBytes
 * looks names up in a per-family table built once, and onCommandBursts turns a key or keys command
 * into one burst per key, all or nothing. onReceived runs Screen::apply on the live screen under
 * the mutex. describe runs it on a copy, so a preview never disturbs the state. Screen keeps an
 * unfinished escape sequence in pending until the next burst completes it.
 */
#include "devsim/keyboardmodels.h"

#include <QHash>

namespace
{
// Width of each display row. clear fills rows to this length, and put and the cursor commands
// bound the column by it.
constexpr int columns = 20;

// The keycaps the operator names, with what each keyboard sends for them. Kept apart from the
// drivers on purpose: the bench checks them, it does not share their tables.
const QHash<QString, QByteArray>& hengyuKeys()
{
    // Built once, on the first call, by the immediately invoked lambda; later calls return the
    // same table. Digits send their character code as decimal text, so "5" maps to "53", and
    // keyBytes adds the CR LF.
    static const QHash<QString, QByteArray> keys = [] {
        QHash<QString, QByteArray> k;
        for (char d = '0'; d <= '9'; ++d)
            k.insert(QString(QLatin1Char(d)), QByteArray::number(int(d)));
        k.insert(QStringLiteral("00"), "67 48");
        k.insert(QStringLiteral(","), "110");
        k.insert(QStringLiteral("ENTER"), "13");
        k.insert(QStringLiteral("BACKSPACE"), "115");
        k.insert(QStringLiteral("CORRECT"), "28");
        k.insert(QStringLiteral("MINUS"), "119");
        k.insert(QStringLiteral("PLUS"), "107");
        k.insert(QStringLiteral("SPACE"), "113");
        k.insert(QStringLiteral("UP"), "118");
        k.insert(QStringLiteral("LEFT"), "117");
        k.insert(QStringLiteral("RIGHT"), "121");
        k.insert(QStringLiteral("DELETE"), "66");
        k.insert(QStringLiteral("PGDN"), "79");
        k.insert(QStringLiteral("MODEL"), "109");
        return k;
    }();
    return keys;
}

const QHash<QString, QByteArray>& escortKeys()
{
    static const QHash<QString, QByteArray> keys = [] {
        QHash<QString, QByteArray> k;
        for (int d = 1; d <= 9; ++d)
            k.insert(QString::number(d), QByteArray(1, char(0xCD + d - 1)));
        const struct {
            const char* name;
            unsigned char byte;
        } named[] = {{"0", 0xCC},     {"00", 0xCA},        {"000", 0xC8},     {",", 0xCB},
                     {"ENTER", 0xC7}, {"BACKSPACE", 0xC3}, {"CORRECT", 0xBC}, {"CLEAR", 0xC2},
                     {"MINUS", 0xC5}, {"PLUS", 0xC6},      {"SPACE", 0xC1},   {"UP", 0xB2},
                     {"LEFT", 0xB1},  {"RIGHT", 0xB3},     {"DELETE", 0xBE},  {"PGDN", 0xB4},
                     {"ESC", 0xBD},   {"F4", 0xC0},        {"F5", 0xBB},      {"EXTRA", 0xBF},
                     {"MODEL", 0xC9}};
        // Each Latin-1 name becomes a key bound to its one byte.
        for (const auto& n : named)
            k.insert(QLatin1String(n.name), QByteArray(1, char(n.byte)));
        return k;
    }();
    return keys;
}
} // namespace

// Screen keeps its own copy of the family because forDisplay tests it. clear fills both rows with
// spaces, so lines() has 20 characters per row from the start.
KeyboardSimModel::KeyboardSimModel(Family family) : m_family(family)
{
    m_screen.family = family;
    m_screen.clear();
}

// Returns null for any other name.
std::unique_ptr<SimModel> KeyboardSimModel::create(const QString& name)
{
    if (name == QLatin1String("kbd-hengyu"))
        return std::make_unique<KeyboardSimModel>(Hengyu);
    if (name == QLatin1String("kbd-escort"))
        return std::make_unique<KeyboardSimModel>(Escort);
    return nullptr;
}

QString KeyboardSimModel::name() const
{
    return m_family == Hengyu ? QStringLiteral("kbd-hengyu") : QStringLiteral("kbd-escort");
}

// Names are matched case-insensitively by upper-casing them. Hengyu entries get CR LF appended,
// while Escort bytes go out bare.
QByteArray KeyboardSimModel::keyBytes(const QString& key) const
{
    const auto& table = m_family == Hengyu ? hengyuKeys() : escortKeys();
    const QString upper = key.toUpper();
    if (table.contains(upper))
        return table.value(upper) + (m_family == Hengyu ? QByteArray("\r\n") : QByteArray());
    // Any other printable character is a keycap of the Hengyu, which sends its code.
    if (m_family == Hengyu && key.size() == 1 && key.at(0).unicode() > 0x20 && key.at(0).unicode() < 0x7F)
        return QByteArray::number(key.at(0).unicode()) + "\r\n";
    // "ALT+x": the Hengyu's Alt layer.
    if (m_family == Hengyu && upper.startsWith(QLatin1String("ALT+"))) {
        // Recurses on the part after "ALT+". For example, "alt+a" becomes keyBytes("a") = "97\r\n"
        // and is sent as "135 97\r\n". An inner key that is unknown gives empty, which falls
        // through to the empty return.
        const QByteArray inner = keyBytes(key.mid(4));
        if (!inner.isEmpty())
            return "135 " + inner;
    }
    return QByteArray();
}

// Each key becomes its own burst. Returns true for key and keys whether or not they succeed, so
// failure shows only through error.
bool KeyboardSimModel::onCommandBursts(const QString& verb, const QStringList& args,
                                       QList<QByteArray>* bursts, QString* error)
{
    if (verb != QLatin1String("key") && verb != QLatin1String("keys"))
        return SimModel::onCommandBursts(verb, args, bursts, error);
    // key takes exactly one name; keys takes at least one.
    if (args.isEmpty() || (verb == QLatin1String("key") && args.size() != 1)) {
        *error = QStringLiteral("usage: key NAME, keys NAME NAME ...");
        return true;
    }
    for (const QString& key : args) {
        const QByteArray bytes = keyBytes(key);
        if (bytes.isEmpty()) {
            *error = QStringLiteral("no such key: ") + key;
            // One unknown key discards the bursts already gathered, so none of the keys in the
            // line are sent.
            bursts->clear();
            return true;
        }
        bursts->append(bytes);
    }
    return true;
}

// show returns the display text through error, the only string this signature offers. Every other
// verb returns false.
bool KeyboardSimModel::onCommand(const QString& verb, const QStringList& args, QByteArray* out,
                                 QString* error)
{
    Q_UNUSED(args)
    Q_UNUSED(out)
    if (verb == QLatin1String("show")) {
        *error = lines().join(QLatin1Char('\n'));
        return true;
    }
    return false;
}

QStringList KeyboardSimModel::help() const
{
    return {QStringLiteral("key NAME             press one key: 0-9, 00, ENTER, BACKSPACE, CORRECT, MINUS,"),
            QStringLiteral("                     PLUS, UP, LEFT, RIGHT, DELETE, ...") +
                (m_family == Hengyu ? QStringLiteral(" or any keycap character, ALT+key")
                                    : QStringLiteral(" 000, CLEAR, ESC, EXTRA")),
            QStringLiteral("keys NAME NAME ...   press several keys one after the other"),
            QStringLiteral("show                 the two lines on the display")};
}

// Takes the same mutex as onReceived, so both rows come from one consistent state.
QStringList KeyboardSimModel::lines() const
{
    QMutexLocker lock(&m_mutex);
    return {QString::fromLatin1(m_screen.rows[0]), QString::fromLatin1(m_screen.rows[1])};
}

// Display bytes are never answered; they only change the screen.
QByteArray KeyboardSimModel::onReceived(const QByteArray& bytes)
{
    QMutexLocker lock(&m_mutex);
    m_screen.apply(bytes);
    return QByteArray();
}

void KeyboardSimModel::Screen::clear()
{
    rows[0] = rows[1] = QByteArray(columns, ' ');
    row = column = 0;
}

// Ignored while a Hengyu targets another device. The column still advances past the last cell, so
// text beyond 20 characters is dropped until a carriage return or cursor command moves it back.
void KeyboardSimModel::Screen::put(char c)
{
    if (!forDisplay())
        return;
    if (column < columns)
        rows[row][column] = c;
    ++column;
}

void KeyboardSimModel::Screen::apply(const QByteArray& bytes)
{
    // A sequence cut at the end of the previous burst is completed by putting it in front here.
    // pending is set again only if this burst is cut as well.
    const QByteArray b = pending + bytes;
    pending.clear();
    int i = 0;
    while (i < b.size()) {
        const auto c = static_cast<unsigned char>(b.at(i));
        if (c == 0x1B) {
            // An ESC alone at the end is kept until its operator byte arrives.
            if (i + 1 >= b.size()) {
                pending = b.mid(i);
                return;
            }
            const char op = b.at(i + 1);
            if (op == '@') { // initialise: clear, cursor home
                clear();
                i += 2;
            } else if (op == '=') { // select the device the following bytes are for
                if (i + 2 >= b.size()) {
                    pending = b.mid(i);
                    return;
                }
                // Only Hengyu text depends on this; for the Escort, forDisplay ignores target.
                target = static_cast<unsigned char>(b.at(i + 2));
                i += 3;
            } else if (op == 'l') { // cursor to column x, row y, counted from 1
                if (i + 3 >= b.size()) {
                    pending = b.mid(i);
                    return;
                }
                // Parameters count from 1, so ESC l 5 2 puts the cursor at column index 4 on the
                // second row. Values are clamped to 0..20 for the column and 0..1 for the row.
                // Column 20 lets further text fall off the line.
                column = qBound(0, int(static_cast<unsigned char>(b.at(i + 2))) - 1, columns);
                row = qBound(0, int(static_cast<unsigned char>(b.at(i + 3))) - 1, 1);
                i += 4;
            } else {
                i += 2; // unknown: skipped, as a display ignores what it does not know
            }
            continue;
        }
        // Cursor moves apply whatever the target, but clearing and writing happen only when
        // forDisplay holds.
        if (c == 0x0C) { // clear
            if (forDisplay())
                clear();
        } else if (c == 0x0B) { // home
            row = column = 0;
        } else if (c == 0x0A) { // next line
            // A line feed only moves to the second row and keeps the column.
            row = 1;
        } else if (c == 0x0D) {
            column = 0;
        } else if (c == 0x18) { // clear from the cursor to the end of the line
            if (forDisplay())
                for (int x = column; x < columns; ++x)
                    rows[row][x] = ' ';
        } else if (c >= 0x20 && c < 0x7F) {
            put(char(c));
        }
        // Other control bytes and bytes from 0x7F up are skipped.
        ++i;
    }
}

QString KeyboardSimModel::describe(const QByteArray& bytes) const
{
    // Called before the bytes are taken: shows the display as they will leave it.
    Screen after;
    {
        QMutexLocker lock(&m_mutex);
        // The copy includes pending, so a sequence cut in the previous burst still decodes
        // correctly in the preview.
        after = m_screen;
    }
    after.apply(bytes);
    return SimModel::describe(bytes) + QStringLiteral("\n   [") + QString::fromLatin1(after.rows[0]) +
           QStringLiteral("]\n   [") + QString::fromLatin1(after.rows[1]) + QLatin1Char(']');
}
