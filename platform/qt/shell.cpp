#include "platform/qt/shell.h"

#include <QPointer>
#include <QProcess>

namespace platform::qt {

namespace {

// The opener that has not answered yet. It belongs to no window: it may outlive the window (a
// mail program that stays open) and must not be killed with it, so a program that ends before
// it answered leaves it running.
QProcess *waiting = nullptr;

} // namespace

bool ShellOpening()
{
    return waiting != nullptr;
}

void ShellOpen(const QString &link, QObject *context, std::function<void()> onFailure)
{
    if (waiting)
        return;
    auto *opener = new QProcess;
    waiting = opener;
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({link});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());

    const QPointer<QObject> guard(context);
    const auto answered = [opener, guard, onFailure](bool failed) {
        waiting = nullptr;
        opener->deleteLater();
        if (failed && guard && onFailure)
            onFailure();
    };
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [answered](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart)
                             answered(true); // a crash is reported by finished
                     });
    QObject::connect(opener, &QProcess::finished, opener,
                     [answered](int exitCode, QProcess::ExitStatus status) {
                         answered(status != QProcess::NormalExit || exitCode != 0);
                     });
    opener->start();
}

} // namespace platform::qt
