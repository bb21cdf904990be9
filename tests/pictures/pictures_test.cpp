#include "color_key.h"
#include "file_bytes.h"
#include "window_geometry.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Bits per pixel as a Windows bitmap's header states them.
int BitmapDepth(const fs::path& file)
{
    const std::string bytes = Bytes(file);
    if (bytes.size() < 30 || bytes.compare(0, 2, "BM") != 0) return 0;
    return static_cast<unsigned char>(bytes[28]) | static_cast<unsigned char>(bytes[29]) << 8;
}

enum class Role { Scenery, Sprite, Empty, Icon };

struct PictureCase {
    std::string file;
    int width, height;
    int bitmapDepth;  // 0: not a bitmap
    Role role;
    bool embedded;    // carried by the program, not only installed
};

// The pictures the window shows, at their designed size; each is also drawn
// at twice the size as name@2x for screens of twice the density. The
// scenery's 2× drawing is twice the size the window stretches it to.
const PictureCase designedCases[] = {
    {"background.jpg", 1047, 462, 0, Role::Scenery, false},  // embedded ready to paint
    {"board.bmp", 304, 305, 24, Role::Scenery, false},
    {"arrow-left.bmp", 71, 71, 24, Role::Sprite, true},
    {"arrow-up.bmp", 71, 71, 24, Role::Sprite, true},
    {"arrow-right.bmp", 71, 71, 24, Role::Sprite, true},
    {"arrow-down.bmp", 71, 71, 24, Role::Sprite, true},
    {"arrow-up-left.bmp", 50, 50, 24, Role::Sprite, true},
    {"arrow-up-right.bmp", 50, 50, 24, Role::Sprite, true},
    {"arrow-down-right.bmp", 50, 50, 24, Role::Sprite, true},
    {"arrow-down-left.bmp", 50, 50, 24, Role::Sprite, true},
    {"circle.bmp", 60, 60, 24, Role::Sprite, true},
    {"triangle.bmp", 60, 60, 24, Role::Sprite, true},
    {"rectangle.bmp", 60, 60, 24, Role::Sprite, true},
    {"empty.bmp", 60, 60, 24, Role::Empty, true},
};

std::string Doubled(const std::string& file)
{
    const std::size_t dot = file.rfind('.');
    return file.substr(0, dot) + "@2x" + file.substr(dot);
}

QSize DoubledSize(const PictureCase& c)
{
    using WindowGeometry::As;
    if (c.file == "background.jpg") return As<QSize>(WindowGeometry::ShownClient) * 2;
    if (c.file == "board.bmp") return As<QRect>(WindowGeometry::Board).size() * 2;
    return QSize(c.width, c.height) * 2;
}

std::vector<PictureCase> PictureCases()
{
    std::vector<PictureCase> cases(std::begin(designedCases), std::end(designedCases));
    for (const PictureCase& c : designedCases) {
        const QSize doubled = DoubledSize(c);
        cases.push_back({Doubled(c.file), doubled.width(), doubled.height(), c.bitmapDepth, c.role, c.embedded});
    }
    // The window's icon is the 64 one; the others are for the desktop.
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512})
        cases.push_back({"icon-" + std::to_string(size) + ".png", size, size, 0, Role::Icon, size == 64});
    return cases;
}

QImage Load(const std::string& file) { return QImage(QString::fromStdString(file)); }

constexpr QRgb White = 0xFFFFFFFF;

TEST(Pictures, EachHasItsSizeFormatAndTransparentColour)
{
    for (const PictureCase& c : PictureCases()) {
        SCOPED_TRACE(c.file);
        const fs::path file = fs::path(KUBRIN_PICTURES_DIR) / c.file;
        const QImage picture = Load(file.string());
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.width(), c.width);
        EXPECT_EQ(picture.height(), c.height);
        if (c.bitmapDepth) {
            EXPECT_EQ(BitmapDepth(file), c.bitmapDepth);
        }

        if (c.embedded) {
            EXPECT_EQ(Load(":/pictures/" + c.file), picture) << "the program embeds the committed file";
        }

        const int last = c.width - 1, lastRow = c.height - 1;
        const QRgb corners[] = {picture.pixel(0, 0), picture.pixel(last, 0), picture.pixel(0, lastRow),
                                picture.pixel(last, lastRow)};
        switch (c.role) {
        case Role::Sprite:
            for (QRgb corner : corners) EXPECT_EQ(corner, White);
            EXPECT_NE(picture.pixel(c.width / 2, c.height / 2), White) << "the middle is drawn on";
            break;
        case Role::Empty:
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x) ASSERT_EQ(picture.pixel(x, y), White);
            break;
        case Role::Icon:
            EXPECT_TRUE(picture.hasAlphaChannel());
            EXPECT_LT(qAlpha(corners[0]), 128) << "rounded corners";
            break;
        case Role::Scenery:
            for (QRgb corner : corners) EXPECT_NE(corner, White);
            break;
        }
    }
}

// A pale rim around a sprite would stand out once white is transparent:
// every visible pixel next to a transparent one must be clearly coloured.
TEST(Pictures, SpritesHaveNoWhiteHalo)
{
    for (const PictureCase& c : PictureCases()) {
        if (c.role != Role::Sprite) continue;
        SCOPED_TRACE(c.file);
        const QImage keyed = WithWhiteTransparent(Load(KUBRIN_PICTURES_DIR "/" + c.file));
        int visible = 0;
        for (int y = 1; y + 1 < keyed.height(); ++y)
            for (int x = 1; x + 1 < keyed.width(); ++x) {
                const QRgb pixel = keyed.pixel(x, y);
                if (qAlpha(pixel) == 0) continue;
                ++visible;
                const bool rim = qAlpha(keyed.pixel(x - 1, y)) == 0 || qAlpha(keyed.pixel(x + 1, y)) == 0 ||
                                 qAlpha(keyed.pixel(x, y - 1)) == 0 || qAlpha(keyed.pixel(x, y + 1)) == 0;
                if (rim) {
                    ASSERT_LT(std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}), 230) << x << "," << y;
                }
            }
        EXPECT_GT(visible, 200);
    }
}

// Each run of blanks as one: XML reads the same either way.
std::string WithBlanksFolded(const std::string& text)
{
    std::string folded;
    for (const char c : text)
        if (c != ' ' || folded.empty() || folded.back() != ' ') folded += c;
    return folded;
}

// The bytes are those of Qt's painter and encoders: the committed files pin
// the toolchain they were drawn with, but for the blanks of the SVG header.
TEST(Pictures, GeneratorRedrawsEveryCommittedFileIdentically)
{
    const std::string pinnedTo = std::string("drawn on Debian 12 by Qt 6.4.2 (its painter, BMP and PNG writers, JPEG "
                                             "plugin and QSvgGenerator), libjpeg-turbo 2.1.5, libpng 1.6.39 and "
                                             "zlib 1.2.13; this run has Qt ") + qVersion();
    const fs::path scratch = fs::path(KUBRIN_TEST_DIR) / "redrawn";
    fs::remove_all(scratch);
    const std::string command = std::string(KUBRIN_GENERATOR) + " " + (scratch / "pictures").string() + " " +
                                (scratch / "contact-sheet.png").string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::vector<std::string> files{"icon.svg"};
    for (const PictureCase& c : PictureCases()) files.push_back(c.file);
    for (const std::string& file : files) {
        std::string drawn = Bytes(scratch / "pictures" / file), committed = Bytes(fs::path(KUBRIN_PICTURES_DIR) / file);
        if (file.ends_with(".svg")) {
            // Qt's SVG writer spaces its header differently from release to release.
            drawn = WithBlanksFolded(drawn);
            committed = WithBlanksFolded(committed);
        }
        EXPECT_TRUE(drawn == committed) << file << " differs: run pictures/draw.sh\n" << pinnedTo;
    }
    EXPECT_TRUE(Bytes(scratch / "contact-sheet.png") == Bytes(KUBRIN_CONTACT_SHEET)) << pinnedTo;
    int drawn = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(scratch / "pictures")) ++drawn;
    EXPECT_EQ(drawn, int(files.size())) << "every drawn picture is checked above";
}

// Mean difference per colour channel, 0 to 255, of two pictures of one size.
double MeanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
                   std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * x.width() * x.height());
}

// The same drawing at twice the size: brought down to the designed size it
// is the designed picture but for its finer edges. A picture drawn out of
// place or with other colours differs by far more.
TEST(Pictures, EachDoubledPictureIsTheSameDrawing)
{
    for (const PictureCase& c : designedCases) {
        SCOPED_TRACE(c.file);
        const QImage designed = WithWhiteTransparent(Load(KUBRIN_PICTURES_DIR "/" + c.file));
        const QImage doubled = WithWhiteTransparent(Load(KUBRIN_PICTURES_DIR "/" + Doubled(c.file)));
        ASSERT_EQ(doubled.size(), DoubledSize(c));
        const QImage reduced = doubled.scaled(designed.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(MeanDifference(reduced, designed), 6.0);
    }
}

// The scalable icon is the drawing the bitmaps come from.
TEST(Pictures, ScalableIconDrawsWhatTheBitmapsShow)
{
    const QString svg = KUBRIN_PICTURES_DIR "/icon.svg";
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 128, 128));
    for (int size : {32, 256}) {
        SCOPED_TRACE(size);
        QImage rendered(size, size, QImage::Format_ARGB32);
        rendered.fill(Qt::transparent);
        QPainter painter(&rendered);
        renderer.render(&painter);
        painter.end();
        EXPECT_LT(MeanDifference(rendered, Load(KUBRIN_PICTURES_DIR "/icon-" + std::to_string(size) + ".png")), 4.0);
        EXPECT_EQ(qAlpha(rendered.pixel(0, 0)), 0) << "rounded corners";
    }
}

} // namespace
