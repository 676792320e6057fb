#include "platform/qt/display.h"

#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace platform::qt {

namespace {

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

} // namespace

void RequireDisplay(const char *argv0)
{
    // A platform chosen by name (offscreen, say) needs no display.
    const QString platformName = qEnvironmentVariable("QT_QPA_PLATFORM");
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || WaylandReachable();
    if (platformName.isEmpty() && DisplayName().isEmpty())
        FailToStart(ProgramName(argv0), NoDisplay);
    if ((platformName.isEmpty() && !x11 && !wayland) ||
        (platformName.startsWith(QLatin1String("wayland")) && !wayland))
        FailToStart(ProgramName(argv0), Unreachable(qEnvironmentVariable("WAYLAND_DISPLAY")));
}

QtMessageHandler QuietStartup(const char *argv0)
{
    startingProgram = argv0;
    return qInstallMessageHandler(StartupMessages);
}

} // namespace platform::qt
