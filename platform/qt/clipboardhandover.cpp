#include "platform/qt/clipboardhandover.h"

#include "platform/qt/helpers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <xcb/xcb.h>

namespace platform::qt {

namespace {

bool ClipboardManagerRuns(xcb_connection_t *x)
{
    constexpr char name[] = "CLIPBOARD_MANAGER";
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, sizeof name - 1, name), nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(x, xcb_get_selection_owner(x, atom->atom), nullptr),
        &std::free);
    return owner && owner->owner != XCB_NONE;
}

// Whether the compositor lets a client without a window serve the clipboard, asked by the
// Wayland module (false when it cannot be loaded). It stays loaded: the process is ending.
bool DataControlOffered()
{
    using Entry = bool (*)();
    const auto entry = reinterpret_cast<Entry>(
        HelperModuleEntry("plimsms-wayland.so", "plimsms_data_control_offered"));
    return entry && entry();
}

// Starts the keeper with the text on its standard input; it returns once it holds the clipboard.
void HandOver(const QString &keeper, const QStringList &arguments, const QString &text)
{
    QProcess process;
    process.setProgram(keeper);
    process.setArguments(arguments);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(1000))
        return;
    process.write(text.toUtf8());
    process.closeWriteChannel();
    // It leaves the foreground once it holds the clipboard; a keeper that hangs is not waited for.
    if (!process.waitForFinished(2000))
        process.kill();
}

} // namespace

void KeepClipboardAfterExit()
{
    if (!qGuiApp)
        return;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard->ownsClipboard())
        return;
    const QString text = clipboard->text();
    if (text.isEmpty())
        return;

    if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        if (ClipboardManagerRuns(x11->connection()))
            return;
        const std::filesystem::path helper = HelperPath("plimsms-clipboard");
        if (!helper.empty())
            HandOver(QString::fromStdString(helper.string()), {}, text);
    } else if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // wl-copy (wl-clipboard) serves the selection from the background until another program
        // takes it, through data-control. Without that protocol it would need a surface of its
        // own and the keyboard focus to be given the clipboard; weston, which lacks it, keeps a
        // copied text itself.
        if (DataControlOffered())
            HandOver(QStringLiteral("wl-copy"),
                     {QStringLiteral("--type"), QStringLiteral("text/plain;charset=utf-8")}, text);
    }
}

} // namespace platform::qt
