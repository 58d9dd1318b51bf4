/*
 * Keeps what a figure's last drawing painted, with the mapping and values it was drawn under, so
 * that its erase can tell whether that record still fits.
 */
#include "common/RecordedFigure.h"

#include "common/Bench.h"

#include "platform/Canvas.h"
#include "platform/RecordedErase.h"

namespace common {

RecordedFigure::RecordedFigure(const Bench& bench, std::string name)
    : bench_(bench)
    , name_(std::move(name))
{
}

RecordedFigure::Mapping RecordedFigure::mapping() const
{
    return {bench_.xView(), bench_.Image1Canvas().height()};
}

void RecordedFigure::draw(const std::function<void()>& paint, Values drawnFrom)
{
    drawnWith_ = mapping();
    drawnFrom_ = std::move(drawnFrom);
    platform::drawRecorded(bench_.Image1Canvas(), record_, paint);
}

void RecordedFigure::erase(const std::function<void()>& drawWhite, const Values& erasedFrom)
{
    // This check precedes the erase, because pixels recorded under another width, zoom, scroll or
    // height are not the ones to whiten.
    if (mapping() != drawnWith_ || erasedFrom != drawnFrom_)
        record_.clear();
    platform::eraseFigure(bench_.Image1Canvas(), record_, name_, drawWhite);
}

} // namespace common
