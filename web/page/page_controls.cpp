#include "page_controls.h"

#include "accessible_texts.h"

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

std::string CellName(int column, int row, PieceKind kind)
{
    return AccessibleTexts::CellWords(column, row, SpokenKind(kind));
}

} // namespace PageControls
