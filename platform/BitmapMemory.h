#pragma once

#include <QImage>
#include <QSize>

namespace platform {

// An RGB32 image of the size, its pixels not yet set. One of some megabytes is laid out in
// 2 MB pages where the system offers them (Linux's transparent huge pages): touched for the
// first time, each 4 kB page would cost a page fault of its own, and drawing down its rows
// would miss the address cache on every row.
QImage newRgb32Image(QSize size);

} // namespace platform
