// The real program in two of its languages on Xvfb: the button and the
// directions read back from a screenshot show the translation, and the
// link hands the page of that language to xdg-open.
#include "catalog_environment.h"
#include "real_window.h"
#include "window_fonts.h"
#include "window_texts.h"

#include <QPainter>

namespace {

using namespace e2e;

// Which pixels are ink: the text's colour, not the ground beneath it.
using Ink = bool (*)(QColor);
bool Dark(QColor colour) { return colour.lightness() < 90; }
bool Red(QColor colour) { return colour.red() > 160 && colour.green() < 90 && colour.blue() < 110; }

// The ink of an image, cut to its bounding box.
std::vector<std::vector<bool>> InkOf(const QImage& image, Ink ink)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (ink(image.pixelColor(x, y))) box |= QRect(x, y, 1, 1);
    std::vector<std::vector<bool>> rows;
    for (int y = box.top(); y <= box.bottom() && !box.isEmpty(); ++y) {
        rows.emplace_back();
        for (int x = box.left(); x <= box.right(); ++x) rows.back().push_back(ink(image.pixelColor(x, y)));
    }
    return rows;
}

// How well two inks agree, at the best offset of up to two pixels: the
// smaller of the shares of each one's ink that lies within a pixel of the
// other's, so that the rasterisers' small differences do not count.
double Agreement(const std::vector<std::vector<bool>>& a, const std::vector<std::vector<bool>>& b)
{
    const auto at = [](const auto& ink, int x, int y) {
        return y >= 0 && y < int(ink.size()) && x >= 0 && x < int(ink[y].size()) && ink[y][x];
    };
    const auto near = [&](const auto& ink, int x, int y) {
        for (int ny = y - 1; ny <= y + 1; ++ny)
            for (int nx = x - 1; nx <= x + 1; ++nx)
                if (at(ink, nx, ny)) return true;
        return false;
    };
    // The share of from's ink near to's ink, to shifted by (dx, dy).
    const auto covered = [&](const auto& from, const auto& to, int dx, int dy) {
        int ink = 0, close = 0;
        for (int y = 0; y < int(from.size()); ++y)
            for (int x = 0; x < int(from[y].size()); ++x)
                if (from[y][x]) {
                    ++ink;
                    close += near(to, x + dx, y + dy);
                }
        return ink ? double(close) / ink : 0.0;
    };
    double best = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            best = std::max(best, std::min(covered(a, b, dx, dy), covered(b, a, -dx, -dy)));
    return best;
}

// The text as the window draws it, on a plain ground.
QImage Drawn(const QString& text, const QFont& font, QColor ink, QColor ground)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 8, metrics.height() + 8, QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(4, 4 + metrics.ascent(), text);
    return image;
}

class TranslatedWindow : public SpeaksLanguages<RealWindow>, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        RealWindow::SetUp();
        ASSERT_NO_FATAL_FAILURE(
            StartGame({{"LANGUAGE", GetParam()}, {"LANG", "en_US.UTF-8"}, {"PATH", StandInsFirst()}}));
    }
};

struct Shown {
    const char* name;
    QRect place;  // where its text shows in the window
    const char* source;
    QFont font;
    QColor ink;
    Ink isInk;
};

TEST_P(TranslatedWindow, ButtonAndDirectionsShowTheTranslation)
{
    SpeakLanguage(GetParam(), KUBRIN_GAME_LOCALE);
    const QImage screen = Screen();
    const Shown shown[] = {
        {"Start", {500, 108, 121, 25}, WindowTexts::StartButton, ComicFont(16, false), Qt::black, Dark},
        {"Labelwsd", {466, 394, 306, 32}, WindowTexts::Directions, ComicFont(19, true), QColor(255, 0, 0), Red},
    };
    for (const Shown& control : shown) {
        SCOPED_TRACE(control.name);
        const QString translation = QString::fromStdString(TranslateText(control.source));
        ASSERT_NE(translation, control.source) << "the catalog translates it";
        const QImage seen = screen.copy(control.place);
        const QColor ground = seen.pixelColor(seen.width() - 1, 0);
        const auto ink = InkOf(seen, control.isInk);
        ASSERT_FALSE(ink.empty()) << "no text shows";
        const double translated = Agreement(ink, InkOf(Drawn(translation, control.font, control.ink, ground), control.isInk));
        const double english = Agreement(ink, InkOf(Drawn(control.source, control.font, control.ink, ground), control.isInk));
        std::printf("%s: agrees %.2f with \"%s\", %.2f with the English\n", control.name, translated,
                    translation.toStdString().c_str(), english);
        EXPECT_GT(translated, 0.75) << "shows \"" << translation.toStdString() << "\"";
        EXPECT_LT(english, translated - 0.25) << "English would agree as well";
        // Kept for a look when the test fails.
        seen.save(QString::fromStdString((scratch / (std::string(control.name) + "-" + GetParam() + ".png")).string()));
    }

    ClickAt({680, 445});  // the link
    const std::string opened = Opened();
    EXPECT_NE(opened.find(std::string("/help/") + GetParam() + "/kubrin.html"), std::string::npos) << opened;
}

INSTANTIATE_TEST_SUITE_P(NewLanguages, TranslatedWindow, ::testing::Values("fr", "pl"));

} // namespace
