#include "platform/ChangedTiles.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

int tilesOver(int length, int tile)
{
    return (length + tile - 1) / tile;
}

// Runs of marked tiles at most this many unmarked tiles apart are shown as one: Qt copies a
// region of many small rectangles span by span, which costs more than the few tiles between.
constexpr int kBridgedGap = 2;

// The end of the run of marked tiles from `start`, across gaps of at most kBridgedGap tiles.
const std::uint8_t* runEnd(const std::uint8_t* start, const std::uint8_t* end)
{
    const std::uint8_t* stop = std::find(start, end, 0);
    while (stop != end) {
        const std::uint8_t* reach = end - stop > kBridgedGap ? stop + kBridgedGap + 1 : end;
        const std::uint8_t* next = std::find(stop, reach, 1);
        if (next == reach)
            break;
        stop = std::find(next, end, 0);
    }
    return stop;
}

bool sameColumns(const std::vector<QRect>& a, const std::vector<QRect>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const QRect& p, const QRect& q) {
        return p.left() == q.left() && p.right() == q.right();
    });
}

} // namespace

void ChangedTiles::resize(QSize area)
{
    area_ = area;
    columns_ = tilesOver(area.width(), tileSize.width());
    const int rows = tilesOver(area.height(), tileSize.height());
    marked_.assign(std::size_t(columns_) * std::size_t(rows), 0);
    firstRow_ = 0;
    lastRow_ = -1;
}

void ChangedTiles::mark(const QRect& changed)
{
    const QRect onArea = changed & QRect(QPoint(0, 0), area_);
    if (onArea.isEmpty())
        return;
    const int left = onArea.left() / tileSize.width();
    const int right = onArea.right() / tileSize.width();
    const int top = onArea.top() / tileSize.height();
    const int bottom = onArea.bottom() / tileSize.height();
    for (int row = top; row <= bottom; ++row)
        std::memset(&marked_[std::size_t(row) * columns_ + left], 1, std::size_t(right - left + 1));
    firstRow_ = lastRow_ < firstRow_ ? top : std::min(firstRow_, top);
    lastRow_ = std::max(lastRow_, bottom);
}

void ChangedTiles::markRows(std::span<const Span> rows)
{
    int row = -1;
    int left = 0;
    int right = 0;
    for (const Span& s : rows) {
        if (s.y < 0 || s.y >= area_.height())
            continue;
        const int tileRow = s.y / tileSize.height();
        if (tileRow != row) {
            if (row >= 0)
                markInRow(row, left, right);
            row = tileRow;
            left = s.x0;
            right = s.x1;
        } else {
            left = std::min(left, s.x0);
            right = std::max(right, s.x1);
        }
    }
    if (row >= 0)
        markInRow(row, left, right);
}

void ChangedTiles::markInRow(int row, int x0, int x1)
{
    x0 = std::max(x0, 0);
    x1 = std::min(x1, area_.width());
    if (x0 >= x1)
        return;
    std::uint8_t* tiles = &marked_[std::size_t(row) * columns_];
    for (int column = x0 / tileSize.width(); column <= (x1 - 1) / tileSize.width(); ++column)
        tiles[column] = 1;
    firstRow_ = lastRow_ < firstRow_ ? row : std::min(firstRow_, row);
    lastRow_ = std::max(lastRow_, row);
}

void ChangedTiles::clear()
{
    if (lastRow_ >= firstRow_)
        std::memset(&marked_[std::size_t(firstRow_) * columns_], 0,
                    std::size_t(lastRow_ - firstRow_ + 1) * columns_);
    firstRow_ = 0;
    lastRow_ = -1;
}

QRegion ChangedTiles::region(const QRect& within) const
{
    Runs rects;
    Runs band;
    for (int row = firstRow_; row <= lastRow_; ++row)
        appendBand(rects, band, rowRuns(row, within));
    rects.insert(rects.end(), band.begin(), band.end());
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    return region;
}

// The runs of marked tiles in one tile row, cut to `within`, from left to right.
ChangedTiles::Runs ChangedTiles::rowRuns(int row, const QRect& within) const
{
    const int top = std::max(row * tileSize.height(), within.top());
    const int bottom = std::min((row + 1) * tileSize.height() - 1, within.bottom());
    Runs runs;
    if (top > bottom)
        return runs;
    const std::uint8_t* const marks = &marked_[std::size_t(row) * columns_];
    const std::uint8_t* const end = marks + columns_;
    for (const std::uint8_t* start = std::find(marks, end, 1); start != end;) {
        const std::uint8_t* stop = runEnd(start, end);
        const int left = std::max(int(start - marks) * tileSize.width(), within.left());
        const int right = std::min(int(stop - marks) * tileSize.width() - 1, within.right());
        if (left <= right)
            runs.push_back(QRect(QPoint(left, top), QPoint(right, bottom)));
        start = std::find(stop, end, 1);
    }
    return runs;
}

// Joins a row to the band above it when it continues the band with the same columns; else
// the band is done and the row starts the next one. QRegion takes the bands as they are.
void ChangedTiles::appendBand(Runs& rects, Runs& band, Runs row)
{
    if (!band.empty() && !row.empty() && band.front().bottom() + 1 == row.front().top() && sameColumns(band, row)) {
        for (QRect& rect : band)
            rect.setBottom(row.front().bottom());
        return;
    }
    rects.insert(rects.end(), band.begin(), band.end());
    band = std::move(row);
}

} // namespace platform
