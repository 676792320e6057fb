/*
 * Passes the clipboard's text to a helper process over its standard input, after checking that the
 * program runs on X11, owns the clipboard and finds no clipboard manager. A check that fails, or a
 * helper that does not start, ends the attempt silently.
 */
#include "platform/clipboardkeeper.h"

#include "platform/helperpath.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <filesystem>
#include <memory>
#include <xcb/xcb.h>

namespace platform {

namespace {

bool ClipboardManagerRuns(xcb_connection_t *x)
{
    constexpr char name[] = "CLIPBOARD_MANAGER";
    // The 1 asks for the atom only if it already exists; if it does not, nobody can own that
    // selection. Replies are allocated by xcb and released with free.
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

} // namespace

void KeepClipboardAfterExit()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    QClipboard *clipboard = QGuiApplication::clipboard();
    // The null test comes first, so the connection is touched only on X11.
    if (!x11 || !clipboard->ownsClipboard() || ClipboardManagerRuns(x11->connection()))
        return;
    const QString text = clipboard->text();
    if (text.isEmpty())
        return;

    const std::filesystem::path helper = HelperPath("plimsms-clipboard");
    if (helper.empty())
        return;
    QProcess keeper;
    keeper.setProgram(QString::fromStdString(helper.string()));
    keeper.setStandardOutputFile(QProcess::nullDevice());
    keeper.setStandardErrorFile(QProcess::nullDevice());
    keeper.start();
    if (!keeper.waitForStarted(1000))
        return;
    keeper.write(text.toUtf8());
    // Closing the channel gives the helper its end of input once the queued text is written, which
    // happens during the wait below.
    keeper.closeWriteChannel();
    // It leaves the foreground once it holds the clipboard; a keeper that hangs is not waited for.
    if (!keeper.waitForFinished(2000))
        keeper.kill();
}

} // namespace platform
