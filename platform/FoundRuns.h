#pragma once

#include "platform/Spans.h"

#include <vector>

namespace platform {

// The runs a flood fill has found so far, listed by row: its record of where it has been.
// The canvas keeps one from fill to fill, and each fill leaves it empty again, so that a fill
// costs what its region covers, not the image.
class FoundRuns {
public:
    // Makes room for the rows of an image of the height.
    void fit(int height);
    // The end of the found run that holds pixel x of row y; -1 where no found run does.
    int endOfRunAt(int x, int y) const;
    void add(int y, int x0, int x1);
    // Forgets the runs of the rows the region lists.
    void clear(const Spans& region);

private:
    struct Run {
        int x0;
        int x1;
        int next; // the row's next run, or -1
    };

    std::vector<int> firstOfRow_; // each row's first run, or -1
    std::vector<Run> runs_;
};

} // namespace platform
