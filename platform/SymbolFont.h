#pragma once

#include <QString>

namespace platform {

// The old Symbol font put Greek letters and signs on Latin character codes. Text written in
// that font is shown here as the Unicode letters it stood for, in a font that has them.
QString symbolToUnicode(const QString& text);
bool isSymbolFont(const QString& fontName);
// A font family on this system that has every character symbolToUnicode can produce.
QString symbolFallbackFamily();

} // namespace platform
