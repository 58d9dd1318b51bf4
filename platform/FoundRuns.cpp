#include "platform/FoundRuns.h"

namespace platform {

void FoundRuns::fit(int height)
{
    firstOfRow_.resize(std::size_t(height), -1);
}

int FoundRuns::endOfRunAt(int x, int y) const
{
    for (int i = firstOfRow_[std::size_t(y)]; i >= 0; i = runs_[std::size_t(i)].next) {
        const Run& run = runs_[std::size_t(i)];
        if (x >= run.x0 && x < run.x1)
            return run.x1;
    }
    return -1;
}

void FoundRuns::add(int y, int x0, int x1)
{
    int& first = firstOfRow_[std::size_t(y)];
    runs_.push_back({x0, x1, first});
    first = int(runs_.size()) - 1;
}

void FoundRuns::clear(const Spans& region)
{
    for (const Span& s : region.spans())
        firstOfRow_[std::size_t(s.y)] = -1;
    runs_.clear();
}

} // namespace platform
