#pragma once

#include "platform/Spans.h"

#include <QRect>
#include <QRegion>
#include <QSize>

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// The part of a bitmap that changed, kept as the tiles of a fixed grid that a change touched:
// drawing rays across a bench changes thin strips, whose bounding rectangle is most of the
// bench.
class ChangedTiles {
public:
    static constexpr QSize tileSize{64, 16};

    // Forgets every mark and lays the grid over an area of the given size.
    void resize(QSize area);
    QSize area() const { return area_; }
    void mark(const QRect& changed);
    // The tiles under rows of pixels: for each tile row met, those from the leftmost pixel to
    // the rightmost of the rows in it that come one after another.
    void markRows(std::span<const Span> rows);
    void clear();

    // The marked tiles as few rectangles, cut to `within`: each tile row's runs of marked
    // tiles (with gaps of up to two tiles inside a run), with neighbouring rows of the same runs
    // joined.
    QRegion region(const QRect& within) const;

private:
    using Runs = std::vector<QRect>;

    Runs rowRuns(int row, const QRect& within) const;
    static void appendBand(Runs& rects, Runs& band, Runs row);
    // Columns x0..x1-1 of tile row `row`, already held within the area.
    void markInRow(int row, int x0, int x1);

    QSize area_;
    int columns_ = 0;
    std::vector<std::uint8_t> marked_; // one byte per tile, row by row
    int firstRow_ = 0;                 // the rows that hold marks: firstRow_ to lastRow_
    int lastRow_ = -1;
};

} // namespace platform
