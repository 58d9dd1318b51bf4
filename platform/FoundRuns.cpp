#include "platform/FoundRuns.h"

#include <algorithm>
#include <bit>

namespace platform {

namespace {

using Word = std::uint64_t;
constexpr int kWordBits = 64;
constexpr Word kAll = ~Word(0);

// In the word that holds column x: the bits of x and the columns after it, or before it.
Word bitsFrom(int x)
{
    return kAll << (x % kWordBits);
}

Word bitsUpTo(int x)
{
    return kAll >> (kWordBits - 1 - x % kWordBits);
}

} // namespace

// Between fills no row holds a run and every mark is clear, so the rows may take another
// width without clearing.
void FoundRuns::fit(int width, int height)
{
    counts_.resize(std::size_t(height));
    listed_.resize(std::size_t(height) * kListed);
    wordsPerRow_ = (width + kWordBits - 1) / kWordBits;
    const std::size_t words = std::size_t(height) * std::size_t(wordsPerRow_);
    if (marks_.size() < words)
        marks_.resize(words, 0);
}

FoundRuns::Lookup FoundRuns::firstNotFound(int x, int y, int end) const
{
    return counts_[std::size_t(y)] > kListed ? markedFrom(x, y, end) : listedFrom(x, y, end);
}

void FoundRuns::add(int y, int x0, int x1)
{
    int& count = counts_[std::size_t(y)];
    Run* listed = listed_.data() + std::size_t(y) * kListed;
    if (count < kListed) {
        listed[count++] = {x0, x1};
        return;
    }
    if (count++ == kListed)
        for (int i = 0; i < kListed; ++i)
            mark(y, listed[i]);
    mark(y, {x0, x1});
}

void FoundRuns::clear(const Spans& region)
{
    for (const Span& s : region.spans())
        if (counts_[std::size_t(s.y)] > kListed)
            unmark(s);
    for (const Span& s : region.spans())
        counts_[std::size_t(s.y)] = 0;
}

FoundRuns::Lookup FoundRuns::listedFrom(int x, int y, int end) const
{
    const int count = counts_[std::size_t(y)];
    const Run* listed = listed_.data() + std::size_t(y) * kListed;
    for (int i = 0; i < count; ++i) {
        const Run& run = listed[i];
        if (x >= run.x0 && x < run.x1)
            return {std::min(run.x1, end), i + 1};
    }
    return {x, count};
}

FoundRuns::Lookup FoundRuns::markedFrom(int x, int y, int end) const
{
    const Word* marks = marksOf(y);
    const int first = x / kWordBits;
    int word = first;
    Word open = ~marks[word] & bitsFrom(x);
    while (open == 0 && (word + 1) * kWordBits < end)
        open = ~marks[++word];
    const int notFound = open == 0 ? end : std::min(end, word * kWordBits + std::countr_zero(open));
    return {notFound, word - first + 1};
}

void FoundRuns::mark(int y, const Run& run)
{
    Word* marks = marksOf(y);
    const int first = run.x0 / kWordBits;
    const int last = (run.x1 - 1) / kWordBits;
    if (first == last) {
        marks[first] |= bitsFrom(run.x0) & bitsUpTo(run.x1 - 1);
        return;
    }
    marks[first] |= bitsFrom(run.x0);
    std::fill(marks + first + 1, marks + last, kAll);
    marks[last] |= bitsUpTo(run.x1 - 1);
}

// Every mark in the words a run touches belongs to a run of the region, so whole words are cleared.
void FoundRuns::unmark(const Span& run)
{
    Word* marks = marksOf(run.y);
    std::fill(marks + run.x0 / kWordBits, marks + (run.x1 - 1) / kWordBits + 1, Word(0));
}

Word* FoundRuns::marksOf(int y)
{
    return marks_.data() + std::size_t(y) * std::size_t(wordsPerRow_);
}

const Word* FoundRuns::marksOf(int y) const
{
    return marks_.data() + std::size_t(y) * std::size_t(wordsPerRow_);
}

} // namespace platform
