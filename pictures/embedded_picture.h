#pragma once

#include <QImage>
#include <QString>

// One of the pictures the program carries, such as "circle.bmp", read as
// the format its name ends in. Qt would otherwise load every image plugin
// it has to ask whether one reads that format, before its own reader.
QImage EmbeddedPicture(const QString& file);
