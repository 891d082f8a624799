// A touch storm over the real window: seeded random taps, long presses, drags, double taps, on-screen
// and hardware keys and scanned codes, through login, menu, lines, sidebar, settings pages and dialogs.
// A crash, a sanitizer report, a hang or a window left open fails it. It prints its seed first and the
// last events with any failure, so a failure replays with VK_STORM_SEED and VK_STORM_EVENTS.
#include "backoffice/backofficefactory.h"
#include "backoffice/bcdemo.h"
#include "component/vkcontentid.h"
#include "core/appsettings.h"
#include "core/db.h"
#include "data/rdtoproduct.h"
#include "data/rdtosale.h"
#include "data/session.h"
#include "guitest.h"
#include "main/startup.h"
#include "main/vkcontent.h"
#include "main/vkmainwindow.h"
#include "repository/irepository.h"
#include "repository/loginthrottle.h"
#include "repository/repositoryfactory.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <csignal>
#include <cstring>
#include <deque>
#include <functional>
#include <random>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace
{
// The last events, in plain memory: a fatal-signal handler or a sanitizer's death callback writes them
// out when the process cannot run Qt code any more.
class Trace
{
public:
    static constexpr int size = 48;
    static constexpr int width = 240;

    void add(const QString& line)
    {
        const QByteArray bytes = line.toUtf8();
        const int at = int(m_total % size);
        qstrncpy(m_lines[at], bytes.constData(), width);
        ++m_total;
    }
    // Only write(2): it runs inside signal handlers.
    void write(int fd) const
    {
        static const char head[] = "\n--- touch storm: the last events (oldest first) ---\n";
        (void)!::write(fd, head, sizeof head - 1);
        const long n = m_total < size ? m_total : size;
        for (long i = m_total - n; i < m_total; ++i) {
            const char* line = m_lines[i % size];
            (void)!::write(fd, line, strlen(line));
            (void)!::write(fd, "\n", 1);
        }
    }
    void dumpOnce(int fd)
    {
        if (!m_dumped.exchange(true))
            write(fd);
    }

private:
    char m_lines[size][width] = {};
    long m_total = 0;
    std::atomic<bool> m_dumped{false};
};
Trace g_trace;

constexpr int fatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
struct sigaction g_previous[NSIG];

void onFatalSignal(int sig, siginfo_t* info, void* context)
{
    g_trace.dumpOnce(STDERR_FILENO);
    // Hand over to whoever handled it before (Qt Test's stack printer, a sanitizer or the default).
    sigaction(sig, &g_previous[sig], nullptr);
    const struct sigaction& previous = g_previous[sig];
    if (previous.sa_flags & SA_SIGINFO)
        previous.sa_sigaction(sig, info, context);
    else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN)
        previous.sa_handler(sig);
    else
        raise(sig);
}

void installCrashTrace()
{
    for (int sig : fatalSignals) {
        struct sigaction action = {};
        action.sa_sigaction = onFatalSignal;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        sigaction(sig, &action, &g_previous[sig]);
    }
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback([] { g_trace.dumpOnce(STDERR_FILENO); });
#endif
}

// Thousands of events repeat the same few Qt warnings: each distinct text is shown once.
QtMessageHandler g_previousHandler = nullptr;
QMap<QString, int>* g_messages = nullptr;
void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (g_messages && type == QtWarningMsg && (*g_messages)[text]++ > 0)
        return;
    g_previousHandler(type, context, text);
}

QString describe(const QObject* o)
{
    if (!o)
        return QStringLiteral("-");
    const QString name = o->objectName();
    return QString::fromLatin1(o->metaObject()->className()) +
           (name.isEmpty() ? QString() : QLatin1Char('#') + name);
}

qint64 envNumber(const char* name, qint64 fallback, bool* given = nullptr)
{
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    if (given)
        *given = ok;
    return ok ? value : fallback;
}

// Runs `act` on each shown widget of a class, inside that widget's own event loop (queued twice: the first
// hop may still run inside the show).
class OnShow : public QObject
{
public:
    OnShow(const char* className, std::function<void(QWidget*)> act)
        : m_class(className), m_act(std::move(act))
    {
        qApp->installEventFilter(this);
    }
    ~OnShow() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && watched->inherits(m_class)) {
            QPointer<QWidget> w = static_cast<QWidget*>(watched);
            QMetaObject::invokeMethod(
                this,
                [this, w] {
                    QMetaObject::invokeMethod(
                        this,
                        [this, w] {
                            if (w)
                                m_act(w);
                        },
                        Qt::QueuedConnection);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    const char* m_class;
    std::function<void(QWidget*)> m_act;
};

// What a finger or the mouse did last: where it went down and where it is.
struct Finger {
    QPointer<QWindow> window;
    QPoint at;
    bool touch = false;
    int id = 0;
};

struct Step {
    qint64 notBeforeMs = 0;
    std::function<void()> run;
};

// Plays the storm from timer ticks, so it goes on inside every modal dialog's own event loop. Each tick
// takes one atomic step (a press, a move, a release, a key) and schedules the next tick first: a step
// that opens a modal dialog returns only when that dialog closes.
class Storm : public QObject
{
public:
    Storm(quint64 seed, int events, VkMainWindow* main, ScriptedPrompt* prompt)
        : m_rng(seed), m_events(events), m_main(main), m_prompt(prompt), m_touch(QTest::createTouchDevice())
    {
        m_clock.start();
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, &Storm::tick);
        m_prompt->fallback = [this](const QString& text) {
            const bool yes = chance(0.5);
            note(QStringLiteral("   prompt \"%1\" -> %2").arg(text.left(80), yes ? "yes" : "no"));
            return yes;
        };
    }
    ~Storm() override { m_prompt->fallback = nullptr; }

    // Returns once every event ran and the window settled with no dialog open.
    void run()
    {
        startWatchdog();
        // The first touch starts the till, as the first pointer entry does.
        m_steps.push_back({0, [this] { m_main->initialize(); }});
        m_timer.start(0);
        if (!m_finished)
            m_loop.exec();
        stopWatchdog();
    }

    int gestures() const { return m_done; }
    // The dialog that stayed open however often it was closed; empty when the storm settled.
    QString stranded() const { return m_stranded; }
    QString reached() const
    {
        QStringList parts;
        for (auto it = m_reached.cbegin(); it != m_reached.cend(); ++it)
            parts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        parts << QStringLiteral("most lines on a sale %1").arg(m_mostLines);
        return parts.join(QStringLiteral(", "));
    }

private:
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_rng) < p; }
    template <typename T> T pick(const QList<T>& list) { return list.at(between(0, list.size() - 1)); }

    void note(const QString& line)
    {
        g_trace.add(QStringLiteral("#%1 %2").arg(m_done).arg(line));
        if (m_verbose)
            qInfo().noquote() << line;
    }
    // Counts the screens the storm got to, each time one comes up.
    void reach(const QString& what) { ++m_reached[what]; }

    // ---- where to touch ----

    // The windows a finger can reach now: a popup or the modal dialog take the touches, beside the
    // keyboard when it floats over them.
    QWidget* pickWindow()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return chance(0.85) ? popup : m_main;
        QWidget* base = QApplication::activeModalWidget();
        if (!base)
            base = m_main;
        QList<QWidget*> floating;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != base && w->isVisible() && w->windowHandle() && w->parentWidget() &&
                w->parentWidget()->window() == base)
                floating << w;
        if (!floating.isEmpty() && chance(0.3))
            return pick(floating);
        return base;
    }

    static bool isTarget(QWidget* w)
    {
        if (auto* box = qobject_cast<QGroupBox*>(w))
            return box->isCheckable();
        return qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractItemView*>(w) ||
               qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
               qobject_cast<QComboBox*>(w) || qobject_cast<QTabBar*>(w) ||
               qobject_cast<QAbstractSlider*>(w) || qobject_cast<QTextEdit*>(w) ||
               qobject_cast<QPlainTextEdit*>(w) || w->inherits("VkTouchableFrame");
    }

    // A point of `window` on one of its visible, enabled controls (an item of a list), or anywhere.
    QPoint pickPoint(QWidget* window, QString* what)
    {
        const QRect all = window->rect();
        if (chance(0.8)) {
            QList<QWidget*> targets;
            for (QWidget* w : window->findChildren<QWidget*>()) {
                if (!w->isVisible() || !w->isEnabled() || w->window() != window || !isTarget(w) ||
                    w->visibleRegion().isEmpty())
                    continue;
                targets << w;
                // Buttons lead to the other screens and lists hold the products and lines: they are
                // touched more often, so the storm goes deep.
                if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractItemView*>(w))
                    targets << w << w;
            }
            if (!targets.isEmpty()) {
                QWidget* target = pick(targets);
                QWidget* surface = target;
                QRect area = target->visibleRegion().boundingRect();
                if (auto* view = qobject_cast<QAbstractItemView*>(target)) {
                    surface = view->viewport();
                    area = surface->visibleRegion().boundingRect();
                    QList<QRect> items;
                    if (QAbstractItemModel* model = view->model())
                        for (int row = 0; row < model->rowCount(view->rootIndex()) && items.size() < 200;
                             ++row) {
                            const QRect r = view->visualRect(model->index(row, 0, view->rootIndex())) & area;
                            if (!r.isEmpty())
                                items << r;
                        }
                    if (!items.isEmpty() && chance(0.9))
                        area = pick(items);
                } else if (auto* tabs = qobject_cast<QTabBar*>(target)) {
                    if (tabs->count() > 0)
                        area = tabs->tabRect(between(0, tabs->count() - 1)) & area;
                }
                if (!area.isEmpty()) {
                    *what = describe(target);
                    const QPoint local(between(area.left(), area.right()),
                                       between(area.top(), area.bottom()));
                    return surface->mapTo(window, local);
                }
            }
        }
        const QPoint at(between(all.left(), all.right()), between(all.top(), all.bottom()));
        QWidget* under = window->childAt(at);
        *what = QStringLiteral("point on ") + describe(under ? under : window);
        return at;
    }

    // ---- fingers ----

    QPoint clamp(QWindow* window, QPoint p) const
    {
        return QPoint(qBound(0, p.x(), window->width() - 1), qBound(0, p.y(), window->height() - 1));
    }

    void press(const std::shared_ptr<Finger>& f)
    {
        if (!f->window)
            return;
        if (f->touch)
            QTest::touchEvent(f->window.data(), m_touch).press(f->id, f->at, f->window.data());
        else
            QTest::mousePress(f->window.data(), Qt::LeftButton, {}, f->at);
    }
    void move(const std::shared_ptr<Finger>& f, QPoint to)
    {
        if (!f->window)
            return;
        f->at = clamp(f->window, to);
        if (f->touch)
            QTest::touchEvent(f->window.data(), m_touch).move(f->id, f->at, f->window.data());
        else
            QTest::mouseMove(f->window.data(), f->at);
    }
    void release(const std::shared_ptr<Finger>& f)
    {
        if (f->window) {
            if (f->touch)
                QTest::touchEvent(f->window.data(), m_touch).release(f->id, f->at, f->window.data());
            else
                QTest::mouseRelease(f->window.data(), Qt::LeftButton, {}, f->at);
        } else if (!f->touch && m_main->windowHandle()) {
            // The window went away under the button: the button still comes up.
            QTest::mouseRelease(m_main->windowHandle(), Qt::LeftButton, {}, QPoint(1, 1));
        }
    }

    void later(int ms, std::function<void()> run)
    {
        const qint64 base = m_steps.empty() ? m_clock.elapsed() : m_steps.back().notBeforeMs;
        m_steps.push_back({base + ms, std::move(run)});
    }

    std::shared_ptr<Finger> finger(QWidget* window, QPoint at)
    {
        auto f = std::make_shared<Finger>();
        f->window = window->windowHandle();
        f->at = at;
        f->touch = chance(0.7);
        f->id = ++m_touchIds;
        return f;
    }

    void gesture()
    {
        QWidget* window = pickWindow();
        if (!window || !window->windowHandle()) {
            note(QStringLiteral("no window to touch"));
            return;
        }
        QString what;
        const int kind = between(0, 99);
        if (kind < 9) {
            key();
            return;
        }
        if (kind < 13) {
            scan();
            return;
        }
        if (kind < 14 && window == m_main) {
            // A settings page opened the way the start-up opens it when a setting is missing, so the
            // pages are stormed whatever the sidebar offers.
            const int page = pick(QList<int>{Content::RepositorySettings, Content::BackOfficeSettings,
                                             Content::DeviceSettings, Content::Preferences});
            note(QStringLiteral("open page %1").arg(page));
            later(0, [this, page] { m_main->activateContent(page, true); });
            return;
        }
        const QPoint at = pickPoint(window, &what);
        auto f = finger(window, at);
        const QString where = QStringLiteral("%1 %2,%3 %4 in %5")
                                  .arg(f->touch ? "touch" : "mouse")
                                  .arg(at.x())
                                  .arg(at.y())
                                  .arg(what, describe(window));
        if (kind < 66) {
            note(QStringLiteral("tap ") + where);
            later(0, [this, f] { press(f); });
            later(between(0, 120), [this, f] { release(f); });
        } else if (kind < 72) {
            // Past the long-press threshold, now and then just short of it, sometimes trembling a little.
            const int hold = chance(0.8) ? between(430, 520) : between(250, 390);
            note(QStringLiteral("long press %1 ms ").arg(hold) + where);
            later(0, [this, f] { press(f); });
            if (chance(0.3)) {
                const QPoint tremble(between(-6, 6), between(-6, 6));
                later(hold / 2, [this, f, tremble] { move(f, f->at + tremble); });
                later(hold - hold / 2, [this, f] { release(f); });
            } else {
                later(hold, [this, f] { release(f); });
            }
        } else if (kind < 92) {
            const int moves = between(2, 8);
            const QPoint by(between(-400, 400), between(-400, 400));
            note(QStringLiteral("drag by %1,%2 in %3 moves ").arg(by.x()).arg(by.y()).arg(moves) + where);
            later(0, [this, f] { press(f); });
            for (int i = 1; i <= moves; ++i)
                later(between(5, 25), [this, f, at, by, i, moves] { move(f, at + by * i / moves); });
            later(between(0, 60), [this, f] { release(f); });
        } else {
            note(QStringLiteral("double tap ") + where);
            later(0, [this, f] {
                if (f->window)
                    QTest::mouseDClick(f->window.data(), Qt::LeftButton, {}, f->at);
            });
        }
    }

    // A hardware key to whatever has the focus, as a USB keyboard or a POS keypad sends it.
    void key()
    {
        struct Key {
            Qt::Key code;
            const char* text;
            Qt::KeyboardModifiers modifiers;
        };
        static const QList<Key> keys = {
            {Qt::Key_Return, "\r", {}},
            {Qt::Key_Enter, "\r", Qt::KeypadModifier},
            {Qt::Key_Escape, "\x1b", {}},
            {Qt::Key_Backspace, "\b", {}},
            {Qt::Key_Delete, "", {}},
            {Qt::Key_Tab, "\t", {}},
            {Qt::Key_Backtab, "", {}},
            {Qt::Key_Left, "", {}},
            {Qt::Key_Right, "", {}},
            {Qt::Key_Up, "", {}},
            {Qt::Key_Down, "", {}},
            {Qt::Key_PageUp, "", {}},
            {Qt::Key_PageDown, "", {}},
            {Qt::Key_Home, "", {}},
            {Qt::Key_End, "", {}},
            {Qt::Key_Space, " ", {}},
            {Qt::Key_F1, "", {}},
            {Qt::Key_F5, "", {}},
            {Qt::Key_F10, "", {}},
            {Qt::Key_F12, "", {}},
            {Qt::Key_A, "", Qt::ControlModifier},
            {Qt::Key_V, "", Qt::ControlModifier},
            {Qt::Key_Z, "", Qt::ControlModifier},
            {Qt::Key_Plus, "+", {}},
            {Qt::Key_Minus, "-", {}},
            {Qt::Key_Asterisk, "*", {}},
        };
        static const QString letters = QStringLiteral("0123456789abcçdefgğhıijklmnoöprsştuüvyzAÇĞIİÖŞÜ\".,");
        if (chance(0.5)) {
            const QChar c = letters.at(between(0, letters.size() - 1));
            const QString text(c);
            const Qt::Key code = c.isDigit()                         ? Qt::Key(Qt::Key_0 + c.digitValue())
                                 : c.unicode() < 128 && c.isLetter() ? Qt::Key(c.toUpper().unicode())
                                                                     : Qt::Key_unknown;
            note(QStringLiteral("key '%1'").arg(text));
            later(0, [code, text] { sendKey(code, text, {}); });
        } else {
            const Key k = pick(keys);
            note(QStringLiteral("key %1%2")
                     .arg(k.modifiers & Qt::ControlModifier ? "Ctrl+" : "")
                     .arg(QKeySequence(k.code).toString()));
            later(0, [k] { sendKey(k.code, QString::fromLatin1(k.text), k.modifiers); });
        }
    }

    static void sendKey(Qt::Key code, const QString& text, Qt::KeyboardModifiers modifiers)
    {
        QWindow* window = QGuiApplication::focusWindow();
        if (!window) {
            QWidget* w = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                           : QApplication::activeWindow();
            window = w ? w->windowHandle() : nullptr;
        }
        if (!window)
            return;
        QPointer<QWindow> guard(window);
        QTest::sendKeyEvent(QTest::Press, window, code, text, modifiers);
        if (guard)
            QTest::sendKeyEvent(QTest::Release, window, code, text, modifiers);
    }

    // A code from the scanner: a product of the menu on screen, a weighed code or noise.
    void scan()
    {
        QString code;
        const int kind = between(0, 9);
        if (kind < 6 && m_main->menu() && !m_main->menu()->categories.isEmpty()) {
            const RDtoProductCategory* category = pick(m_main->menu()->categories);
            if (!category->groups.isEmpty()) {
                const RDtoProductGroup* group = pick(category->groups);
                if (!group->products.isEmpty())
                    code = pick(group->products)->barcode;
            }
        }
        if (code.isEmpty() && kind < 8)
            code = QStringLiteral("27%1%2")
                       .arg(between(0, 99), 2, 10, QLatin1Char('0'))
                       .arg(between(0, 99999), 6, 10, QLatin1Char('0'));
        if (code.isEmpty())
            code = QString::number(between(0, 999999999)) + QStringLiteral("ş");
        note(QStringLiteral("scan ") + code);
        later(0, [this, code] { m_main->barcodeRead(code); });
    }

    // ---- dialogs that stay open ----

    // A person logs in once the login screen has had its share of stray touches.
    void logIn(QWidget* login)
    {
        note(QStringLiteral("log in on ") + describe(login));
        const QString password = AppSettings::getString(SettingKey::demoUserPassword);
        QPointer<QWidget> dialog = login;
        for (const auto& [field, text] : {std::pair{"teUser", QString::fromLatin1(VkStartup::demoCashier)},
                                          std::pair{"tePass", password}}) {
            const QString name = QLatin1String(field);
            later(0, [this, dialog, name] {
                if (!dialog || !dialog->isVisible())
                    return;
                if (auto* w = dialog->findChild<QWidget*>(name)) {
                    auto f = finger(dialog, w->mapTo(dialog, w->rect().center()));
                    press(f);
                    release(f);
                }
            });
            later(30, [this, dialog, text] {
                if (!dialog || !dialog->isVisible())
                    return;
                note(QStringLiteral("   typing into ") + describe(QApplication::focusWidget()) +
                     QStringLiteral(" of ") + describe(QGuiApplication::focusWindow()));
                sendKey(Qt::Key_A, QString(), Qt::ControlModifier);
                for (const QChar c : text)
                    if (dialog && dialog->isVisible())
                        sendKey(c.isDigit() ? Qt::Key(Qt::Key_0 + c.digitValue())
                                            : Qt::Key(c.toUpper().unicode()),
                                QString(c), {});
            });
        }
    }

    // A dialog nobody answers for a while is closed, as a supervisor would; the login is logged into.
    void watchDialogs(bool settling)
    {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            if (popup != m_popup) {
                m_popup = popup;
                m_popupSince = m_done;
                m_popupPatience = between(1, 6);
                reach(describe(popup));
            }
            if (settling || m_done - m_popupSince > m_popupPatience) {
                note(QStringLiteral("close popup ") + describe(popup));
                popup->close();
                m_popup = nullptr;
            }
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != m_modal) {
            m_modal = modal;
            m_modalSince = m_done;
            m_modalPatience = between(3, 40);
            m_logins = 0;
            if (modal)
                reach(describe(modal));
        }
        if (!modal || !m_steps.empty() || (!settling && m_done - m_modalSince <= m_modalPatience))
            return;
        if (modal->inherits("LoginView") && m_logins < 3) {
            ++m_logins;
            m_modalSince = m_done;
            m_modalPatience = between(3, 20);
            logIn(modal);
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            note(QStringLiteral("reject ") + describe(dialog));
            dialog->reject();
        } else {
            note(QStringLiteral("close ") + describe(modal));
            modal->close();
        }
    }

    // ---- the clock ----

    void tick()
    {
        m_lastTickMs.store(m_clock.elapsed());
        const bool settling = m_done >= m_events;
        // The steps of a gesture keep their own time; between gestures mostly none, sometimes a person's
        // pace, so the program's timers run between touches.
        int pause = 0;
        if (settling)
            pause = 40;
        else if (!m_steps.empty())
            pause = int(qBound<qint64>(0, m_steps.front().notBeforeMs - m_clock.elapsed(), 50));
        else
            pause = chance(0.7) ? 0 : chance(0.8) ? 15 : 150;
        m_timer.start(pause);
        // Sending an event processes events, timers included: a tick inside a step waits for the step,
        // unless the step opened a dialog and this tick runs in that dialog's loop.
        if (m_inStep && QApplication::activeModalWidget() == m_stepModal)
            return;
        if (m_main->sale())
            m_mostLines = qMax(m_mostLines, int(m_main->sale()->items.size()));
        if (auto* content = m_main->findChild<VkContent*>(QStringLiteral("content"))) {
            QWidget* page = content->count() > 1 ? content->currentWidget() : nullptr;
            if (page && page != m_page)
                reach(describe(page));
            m_page = page;
        }
        // What the program told the cashier goes into the trace; questions are noted as they are answered.
        for (const QString& told : std::as_const(m_prompt->asked))
            if (!told.startsWith(QLatin1String("question|")))
                note(QStringLiteral("   prompt ") + told.left(120));
        m_prompt->asked.clear();
        watchDialogs(settling);
        if (!m_steps.empty()) {
            if (m_steps.front().notBeforeMs > m_clock.elapsed())
                return;
            // Taken off the queue before it runs: it may open a dialog whose ticks take the next steps.
            std::function<void()> run = std::move(m_steps.front().run);
            m_steps.pop_front();
            const bool outerInStep = m_inStep;
            const QPointer<QWidget> outerModal = m_stepModal;
            m_inStep = true;
            m_stepModal = QApplication::activeModalWidget();
            run();
            m_inStep = outerInStep;
            m_stepModal = outerModal;
            return;
        }
        if (!settling) {
            ++m_done;
            gesture();
            return;
        }
        if (m_settleStartMs < 0)
            m_settleStartMs = m_clock.elapsed();
        QWidget* open = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                          : QApplication::activeModalWidget();
        if (open && m_clock.elapsed() - m_settleStartMs < settleLimitMs) {
            m_quiet = 0;
            return;
        }
        if (open) {
            // Closed again and again and still there: the till is stranded behind it.
            m_stranded = describe(open);
            note(QStringLiteral("would not close: ") + m_stranded);
        } else if (++m_quiet < 5) {
            return;
        }
        m_timer.stop();
        m_finished = true;
        m_loop.quit();
    }

    // A step that never returns (a blocking wait with no event loop) would hang the run: it is reported
    // with the trace instead.
    void startWatchdog()
    {
        const qint64 limitMs = envNumber("VK_STORM_STALL_MS", 90000);
        m_watchdog = std::thread([this, limitMs] {
            while (!m_stop.load()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                if (m_clock.elapsed() - m_lastTickMs.load() > limitMs) {
                    static const char text[] = "\ntouch storm: no tick for too long, the GUI thread hangs\n";
                    (void)!::write(STDERR_FILENO, text, sizeof text - 1);
                    g_trace.dumpOnce(STDERR_FILENO);
                    std::abort();
                }
            }
        });
    }
    void stopWatchdog()
    {
        m_stop.store(true);
        if (m_watchdog.joinable())
            m_watchdog.join();
    }

    std::mt19937_64 m_rng;
    const int m_events;
    int m_done = 0;
    VkMainWindow* m_main;
    ScriptedPrompt* m_prompt;
    QTouchDevice* m_touch;
    int m_touchIds = 0;
    std::deque<Step> m_steps;
    QElapsedTimer m_clock;
    QTimer m_timer;
    QEventLoop m_loop;
    bool m_finished = false;
    int m_quiet = 0;
    static constexpr qint64 settleLimitMs = 30000;
    qint64 m_settleStartMs = -1;
    QString m_stranded;
    bool m_inStep = false;
    QPointer<QWidget> m_stepModal;
    QPointer<QWidget> m_modal;
    int m_modalSince = 0;
    int m_modalPatience = 0;
    int m_logins = 0;
    QPointer<QWidget> m_popup;
    int m_popupSince = 0;
    int m_popupPatience = 0;
    QMap<QString, int> m_reached;
    QPointer<QWidget> m_page;
    int m_mostLines = 0;
    bool m_verbose = qEnvironmentVariableIsSet("VK_STORM_VERBOSE");
    std::thread m_watchdog;
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_lastTickMs{0};
};
} // namespace

class TstTouchStorm : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    ScriptedPrompt* prompt = nullptr;
    quint64 seed = 0;
    int events = 0;
    QMap<QString, int> messages;

private slots:
    void initTestCase()
    {
        bool given = false;
        seed = quint64(envNumber("VK_STORM_SEED", 0, &given));
        if (!given)
            seed = QRandomGenerator::system()->bounded(1u << 30);
        events = int(envNumber("VK_STORM_EVENTS", 600));
        // The first line of the output: what replays this run.
        qInfo("touch storm: VK_STORM_SEED=%llu VK_STORM_EVENTS=%d", static_cast<unsigned long long>(seed),
              events);
        installCrashTrace();
        g_messages = &messages;
        g_previousHandler = qInstallMessageHandler(onMessage);

        prompt = ScriptedPrompt::install();
        GuiTest::applyTheme();
        Db::setDataDirectory(env.dir());
        AppSettings::setValue(SettingKey::demoContentUrl, QStringLiteral("qrc:"));
        // Nothing leaves the machine: a closed local port answers every address at once.
        for (SettingName key : {SettingKey::updateServerUrl, SettingKey::nmbApiUrl, SettingKey::nmbSignupUrl,
                                SettingKey::mapsStaticUrl})
            AppSettings::setValue(key, QStringLiteral("http://127.0.0.1:9/"));
        AppSettings::setValue(SettingKey::osdKeyboardEnabled, true);
        // Stray touches type wrong passwords by the hundred: the lockout runs on a clock a thousand times
        // fast, so it is taken on every path and never holds the run for minutes.
        auto started = std::make_shared<QElapsedTimer>();
        started->start();
        LoginThrottle::setInstance(
            std::make_unique<LoginThrottle>([started] { return started->elapsed() * 1000; }));
        VkStartup::prepareDemo();
        QVERIFY(Repository::openRepository(QStringLiteral("main"), false));
        BcDemo demo(Repository::current());
        demo.importUsers();
        demo.importMenu();
        Repository::current()->commit(true);
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(g_previousHandler);
        g_messages = nullptr;
        BackOffice::closeBackOffice();
        Repository::closeRepository();
    }

    // Found by the storm (seed 106): the first touch's delayed start-up ran while an earlier start-up waited
    // in the login dialog, and replaced the repository that the earlier one went on to use.
    void startUpWhileTheLoginWaits()
    {
        Session::setActiveUser(nullptr);
        VkMainWindow window;
        window.resize(1024, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int logins = 0;
        OnShow answer("LoginView", [&](QWidget* login) {
            if (++logins == 1) {
                // The pointer enters the window while the login is up; its start-up follows 50 ms later.
                QEvent enter(QEvent::Enter);
                QApplication::sendEvent(&window, &enter);
                QTest::qWait(300);
            }
            login->findChild<QLineEdit*>(QStringLiteral("teUser"))
                ->setText(QLatin1String(VkStartup::demoCashier));
            login->findChild<QLineEdit*>(QStringLiteral("tePass"))
                ->setText(AppSettings::getString(SettingKey::demoUserPassword));
        });
        window.initialize();
        QVERIFY(logins >= 1);
        QVERIFY(window.isInitialized());
        QVERIFY(window.menu());
        Session::setActiveUser(nullptr);
    }

    void storm()
    {
        {
            VkMainWindow window;
            VkStartup::createKeyboard(&window);
            // Both screen sizes a till runs at.
            const bool small = seed % 2;
            window.resize(small ? QSize(1024, 768) : QSize(1280, 800));
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));

            Storm storm(seed, events, &window, prompt);
            storm.run();
            qInfo().noquote() << QStringLiteral("touch storm: %1 events, seed %2; reached: %3")
                                     .arg(storm.gestures())
                                     .arg(seed)
                                     .arg(storm.reached());

            if (!storm.stranded().isEmpty()) {
                g_trace.dumpOnce(STDERR_FILENO);
                QFAIL(qPrintable(QStringLiteral("seed %1: %2 stays open").arg(seed).arg(storm.stranded())));
            }
            // Settled: no dialog, and with the focus gone nothing floats above the window.
            if (QWidget* focus = QApplication::focusWidget())
                focus->clearFocus();
            QTest::qWait(300);
            QStringList left;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != &window && w->isVisible() && !w->inherits("QTipLabel"))
                    left << describe(w);
            if (!left.isEmpty() || !window.isVisible()) {
                g_trace.dumpOnce(STDERR_FILENO);
                QFAIL(qPrintable(
                    QStringLiteral("seed %1: windows left open: %2%3")
                        .arg(seed)
                        .arg(left.join(QStringLiteral(", ")),
                             window.isVisible() ? QString() : QStringLiteral("; main window hidden"))));
            }
        }
    }
};

int main(int argc, char* argv[])
{
    // A long storm runs for many minutes: Qt Test's five-minute limit would end it, and the storm's own
    // watchdog reports a GUI thread that hangs.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
    QTEST_MAIN_IMPL(TstTouchStorm)
}
#include "tst_touchstorm.moc"
