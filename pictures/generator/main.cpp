// Draws every picture of the game from code into a folder, the same bytes
// at every run:  kubrin_draw_pictures <folder> [<contact sheet.png>]
#include "arrow.h"
#include "color_key.h"
#include "icon.h"
#include "on_white.h"
#include "pieces.h"
#include "scenery.h"
#include "window_geometry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

struct Picture {
    QString file;
    QImage image;
    QByteArray drawing;  // written as it stands where there is no image
};

// Arrows stand on the sky left of the board and pieces on the tiles; their
// edges are blended toward those colours.
const QColor ArrowFringe(120, 168, 222);
const QColor PieceFringe(62, 114, 178);

// Every picture is drawn by the same code at any scale; scale 2 serves
// screens of twice the density.
QImage Arrow(int size, qreal turn, int scale)
{
    return OnWhite(QSize(size, size) * scale, ArrowFringe, [size, turn, scale](QPainter& painter) {
        painter.scale(scale, scale);
        painter.translate(size / 2.0, size / 2.0);
        painter.rotate(turn);
        // Diagonal arrows fill their smaller box corner to corner.
        const qreal fill = std::fmod(turn, 90) == 0 ? qreal(size) / ArrowBox : qreal(size) * 1.3 / ArrowBox;
        painter.scale(fill, fill);
        painter.translate(-ArrowBox / 2.0, -ArrowBox / 2.0);
        DrawArrowLeft(painter);
    });
}

QImage Piece(void (*draw)(QPainter&), int scale)
{
    return OnWhite(QSize(PieceSize, PieceSize) * scale, PieceFringe, [draw, scale](QPainter& painter) {
        painter.scale(scale, scale);
        draw(painter);
    });
}

QImage Empty(int scale)
{
    QImage empty(QSize(PieceSize, PieceSize) * scale, QImage::Format_RGB888);
    empty.fill(Qt::white);
    return empty;
}

// "name.ext" at scale 1, "name@2x.ext" at scale 2.
QString AtScale(const QString& file, int scale)
{
    if (scale == 1) return file;
    const qsizetype dot = file.lastIndexOf('.');
    return file.left(dot) + QString("@%1x").arg(scale) + file.mid(dot);
}

std::vector<Picture> AllPictures()
{
    constexpr int diagonal = 50;
    const std::vector<std::pair<QString, std::function<QImage(int)>>> drawings{
        {"background.jpg", Background},
        {"board.bmp", BoardTiles},
        {"arrow-left.bmp", [](int scale) { return Arrow(ArrowBox, 0, scale); }},
        {"arrow-up.bmp", [](int scale) { return Arrow(ArrowBox, 90, scale); }},
        {"arrow-right.bmp", [](int scale) { return Arrow(ArrowBox, 180, scale); }},
        {"arrow-down.bmp", [](int scale) { return Arrow(ArrowBox, 270, scale); }},
        {"arrow-up-left.bmp", [](int scale) { return Arrow(diagonal, 45, scale); }},
        {"arrow-up-right.bmp", [](int scale) { return Arrow(diagonal, 135, scale); }},
        {"arrow-down-right.bmp", [](int scale) { return Arrow(diagonal, 225, scale); }},
        {"arrow-down-left.bmp", [](int scale) { return Arrow(diagonal, 315, scale); }},
        {"circle.bmp", [](int scale) { return Piece(DrawBall, scale); }},
        {"triangle.bmp", [](int scale) { return Piece(DrawPyramid, scale); }},
        {"rectangle.bmp", [](int scale) { return Piece(DrawCube, scale); }},
        {"empty.bmp", Empty},
    };
    std::vector<Picture> pictures;
    for (int scale : {1, 2})
        for (const auto& [file, draw] : drawings) pictures.push_back({AtScale(file, scale), draw(scale), {}});
    // The icon at the sizes desktops look for, and scalable.
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512})
        pictures.push_back({QString("icon-%1.png").arg(size), Icon(size), {}});
    pictures.push_back({"icon.svg", {}, ScalableIcon()});
    return pictures;
}

const QImage& Find(const std::vector<Picture>& pictures, const QString& file)
{
    for (const Picture& picture : pictures)
        if (picture.file == file) return picture.image;
    std::abort();
}

// The board as the window lays it out, with arrows around and a few pieces
// on it, above every picture at its natural size.
QImage ContactSheet(const std::vector<Picture>& pictures)
{
    QImage sheet(792, 700, QImage::Format_RGB32);
    sheet.fill(QColor(72, 72, 76));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(10, 10);
    using WindowGeometry::As;
    painter.drawImage(QRect(QPoint(0, 0), As<QSize>(WindowGeometry::ShownClient)), Find(pictures, "background.jpg"));
    painter.drawImage(As<QRect>(WindowGeometry::Board), Find(pictures, "board.bmp"));

    const auto keyed = [&](const char* file) { return WithWhiteTransparent(Find(pictures, file)); };
    for (const WindowGeometry::Arrow& arrow : WindowGeometry::Arrows)
        painter.drawImage(As<QRect>(arrow.place), keyed(arrow.picture));

    const char* layout[] = {"O..D.", ".RD.R", "..O.D", "R.ODR", ".O.R."};
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column) {
            const char code = layout[row][column];
            const char* file = code == 'O' ? "circle.bmp" : code == 'D' ? "triangle.bmp" : code == 'R' ? "rectangle.bmp" : "empty.bmp";
            painter.drawImage(QPoint(WindowGeometry::CellX[column], WindowGeometry::CellY[row]), keyed(file));
        }

    painter.resetTransform();
    int x = 10;
    for (const char* file : {"circle.bmp", "triangle.bmp", "rectangle.bmp", "empty.bmp", "arrow-left.bmp",
                             "arrow-up.bmp", "arrow-right.bmp", "arrow-down.bmp"}) {
        painter.drawImage(x, 482, Find(pictures, file));
        x += Find(pictures, file).width() + 10;
    }
    x = 10;
    for (const char* file : {"arrow-up-left.bmp", "arrow-up-right.bmp", "arrow-down-right.bmp",
                             "arrow-down-left.bmp", "icon-32.png"}) {
        painter.drawImage(x, 566, Find(pictures, file));
        x += Find(pictures, file).width() + 10;
    }
    painter.drawImage(QRect(x, 566, 128, 128), Find(pictures, "icon-256.png"));
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s <folder> [<contact sheet.png>]\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const std::vector<Picture> pictures = AllPictures();
    for (const Picture& picture : pictures) {
        const QString path = folder.filePath(picture.file);
        QFile file(path);
        const bool written = picture.image.isNull()
                                 ? file.open(QIODevice::WriteOnly) && file.write(picture.drawing) == picture.drawing.size()
                                 : picture.image.save(path, nullptr, picture.file.endsWith(".jpg") ? 90 : -1);
        if (!written) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    if (argc == 3 && !ContactSheet(pictures).save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
