#include "deal_code.h"

#include "level_table.h"

#include <array>

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int Radix = static_cast<int>(Alphabet.size());
constexpr int CellsPerCharacter = 3;  // a cell is one of four kinds: two bits
constexpr int Cells = Board::Size * Board::Size;
constexpr int CellCharacters = (Cells + CellsPerCharacter - 1) / CellsPerCharacter;

Cell CellAt(int index) { return {index % Board::Size, index / Board::Size}; }

int ValueOf(char c)
{
    const auto at = Alphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Luhn's check over the alphabet: it catches every mistyped character and
// nearly every pair of neighbours swapped. The level and its "-" are in the
// alphabet too, so the whole code is checked.
char CheckCharacter(std::string_view text)
{
    int sum = 0;
    bool doubled = true;
    for (auto it = text.rbegin(); it != text.rend(); ++it, doubled = !doubled) {
        const int addend = ValueOf(*it) * (doubled ? 2 : 1);
        sum += addend / Radix + addend % Radix;
    }
    return Alphabet[(Radix - sum % Radix) % Radix];
}

std::optional<int> ReadLevel(std::string_view digits)
{
    if (digits.empty() || digits.size() > 2 || digits[0] == '0') return std::nullopt;
    int level = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        level = level * 10 + (c - '0');
    }
    if (level < FirstLevel || level > LastLevel) return std::nullopt;
    return level;
}

bool DealsAsItsLevel(const Board& board, int level)
{
    std::array<int, PieceKindCount> count{};
    for (int index = 0; index < Cells; ++index) ++count[static_cast<int>(board.At(CellAt(index)))];
    const LevelSettings& settings = SettingsOf(level);
    return count[static_cast<int>(PieceKind::Triangle)] == (settings.triangles ? TrianglesDealt : 0) &&
           count[static_cast<int>(PieceKind::Rectangle)] == (settings.rectangles ? RectanglesDealt : 0) &&
           count[static_cast<int>(PieceKind::Circle)] == (settings.circles ? CirclesDealt : 0);
}

DealReading Refused(std::string refusal) { return {std::nullopt, std::move(refusal)}; }

} // namespace

std::string DealCode(const Deal& deal)
{
    std::string code = std::to_string(deal.level) + "-";
    for (int first = 0; first < Cells; first += CellsPerCharacter) {
        int value = 0;
        for (int index = first; index < first + CellsPerCharacter; ++index)
            value = value * PieceKindCount + (index < Cells ? static_cast<int>(deal.board.At(CellAt(index))) : 0);
        code += Alphabet[value];
    }
    return code + CheckCharacter(code);
}

DealReading ReadDealCode(std::string_view code)
{
    const auto dash = code.find('-');
    if (dash == std::string_view::npos) return Refused("a deal's code starts with its level and \"-\"");
    const std::optional<int> level = ReadLevel(code.substr(0, dash));
    if (!level) return Refused("a deal's code starts with a level from 1 to 12");
    const std::string_view cells = code.substr(dash + 1);
    if (cells.size() != CellCharacters + 1)
        return Refused("a deal's code has " + std::to_string(CellCharacters + 1) + " characters after its \"-\"");
    for (char c : cells)
        if (ValueOf(c) < 0) return Refused("a deal's code holds only letters, digits, \"-\" and \"_\"");
    if (CheckCharacter(code.substr(0, code.size() - 1)) != code.back())
        return Refused("the code's check character does not match: a character is mistyped or missing");

    Deal deal{*level, {}};
    for (int character = 0; character < CellCharacters; ++character) {
        int value = ValueOf(cells[character]);
        for (int index = (character + 1) * CellsPerCharacter - 1; index >= character * CellsPerCharacter; --index) {
            const auto kind = static_cast<PieceKind>(value % PieceKindCount);
            value /= PieceKindCount;
            if (index < Cells)
                deal.board.Put(CellAt(index), kind);
            else if (kind != PieceKind::Empty)
                return Refused("the code holds cells beyond the board's 25");
        }
    }
    if (!DealsAsItsLevel(deal.board, deal.level))
        return Refused("the board does not hold the pieces level " + std::to_string(deal.level) + " deals");
    return {deal, {}};
}
