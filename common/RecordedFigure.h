#pragma once

#include "common/Mapping.h"

#include "platform/PaintRecord.h"

#include <functional>
#include <string>

namespace common {

class Bench;

// A figure on the bench that is erased by painting the pixels of its last drawing white, as
// long as the bench maps the world as it did for that drawing; otherwise, and once it has been
// erased, by its own erase, which draws it again in white. Only for figures whose erase is
// their drawing again in white with a copy pen, from the values of the last drawing.
class RecordedFigure {
public:
    RecordedFigure(const Bench& bench, std::string name);

    // Draws the figure by `paint` and keeps what it painted.
    void draw(const std::function<void()>& paint);
    // `drawWhite` is the figure's own erase.
    void erase(const std::function<void()>& drawWhite);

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
};

} // namespace common
