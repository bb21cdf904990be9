#include "embedded_picture.h"

#include <QImageReader>

QImage EmbeddedPicture(const QString& file)
{
    QImageReader reader(QStringLiteral(":/pictures/") + file, file.section('.', -1).toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
