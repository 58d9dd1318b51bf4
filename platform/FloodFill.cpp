#include "platform/FloodFill.h"

#include "platform/RasterOp.h"

#include <QPoint>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

class Qualifies {
public:
    Qualifies(Color color, FillStyle style) : color_(color & 0xFFFFFF), surface_(style == FillStyle::Surface) {}

    bool operator()(QRgb pixel) const { return ((pixel & 0xFFFFFF) == color_) == surface_; }

    // Whether all 8 pixels from `pixels` on qualify.
    bool allOf8(const QRgb* pixels) const { return matchesOf8(pixels, color_) == (surface_ ? 8 : 0); }

private:
    Color color_;
    bool surface_;
};

// A pixel to grow a span from, and the span in the next row that found it.
struct Seed {
    QPoint at;
    Span parent;
};

// The scanline search over one image, with its marks for the pixels already in the region.
class Search {
public:
    Search(const QImage& image, Qualifies qualifies, std::vector<std::uint8_t>& marks)
        : image_(image), qualifies_(qualifies), marks_(marks), width_(std::size_t(image.width()))
    {
        marks_.resize(width_ * std::size_t(image.height()));
    }

    void run(const QPoint& start, Spans& region)
    {
        std::vector<Seed> seeds{{start, {start.y(), 0, 0}}};
        while (!seeds.empty()) {
            const Seed seed = seeds.back();
            seeds.pop_back();
            if (!open(seed.at.x(), seed.at.y()))
                continue;
            const Span span = grow(seed.at);
            mark(span, 1);
            region.add(span.y, span.x0, span.x1);
            seedRow(span, span.y - 1, seed.parent, seeds);
            seedRow(span, span.y + 1, seed.parent, seeds);
        }
        for (const Span& s : region.spans())
            mark(s, 0);
    }

private:
    const QRgb* row(int y) const { return reinterpret_cast<const QRgb*>(image_.constScanLine(y)); }

    const std::uint8_t* marksOf(int y) const { return marks_.data() + std::size_t(y) * width_; }

    bool open(int x, int y) const { return qualifies_(row(y)[x]) && marksOf(y)[x] == 0; }

    // The whole run of qualifying pixels in the seed's row.
    Span grow(const QPoint& seed) const
    {
        const QRgb* pixels = row(seed.y());
        int left = seed.x();
        int right = seed.x() + 1;
        while (left >= 8 && qualifies_.allOf8(pixels + left - 8))
            left -= 8;
        while (left > 0 && qualifies_(pixels[left - 1]))
            --left;
        while (right + 8 <= int(width_) && qualifies_.allOf8(pixels + right))
            right += 8;
        while (right < int(width_) && qualifies_(pixels[right]))
            ++right;
        return {seed.y(), left, right};
    }

    // One seed for each run of open pixels in row y next to the span. In the parent's row,
    // the pixels of the parent span are in the region already and need no look.
    void seedRow(const Span& span, int y, const Span& parent, std::vector<Seed>& seeds) const
    {
        if (y < 0 || y >= image_.height())
            return;
        if (y != parent.y) {
            seedRun(span, y, span.x0, span.x1, seeds);
            return;
        }
        seedRun(span, y, span.x0, std::min(span.x1, parent.x0), seeds);
        seedRun(span, y, std::max(span.x0, parent.x1), span.x1, seeds);
    }

    void seedRun(const Span& span, int y, int from, int to, std::vector<Seed>& seeds) const
    {
        const QRgb* pixels = row(y);
        const std::uint8_t* marks = marksOf(y);
        bool previousOpen = false;
        int x = from;
        while (x < to) {
            // Whole blocks of 8 open or 8 closed pixels are passed over at once.
            if (x + 8 <= to) {
                const std::uint64_t lanes = openLanes(pixels + x, marks + x);
                if (lanes == kAllOpen || lanes == 0) {
                    if (lanes == kAllOpen && !previousOpen)
                        seeds.push_back({{x, y}, span});
                    previousOpen = lanes == kAllOpen;
                    x += 8;
                    continue;
                }
            }
            const bool isOpen = qualifies_(pixels[x]) && marks[x] == 0;
            if (isOpen && !previousOpen)
                seeds.push_back({{x, y}, span});
            previousOpen = isOpen;
            ++x;
        }
    }

    static constexpr std::uint64_t kAllOpen = 0x0101010101010101u;

    // One byte per pixel, 1 where it is open, for the 8 pixels from `pixels` on.
    std::uint64_t openLanes(const QRgb* pixels, const std::uint8_t* marks) const
    {
        std::uint8_t lanes[8];
        for (int k = 0; k < 8; ++k)
            lanes[k] = std::uint8_t(qualifies_(pixels[k]) & (marks[k] == 0));
        std::uint64_t word;
        std::memcpy(&word, lanes, sizeof word);
        return word;
    }

    void mark(const Span& s, std::uint8_t value)
    {
        std::memset(marks_.data() + std::size_t(s.y) * width_ + std::size_t(s.x0), value, std::size_t(s.x1 - s.x0));
    }

    const QImage& image_;
    Qualifies qualifies_;
    std::vector<std::uint8_t>& marks_;
    std::size_t width_;
};

} // namespace

void findRegion(const QImage& image, int x, int y, Color color, FillStyle style,
    std::vector<std::uint8_t>& marks, Spans& region)
{
    if (!image.rect().contains(x, y))
        return;
    Search(image, Qualifies(color, style), marks).run({x, y}, region);
}

} // namespace platform
