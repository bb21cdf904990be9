#pragma once

#include <QFont>

// The window's two faces: the named family first, where it is installed,
// else its free stand-in.
QFont ComicFont(int pixelSize, bool boldItalic);
QFont SansFont(int pixelSize);
