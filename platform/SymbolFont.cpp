/*
 * Translates text one character at a time through a fixed table; a character outside the table
 * passes through unchanged.
 */
#include "platform/SymbolFont.h"

namespace platform {

namespace {

QChar unicodeFor(QChar c)
{
    switch (c.unicode()) {
    case 0xA5: return QChar(0x221E); // ¥ infinity
    case 'D': return QChar(0x0394);  // capital delta
    case 'C': return QChar(0x03A7);  // capital chi
    case 't': return QChar(0x03C4);  // small tau
    case 0xA2: return QChar(0x2032); // ¢ prime
    default: return c;
    }
}

} // namespace

QString symbolToUnicode(const QString& text)
{
    QString result = text;
    // Each character is replaced by exactly one other, so the length and positions stay the same:
    // "Dx" becomes "Δx".
    for (QChar& c : result)
        c = unicodeFor(c);
    return result;
}

bool isSymbolFont(const QString& fontName)
{
    return fontName.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

QString symbolFallbackFamily()
{
    return QStringLiteral("DejaVu Sans");
}

} // namespace platform
