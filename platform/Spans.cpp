/*
 * Turns the loosely ordered spans a figure collects into a sorted, disjoint list, and cuts one
 * such list out of another. normalise sorts and merges in place and stores the bounds; subtract
 * relies on that order in both sets to walk them together in one pass. contains and bounds scan
 * every span, so they also work before normalise.
 */
#include "platform/Spans.h"

#include <algorithm>
#include <limits>

namespace platform {

void Spans::append(const Span& s)
{
    spans_.push_back(s);
}

namespace {

bool before(const Span& a, const Span& b)
{
    return a.y != b.y ? a.y < b.y : a.x0 < b.x0;
}

// Orders the spans by row with a counting sort (figures add them row by row, a few per row),
// then by column within each row.
void sortByRow(std::vector<Span>& spans)
{
    // Needs at least one span; normalise ensures this, since an empty list already counts as
    // sorted.
    const auto [low, high] = std::minmax_element(spans.begin(), spans.end(),
                                                 [](const Span& a, const Span& b) { return a.y < b.y; });
    const int top = low->y;
    // Kept from call to call, so that sorting a figure's spans does not allocate every time.
    thread_local std::vector<std::size_t> start;
    thread_local std::vector<Span> sorted;
    // Counts go one slot late, so the running sum turns them into each row's first index: rows 3,
    // 5, 3 give 0, 2, 2, 3.
    start.assign(std::size_t(high->y - top) + 2, 0);
    for (const Span& s : spans)
        ++start[std::size_t(s.y - top) + 1];
    for (std::size_t i = 1; i < start.size(); ++i)
        start[i] += start[i - 1];
    sorted.resize(spans.size());
    for (const Span& s : spans)
        sorted[start[std::size_t(s.y - top)]++] = s;
    for (auto first = sorted.begin(); first != sorted.end();) {
        const auto last = std::find_if(first, sorted.end(), [y = first->y](const Span& s) { return s.y != y; });
        std::sort(first, last, before);
        first = last;
    }
    // The set's former buffer becomes the scratch memory for the next call.
    spans.swap(sorted);
}

} // namespace

void Spans::normalise()
{
    if (!std::is_sorted(spans_.begin(), spans_.end(), before))
        sortByRow(spans_);
    std::size_t kept = 0;
    int left = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    for (const Span& s : spans_) {
        left = std::min(left, s.x0);
        right = std::max(right, s.x1);
        // Ends are exclusive, so 2..5 and 5..8 touch and become 2..8. The maximum keeps a longer
        // earlier span from being shortened by one inside it.
        if (kept > 0 && spans_[kept - 1].y == s.y && spans_[kept - 1].x1 >= s.x0)
            spans_[kept - 1].x1 = std::max(spans_[kept - 1].x1, s.x1);
        else
            spans_[kept++] = s;
    }
    spans_.resize(kept);
    bounds_ = spans_.empty() ? QRect() : QRect(QPoint(left, spans_.front().y), QPoint(right - 1, spans_.back().y));
    boundsHeld_ = true;
}

void Spans::subtract(const Spans& other)
{
    const std::vector<Span>& cut = other.spans_;
    thread_local std::vector<Span> kept; // its memory is reused from call to call
    kept.clear();
    kept.reserve(spans_.size());
    std::size_t first = 0;
    for (const Span& s : spans_) {
        // Cuts wholly before this span can't reach later ones either, so first never moves back. A
        // cut reaching past the span stays for the next.
        while (first < cut.size() && (cut[first].y < s.y || (cut[first].y == s.y && cut[first].x1 <= s.x0)))
            ++first;
        // from is the first pixel not yet kept or cut: 2..10 less 4..6 leaves 2..4, then 6..10.
        int from = s.x0;
        for (std::size_t k = first; k < cut.size() && cut[k].y == s.y && cut[k].x0 < s.x1; ++k) {
            if (cut[k].x0 > from)
                kept.push_back({s.y, from, cut[k].x0});
            from = std::max(from, cut[k].x1);
        }
        if (from < s.x1)
            kept.push_back({s.y, from, s.x1});
    }
    spans_.swap(kept);
    boundsHeld_ = false;
}

bool Spans::contains(int x, int y) const
{
    return std::any_of(spans_.begin(), spans_.end(),
                       [x, y](const Span& s) { return s.y == y && x >= s.x0 && x < s.x1; });
}

QRect Spans::bounds() const
{
    if (boundsHeld_)
        return bounds_;
    if (spans_.empty())
        return {};
    int top = spans_.front().y;
    int bottom = top;
    int left = spans_.front().x0;
    int right = spans_.front().x1;
    for (const Span& s : spans_) {
        top = std::min(top, s.y);
        bottom = std::max(bottom, s.y);
        left = std::min(left, s.x0);
        right = std::max(right, s.x1);
    }
    return QRect(QPoint(left, top), QPoint(right - 1, bottom));
}

} // namespace platform
