#pragma once

// The four piece pictures the game writes into its picture folder, by the
// names a player finds there, and the committed drawing of each.
#include "piece_kind.h"

struct PiecePicture {
    PieceKind kind;
    const char* file;       // in the picture folder
    const char* committed;  // in pictures/
};

inline const PiecePicture PiecePictures[] = {
    {PieceKind::Circle, "Kreis.bmp", "circle.bmp"},
    {PieceKind::Triangle, "Dreieck.bmp", "triangle.bmp"},
    {PieceKind::Rectangle, "Rechteck.bmp", "rectangle.bmp"},
    {PieceKind::Empty, "Leer.bmp", "empty.bmp"},
};
