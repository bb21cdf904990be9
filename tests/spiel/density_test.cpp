// The window on screens of any density (run with QT_SCALE_FACTOR 1, 1.5
// and 2): what it paints is compared with the drawing for that density.
#include "color_key.h"
#include "window_fixture.h"
#include "window_layout.h"

#include <cmath>

namespace {

// The committed picture ready to paint (white transparent), in the pixels
// of a control of logical size at ratio, as the window scales it.
QImage Expected(const QString& file, QSize logical, qreal ratio)
{
    const QSize pixels(int(std::ceil(logical.width() * ratio)), int(std::ceil(logical.height() * ratio)));
    return WithWhiteTransparent(QImage(KUBRIN_PICTURES_DIR "/" + file))
        .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QString Doubled(const QString& file) { return QString(file).replace(".", "@2x."); }

// The share of the pixels a picture placed at a logical point covers fully
// whose colour in the painted window is off by more than a trace in any
// channel: 0 where the window painted just that picture.
double Mismatch(const QImage& painted, QPoint logical, const QImage& expected, qreal ratio)
{
    const QPoint offset(int(logical.x() * ratio), int(logical.y() * ratio));
    int compared = 0, off = 0;
    for (int y = 0; y + 1 < expected.height(); ++y)
        for (int x = 0; x + 1 < expected.width(); ++x) {
            const QRgb want = expected.pixel(x, y);
            if (qAlpha(want) != 255) continue;
            const QRgb got = painted.pixel(offset + QPoint(x, y));
            ++compared;
            off += std::max({std::abs(qRed(got) - qRed(want)), std::abs(qGreen(got) - qGreen(want)),
                             std::abs(qBlue(got) - qBlue(want))}) > 6;
        }
    return compared ? double(off) / compared : 1;
}

struct Density : WindowFixture {
    qreal ratio = 1;

    void Start()
    {
        Open(5);
        ratio = window->devicePixelRatio();
        Click("Start");  // level 1: four triangles
    }

    // The top left corners of the cells holding triangles, four in level 1.
    std::vector<QPoint> TriangleCells() const
    {
        std::vector<QPoint> cells;
        for (int column = 0; column < 5; ++column)
            for (int row = 0; row < 5; ++row)
                if (window->Rules().GameBoard().At({column, row}) == PieceKind::Triangle)
                    cells.emplace_back(WindowLayout::CellX[column], WindowLayout::CellY[row]);
        EXPECT_EQ(cells.size(), 4u);
        return cells;
    }

    QImage Painted() const
    {
        const QImage painted = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(painted.size(), (QSizeF(772, 462) * ratio).toSize());
        return painted;
    }

    // The picture of file as painted in a control at rect: the drawing for
    // this density and, above 1×, not the 1× picture scaled up, which
    // would fail the same measure.
    void ExpectPaintedFromItsDensity(const QImage& painted, const QString& file, QRect rect)
    {
        SCOPED_TRACE(file.toStdString());
        const QImage drawing = Expected(ratio > 1 ? Doubled(file) : file, rect.size(), ratio);
        EXPECT_LT(Mismatch(painted, rect.topLeft(), drawing, ratio), 0.01);
        if (ratio > 1) {
            EXPECT_GT(Mismatch(painted, rect.topLeft(), Expected(file, rect.size(), ratio), ratio), 0.01)
                << "the measure tells the densities apart";
        }
    }
};

TEST_F(Density, EveryPictureControlPaintsFromTheDrawingForTheScreen)
{
    Open();
    ratio = window->devicePixelRatio();
    EXPECT_EQ(ratio, qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0)
        << "the screen is as dense as the run asks";
    const QImage painted = Painted();
    // The background where nothing stands on it; its stretch to the shown
    // width is the one the window makes.
    const QImage background = Expected(ratio > 1 ? "background@2x.jpg" : "background.jpg", {772, 462}, ratio);
    const QRectF free(428, 60, 30, 300);
    EXPECT_LT(Mismatch(painted, free.topLeft().toPoint(),
                       background.copy(QRectF(free.topLeft() * ratio, free.size() * ratio).toRect()), ratio),
              0.01);
    // No level runs: every cell shows the board beneath it.
    ExpectPaintedFromItsDensity(painted, "board.bmp", WindowLayout::Board);
    for (const WindowLayout::Arrow& arrow : WindowLayout::Arrows)
        ExpectPaintedFromItsDensity(painted, arrow.picture, arrow.geometry);
}

TEST_F(Density, PiecesArePaintedFromTheDrawingForTheScreen)
{
    Start();
    const QImage painted = Painted();
    for (QPoint at : TriangleCells()) ExpectPaintedFromItsDensity(painted, "triangle.bmp", QRect(at, QSize(60, 60)));
}

TEST_F(Density, ReplacedPieceFileShowsItsOwnPictureScaled)
{
    Start();
    // Red at the left, green at the right: still so once scaled.
    QImage replaced(60, 60, QImage::Format_RGB888);
    replaced.fill(QColor(220, 20, 20));
    for (int y = 0; y < 60; ++y)
        for (int x = 30; x < 60; ++x) replaced.setPixelColor(x, y, QColor(20, 200, 20));
    ASSERT_TRUE(replaced.save(QString::fromStdString((folder / "bmp" / "Dreieck.bmp").string()), "BMP"));
    Click("ImageO2");  // every redraw reads the files again
    ASSERT_TRUE(errors.empty());

    const QImage painted = Painted();
    for (QPoint at : TriangleCells()) {
        SCOPED_TRACE(std::to_string(at.x()) + "," + std::to_string(at.y()));
        const QPointF cell(at);
        for (int y : {2, 30, 57}) {
            EXPECT_EQ(painted.pixelColor(((cell + QPointF(2, y)) * ratio).toPoint()), QColor(220, 20, 20));
            EXPECT_EQ(painted.pixelColor(((cell + QPointF(27, y)) * ratio).toPoint()), QColor(220, 20, 20));
            EXPECT_EQ(painted.pixelColor(((cell + QPointF(33, y)) * ratio).toPoint()), QColor(20, 200, 20));
            EXPECT_EQ(painted.pixelColor(((cell + QPointF(57, y)) * ratio).toPoint()), QColor(20, 200, 20));
        }
    }
}

} // namespace
