#include "platform/application.h"

#include "platform/clipboardkeeper.h"
#include "platform/texts.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
#define PLIMSMS_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLIMSMS_LEAK_CHECK 1
#endif
#endif
#ifdef PLIMSMS_LEAK_CHECK
#include <chrono>
#include <dirent.h>
#include <fstream>
#include <sanitizer/lsan_interface.h>
#include <string>
#include <thread>
#endif

namespace platform {

namespace {
bool looping = false; // Run's message loop runs
void MainWindowClosed();
} // namespace

// The toolkit's application, with every event dispatch guarded so that an exception thrown by a
// handler reaches the application object instead of unwinding through the event loop.
class TApplication::Core : public QApplication {
public:
    Core(TApplication &owner, int &argc, char **argv)
        : QApplication(argc, argv)
        , owner(owner)
    {
    }

    bool notify(QObject *receiver, QEvent *event) override
    {
        bool handled = false;
        try {
            handled = QApplication::notify(receiver, event);
        } catch (...) {
            owner.Report(std::current_exception());
            return false;
        }
        if (event->type() == QEvent::Close && event->isAccepted() && looping &&
            !owner.forms.empty() && receiver == owner.forms.front().get())
            MainWindowClosed();
        return handled;
    }

private:
    TApplication &owner;
};

namespace {

TApplication *running = nullptr; // the application object of this process

QString ProgramName(const char *argv0)
{
    return argv0 ? QFileInfo(QString::fromLocal8Bit(argv0)).fileName() : QStringLiteral("plimsms");
}

[[noreturn]] void FailToStart(const QString &program, const QString &reason)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(program), qPrintable(reason));
    std::fflush(stderr);
    // Quick exit: the toolkit may be half set up, and its clean-up must not run.
    std::_Exit(1);
}

const QString NoDisplay =
    QStringLiteral("cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");

QString Unreachable(const QString &display)
{
    return QStringLiteral("cannot open a window: the display \"%1\" cannot be reached")
        .arg(display);
}

// Whether the Wayland display named in the environment has its socket. Checked before the
// toolkit tries it, because the Wayland library reports a missing one on the terminal itself.
bool WaylandReachable()
{
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (name.isEmpty())
        return false;
    if (name.startsWith(QLatin1Char('/')))
        return QFileInfo::exists(name);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QLatin1Char('/') + name);
}

QString DisplayName()
{
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    return wayland.isEmpty() ? qEnvironmentVariable("DISPLAY") : wayland;
}

// While the toolkit connects to the display its chatter is not for the person; a fatal failure
// becomes one plain line instead of a plugin list and an abort.
const char *startingProgram = nullptr;
void StartupMessages(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type != QtFatalMsg)
        return;
    const QString display = DisplayName();
    FailToStart(ProgramName(startingProgram), display.isEmpty() ? NoDisplay : Unreachable(display));
}

// Qt's Wayland client can wait for ever as the program ends: its teardown waits for its event
// thread, which may sit in wl_display_read_events for a read that nobody will finish (seen after
// an input device came and went). Taking the window down races with that thread's frame
// callbacks, and a list opened just before the close may have come up as a window of its own,
// which keeps the loop running. So on Wayland the process ends as soon as the main window has
// accepted its close, once the clipboard is handed over; the sound ends with the process. The
// leak check that the exit would run comes first: what the toolkit and the window still hold is
// reachable then and is not reported.
void MainWindowClosed()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return; // the loop ends as usual
    KeepClipboardAfterExit();
#ifdef PLIMSMS_LEAK_CHECK
    __lsan_do_leak_check();
#endif
    std::fflush(nullptr);
    std::_Exit(0);
}

#ifdef PLIMSMS_LEAK_CHECK
bool ToolkitPoolThreadsLeft()
{
    bool left = false;
    if (DIR *tasks = opendir("/proc/self/task")) {
        while (const dirent *task = readdir(tasks)) {
            std::ifstream comm(std::string("/proc/self/task/") + task->d_name + "/comm");
            std::string name;
            if (task->d_name[0] != '.' && std::getline(comm, name) && name == "Thread (pooled)")
                left = true;
        }
        closedir(tasks);
    }
    return left;
}

// The toolkit's painting threads are stopped and waited for with the application object, but
// each gives back its last data only as its thread ends, after that wait: the leak check at the
// exit could come first and find that data held by no live thread. So the sanitizer builds
// wait for those threads to be gone.
void WaitForToolkitPoolThreads()
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (ToolkitPoolThreadsLeft() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}
#endif

} // namespace

TApplication::TApplication(int &argc, char **argv)
    : argc(argc)
    , argv(argv)
{
    running = this;
}

TApplication::~TApplication()
{
    // Forms go first, in reverse order of creation, while the toolkit is still there.
    while (!forms.empty())
        forms.pop_back();
    if (running == this)
        running = nullptr;
#ifdef PLIMSMS_LEAK_CHECK
    core.reset();
    WaitForToolkitPoolThreads();
#endif
}

void TApplication::Initialize()
{
    const char *argv0 = argc > 0 ? argv[0] : nullptr;
    // A platform chosen by name (offscreen, say) needs no display.
    const QString platformName = qEnvironmentVariable("QT_QPA_PLATFORM");
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || WaylandReachable();
    if (platformName.isEmpty() && DisplayName().isEmpty())
        FailToStart(ProgramName(argv0), NoDisplay);
    if ((platformName.isEmpty() && !x11 && !wayland) ||
        (platformName.startsWith(QLatin1String("wayland")) && !wayland))
        FailToStart(ProgramName(argv0), Unreachable(qEnvironmentVariable("WAYLAND_DISPLAY")));

    // Ties the window to its menu entry and icon, on Wayland above all.
    QGuiApplication::setDesktopFileName(QStringLiteral(PLIMSMS_APP_ID));
    startingProgram = argv0;
    const QtMessageHandler previous = qInstallMessageHandler(StartupMessages);
    static char fallbackName[] = "plimsms";
    toolkitArgv[0] = argv0 ? argv[0] : fallbackName;
    core = std::make_unique<Core>(*this, toolkitArgc, toolkitArgv);
    qInstallMessageHandler(previous);

    // One look on every desktop: the layout's pixel sizes were drawn for a plain style, and the
    // window should not change shape with the desktop's theme.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    title = QString::fromStdString(
        TitleFromFileName(QCoreApplication::applicationFilePath().toStdString()));
}

void TApplication::Adopt(QWidget *form)
{
    forms.emplace_back(form);
}

int TApplication::Run()
{
    if (!core)
        throw std::logic_error("TApplication::Run before Initialize");
    if (forms.empty())
        return 0;
    QWidget *main = forms.front().get();
    main->setAttribute(Qt::WA_QuitOnClose);
    main->show();
    looping = true;
    const int code = QApplication::exec();
    looping = false;
    KeepClipboardAfterExit();
    return code;
}

void TApplication::ShowException(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, title,
                    QString::fromStdString(WithFullStop(message.toStdString())), QMessageBox::Ok,
                    forms.empty() ? nullptr : forms.front().get());
    box.exec();
}

void TApplication::Report(std::exception_ptr error)
{
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    if (OnException)
        OnException(message);
    else
        ShowException(message);
}

void HandleException(std::exception_ptr error)
{
    if (running) {
        running->Report(error);
        return;
    }
    // Without an application object there is no loop to carry on with.
    std::rethrow_exception(error);
}

} // namespace platform
