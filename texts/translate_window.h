#pragma once

class QWidget;

// Replaces, in place, the window's caption and every caption, text, list
// item, tool tip and accessible name of the controls on it by their
// translations.
void TranslateWindow(QWidget& window);
