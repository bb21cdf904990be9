#pragma once

class QObject;

// What a screen reader sees of the controls Qt knows nothing about: the
// arrows as push buttons whose press makes their move, the board as a table
// of 25 cells, each named by its place and what it shows. Installed once,
// before the first window is built.
void InstallAccessibility();

// Tells a screen reader that a control's name, made from what it shows, has changed.
void AnnounceNameChange(QObject* control);
