// The module of the page's Web Worker: the rules' own hint search, asked for
// a board and a goal away from the page's thread, which only shows and
// forwards. Its tables take seconds to build on levels of three kinds.
#include "board.h"
#include "goal.h"
#include "hints.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

using emscripten::val;

namespace {

// As the page's module hands them over: the goal's fields, and the cells'
// kinds row by row from the top left.
Goal GoalOf(const val& goal)
{
    return {goal["triangles"].as<bool>(), goal["rectangles"].as<bool>(), goal["circles"].as<bool>(),
            Restriction(goal["restriction"].as<int>())};
}

Board BoardOf(const val& cells)
{
    Board board;
    for (int row = 0; row < Board::Size; ++row)
        for (int column = 0; column < Board::Size; ++column)
            board.Put({column, row}, PieceKind(cells[row * Board::Size + column].as<int>()));
    return board;
}

class HintWorker {
public:
    // A level starts. The worker has no thread to build the tables aside,
    // so it builds them now, by planning the dealt position: the first hint
    // asked on it then answers at once, and any other waits in the queue.
    void Start(const val& goal, const val& cells)
    {
        hints_.Forget();
        hints_.Prepare(GoalOf(goal));
        hints_.Next(BoardOf(cells), GoalOf(goal));
    }

    // The hint's move by its line's first cell, the border cell that makes
    // it; null for none.
    val Next(const val& goal, const val& cells)
    {
        const auto move = hints_.Next(BoardOf(cells), GoalOf(goal));
        if (!move) return val::null();
        val cell = val::object();
        cell.set("column", move->BorderCell().column);
        cell.set("row", move->BorderCell().row);
        return cell;
    }

private:
    Hints hints_;
};

} // namespace

EMSCRIPTEN_BINDINGS(kubrin_hints)
{
    emscripten::class_<HintWorker>("HintWorker")
        .constructor<>()
        .function("Start", &HintWorker::Start)
        .function("Next", &HintWorker::Next);
}
