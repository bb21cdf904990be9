#include "board_text.h"
#include "lined_up.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

constexpr Restriction All[] = {Restriction::None, Restriction::OnlyHorizontal,
                               Restriction::OnlyTopToBottom, Restriction::OnlyDiagonal};

struct LineCase {
    const char* name;
    std::array<std::string, Board::Size> rows;
    // The restrictions under which the line counts; under the others it does not.
    std::vector<Restriction> countsUnder;
    LinedUp whenCounted;
};

const std::vector<Restriction> rows{Restriction::None, Restriction::OnlyHorizontal};
const std::vector<Restriction> columns{Restriction::None, Restriction::OnlyTopToBottom};
const std::vector<Restriction> diagonals{Restriction::None, Restriction::OnlyDiagonal};
const std::vector<Restriction> never{};

const LineCase lineCases[] = {
    {"triangles at the left of row 2", {".....", ".....", "DDDD.", ".....", "....."}, rows, {false, true, false}},
    {"rectangles at the right of the bottom row", {".....", ".....", ".....", ".....", ".RRRR"}, rows, {false, false, true}},
    {"triangles with the centre gap", {".....", ".....", "DD.DD", ".....", "....."}, never, {}},
    {"three triangles", {".....", ".DDD.", ".....", ".....", "....."}, never, {}},
    {"mixed kinds in a row", {".....", ".....", "DDRD.", ".....", "....."}, never, {}},
    {"circles fill row 0", {"OOOOO", ".....", ".....", ".....", "....."}, rows, {true, false, false}},
    {"four circles are not a circle line", {"OOOO.", ".....", ".....", ".....", "....."}, never, {}},
    {"circles fill column 0", {"O....", "O....", "O....", "O....", "O...."}, columns, {true, false, false}},
    {"triangles at the top of column 4", {"....D", "....D", "....D", "....D", "....."}, columns, {false, true, false}},
    {"rectangles at the bottom of column 1", {".....", ".R...", ".R...", ".R...", ".R..."}, columns, {false, false, true}},
    {"circles on the main diagonal", {"O....", ".O...", "..O..", "...O.", "....O"}, diagonals, {true, false, false}},
    {"circles on the anti-diagonal", {"....O", "...O.", "..O..", ".O...", "O...."}, diagonals, {true, false, false}},
    {"triangles on the main diagonal, upper part", {"D....", ".D...", "..D..", "...D.", "....."}, diagonals, {false, true, false}},
    {"rectangles on the main diagonal, lower part", {".....", ".R...", "..R..", "...R.", "....R"}, diagonals, {false, false, true}},
    {"triangles on the anti-diagonal, first part", {".....", "...D.", "..D..", ".D...", "D...."}, diagonals, {false, true, false}},
    {"rectangles on the anti-diagonal, second part", {"....R", "...R.", "..R..", ".R...", "....."}, diagonals, {false, false, true}},
    {"triangles on the short anti-diagonal, upper left", {"...D.", "..D..", ".D...", "D....", "....."}, diagonals, {false, true, false}},
    {"rectangles on the short anti-diagonal, lower right", {".....", "....R", "...R.", "..R..", ".R..."}, diagonals, {false, false, true}},
    {"triangles on the short diagonal below the main one", {".....", "D....", ".D...", "..D..", "...D."}, diagonals, {false, true, false}},
    {"rectangles on the short diagonal above the main one", {".R...", "..R..", "...R.", "....R", "....."}, diagonals, {false, false, true}},
    {"three-cell diagonal never counts", {"..D..", ".D...", "D....", ".....", "....."}, never, {}},
    {"all three kinds at once", {"OOOOO", "DDDD.", ".RRRR", ".....", "....."}, rows, {true, true, true}},
};

TEST(LinedUp, EachWindowCountsOnlyInItsOwnDirections)
{
    for (const LineCase& c : lineCases) {
        const Board board = BoardFromText(c.rows);
        for (Restriction restriction : All) {
            SCOPED_TRACE(std::string(c.name) + ", restriction " + std::to_string(int(restriction)));
            const bool counts = std::find(c.countsUnder.begin(), c.countsUnder.end(), restriction) !=
                                c.countsUnder.end();
            const LinedUp found = FindLinedUp(board, restriction);
            const LinedUp expected = counts ? c.whenCounted : LinedUp{};
            EXPECT_EQ(found.circles, expected.circles);
            EXPECT_EQ(found.triangles, expected.triangles);
            EXPECT_EQ(found.rectangles, expected.rectangles);
        }
    }
}

} // namespace
