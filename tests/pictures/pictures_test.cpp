#include "color_key.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Bits per pixel as a Windows bitmap's header states them.
int BitmapDepth(const fs::path& file)
{
    const std::string bytes = Bytes(file);
    if (bytes.size() < 30 || bytes.compare(0, 2, "BM") != 0) return 0;
    return static_cast<unsigned char>(bytes[28]) | static_cast<unsigned char>(bytes[29]) << 8;
}

enum class Role { Scenery, Sprite, Empty, Icon };

struct PictureCase {
    const char* file;
    int width, height;
    int bitmapDepth;  // 0: not a bitmap
    Role role;
};

const PictureCase pictureCases[] = {
    {"background.jpg", 1047, 462, 0, Role::Scenery},
    {"board.bmp", 304, 305, 24, Role::Scenery},
    {"arrow-left.bmp", 71, 71, 24, Role::Sprite},
    {"arrow-up.bmp", 71, 71, 24, Role::Sprite},
    {"arrow-right.bmp", 71, 71, 24, Role::Sprite},
    {"arrow-down.bmp", 71, 71, 24, Role::Sprite},
    {"arrow-up-left.bmp", 50, 50, 24, Role::Sprite},
    {"arrow-up-right.bmp", 50, 50, 24, Role::Sprite},
    {"arrow-down-right.bmp", 50, 50, 24, Role::Sprite},
    {"arrow-down-left.bmp", 50, 50, 24, Role::Sprite},
    {"circle.bmp", 60, 60, 24, Role::Sprite},
    {"triangle.bmp", 60, 60, 24, Role::Sprite},
    {"rectangle.bmp", 60, 60, 24, Role::Sprite},
    {"empty.bmp", 60, 60, 24, Role::Empty},
    {"icon-32.png", 32, 32, 0, Role::Icon},
    {"icon-256.png", 256, 256, 0, Role::Icon},
};

constexpr QRgb White = 0xFFFFFFFF;

TEST(Pictures, EachHasItsSizeFormatAndTransparentColour)
{
    for (const PictureCase& c : pictureCases) {
        SCOPED_TRACE(c.file);
        const fs::path file = fs::path(KUBRIN_PICTURES_DIR) / c.file;
        const QImage picture(QString::fromStdString(file.string()));
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.width(), c.width);
        EXPECT_EQ(picture.height(), c.height);
        if (c.bitmapDepth) {
            EXPECT_EQ(BitmapDepth(file), c.bitmapDepth);
        }

        const QImage embedded(QStringLiteral(":/pictures/") + c.file);
        EXPECT_EQ(embedded, picture) << "the program embeds the committed file";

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
            EXPECT_EQ(qAlpha(corners[0]), 0);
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
    for (const PictureCase& c : pictureCases) {
        if (c.role != Role::Sprite) continue;
        SCOPED_TRACE(c.file);
        const QImage keyed = WithWhiteTransparent(QImage(QString(KUBRIN_PICTURES_DIR "/") + c.file));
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

TEST(Pictures, GeneratorRedrawsEveryCommittedFileIdentically)
{
    const fs::path scratch = fs::path(KUBRIN_TEST_DIR) / "redrawn";
    fs::remove_all(scratch);
    const std::string command = std::string(KUBRIN_GENERATOR) + " " + (scratch / "pictures").string() + " " +
                                (scratch / "contact-sheet.png").string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const PictureCase& c : pictureCases)
        EXPECT_TRUE(Bytes(scratch / "pictures" / c.file) == Bytes(fs::path(KUBRIN_PICTURES_DIR) / c.file))
            << c.file << " differs: run pictures/draw.sh";
    EXPECT_TRUE(Bytes(scratch / "contact-sheet.png") == Bytes(KUBRIN_CONTACT_SHEET));
    int drawn = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(scratch / "pictures")) ++drawn;
    EXPECT_EQ(drawn, int(std::size(pictureCases))) << "every drawn picture is checked above";
}

} // namespace
