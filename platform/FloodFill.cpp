#include "platform/FloodFill.h"

#include <QPoint>

#include <cstring>

namespace platform {

namespace {

class Qualifies {
public:
    Qualifies(Color color, FillStyle style) : color_(color & 0xFFFFFF), surface_(style == FillStyle::Surface) {}

    bool operator()(QRgb pixel) const { return ((pixel & 0xFFFFFF) == color_) == surface_; }

private:
    Color color_;
    bool surface_;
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
        std::vector<QPoint> seeds{start};
        while (!seeds.empty()) {
            const QPoint seed = seeds.back();
            seeds.pop_back();
            if (!open(seed.x(), seed.y()))
                continue;
            const Span span = grow(seed);
            mark(span, 1);
            region.add(span.y, span.x0, span.x1);
            seedRow(span, span.y - 1, seeds);
            seedRow(span, span.y + 1, seeds);
        }
        for (const Span& s : region.spans())
            mark(s, 0);
    }

private:
    const QRgb* row(int y) const { return reinterpret_cast<const QRgb*>(image_.constScanLine(y)); }

    bool open(int x, int y) const { return qualifies_(row(y)[x]) && marks_[std::size_t(y) * width_ + std::size_t(x)] == 0; }

    // The whole run of qualifying pixels in the seed's row.
    Span grow(const QPoint& seed) const
    {
        const QRgb* pixels = row(seed.y());
        int left = seed.x();
        int right = seed.x() + 1;
        while (left > 0 && qualifies_(pixels[left - 1]))
            --left;
        while (right < int(width_) && qualifies_(pixels[right]))
            ++right;
        return {seed.y(), left, right};
    }

    // One seed for each run of open pixels in row y next to the span.
    void seedRow(const Span& span, int y, std::vector<QPoint>& seeds) const
    {
        if (y < 0 || y >= image_.height())
            return;
        bool previousOpen = false;
        for (int x = span.x0; x < span.x1; ++x) {
            const bool isOpen = open(x, y);
            if (isOpen && !previousOpen)
                seeds.push_back({x, y});
            previousOpen = isOpen;
        }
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
