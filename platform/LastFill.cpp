/*
 * Holds one finished fill at a time and compares the next one with it by rule, image state and
 * seed.
 */
#include "platform/LastFill.h"

#include <utility>

namespace platform {

bool LastFill::repeats(const QImage& image, const Rule& rule, int x, int y) const
{
    // Altering the image changes its cache key, so drawing in between ends the match.
    return last_ && last_->rule == rule && last_->image == image.cacheKey() && last_->region.contains(x, y);
}

void LastFill::remember(const QImage& image, const Rule& rule, Spans region)
{
    last_ = Fill{rule, image.cacheKey(), std::move(region)};
}

void LastFill::forget()
{
    last_.reset();
}

} // namespace platform
