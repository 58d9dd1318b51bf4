#pragma once

#include "common/Mapping.h"

#include "platform/PaintRecord.h"

#include <functional>
#include <string>
#include <vector>

namespace common {

class Bench;

// A figure on the bench that is erased by painting the pixels of its last drawing white, as
// long as the bench maps the world as it did for that drawing and the figure's erase would be
// drawn from the same values; otherwise, and once it has been erased, by its own erase, which
// draws it again in white. Only for figures whose erase is their drawing again in white with a
// copy pen.
class RecordedFigure {
public:
    RecordedFigure(const Bench& bench, std::string name);

    // The values a figure is drawn from beside the mapping, where its erase reads them anew.
    using Values = std::vector<double>;

    // Draws the figure by `paint` and keeps what it painted.
    void draw(const std::function<void()>& paint, Values drawnFrom = {});
    // `drawWhite` is the figure's own erase.
    void erase(const std::function<void()>& drawWhite, const Values& erasedFrom = {});

private:
    struct Mapping {
        XView view;
        int benchHeight;

        bool operator==(const Mapping&) const = default;
    };
    Mapping mapping() const;

    const Bench& bench_;
    std::string name_;
    platform::PaintRecord record_;
    Mapping drawnWith_{};
    Values drawnFrom_;
};

} // namespace common
