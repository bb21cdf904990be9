// The page's binding of the rules: Game behind a GameView that hands the
// page's script what to show, in the catalog's words and the pictures'
// names, and the texts and places the script builds the page from.
#include "accessible_texts.h"
#include "clock_text.h"
#include "game.h"
#include "level_table.h"
#include "message_table.h"
#include "move.h"
#include "translate_text.h"
#include "window_geometry.h"
#include "window_texts.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <string>
#include <utility>

using emscripten::val;

namespace {

namespace Geometry = WindowGeometry;

// What a screen reader says of an arrow and how a hint words it, by the
// line its border cell rotates; %1 is spokenLine, counted from 1.
struct ArrowWords {
    const char* spokenName;
    const char* hintName;
    int spokenLine;  // 0 for a diagonal
};

ArrowWords WordsFor(int column, int row)
{
    namespace Texts = AccessibleTexts;
    constexpr int last = Board::Size - 1;
    if (column == 0 && row == 0) return {Texts::DiagonalToTopLeft, Texts::HintDiagonalToTopLeft, 0};
    if (column == last && row == last) return {Texts::DiagonalToBottomRight, Texts::HintDiagonalToBottomRight, 0};
    if (column == last && row == 0) return {Texts::AntiDiagonalToTopRight, Texts::HintAntiDiagonalToTopRight, 0};
    if (column == 0 && row == last) return {Texts::AntiDiagonalToBottomLeft, Texts::HintAntiDiagonalToBottomLeft, 0};
    if (column == 0) return {Texts::RowLeft, Texts::HintRowLeft, row + 1};
    if (column == last) return {Texts::RowRight, Texts::HintRowRight, row + 1};
    if (row == 0) return {Texts::ColumnUp, Texts::HintColumnUp, column + 1};
    return {Texts::ColumnDown, Texts::HintColumnDown, column + 1};
}

struct Label {
    const char* name;
    Geometry::Point place;
    const char* text;
    const char* colour;
    int pixelSize;
    bool shown;
};

inline constexpr const char* Yellow = "#ffff00";
inline constexpr const char* Red = "#ff0000";

inline constexpr std::array<Label, 8> Labels{{
    {"Labelfuenf", {464, 224}, WindowTexts::CirclesOk, Yellow, 19, false},
    {"Labelvier", {464, 256}, WindowTexts::TrianglesOk, Yellow, 19, false},
    {"LabelGewonnen", {472, 16}, WindowTexts::Completed, Yellow, 19, false},
    {"Labelvie4", {464, 288}, WindowTexts::RectanglesOk, Yellow, 19, false},
    {"LabelTime", {464, 160}, WindowTexts::Remaining, Red, 32, true},
    {"Labelwsd", {466, 394}, WindowTexts::Directions, Red, 19, true},
    {"Labellevel", {496, 64}, WindowTexts::LevelHead, Yellow, 19, true},
    {"Label1", {465, 362}, WindowTexts::DirectionsHead, Yellow, 19, true},
}};

// The catalogs are compiled into the page's virtual file system.
constexpr const char* CatalogFolder = "/locale";

const char* PictureOf(PieceKind kind)
{
    switch (kind) {
    case PieceKind::Triangle: return "triangle";
    case PieceKind::Rectangle: return "rectangle";
    case PieceKind::Circle: return "circle";
    case PieceKind::Empty: break;
    }
    return "empty";
}

const char* SpokenKind(PieceKind kind)
{
    switch (kind) {
    case PieceKind::Triangle: return AccessibleTexts::Triangle;
    case PieceKind::Rectangle: return AccessibleTexts::Rectangle;
    case PieceKind::Circle: return AccessibleTexts::Circle;
    case PieceKind::Empty: break;
    }
    return AccessibleTexts::Empty;
}

// A catalog text with its %1, %2, ... filled in, as the desktop's arg() does.
std::string Filled(const char* text, std::initializer_list<std::string> values)
{
    std::string filled = TranslateText(text);
    int number = 1;
    for (const std::string& value : values) {
        const std::string mark = "%" + std::to_string(number++);
        if (const auto at = filled.find(mark); at != std::string::npos) filled.replace(at, mark.size(), value);
    }
    return filled;
}

// What a screen reader says of a cell and its piece.
std::string CellName(int column, int row, PieceKind kind)
{
    return Filled(AccessibleTexts::Cell,
                  {std::to_string(row + 1), std::to_string(column + 1), TranslateText(SpokenKind(kind))});
}

val Place(Geometry::Rect rect)
{
    val place = val::object();
    place.set("x", rect.x);
    place.set("y", rect.y);
    place.set("width", rect.width);
    place.set("height", rect.height);
    return place;
}

val Place(Geometry::Point point) { return Place(Geometry::Rect{point.x, point.y, 0, 0}); }

class PageView : public GameView {
public:
    explicit PageView(val page) : page_(std::move(page)) {}

    void StartClock() override { page_.call<void>("StartClock"); }
    void ShowDirections(int index) override { page_.call<void>("ShowDirections", MessageText(index)); }
    void ShowKindResults(bool circles, bool triangles, bool rectangles) override
    {
        page_.call<void>("ShowKindResults", circles, triangles, rectangles);
    }
    void HideCompletion() override { page_.call<void>("HideCompletion"); }
    void ShowCompletion(int level) override
    {
        page_.call<void>("ShowCompletion", MessageText(Messages::LevelBeforeNumber) + std::to_string(level) +
                                               MessageText(Messages::CompletedAfterNumber));
    }
    void ShowFinalCompletion() override
    {
        page_.call<void>("ShowFinalCompletion", MessageText(Messages::FinalCompletion));
    }
    void ShowLevelChoice(int level) override { page_.call<void>("ShowLevelChoice", std::to_string(level)); }
    void ShowBoard(const Board& board) override
    {
        // Row by row from the top left, as the page lists its cells.
        val cells = val::array();
        for (int row = 0; row < Board::Size; ++row)
            for (int column = 0; column < Board::Size; ++column) {
                const PieceKind kind = board.At({column, row});
                val cell = val::object();
                cell.set("picture", PictureOf(kind));
                cell.set("name", CellName(column, row, kind));
                cells.call<void>("push", cell);
            }
        page_.call<void>("ShowBoard", cells);
    }
    void ShowRemaining(int seconds) override
    {
        page_.call<void>("ShowRemaining", MessageText(Messages::RemainingBeforeTime) + ClockText(seconds));
    }
    void ShowTimeUp() override { page_.call<void>("ShowTimeUp", MessageText(Messages::TimeUp)); }

private:
    val page_;
};

// What the page's script holds: the view and the game, and the handlers it
// forwards its events to, one rules call each.
class PageGame {
public:
    // seed: 0 for one from the clock at each start, as the desktop does.
    PageGame(val page, unsigned seed)
        : view_(std::move(page)),
          game_(view_, seed ? Game::Seeder([seed] { return seed; }) : Game::Seeder(Game::SeedFromClock))
    {
    }

    void StartClick() { game_.StartClick(); }
    void levelwahlChange(const std::string& text) { game_.levelwahlChange(text); }
    void Timer1Timer() { game_.Timer1Timer(); }
    void BorderClick(int column, int row)
    {
        if (const auto move = BorderMove({column, row})) move->ApplyTo(game_.GameBoard());
        game_.feldClick();
    }
    // The level chosen, for a test's look at the state.
    int Level() { return game_.State().Level; }
    // The arrow of the hint's move, by its place in the layout's list; -1 for none.
    int Hint()
    {
        const auto hint = game_.Hint();
        for (std::size_t i = 0; hint && i < Geometry::Arrows.size(); ++i)
            if (BorderMove({Geometry::Arrows[i].column, Geometry::Arrows[i].row}) == *hint) return int(i);
        return -1;
    }

private:
    PageView view_;
    Game game_;  // declared after the view it shows on
};

// The page's texts in the browser's language, with where everything stands.
val Page()
{
    UseCatalogFolder(CatalogFolder);
    val page = val::object();
    page.set("language", CatalogLanguage());
    page.set("width", Geometry::ShownClient.width);
    page.set("height", Geometry::ShownClient.height);
    page.set("board", Place(Geometry::Board));
    page.set("boardName", TranslateText(AccessibleTexts::Board));

    val cells = val::array();
    for (int row = 0; row < Board::Size; ++row)
        for (int column = 0; column < Board::Size; ++column) {
            val cell = Place(Geometry::Rect{Geometry::CellX[column], Geometry::CellY[row], Geometry::CellWidth[column],
                                            Geometry::CellHeight});
            cell.set("column", column);
            cell.set("row", row);
            cell.set("border", BorderMove({column, row}).has_value());
            cell.set("name", CellName(column, row, PieceKind::Empty));
            cells.call<void>("push", cell);
        }
    page.set("cells", cells);

    val arrows = val::array();
    for (const Geometry::Arrow& arrow : Geometry::Arrows) {
        val shown = Place(arrow.place);
        const ArrowWords words = WordsFor(arrow.column, arrow.row);
        const std::string line = std::to_string(words.spokenLine);
        shown.set("name", std::string(arrow.name));
        shown.set("picture", std::string(arrow.picture, std::string_view(arrow.picture).find('.')));
        shown.set("column", arrow.column);
        shown.set("row", arrow.row);
        shown.set("ring", arrow.ring);
        shown.set("spoken", Filled(words.spokenName, {line}));
        shown.set("hint", Filled(words.hintName, {line}));
        arrows.call<void>("push", shown);
    }
    page.set("arrows", arrows);

    val labels = val::array();
    for (const Label& label : Labels) {
        val shown = Place(label.place);
        shown.set("name", std::string(label.name));
        shown.set("text", TranslateText(label.text));
        shown.set("colour", std::string(label.colour));
        shown.set("pixelSize", label.pixelSize);
        shown.set("shown", label.shown);
        labels.call<void>("push", shown);
    }
    page.set("labels", labels);

    page.set("start", Place(Geometry::StartButton));
    page.set("startText", TranslateText(WindowTexts::StartButton));
    page.set("levelChoice", Place(Geometry::LevelChoice));
    page.set("levelChoiceWidth", Geometry::LevelChoiceWidth);
    page.set("levelItemHeight", Geometry::LevelItemHeight);
    page.set("levelName", TranslateText(AccessibleTexts::Level));
    page.set("firstLevel", FirstLevel);
    page.set("lastLevel", LastLevel);
    page.set("link", Place(Geometry::Link));
    page.set("caption", TranslateText(WindowTexts::Caption));
    return page;
}

} // namespace

EMSCRIPTEN_BINDINGS(kubrin)
{
    emscripten::function("Page", &Page);
    emscripten::class_<PageGame>("PageGame")
        .constructor<val, unsigned>()
        .function("StartClick", &PageGame::StartClick)
        .function("levelwahlChange", &PageGame::levelwahlChange)
        .function("Timer1Timer", &PageGame::Timer1Timer)
        .function("BorderClick", &PageGame::BorderClick)
        .function("Hint", &PageGame::Hint)
        .function("Level", &PageGame::Level);
}
