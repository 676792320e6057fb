#include "platform/application.h"

#include "platform/form.h"
#include "platform/qt/clipboardhandover.h"
#include "platform/qt/control.h"
#include "platform/qt/display.h"
#include "platform/qt/form.h"
#include "platform/qt/leakcheck.h"
#include "platform/texts.h"

#include <QApplication>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <cstdlib>
#include <stdexcept>

namespace platform {

namespace {
bool looping = false; // Run's message loop runs
void MainWindowClosed();
} // namespace

// The toolkit's application, with every event dispatch guarded so that an exception thrown by a
// handler reaches the application object instead of unwinding through the event loop.
class TApplication::Core : public QApplication {
public:
    Core(TApplication &owner, char *program)
        : QApplication(toolkitArgc, Arguments(program))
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
            !owner.forms.empty() && receiver == &qt::WindowOf(*owner.forms.front()))
            MainWindowClosed();
        return handled;
    }

private:
    static char **Arguments(char *program)
    {
        toolkitArgv[0] = program;
        return toolkitArgv;
    }

    // What the toolkit is given: the program's name alone, so that no option of the toolkit's
    // own (-reverse, -style, -qwindowgeometry ...) changes the window. QApplication keeps both.
    static inline int toolkitArgc = 1;
    static inline char *toolkitArgv[2] = {nullptr, nullptr};
    TApplication &owner;
};

namespace {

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
    qt::KeepClipboardAfterExit();
    qt::CheckLeaksNow();
    std::fflush(nullptr);
    std::_Exit(0);
}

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
    if (qt::LeakCheckBuild()) {
        core.reset();
        qt::WaitForToolkitThreads();
    }
}

void TApplication::Initialize()
{
    const char *argv0 = argc > 0 ? argv[0] : nullptr;
    qt::RequireDisplay(argv0);

    // Ties the window to its menu entry and icon, on Wayland above all.
    QGuiApplication::setDesktopFileName(QStringLiteral(PLIMSMS_APP_ID));
    const QtMessageHandler previous = qt::QuietStartup(argv0);
    static char fallbackName[] = "plimsms";
    core = std::make_unique<Core>(*this, argv0 ? argv[0] : fallbackName);
    qInstallMessageHandler(previous);

    // One look on every desktop: the layout's pixel sizes were drawn for a plain style, and the
    // window should not change shape with the desktop's theme.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    title = TitleFromFileName(qt::ToString(QCoreApplication::applicationFilePath()));
}

int TApplication::Run()
{
    if (!core)
        throw std::logic_error("TApplication::Run before Initialize");
    if (forms.empty())
        return 0;
    QWidget *main = &qt::WindowOf(*forms.front());
    main->setAttribute(Qt::WA_QuitOnClose);
    main->show();
    looping = true;
    const int code = QApplication::exec();
    looping = false;
    qt::KeepClipboardAfterExit();
    return code;
}

void TApplication::ShowException(const std::string &message)
{
    QMessageBox box(QMessageBox::Critical, qt::ToQString(title),
                    qt::ToQString(WithFullStop(message)), QMessageBox::Ok,
                    forms.empty() ? nullptr : &qt::WindowOf(*forms.front()));
    box.exec();
}

} // namespace platform
