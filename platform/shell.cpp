#include "platform/shell.h"

#include <QPointer>
#include <QProcess>

namespace platform {

void ShellOpen(const QString &link, QObject *context, std::function<void()> onFailure)
{
    // Without a parent: the opener may outlive the window (a mail program that stays open), and
    // must not be killed with it.
    auto *opener = new QProcess;
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({link});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());

    const QPointer<QObject> guard(context);
    const auto failed = [guard, onFailure] {
        if (guard && onFailure)
            onFailure();
    };
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [opener, failed](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return; // a crash is also reported by finished
                         failed();
                         opener->deleteLater();
                     });
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, failed](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || exitCode != 0)
                             failed();
                         opener->deleteLater();
                     });
    opener->start();
}

} // namespace platform
