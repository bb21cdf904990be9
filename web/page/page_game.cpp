// The page's binding of the rules: Game behind a GameView that hands the
// page's script what to show, in the catalog's words and the pictures'
// names, and the translations of the controls' texts.
#include "accessible_texts.h"
#include "clock_text.h"
#include "deal_code.h"
#include "game.h"
#include "message_table.h"
#include "move.h"
#include "page_controls.h"
#include "translate_text.h"
#include "window_texts.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <utility>

using emscripten::val;

namespace {

using namespace PageControls;

// The catalogs are compiled into the page's virtual file system.
constexpr const char* CatalogFolder = "/locale";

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
    // A cell, or the arrow of a border cell: the rules decide whether it moves.
    void CellClick(int column, int row) { game_.CellClick({column, row}); }
    void RestartClick() { game_.RestartClick(); }
    // The arrow of the move taken back, by its place in the layout's list; -1 for none.
    int Undo() { return ArrowOf(game_.Undo()); }
    // The code of the deal in play, for the address; empty before the first start.
    std::string DealCode() const
    {
        const auto dealt = game_.Dealt();
        return dealt ? ::DealCode(*dealt) : std::string();
    }
    // A code from the address: the first start deals it. Why it names no deal, if it does not.
    std::string OfferDeal(const std::string& code)
    {
        const DealReading read = ReadDealCode(code);
        if (read.deal) game_.OfferDeal(*read.deal);
        return read.refusal;
    }
    // The level chosen and the seconds counted, for a test's look at the state.
    int Level() const { return game_.State().Level; }
    int Ticks() const { return game_.State().Ticks; }
    // The arrow of the hint's move, by its place in the layout's list; -1 for none.
    int Hint() { return ArrowOf(game_.Hint()); }

private:
    static int ArrowOf(const std::optional<Move>& move)
    {
        return move ? *Geometry::ArrowAt(move->BorderCell().column, move->BorderCell().row) : -1;
    }

    PageView view_;
    Game game_;  // declared after the view it shows on
};

// The page's texts in the browser's language, by the ids of the controls the
// markup made at build time.
val Page()
{
    UseCatalogFolder(CatalogFolder);
    val page = val::object();
    page.set("language", CatalogLanguage());
    page.set("caption", TranslateText(WindowTexts::Caption));
    page.set("boardName", TranslateText(AccessibleTexts::Board));
    page.set("levelName", TranslateText(AccessibleTexts::Level));
    page.set("startText", TranslateText(WindowTexts::StartButton));

    val cells = val::array();
    for (int row = 0; row < Board::Size; ++row)
        for (int column = 0; column < Board::Size; ++column)
            cells.call<void>("push", CellName(column, row, PieceKind::Empty));
    page.set("cellNames", cells);

    val arrows = val::array();
    for (const Geometry::Arrow& arrow : Geometry::Arrows) {
        val shown = val::object();
        const auto words = AccessibleTexts::WordsFor(arrow.column, arrow.row, Board::Size);
        shown.set("name", std::string(arrow.name));
        shown.set("spoken", words.Spoken());
        shown.set("hint", words.Hint());
        shown.set("takenBack", words.TakenBack());
        arrows.call<void>("push", shown);
    }
    page.set("arrows", arrows);

    val labels = val::object();
    for (const Geometry::Label& label : Geometry::Labels)
        labels.set(label.name, TranslateText(WindowTexts::LabelText(label.name)));
    page.set("labels", labels);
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
        .function("CellClick", &PageGame::CellClick)
        .function("Hint", &PageGame::Hint)
        .function("RestartClick", &PageGame::RestartClick)
        .function("Undo", &PageGame::Undo)
        .function("DealCode", &PageGame::DealCode)
        .function("OfferDeal", &PageGame::OfferDeal)
        .function("Level", &PageGame::Level)
        .function("Ticks", &PageGame::Ticks);
}
