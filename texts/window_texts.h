#pragma once

#include "translate_text.h"

#include <string_view>
#include <utility>

// The window's own texts before translation; each is a catalog identifier.
namespace WindowTexts {

inline constexpr const char* Caption = N_("Kubrin - a puzzle of rotating lines, by the Kubrin developers - kubrin.html");
inline constexpr const char* StartButton = N_("Start Level");
inline constexpr const char* LevelHead = N_("LEVEL: ");
inline constexpr const char* DirectionsHead = N_("Allowed directions : ");
inline constexpr const char* CirclesOk = N_("5 circles         OK ");
inline constexpr const char* TrianglesOk = N_("4 triangles      OK ");
inline constexpr const char* RectanglesOk = N_("4 rectangles    OK ");
inline constexpr const char* Completed = N_("Level 00 completed ");
inline constexpr const char* Remaining = N_("Rest: 00:00 ");
inline constexpr const char* Directions = N_("all directions");

// What each label shows before the game writes it, by the label's name.
constexpr const char* LabelText(std::string_view label)
{
    constexpr std::pair<const char*, const char*> texts[] = {
        {"Labelfuenf", CirclesOk}, {"Labelvier", TrianglesOk}, {"LabelGewonnen", Completed},
        {"Labelvie4", RectanglesOk}, {"LabelTime", Remaining}, {"Labelwsd", Directions},
        {"Labellevel", LevelHead}, {"Label1", DirectionsHead},
    };
    for (const auto& [name, text] : texts)
        if (label == name) return text;
    return "";
}

} // namespace WindowTexts
