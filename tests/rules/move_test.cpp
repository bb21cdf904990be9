#include "board_text.h"
#include "game.h"
#include "move.h"
#include "recording_view.h"

#include <gtest/gtest.h>

namespace {

struct MoveCase {
    const char* name;
    Move move;
    Move::Line line;  // first cell ... last cell
    Cell border;      // the border cell the move pushes toward
};

const MoveCase moveCases[] = {
    {"ShiftColumnUp(1)", Move::ShiftColumnUp(1), {{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}}, {1, 0}},
    {"ShiftColumnUp(2)", Move::ShiftColumnUp(2), {{{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}}, {2, 0}},
    {"ShiftColumnUp(3)", Move::ShiftColumnUp(3), {{{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}}}, {3, 0}},
    {"ShiftColumnDown(1)", Move::ShiftColumnDown(1), {{{1, 4}, {1, 3}, {1, 2}, {1, 1}, {1, 0}}}, {1, 4}},
    {"ShiftColumnDown(2)", Move::ShiftColumnDown(2), {{{2, 4}, {2, 3}, {2, 2}, {2, 1}, {2, 0}}}, {2, 4}},
    {"ShiftColumnDown(3)", Move::ShiftColumnDown(3), {{{3, 4}, {3, 3}, {3, 2}, {3, 1}, {3, 0}}}, {3, 4}},
    {"ShiftRowLeft(1)", Move::ShiftRowLeft(1), {{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}}, {0, 1}},
    {"ShiftRowLeft(2)", Move::ShiftRowLeft(2), {{{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}}, {0, 2}},
    {"ShiftRowLeft(3)", Move::ShiftRowLeft(3), {{{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}}, {0, 3}},
    {"ShiftRowRight(1)", Move::ShiftRowRight(1), {{{4, 1}, {3, 1}, {2, 1}, {1, 1}, {0, 1}}}, {4, 1}},
    {"ShiftRowRight(2)", Move::ShiftRowRight(2), {{{4, 2}, {3, 2}, {2, 2}, {1, 2}, {0, 2}}}, {4, 2}},
    {"ShiftRowRight(3)", Move::ShiftRowRight(3), {{{4, 3}, {3, 3}, {2, 3}, {1, 3}, {0, 3}}}, {4, 3}},
    {"ShiftDiagonalToTopLeft", Move::ShiftDiagonalToTopLeft(),
     {{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}}, {0, 0}},
    {"ShiftDiagonalToBottomRight", Move::ShiftDiagonalToBottomRight(),
     {{{4, 4}, {3, 3}, {2, 2}, {1, 1}, {0, 0}}}, {4, 4}},
    {"ShiftAntiDiagonalToTopRight", Move::ShiftAntiDiagonalToTopRight(),
     {{{4, 0}, {3, 1}, {2, 2}, {1, 3}, {0, 4}}}, {4, 0}},
    {"ShiftAntiDiagonalToBottomLeft", Move::ShiftAntiDiagonalToBottomLeft(),
     {{{0, 4}, {1, 3}, {2, 2}, {3, 1}, {4, 0}}}, {0, 4}},
};

// Every cell holds something, and no line of a move holds one kind only.
const Board mixed = BoardFromText({
    "DROD.",
    "ROD.R",
    "ODRRO",
    "D.ROD",
    ".RODR",
});

TEST(Move, EachMoveRotatesExactlyItsLineTowardTheFirstCell)
{
    for (const MoveCase& c : moveCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.move.Cells(), c.line);
        for (int i = 0; i < Board::Size; ++i) {
            Board board;
            board.Put(c.line[i], PieceKind::Triangle);
            c.move.ApplyTo(board);
            Board expected;
            expected.Put(c.line[(i + Board::Size - 1) % Board::Size], PieceKind::Triangle);
            EXPECT_EQ(BoardToText(board), BoardToText(expected)) << "piece from line cell " << i;
        }
    }
}

TEST(Move, BorderMapGivesEachBorderCellTheMoveTowardIt)
{
    for (const MoveCase& c : moveCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BorderMove(c.border), c.move);
        EXPECT_EQ(c.move.BorderCell(), c.border) << "and back, as a hint finds its arrow";
    }
    for (int column = 1; column <= 3; ++column)
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(BorderMove({column, row}), std::nullopt) << column << "," << row;
    EXPECT_EQ(BorderMove({5, 0}), std::nullopt);
    EXPECT_EQ(BorderMove({0, -1}), std::nullopt);
}

// The rules, not the window, decide what the selection of a cell does.
TEST(Move, SelectingABorderCellMakesItsMoveAndLeavesTheCheckToTheClick)
{
    RecordingView view;
    Game game(view, [] { return 1u; });
    game.StartClick();
    for (const MoveCase& c : moveCases) {
        SCOPED_TRACE(c.name);
        game.LayBoard(mixed);
        view.calls.clear();
        EXPECT_TRUE(game.feldSelectCell(c.border));
        Board expected = mixed;
        c.move.ApplyTo(expected);
        EXPECT_EQ(BoardToText(game.GameBoard()), BoardToText(expected));
        EXPECT_TRUE(view.calls.empty()) << "shown and checked by the click that follows";
    }
    game.LayBoard(mixed);
    for (int column = 1; column <= 3; ++column)
        for (int row = 1; row <= 3; ++row) EXPECT_FALSE(game.feldSelectCell({column, row})) << column << "," << row;
    EXPECT_EQ(BoardToText(game.GameBoard()), BoardToText(mixed)) << "an inner cell has no move";
}

TEST(Move, FiveStepsRestoreTheBoard)
{
    for (const MoveCase& c : moveCases) {
        SCOPED_TRACE(c.name);
        Board board = mixed;
        c.move.ApplyTo(board);
        EXPECT_NE(board, mixed);
        for (int step = 1; step < Board::Size; ++step) c.move.ApplyTo(board);
        EXPECT_EQ(board, mixed);
    }
}

TEST(Move, OppositeMoveRestoresTheBoard)
{
    const std::pair<Move, Move> opposites[] = {
        {Move::ShiftColumnUp(1), Move::ShiftColumnDown(1)},
        {Move::ShiftColumnUp(2), Move::ShiftColumnDown(2)},
        {Move::ShiftColumnUp(3), Move::ShiftColumnDown(3)},
        {Move::ShiftRowLeft(1), Move::ShiftRowRight(1)},
        {Move::ShiftRowLeft(2), Move::ShiftRowRight(2)},
        {Move::ShiftRowLeft(3), Move::ShiftRowRight(3)},
        {Move::ShiftDiagonalToTopLeft(), Move::ShiftDiagonalToBottomRight()},
        {Move::ShiftAntiDiagonalToTopRight(), Move::ShiftAntiDiagonalToBottomLeft()},
    };
    for (const auto& [there, back] : opposites) {
        // Taking a move back plays its opposite, the table's other half.
        EXPECT_EQ(there.Opposite(), back);
        EXPECT_EQ(back.Opposite(), there);
        Board board = mixed;
        there.ApplyTo(board);
        back.ApplyTo(board);
        EXPECT_EQ(board, mixed);
        back.ApplyTo(board);
        there.ApplyTo(board);
        EXPECT_EQ(board, mixed);
    }
}

TEST(Move, CentreCellTakesPartInEightMoves)
{
    int moving = 0;
    for (const MoveCase& c : moveCases) {
        Board board;
        board.Put({2, 2}, PieceKind::Circle);
        c.move.ApplyTo(board);
        moving += board.At({2, 2}) == PieceKind::Empty;
    }
    EXPECT_EQ(moving, 8);
}

TEST(Board, CellCodesAreTheContractTexts)
{
    EXPECT_EQ(CellCode(PieceKind::Empty), "");
    EXPECT_EQ(CellCode(PieceKind::Triangle), "D");
    EXPECT_EQ(CellCode(PieceKind::Rectangle), "\x7F");
    EXPECT_EQ(CellCode(PieceKind::Circle), "\xC4");

    Board board;
    board.Put({3, 1}, PieceKind::Circle);
    EXPECT_EQ(board.Code({3, 1}), "\xC4");
    EXPECT_EQ(board.Code({1, 3}), "") << "column comes first";
    board.Clear();
    EXPECT_EQ(board, Board{});
}

} // namespace
