#include "platform/FloodFill.h"

#include "platform/RowScan.h"

#include <QPoint>

#include <algorithm>

namespace platform {

namespace {

// Which pixels belong to a region: those of the colour (Surface), or of any other (Border).
// Its row searches add their work to `work`, where one is given.
class Qualifies {
public:
    Qualifies(Color color, FillStyle style, SearchWork* work)
        : color_(color & 0xFFFFFF), surface_(style == FillStyle::Surface), work_(work)
    {
    }

    bool operator()(QRgb pixel) const { return ((pixel & 0xFFFFFF) == color_) == surface_; }

    // The first qualifying column in x..end-1, or end.
    int next(const QRgb* row, int x, int end) const { return forward(row, x, end, surface_); }
    // The first column from x on that does not qualify, or end.
    int nextNot(const QRgb* row, int x, int end) const { return forward(row, x, end, !surface_); }
    // The last column before x that does not qualify, or -1.
    int previousNot(const QRgb* row, int x) const
    {
        const int found = previousInRow(row, 0, x, color_, !surface_);
        count(x - 1 - found + (found >= 0));
        return found;
    }

private:
    // The first column in x..end-1 whose pixel is (or is not) of the colour, or end.
    int forward(const QRgb* row, int x, int end, bool same) const
    {
        const int found = nextInRow(row, x, end, color_, same);
        count(found - x + (found < end));
        return found;
    }
    void count(int pixels) const
    {
        if (!work_)
            return;
        ++work_->rowSearches;
        work_->pixelsRead += pixels;
    }

    Color color_;
    bool surface_;
    SearchWork* work_;
};

// A run of the region whose neighbour rows are still to be looked at, and the run next to it
// that found it.
struct Pending {
    Span run;
    Span parent;
};

// The scanline search over one image. A run is taken whole as soon as one of its pixels is
// seen from a neighbour row; the rows next to it are then looked at over its columns, in the
// row it was seen from only beyond the run that saw it. From the seed's run it first walks up
// and down while the region is one run a row, as most are, a lens's glass among them: a run
// whose neighbour rows the walk has seen to hold no other run of the region is not looked at again.
class Search {
public:
    Search(const QImage& image, Qualifies qualifies, FoundRuns& found, Spans& region,
           const std::function<void(const Span&)>& take, SearchWork* work)
        : image_(image), qualifies_(qualifies), found_(found), region_(region), take_(take), work_(work)
    {
    }

    void run(const QPoint& start)
    {
        const Span first = grow(start);
        claim(first);
        walk(first, 1);
        walk(first, -1);
        while (!pending_.empty()) {
            const Pending next = pending_.back();
            pending_.pop_back();
            lookAround(next.run, next.parent);
        }
        found_.clear(region_);
    }

private:
    const QRgb* row(int y) const { return reinterpret_cast<const QRgb*>(image_.constScanLine(y)); }

    // Takes the run, to be looked around.
    void take(const Span& run, const Span& parent)
    {
        claim(run);
        pending_.push_back({run, parent});
    }

    void claim(const Span& run)
    {
        found_.add(run.y, run.x0, run.x1);
        region_.add(run.y, run.x0, run.x1);
        take_(run);
    }

    void lookAround(const Span& run, const Span& parent)
    {
        for (const int y : {run.y - 1, run.y + 1}) {
            if (y < 0 || y >= image_.height())
                continue;
            if (y != parent.y) {
                lookAlong(run, y, run.x0, run.x1);
                continue;
            }
            lookAlong(run, y, run.x0, std::min(run.x1, parent.x0));
            lookAlong(run, y, std::max(run.x0, parent.x1), run.x1);
        }
    }

    // Claims the runs of row after row from `first` on, in the direction dy, while a row holds
    // one run of the region over the columns of the run before it, and the row before holds no
    // other over that run's columns. It ends at the image's edge, at a row with none, or with
    // the run before a row that does not fit left to be looked around.
    void walk(const Span& first, int dy)
    {
        Span run = first;
        Span parent = {first.y, 0, 0};
        for (int y = run.y + dy; y >= 0 && y < image_.height(); y += dy) {
            const QRgb* pixels = row(y);
            const int x = qualifies_.next(pixels, run.x0, run.x1);
            if (x == run.x1)
                return;
            const Span next = grow({x, y});
            if (!noneIn(pixels, next.x1, run.x1) || !aloneOver(run, next)) {
                pending_.push_back({run, parent});
                return;
            }
            claim(next);
            parent = run;
            run = next;
        }
    }

    // Whether the row of `run` holds no qualifying pixel over the columns of `next` beyond `run`.
    bool aloneOver(const Span& run, const Span& next) const
    {
        const QRgb* pixels = row(run.y);
        return noneIn(pixels, next.x0, std::min(next.x1, run.x0)) && noneIn(pixels, std::max(next.x0, run.x1), next.x1);
    }

    bool noneIn(const QRgb* pixels, int from, int to) const
    {
        return from >= to || qualifies_.next(pixels, from, to) == to;
    }

    // Takes every run not found yet that has a pixel in columns from..to-1 of row y.
    void lookAlong(const Span& parent, int y, int from, int to)
    {
        const QRgb* pixels = row(y);
        for (int x = qualifies_.next(pixels, from, to); x < to; x = qualifies_.next(pixels, x, to)) {
            const int notFound = firstNotFound(x, y, to);
            if (notFound > x) {
                x = notFound;
                continue;
            }
            const Span run = grow({x, y});
            take(run, parent);
            x = run.x1;
        }
    }

    // The first column in x..to-1 of row y that no run found before holds, or to.
    int firstNotFound(int x, int y, int to) const
    {
        const FoundRuns::Lookup lookup = found_.firstNotFound(x, y, to);
        if (work_)
            work_->foundRead += lookup.read;
        return lookup.notFound;
    }

    // The whole run of qualifying pixels in the seed's row.
    Span grow(const QPoint& seed) const
    {
        const QRgb* pixels = row(seed.y());
        const int left = qualifies_.previousNot(pixels, seed.x()) + 1;
        return {seed.y(), left, qualifies_.nextNot(pixels, seed.x() + 1, image_.width())};
    }

    const QImage& image_;
    Qualifies qualifies_;
    FoundRuns& found_;
    Spans& region_;
    const std::function<void(const Span&)>& take_;
    SearchWork* work_;
    std::vector<Pending> pending_;
};

} // namespace

void findRegion(const QImage& image, int x, int y, Color color, FillStyle style, FoundRuns& found, Spans& region,
                const std::function<void(const Span& run)>& take, SearchWork* work)
{
    const Qualifies qualifies(color, style, work);
    if (!image.rect().contains(x, y) || !qualifies(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]))
        return;
    found.fit(image.width(), image.height());
    Search(image, qualifies, found, region, take, work).run({x, y});
}

} // namespace platform
