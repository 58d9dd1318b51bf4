#pragma once

#include <QRect>

namespace common {

// Where the main window puts the bench and the dimension strip, from its client height CH
// and its outer width: the bench from Round(7 CH / 30) - 9 with height Round(10 CH / 15), the
// strip from Round(27 CH / 30) - 9 with height Round(CH / 10) + 9, both as wide as the
// window. In 32-bit arithmetic: the products overflow 16 bits from CH = 1214 on.
struct BenchLayout {
    QRect bench;
    QRect strip;
};

BenchLayout benchLayout(int clientHeight, int windowWidth);

} // namespace common
