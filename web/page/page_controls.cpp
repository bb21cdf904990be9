#include "page_controls.h"

#include "accessible_texts.h"
#include "board.h"
#include "translate_text.h"
#include "window_texts.h"

#include <string_view>

namespace PageControls {

ArrowWords WordsFor(int column, int row)
{
    namespace Texts = AccessibleTexts;
    constexpr int last = Board::Size - 1;
    if (column == 0 && row == 0) return {Texts::DiagonalToTopLeft, Texts::HintDiagonalToTopLeft, 0};
    if (column == last && row == last) return {Texts::DiagonalToBottomRight, Texts::HintDiagonalToBottomRight, 0};
    if (column == last && row == 0) return {Texts::AntiDiagonalToTopRight, Texts::HintAntiDiagonalToTopRight, 0};
    if (column == 0 && row == last) return {Texts::AntiDiagonalToBottomLeft, Texts::HintAntiDiagonalToBottomLeft, 0};
    if (column == 0) return {Texts::RowLeft, Texts::HintRowLeft, row + 1};
    if (column == last) return {Texts::RowRight, Texts::HintRowRight, row + 1};
    if (row == 0) return {Texts::ColumnUp, Texts::HintColumnUp, column + 1};
    return {Texts::ColumnDown, Texts::HintColumnDown, column + 1};
}

namespace {
constexpr const char* Yellow = "#ffff00";
constexpr const char* Red = "#ff0000";

const char* SpokenKind(PieceKind kind)
{
    switch (kind) {
    case PieceKind::Triangle: return AccessibleTexts::Triangle;
    case PieceKind::Rectangle: return AccessibleTexts::Rectangle;
    case PieceKind::Circle: return AccessibleTexts::Circle;
    case PieceKind::Empty: break;
    }
    return AccessibleTexts::Empty;
}
} // namespace

const std::array<Label, 8> Labels{{
    {"Labelfuenf", {464, 224}, WindowTexts::CirclesOk, Yellow, 19, false},
    {"Labelvier", {464, 256}, WindowTexts::TrianglesOk, Yellow, 19, false},
    {"LabelGewonnen", {472, 16}, WindowTexts::Completed, Yellow, 19, false},
    {"Labelvie4", {464, 288}, WindowTexts::RectanglesOk, Yellow, 19, false},
    {"LabelTime", {464, 160}, WindowTexts::Remaining, Red, 32, true},
    {"Labelwsd", {466, 394}, WindowTexts::Directions, Red, 19, true},
    {"Labellevel", {496, 64}, WindowTexts::LevelHead, Yellow, 19, true},
    {"Label1", {465, 362}, WindowTexts::DirectionsHead, Yellow, 19, true},
}};

const char* PictureOf(PieceKind kind)
{
    switch (kind) {
    case PieceKind::Triangle: return "triangle";
    case PieceKind::Rectangle: return "rectangle";
    case PieceKind::Circle: return "circle";
    case PieceKind::Empty: break;
    }
    return "empty";
}

std::string PictureName(const char* file)
{
    const std::string_view name(file);
    return std::string(name.substr(0, name.find('.')));
}

std::string Filled(const char* text, std::initializer_list<std::string> values)
{
    std::string filled = TranslateText(text);
    int number = 1;
    for (const std::string& value : values) {
        const std::string mark = "%" + std::to_string(number++);
        if (const auto at = filled.find(mark); at != std::string::npos) filled.replace(at, mark.size(), value);
    }
    return filled;
}

std::string CellName(int column, int row, PieceKind kind)
{
    return Filled(AccessibleTexts::Cell,
                  {std::to_string(row + 1), std::to_string(column + 1), TranslateText(SpokenKind(kind))});
}

} // namespace PageControls
