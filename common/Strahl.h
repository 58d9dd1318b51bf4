#pragma once

namespace common {

// A point of the bench in world units.
struct TWeltPunkt {
    double x = 0;
    double y = 0;
};

// A ray: its current point and the angle w of its line to the axis (tan w is the slope,
// positive when the line rises to the right). The direction of travel is not stored.
struct TStrahl {
    double x = 0;
    double y = 0;
    double w = 0;
};

} // namespace common
