#pragma once

// The four piece pictures the game writes into its picture folder, by the
// names a player finds there.
inline const char* const PiecePictureNames[] = {"Kreis.bmp", "Dreieck.bmp", "Rechteck.bmp", "Leer.bmp"};
