#pragma once

#include "translate_text.h"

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

// TRANSLATORS: a cell of the board: %1 its row, %2 its column (1 to 5 from the top left), %3 what it holds.
inline constexpr const char* Cell = N_("Row %1, column %2: %3");
inline constexpr const char* Circle = N_("circle");
inline constexpr const char* Triangle = N_("triangle");
inline constexpr const char* Rectangle = N_("rectangle");
inline constexpr const char* Empty = N_("empty");

inline constexpr const char* Board = N_("Board");
inline constexpr const char* Level = N_("Level");

} // namespace AccessibleTexts
