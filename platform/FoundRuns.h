#pragma once

#include "platform/Spans.h"

#include <cstdint>
#include <vector>

namespace platform {

// The runs a flood fill has found so far, row by row: its record of where it has been.
// A row lists its first few runs; a row with more has them marked pixel by pixel instead, so
// that a lookup reads a few runs or the marks it passes, however many runs the row holds. The
// canvas keeps one from fill to fill, and each fill leaves it empty again, so that a fill
// costs what its region covers, not the image.
class FoundRuns {
public:
    // Where the found pixels from a column end, and how many entries of the record (runs
    // listed, or words of marks) the lookup read to tell.
    struct Lookup {
        int notFound;
        int read;
    };

    // Makes room for the rows of an image of the size.
    void fit(int width, int height);
    // The first column in x..end-1 of row y that no found run holds; end if all of them are held.
    Lookup firstNotFound(int x, int y, int end) const;
    void add(int y, int x0, int x1);
    // Forgets the runs of the rows the region lists, which must hold every run added.
    void clear(const Spans& region);

private:
    static constexpr int kListed = 4;

    struct Run {
        int x0;
        int x1;
    };

    Lookup listedFrom(int x, int y, int end) const;
    Lookup markedFrom(int x, int y, int end) const;
    void mark(int y, const Run& run);
    void unmark(const Span& run);
    std::uint64_t* marksOf(int y);
    const std::uint64_t* marksOf(int y) const;

    std::vector<int> counts_;          // each row's runs added; past kListed they are marked, not listed
    std::vector<Run> listed_;          // each row's listed runs, room for kListed a row
    std::vector<std::uint64_t> marks_; // one bit a pixel, a row of wordsPerRow_ words after another
    int wordsPerRow_ = 0;
};

} // namespace platform
