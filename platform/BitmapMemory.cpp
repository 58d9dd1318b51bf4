/*
 * Places large images in 2 MB aligned memory that QImage frees through release with its last copy;
 * empty or small sizes and a failed allocation fall back to QImage's own memory.
 */
#include "platform/BitmapMemory.h"

#include <cstdlib>

#include <sys/mman.h>

namespace platform {

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;

void release(void* memory)
{
    std::free(memory);
}

} // namespace

QImage newRgb32Image(QSize size)
{
    if (size.isEmpty())
        return QImage(size, QImage::Format_RGB32);
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(size.height());
    if (bytes < kHugePage)
        return QImage(size, QImage::Format_RGB32);
    // Rounded up to whole huge pages: 1920 x 1080 takes 8,294,400 bytes, which become 4 pages or
    // 8,388,608.
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* memory = std::aligned_alloc(kHugePage, rounded);
    if (!memory)
        return QImage(size, QImage::Format_RGB32);
#ifdef MADV_HUGEPAGE
    madvise(memory, rounded, MADV_HUGEPAGE);
#endif
    return QImage(static_cast<uchar*>(memory), size.width(), size.height(), bytesPerLine, QImage::Format_RGB32, release,
                  memory);
}

} // namespace platform
