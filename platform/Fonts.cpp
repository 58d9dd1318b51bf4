/*
 * Converts font sizes between points and pixels and replaces old font names: qtFont swaps the name
 * itself, while installFontSubstitutions registers the replacements with Qt for fonts made
 * elsewhere.
 */
#include "platform/Fonts.h"

#include "platform/SymbolFont.h"

#include <cmath>

namespace platform {

namespace {

QString familyFor(const QString& name)
{
    if (isSymbolFont(name))
        return symbolFallbackFamily();
    if (name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("DejaVu Sans");
    return name;
}

} // namespace

int pointsToPixels(int points)
{
    // Rounding to the nearest pixel brings whole point sizes back unchanged: 10 points give 13
    // pixels, and these 9.75, so 10 again. The other way may drift: 2 pixels give 2 points, which
    // give 3 pixels.
    return int(std::lround(points * 96.0 / 72.0));
}

int pixelsToPoints(int pixels)
{
    return int(std::lround(pixels * 72.0 / 96.0));
}

QFont qtFont(const QString& name, int pixelHeight, bool bold, bool italic, bool underline)
{
    QFont font(familyFor(name));
    // Qt refuses a pixel size of zero or less, so such heights become 1.
    font.setPixelSize(pixelHeight > 0 ? pixelHeight : 1);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void installFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Symbol"), symbolFallbackFamily());
}

} // namespace platform
