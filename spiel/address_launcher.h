#pragma once

#include "handler_guard.h"

#include <QUrl>

class QObject;

// Hands an address to the desktop's launcher, xdg-open, and returns at
// once. A launcher that cannot start, or that ends without success (no
// browser found, the browser failing), is reported with the address once it
// has ended; the launcher lives no longer than owner.
void LaunchAddress(const QUrl& address, QObject* owner, const ErrorReporter& report);
