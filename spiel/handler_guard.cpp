#include "handler_guard.h"

#include "platform_error.h"

#include <QCoreApplication>
#include <QMessageBox>

ErrorReporter ErrorBox(QWidget* parent)
{
    return [parent](const QString& message) {
        QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), message, QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);  // a file's name may look like markup
        box.exec();
    };
}

void RunGuarded(const ErrorReporter& report, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const PlatformError& error) {
        report(QString::fromStdString(error.what()));
    }
}
