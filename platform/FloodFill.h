#pragma once

#include "platform/Canvas.h"
#include "platform/FoundRuns.h"
#include "platform/Spans.h"

#include <QImage>

#include <functional>

namespace platform {

// The work of one search, where a caller asks for it: the row searches it made and the pixels
// they passed over, each search up to and including the pixel it stopped at; and the entries
// of its record of the runs found before that it read, to tell whether a qualifying pixel it
// met was found already.
struct SearchWork {
    long long rowSearches = 0;
    long long pixelsRead = 0;
    long long foundRead = 0;
};

// The region of a flood fill from the seed (x, y): the pixels 4-connected to it that qualify
// (Border: every colour but the given one; Surface: just the given one), found run by run
// (a run: a row's qualifying pixels between two that do not) into region; nothing when the
// seed lies outside the image or does not qualify. Each pixel is looked at about once.
// Each run is handed to `take` as soon as it is found, while its pixels are at hand, and may
// be painted there and then: that changes which pixels qualify only within runs found already,
// which the search never takes again, and pixels next to a run did not qualify and stay as
// they are, so the runs found are the same. Where `work` is given, the search adds its work there.
void findRegion(const QImage& image, int x, int y, Color color, FillStyle style, FoundRuns& found, Spans& region,
                const std::function<void(const Span& run)>& take, SearchWork* work = nullptr);

} // namespace platform
