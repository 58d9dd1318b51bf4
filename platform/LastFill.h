#pragma once

#include "platform/Color.h"
#include "platform/Spans.h"

#include <QImage>

#include <optional>

namespace platform {

enum class FillStyle;

// The last solid flood fill of a canvas, to tell a fill that would change no pixel: one by the
// same rule and brush from a seed inside the last fill's region, on the image as that fill left
// it. That region was a connected part of the pixels that qualified, and is now all of the one
// colour the brush paints. Where that colour qualifies, the new fill finds the same part again
// (no pixel next to it qualified, nor has changed) and paints it as it is; where it does not,
// the seed does not qualify.
class LastFill {
public:
    // The border or surface colour with its style, and the brush colour.
    struct Rule {
        Color color;
        FillStyle style;
        Color brush;

        bool operator==(const Rule&) const = default;
    };

    // Whether a fill by the rule from (x, y) would repeat the last one on the image as it is.
    bool repeats(const QImage& image, const Rule& rule, int x, int y) const;
    // A fill by the rule has painted the region in a solid brush that gives one colour whatever
    // the pixels under it were.
    void remember(const QImage& image, const Rule& rule, Spans region);
    void forget();

private:
    struct Fill {
        Rule rule;
        qint64 image; // the image's cache key after the fill
        Spans region;
    };

    std::optional<Fill> last_;
};

} // namespace platform
