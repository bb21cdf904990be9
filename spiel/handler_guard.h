#pragma once

#include <QString>

#include <functional>

class QWidget;

using ErrorReporter = std::function<void(const QString& message)>;

// The standard error box, over the given window.
ErrorReporter ErrorBox(QWidget* parent);

// Runs one event handler: a platform error ends the handler, is reported
// with its own text, and the program goes on.
void RunGuarded(const ErrorReporter& report, const std::function<void()>& handler);
