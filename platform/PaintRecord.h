#pragma once

#include "platform/Canvas.h"
#include "platform/Spans.h"

#include <QPointF>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

namespace platform {

// The pixels a canvas painted while this record was attached to it, as row spans with the
// brush style each was painted in (outlines solid, a hatched inside with its hatch), and where
// that drawing left the pen. Painting just these pixels white erases the figure they make as
// drawing it again in white would, as long as the figure would be drawn on the same pixels.
// A record holds from the drawing it was started for until it is erased or cleared, and only
// on the canvas and at the image size it was made for.
class PaintRecord {
public:
    // Spans painted one after another in one brush style.
    struct Batch {
        BrushStyle style;
        std::vector<Span> spans;
    };

    // Empties the record and makes it one of a drawing on the canvas as its image is now.
    void start(const Canvas& canvas);
    // Holds nothing any more: an erase has to draw its figure again.
    void clear();
    bool holdsFor(const Canvas& canvas) const;

    void add(const Spans& spans, BrushStyle style);
    void setPenEnd(QPointF end) { penEnd_ = end; }

    // A drawing that only recorded met a call whose pixels it could not record.
    void markUntracked() { tracked_ = false; }
    bool tracked() const { return tracked_; }

    const std::vector<Batch>& batches() const { return batches_; }
    // Where the drawing left the pen position, if it moved it.
    std::optional<QPointF> penEnd() const { return penEnd_; }
    QRect bounds() const { return bounds_; }

private:
    const Canvas* canvas_ = nullptr;
    QSize size_;
    std::vector<Batch> batches_;
    QRect bounds_;
    std::optional<QPointF> penEnd_;
    bool tracked_ = true;
};

} // namespace platform
