#pragma once

#include "move.h"

#include <QRect>

#include <array>

// The sixteen arrows as a player meets them, written out here apart from the
// window's own layout so that the tests check it rather than repeat it.
struct ArrowCase {
    const char* name;
    QRect geometry;
    const char* borderCell;  // the cell it points to, whose click makes the same move
    Move move;
    int ring;  // its place in the keyboard's ring, clockwise from the top left
    Qt::Key clockwise;  // the cursor key that leads on from it along the ring
    const char* spokenName;
};

inline const std::array<ArrowCase, 16> arrowCases{{
    {"ImageL1", {16, 136, 41, 41}, "Image10", Move::ShiftRowLeft(1), 15, Qt::Key_Up, "Rotate row 2 left"},
    {"ImageL2", {16, 200, 41, 41}, "Image20", Move::ShiftRowLeft(2), 14, Qt::Key_Up, "Rotate row 3 left"},
    {"ImageL3", {16, 264, 41, 41}, "Image30", Move::ShiftRowLeft(3), 13, Qt::Key_Up, "Rotate row 4 left"},
    {"ImageR1", {384, 136, 41, 41}, "Image14", Move::ShiftRowRight(1), 5, Qt::Key_Down, "Rotate row 2 right"},
    {"ImageR2", {384, 200, 41, 41}, "Image24", Move::ShiftRowRight(2), 6, Qt::Key_Down, "Rotate row 3 right"},
    {"ImageR3", {384, 264, 41, 41}, "Image34", Move::ShiftRowRight(3), 7, Qt::Key_Down, "Rotate row 4 right"},
    {"ImageO1", {144, 16, 33, 41}, "Image01", Move::ShiftColumnUp(1), 1, Qt::Key_Right, "Rotate column 2 up"},
    {"ImageO2", {200, 16, 33, 41}, "Image02", Move::ShiftColumnUp(2), 2, Qt::Key_Right, "Rotate column 3 up"},
    {"ImageO3", {264, 16, 33, 41}, "Image03", Move::ShiftColumnUp(3), 3, Qt::Key_Right, "Rotate column 4 up"},
    {"ImageU1", {144, 384, 33, 41}, "Image41", Move::ShiftColumnDown(1), 11, Qt::Key_Left, "Rotate column 2 down"},
    {"ImageU2", {208, 384, 33, 41}, "Image42", Move::ShiftColumnDown(2), 10, Qt::Key_Left, "Rotate column 3 down"},
    {"ImageU3", {264, 382, 33, 41}, "Image43", Move::ShiftColumnDown(3), 9, Qt::Key_Left, "Rotate column 4 down"},
    {"ImageLO", {16, 16, 41, 41}, "Image00", Move::ShiftDiagonalToTopLeft(), 0, Qt::Key_Right,
     "Rotate the main diagonal toward the top left"},
    {"ImageRO", {384, 16, 41, 41}, "Image04", Move::ShiftAntiDiagonalToTopRight(), 4, Qt::Key_Down,
     "Rotate the anti-diagonal toward the top right"},
    {"ImageLU", {16, 384, 41, 41}, "Image40", Move::ShiftAntiDiagonalToBottomLeft(), 12, Qt::Key_Up,
     "Rotate the anti-diagonal toward the bottom left"},
    {"ImageRU", {384, 384, 41, 41}, "Image44", Move::ShiftDiagonalToBottomRight(), 8, Qt::Key_Left,
     "Rotate the main diagonal toward the bottom right"},
}};

// The arrows in the order of the keyboard's ring.
inline std::array<const ArrowCase*, 16> ArrowRing()
{
    std::array<const ArrowCase*, 16> ring{};
    for (const ArrowCase& arrow : arrowCases) ring[arrow.ring] = &arrow;
    return ring;
}
