#pragma once

#include "translate_text.h"

#include <string>

// What a screen reader says for the controls that show no text of their
// own; each is a catalog identifier. Rows and columns are counted from 1,
// as people count them.
namespace AccessibleTexts {

// TRANSLATORS: %1 is the row, 2 to 4 from the top.
inline constexpr const char* RowLeft = N_("Rotate row %1 left");
// TRANSLATORS: %1 is the row, 2 to 4 from the top.
inline constexpr const char* RowRight = N_("Rotate row %1 right");
// TRANSLATORS: %1 is the column, 2 to 4 from the left.
inline constexpr const char* ColumnUp = N_("Rotate column %1 up");
// TRANSLATORS: %1 is the column, 2 to 4 from the left.
inline constexpr const char* ColumnDown = N_("Rotate column %1 down");
inline constexpr const char* DiagonalToTopLeft = N_("Rotate the main diagonal toward the top left");
inline constexpr const char* DiagonalToBottomRight = N_("Rotate the main diagonal toward the bottom right");
inline constexpr const char* AntiDiagonalToTopRight = N_("Rotate the anti-diagonal toward the top right");
inline constexpr const char* AntiDiagonalToBottomLeft = N_("Rotate the anti-diagonal toward the bottom left");

// What a screen reader says when a hint has put the focus on an arrow: the
// arrow's own text, as the hint words it.
// TRANSLATORS: %1 is the row, 2 to 4 from the top.
inline constexpr const char* HintRowLeft = N_("Hint: rotate row %1 left");
// TRANSLATORS: %1 is the row, 2 to 4 from the top.
inline constexpr const char* HintRowRight = N_("Hint: rotate row %1 right");
// TRANSLATORS: %1 is the column, 2 to 4 from the left.
inline constexpr const char* HintColumnUp = N_("Hint: rotate column %1 up");
// TRANSLATORS: %1 is the column, 2 to 4 from the left.
inline constexpr const char* HintColumnDown = N_("Hint: rotate column %1 down");
inline constexpr const char* HintDiagonalToTopLeft = N_("Hint: rotate the main diagonal toward the top left");
inline constexpr const char* HintDiagonalToBottomRight = N_("Hint: rotate the main diagonal toward the bottom right");
inline constexpr const char* HintAntiDiagonalToTopRight = N_("Hint: rotate the anti-diagonal toward the top right");
inline constexpr const char* HintAntiDiagonalToBottomLeft = N_("Hint: rotate the anti-diagonal toward the bottom left");

// What a screen reader says when a move has been taken back.
// TRANSLATORS: %1 is the arrow's name as said above, such as "Rotate row 2 left".
inline constexpr const char* TakenBack = N_("Taken back: %1");

// What is said of an arrow, and how a hint words it, follows from the line
// its border cell rotates, on a board of side cells across.
struct ArrowWords {
    const char* spokenName;  // %1 is spokenLine
    const char* hintName;
    int spokenLine;  // the row or column it rotates, counted from 1; 0 for a diagonal

    // Each in the user's language, with the line put in.
    std::string Spoken() const { return TranslateFilled(spokenName, {std::to_string(spokenLine)}); }
    std::string Hint() const { return TranslateFilled(hintName, {std::to_string(spokenLine)}); }
    std::string TakenBack() const { return TranslateFilled(AccessibleTexts::TakenBack, {Spoken()}); }
};

constexpr ArrowWords WordsFor(int column, int row, int side)
{
    const int last = side - 1;
    if (column == 0 && row == 0) return {DiagonalToTopLeft, HintDiagonalToTopLeft, 0};
    if (column == last && row == last) return {DiagonalToBottomRight, HintDiagonalToBottomRight, 0};
    if (column == last && row == 0) return {AntiDiagonalToTopRight, HintAntiDiagonalToTopRight, 0};
    if (column == 0 && row == last) return {AntiDiagonalToBottomLeft, HintAntiDiagonalToBottomLeft, 0};
    if (column == 0) return {RowLeft, HintRowLeft, row + 1};
    if (column == last) return {RowRight, HintRowRight, row + 1};
    if (row == 0) return {ColumnUp, HintColumnUp, column + 1};
    return {ColumnDown, HintColumnDown, column + 1};
}

// TRANSLATORS: a cell of the board: %1 its row, %2 its column (1 to 5 from the top left), %3 what it holds.
inline constexpr const char* Cell = N_("Row %1, column %2: %3");
inline constexpr const char* Circle = N_("circle");
inline constexpr const char* Triangle = N_("triangle");
inline constexpr const char* Rectangle = N_("rectangle");
inline constexpr const char* Empty = N_("empty");

// What is said of cell (column, row), counted from 0, holding what the
// catalog text holds names, in the user's language.
inline std::string CellWords(int column, int row, const char* holds)
{
    return TranslateFilled(Cell, {std::to_string(row + 1), std::to_string(column + 1), TranslateText(holds)});
}

inline constexpr const char* Board = N_("Board");
inline constexpr const char* Level = N_("Level");

} // namespace AccessibleTexts
