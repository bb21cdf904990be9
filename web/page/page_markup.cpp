// Run under node at build time: writes the window's controls as the page's
// markup, in the catalogs' own words, and their places as a style sheet,
// so that the browser draws the window as soon as its pictures are in, and
// the module, once it runs, only puts in the translations and the play.
// The pictures are one sheet, drawn by the build from the recipe written
// here: each picture at the size the window shows it, side by side.
//   page_markup <markup file> <style sheet> <sheet recipe> <pictures' preloads>
#include "accessible_texts.h"
#include "board.h"
#include "keyboard_ring.h"
#include "level_table.h"
#include "move.h"
#include "page_controls.h"
#include "translate_text.h"
#include "window_texts.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

namespace {

using namespace PageControls;

std::string Escaped(const std::string& text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

const char* DomKeyName(KeyboardRing::CursorKey key)
{
    switch (key) {
    case KeyboardRing::CursorKey::Left: return "arrow-left";
    case KeyboardRing::CursorKey::Right: return "arrow-right";
    case KeyboardRing::CursorKey::Up: return "arrow-up";
    case KeyboardRing::CursorKey::Down: break;
    }
    return "arrow-down";
}

std::string Px(int value) { return std::to_string(value) + "px"; }

// The pictures' sheet: each picture once, at the size it is shown at, left
// to right, with room between them so that a picture scaled with the page
// takes nothing of its neighbour.
class Sheet {
public:
    // stretched: the picture fills its box, as the window stretches it;
    // otherwise it stands at its own size in the top left of the box.
    // The arrows that share a picture share its box's size too.
    void Add(const std::string& name, int width, int height, bool stretched, bool keyed)
    {
        if (!added_.insert(name).second) return;
        recipe_ += name + " " + std::to_string(width_) + " " + std::to_string(width) + " " + std::to_string(height) +
                   (stretched ? " stretched" : " natural") + (keyed ? " keyed" : " opaque") + "\n";
        rules_ += "[data-picture=\"" + name + "\"] { background-position: " + Px(-width_) + " 0; }\n";
        width_ += width + Gap;
        height_ = std::max(height_, height);
    }
    // First the sheet's size, then a line for each picture: its name, where
    // it starts, its box and how it is drawn into it.
    std::string Recipe() const { return std::to_string(width_) + " " + std::to_string(height_) + "\n" + recipe_; }
    std::string Rules() const
    {
        return "[data-picture] { background-size: " + Px(width_) + " " + Px(height_) + "; }\n" + rules_;
    }

private:
    static constexpr int Gap = 2;
    std::set<std::string> added_;
    std::string recipe_, rules_;
    int width_ = 0, height_ = 0;
};

std::string Picture(const std::string& name, const std::string& more, const std::string& classes = "picture")
{
    return "<div class=\"" + classes + "\" data-picture=\"" + name + "\"" + more + "></div>";
}

std::string Placed(const std::string& id, Geometry::Rect place)
{
    std::string rule = "#" + id + " { left: " + Px(place.x) + "; top: " + Px(place.y) + ";";
    if (place.width) rule += " width: " + Px(place.width) + ";";
    if (place.height) rule += " height: " + Px(place.height) + ";";
    return rule + " }\n";
}

std::string Placed(const std::string& id, Geometry::Point place) { return Placed(id, {place.x, place.y, 0, 0}); }

// A screen larger than the window every way draws it larger than its size:
// the 2x pictures then, whatever the screen's density; the page asks for
// each picture at the density it will be drawn at, before its style sheet
// says so.
class Densities {
public:
    Densities()
        : enlarged_("(width > " + Px(Geometry::ShownClient.width) + ") and (height > " +
                    Px(Geometry::ShownClient.height) + ")")
    {
    }

    // A picture of the window (name.extension) and its selectors.
    void Add(const std::string& name, const std::string& extension, const std::string& selectors)
    {
        const std::string single = "pictures/" + name + "." + extension;
        const std::string dense = "pictures/" + name + "@2x." + extension;
        preloads_ += "<link rel=\"preload\" as=\"image\" imagesrcset=\"" + single + " 1x, " + dense +
                     " 2x\" media=\"not all and " + enlarged_ + "\">\n";
        preloads_ += "<link rel=\"preload\" as=\"image\" href=\"" + dense + "\" media=\"" + enlarged_ + "\">\n";
        rules_ += selectors + " { background-image: url(\"" + dense + "\"); }\n";
    }
    std::string Preloads() const { return preloads_; }
    std::string Rules() const { return "@media " + enlarged_ + " {\n" + rules_ + "}\n"; }

private:
    std::string enlarged_, preloads_, rules_;
};

// The arrow each cursor key leads to from a place of the ring, by its id,
// empty for none; the page's script looks it up by the key's DOM name
// (data-toward-arrow-left is its dataset's towardArrowLeft).
std::string Neighbours(int place)
{
    std::string attributes;
    for (const KeyboardRing::CursorKey key : KeyboardRing::CursorKeys) {
        const auto neighbour = KeyboardRing::NeighbourToward(place, key);
        attributes += std::string(" data-toward-") + DomKeyName(key) + "=\"" +
                      (neighbour ? Geometry::Arrows[KeyboardRing::Order[*neighbour]].name : "") + "\"";
    }
    return attributes;
}

} // namespace

int main(int, char** argv)
{
    std::string markup, places;
    Sheet sheet;
    places += Placed("Form1", Geometry::Rect{0, 0, Geometry::ShownClient.width, Geometry::ShownClient.height});
    markup += "<div id=\"ImageBackground\"></div>\n";
    markup += Picture("board", " id=\"ImageRaster\"") + "\n";
    places += Placed("ImageRaster", Geometry::Board);
    sheet.Add("board", Geometry::Board.width, Geometry::Board.height, true, false);
    // A piece stands in the top left of its cell, the widest cell's room around it.
    const int cellRoom = *std::max_element(Geometry::CellWidth.begin(), Geometry::CellWidth.end());
    for (const PieceKind kind : {PieceKind::Empty, PieceKind::Triangle, PieceKind::Rectangle, PieceKind::Circle})
        sheet.Add(PictureOf(kind), cellRoom, Geometry::CellHeight, false, true);

    markup += "<div class=\"together\" role=\"grid\" aria-label=\"" + Escaped(TranslateText(AccessibleTexts::Board)) +
              "\">\n";
    for (int row = 0; row < Board::Size; ++row) {
        markup += "<div class=\"together\" role=\"row\">\n";
        for (int column = 0; column < Board::Size; ++column) {
            const std::string id = "Image" + std::to_string(row) + std::to_string(column);
            const bool border = BorderMove({column, row}).has_value();
            const std::string empty = PictureOf(PieceKind::Empty);
            markup += "<div id=\"" + id + "\" class=\"cell" + (border ? "" : " inner") +
                      "\" role=\"gridcell\" aria-label=\"" + Escaped(CellName(column, row, PieceKind::Empty)) +
                      "\" data-column=\"" + std::to_string(column) + "\" data-row=\"" + std::to_string(row) +
                      "\" data-picture=\"" + empty + "\"></div>\n";
            places += Placed(id, Geometry::Rect{Geometry::CellX[column], Geometry::CellY[row],
                                                Geometry::CellWidth[column], Geometry::CellHeight});
        }
        markup += "</div>\n";
    }
    markup += "</div>\n";

    for (const Geometry::Label& label : Geometry::Labels) {
        markup += "<div id=\"" + std::string(label.name) + "\" class=\"label\"" + (label.shown ? "" : " hidden") + ">" +
                  Escaped(TranslateText(WindowTexts::LabelText(label.name))) + "</div>\n";
        places += Placed(label.name, label.place);
        places += "#" + std::string(label.name) + " { color: " + Css(label.colour) + "; font-size: " +
                  Px(label.pixelSize) + "; }\n";
    }

    // In the keyboard's order: the level box, Start, the arrows' ring
    // clockwise from the top left, the link.
    const std::string level = Escaped(TranslateText(AccessibleTexts::Level));
    markup += "<div id=\"levelwahl\"><input type=\"text\" value=\"" + std::to_string(FirstLevel) +
              "\" spellcheck=\"false\" autocomplete=\"off\" role=\"combobox\" aria-label=\"" + level +
              "\" aria-controls=\"levelwahl-list\" aria-expanded=\"false\">"
              "<button class=\"drop\" type=\"button\" tabindex=\"-1\" aria-hidden=\"true\"></button>"
              "<ul id=\"levelwahl-list\" role=\"listbox\" aria-label=\"" + level + "\" hidden>";
    for (int item = FirstLevel; item <= LastLevel; ++item)
        markup += "<li role=\"option\" aria-selected=\"" + std::string(item == FirstLevel ? "true" : "false") + "\">" +
                  std::to_string(item) + "</li>";
    markup += "</ul></div>\n";
    places += Placed("levelwahl", Geometry::Rect{Geometry::LevelChoice.x, Geometry::LevelChoice.y,
                                                 Geometry::LevelChoiceWidth, 0});
    places += "#levelwahl input { width: " + Px(Geometry::LevelChoiceWidth - 22) + "; }\n";
    places += "#levelwahl [role=\"option\"] { height: " + Px(Geometry::LevelItemHeight) +
              "; line-height: " + Px(Geometry::LevelItemHeight) + "; }\n";

    markup += "<button id=\"Start\" type=\"button\">" + Escaped(TranslateText(WindowTexts::StartButton)) +
              "</button>\n";
    places += Placed("Start", Geometry::StartButton);

    for (int place = 0; place < KeyboardRing::Size; ++place) {
        const Geometry::Arrow& arrow = Geometry::Arrows[KeyboardRing::Order[place]];
        const auto words = AccessibleTexts::WordsFor(arrow.column, arrow.row, Board::Size);
        markup += Picture(PictureName(arrow.picture),
                          " id=\"" + std::string(arrow.name) + "\" tabindex=\"0\" role=\"button\" aria-label=\"" +
                              Escaped(words.Spoken()) +
                              "\" data-column=\"" + std::to_string(arrow.column) + "\" data-row=\"" +
                              std::to_string(arrow.row) + "\"" + Neighbours(place),
                          "picture arrow") +
                  "\n";
        places += Placed(arrow.name, arrow.place);
        sheet.Add(PictureName(arrow.picture), arrow.place.width, arrow.place.height, true, true);
    }
    markup += "<a id=\"LabelTovin\" href=\"kubrin.html\" target=\"_blank\" rel=\"noopener\">kubrin.html</a>\n";
    places += Placed("LabelTovin", Geometry::Link);

    Densities densities;
    densities.Add("background", "webp", "#ImageBackground");
    densities.Add("sheet", "webp", "[data-picture]");

    std::ofstream(argv[1]) << markup;
    std::ofstream(argv[2]) << places << sheet.Rules() << densities.Rules();
    std::ofstream(argv[3]) << sheet.Recipe();
    std::ofstream(argv[4]) << densities.Preloads();
    return 0;
}
