#include "platform/ChangedTiles.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

int tilesOver(int length, int tile)
{
    return (length + tile - 1) / tile;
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
    const std::uint8_t* marks = &marked_[std::size_t(row) * columns_];
    for (int column = 0; column < columns_;) {
        const int start = int(std::find(marks + column, marks + columns_, 1) - marks);
        column = int(std::find(marks + start, marks + columns_, 0) - marks);
        const int left = std::max(start * tileSize.width(), within.left());
        const int right = std::min(column * tileSize.width() - 1, within.right());
        if (left <= right)
            runs.push_back(QRect(QPoint(left, top), QPoint(right, bottom)));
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
