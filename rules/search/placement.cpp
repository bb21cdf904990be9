#include "placement.h"


namespace {

constexpr int MostPieces = 5;

constexpr auto Binomials()
{
    std::array<std::array<int, MostPieces + 1>, CellCount + 1> binomial{};
    for (int n = 0; n <= CellCount; ++n) {
        binomial[n][0] = 1;
        for (int k = 1; k <= MostPieces && k <= n; ++k) binomial[n][k] = binomial[n - 1][k - 1] + binomial[n - 1][k];
    }
    return binomial;
}

constexpr auto Binomial = Binomials();

// A placement's index adds one binomial per piece; these tables add those
// of a byte's pieces at once, by the byte's place and the pieces below it.
constexpr int ByteCount = (CellCount + 7) / 8;
using ByteIndexes = std::array<std::array<std::array<int, 256>, MostPieces + 1>, ByteCount>;

// Without a population count instruction in the baseline instruction set.
constexpr auto BitsSet = [] {
    std::array<int, 256> bits{};
    for (int byte = 1; byte < 256; ++byte) bits[byte] = bits[byte / 2] + (byte & 1);
    return bits;
}();

const ByteIndexes& ByteIndex()
{
    static const ByteIndexes table = [] {
        ByteIndexes built{};
        for (int byte = 0; byte < ByteCount; ++byte)
            for (int below = 0; below <= MostPieces; ++below)
                for (int bits = 0; bits < 256; ++bits) {
                    int index = 0, piece = below;
                    for (int bit = 0; bit < 8; ++bit)
                        if (bits >> bit & 1 && ++piece <= MostPieces && 8 * byte + bit < CellCount)
                            index += Binomial[8 * byte + bit][piece];
                    built[byte][below][bits] = index;
                }
        return built;
    }();
    return table;
}

} // namespace

int PlacementIndex(Placement placement)
{
    const ByteIndexes& table = ByteIndex();
    int index = 0, below = 0;
    for (int byte = 0; byte < ByteCount && below <= MostPieces; ++byte) {
        const unsigned bits = placement >> 8 * byte & 0xFFu;
        index += table[byte][below][bits];
        below += BitsSet[bits];
    }
    return index;
}

Placement PlacementOf(const Board& board, PieceKind kind)
{
    Placement placement = 0;
    for (int column = 0; column < Board::Size; ++column)
        for (int row = 0; row < Board::Size; ++row)
            if (board.At({column, row}) == kind) placement |= 1u << CellBit({column, row});
    return placement;
}

Placement PlacementOfCells(const std::vector<Cell>& cells)
{
    Placement placement = 0;
    for (Cell cell : cells) placement |= 1u << CellBit(cell);
    return placement;
}

int PlacementCount(int pieces) { return Binomial[CellCount][pieces]; }

PlacementMove::PlacementMove(const Move& move)
{
    const Move::Line& cells = move.Cells();
    first_ = CellBit(cells.front());
    last_ = CellBit(cells.back());
    step_ = CellBit(cells[1]) - first_;
    for (Cell cell : cells) line_ |= 1u << CellBit(cell);
}
