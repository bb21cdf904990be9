#include "page_controls.h"

#include "accessible_texts.h"
#include "translate_text.h"

#include <string_view>

namespace PageControls {

namespace {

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

std::string Css(Geometry::Colour colour)
{
    return "rgb(" + std::to_string(colour.red) + ", " + std::to_string(colour.green) + ", " +
           std::to_string(colour.blue) + ")";
}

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
