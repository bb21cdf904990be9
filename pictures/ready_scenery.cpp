// Brings the committed scenery into the pixels the window paints, once at
// build time rather than at every start: a picture stretched smoothly to
// scale times the size the window shows it at and written as bare 32-bit
// pixels (Qt's RGB32, rows without padding), which the window wraps
// without decoding or copying.
//   kubrin_ready_scenery <picture> background|board <scale> <out>
#include "window_geometry.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <picture> background|board <scale> <out>\n", argv[0]);
        return 2;
    }
    const QImage designed(QString::fromLocal8Bit(argv[1]));
    if (designed.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    using WindowGeometry::As;
    const QSize shown = (std::string(argv[2]) == "board" ? As<QRect>(WindowGeometry::Board).size()
                                                         : As<QSize>(WindowGeometry::ShownClient)) *
                        std::atoi(argv[3]);
    // The same conversion and stretch the window made of the decoded picture.
    const QImage ready = designed.convertToFormat(QImage::Format_RGB32)
                             .scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QFile out(QString::fromLocal8Bit(argv[4]));
    const qsizetype rowBytes = qsizetype(ready.width()) * 4;
    bool written = out.open(QIODevice::WriteOnly);
    for (int y = 0; written && y < ready.height(); ++y)
        written = out.write(reinterpret_cast<const char*>(ready.constScanLine(y)), rowBytes) == rowBytes;
    if (!written) {
        std::fprintf(stderr, "cannot write %s\n", argv[4]);
        return 1;
    }
    return 0;
}
