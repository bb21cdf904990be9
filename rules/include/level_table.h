#pragma once

#include <array>

// The values are the indexes of the directions texts shown for them.
enum class Restriction { None = 0, OnlyDiagonal = 1, OnlyTopToBottom = 2, OnlyHorizontal = 3 };

struct LevelSettings {
    bool triangles;
    bool rectangles;
    bool circles;
    Restriction restriction;
    int minutes;
};

// How many pieces of a kind a level deals, when it deals that kind.
constexpr int TrianglesDealt = 4;
constexpr int RectanglesDealt = 4;
constexpr int CirclesDealt = 5;

constexpr int FirstLevel = 1;
constexpr int LastLevel = 12;

constexpr std::array<LevelSettings, LastLevel> LevelTable{{
    {true, false, false, Restriction::None, 5},
    {false, true, false, Restriction::OnlyHorizontal, 4},
    {false, false, true, Restriction::OnlyDiagonal, 3},
    {true, true, false, Restriction::None, 4},
    {true, true, false, Restriction::OnlyTopToBottom, 3},
    {true, true, false, Restriction::OnlyDiagonal, 3},
    {true, false, true, Restriction::OnlyHorizontal, 2},
    {true, true, true, Restriction::None, 5},
    {true, true, true, Restriction::OnlyHorizontal, 4},
    {true, true, true, Restriction::OnlyTopToBottom, 3},
    {true, true, true, Restriction::None, 2},
    {true, true, true, Restriction::OnlyDiagonal, 1},
}};

constexpr const LevelSettings& SettingsOf(int level) { return LevelTable[level - FirstLevel]; }
