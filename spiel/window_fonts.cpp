#include "window_fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// The first of the families that is installed. Asking for a missing family
// makes Qt search the fallbacks of every script, which costs milliseconds
// at each size and style, so the choice is made once here.
QStringList Installed(const QStringList& families)
{
    for (const QString& family : families)
        if (QFontDatabase::hasFamily(family)) return {family};
    return families;
}

} // namespace

QFont ComicFont(int pixelSize, bool boldItalic)
{
    static const QStringList families = Installed({"Comic Sans MS", "Comic Neue"});
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(boldItalic);
    font.setItalic(boldItalic);
    return font;
}

QFont SansFont(int pixelSize)
{
    static const QStringList families = Installed({"MS Sans Serif", "DejaVu Sans"});
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

