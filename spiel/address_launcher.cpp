/*
 * Starts xdg-open without waiting for it and leaves the outcome to two signal handlers, each of
 * which deletes the launcher when it is done.
 */
#include "address_launcher.h"

#include "platform_error.h"

#include <QProcess>

#include <string>

void LaunchAddress(const QUrl& address, QObject* owner, const ErrorReporter& report)
{
    auto* launcher = new QProcess(owner);
    launcher->setProcessChannelMode(QProcess::ForwardedChannels);  // its words go where the game's go
    launcher->setStandardInputFile(QProcess::nullDevice());
    const std::string shown = address.toDisplayString().toStdString();
    // Captures copies, since the handlers run after this function has returned.
    const auto failed = [report, shown](const std::string& why) {
        RunGuarded(report, [&] { throw PlatformError("Cannot open " + shown + ": " + why); });
    };
    QObject::connect(launcher, &QProcess::errorOccurred, launcher, [launcher, failed](QProcess::ProcessError error) {
        // A crash is also followed by finished, which reports it; after a failed start finished
        // never comes, so the launcher is deleted here.
        if (error != QProcess::FailedToStart) return;
        failed("the desktop could not start a program for it");
        launcher->deleteLater();
    });
    QObject::connect(launcher, &QProcess::finished, launcher,
                     [launcher, failed](int status, QProcess::ExitStatus exit) {
                         if (exit != QProcess::NormalExit)
                             failed("xdg-open was stopped");
                         else if (status != 0)
                             failed("xdg-open ended with status " + std::to_string(status));
                         launcher->deleteLater();
                     });
    // The address goes as one argument with no shell between, so an & in it needs no quoting.
    launcher->start("xdg-open", {QString::fromUtf8(address.toEncoded())});
}
