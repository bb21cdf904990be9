// Draws every picture of the game from code into a folder, the same bytes
// at every run:  kubrin_draw_pictures <folder> [<contact sheet.png>]
#include "arrow.h"
#include "color_key.h"
#include "icon.h"
#include "on_white.h"
#include "pieces.h"
#include "scenery.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>

#include <cstdio>

namespace {

struct Picture {
    QString file;
    QImage image;
};

// Arrows stand on the sky left of the board and pieces on the tiles; their
// edges are blended toward those colours.
const QColor ArrowFringe(120, 168, 222);
const QColor PieceFringe(62, 114, 178);

QImage Arrow(int size, qreal turn)
{
    return OnWhite(QSize(size, size), ArrowFringe, [size, turn](QPainter& painter) {
        painter.translate(size / 2.0, size / 2.0);
        painter.rotate(turn);
        // Diagonal arrows fill their smaller box corner to corner.
        const qreal scale = std::fmod(turn, 90) == 0 ? qreal(size) / ArrowBox : qreal(size) * 1.3 / ArrowBox;
        painter.scale(scale, scale);
        painter.translate(-ArrowBox / 2.0, -ArrowBox / 2.0);
        DrawArrowLeft(painter);
    });
}

QImage Piece(void (*draw)(QPainter&))
{
    return OnWhite(QSize(PieceSize, PieceSize), PieceFringe, draw);
}

QImage Empty()
{
    QImage empty(PieceSize, PieceSize, QImage::Format_RGB888);
    empty.fill(Qt::white);
    return empty;
}

std::vector<Picture> AllPictures()
{
    constexpr int diagonal = 50;
    return {
        {"background.jpg", Background()},
        {"board.bmp", BoardTiles()},
        {"arrow-left.bmp", Arrow(ArrowBox, 0)},
        {"arrow-up.bmp", Arrow(ArrowBox, 90)},
        {"arrow-right.bmp", Arrow(ArrowBox, 180)},
        {"arrow-down.bmp", Arrow(ArrowBox, 270)},
        {"arrow-up-left.bmp", Arrow(diagonal, 45)},
        {"arrow-up-right.bmp", Arrow(diagonal, 135)},
        {"arrow-down-right.bmp", Arrow(diagonal, 225)},
        {"arrow-down-left.bmp", Arrow(diagonal, 315)},
        {"circle.bmp", Piece(DrawBall)},
        {"triangle.bmp", Piece(DrawPyramid)},
        {"rectangle.bmp", Piece(DrawCube)},
        {"empty.bmp", Empty()},
        {"icon-32.png", Icon(32)},
        {"icon-256.png", Icon(256)},
    };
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
    painter.drawImage(QRect(0, 0, 772, 462), Find(pictures, "background.jpg"));
    painter.drawImage(QRect(64, 64, 313, 313), Find(pictures, "board.bmp"));

    const auto keyed = [&](const char* file) { return WithWhiteTransparent(Find(pictures, file)); };
    for (int i = 0; i < 3; ++i) {
        const int across = 136 + 64 * i, along = 144 + 60 * i;
        painter.drawImage(QRect(16, across, 41, 41), keyed("arrow-left.bmp"));
        painter.drawImage(QRect(384, across, 41, 41), keyed("arrow-right.bmp"));
        painter.drawImage(QRect(along, 16, 33, 41), keyed("arrow-up.bmp"));
        painter.drawImage(QRect(along, 384, 33, 41), keyed("arrow-down.bmp"));
    }
    painter.drawImage(QRect(16, 16, 41, 41), keyed("arrow-up-left.bmp"));
    painter.drawImage(QRect(384, 16, 41, 41), keyed("arrow-up-right.bmp"));
    painter.drawImage(QRect(16, 384, 41, 41), keyed("arrow-down-left.bmp"));
    painter.drawImage(QRect(384, 384, 41, 41), keyed("arrow-down-right.bmp"));

    const int columnX[] = {64, 126, 190, 252, 314}, rowY[] = {64, 126, 188, 250, 314};
    const char* layout[] = {"O..D.", ".RD.R", "..O.D", "R.ODR", ".O.R."};
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column) {
            const char code = layout[row][column];
            const char* file = code == 'O' ? "circle.bmp" : code == 'D' ? "triangle.bmp" : code == 'R' ? "rectangle.bmp" : "empty.bmp";
            painter.drawImage(QPoint(columnX[column], rowY[row]), keyed(file));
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
        if (!picture.image.save(path, nullptr, picture.file.endsWith(".jpg") ? 90 : -1)) {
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
