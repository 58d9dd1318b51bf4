#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// A coordinate that moves by a fixed step along a line of pixels, estimated at step i as
// at0 + i·step, with a bound on its error against an exact formula for the same coordinate
// that lies within scale of 0 (scale bounding as well every term of that formula). Where no
// whole number lies within the bound of the estimate, its floor is the exact formula's
// floor; elsewhere, and when scale is too large for the bound to be small, it gives none,
// and the caller keeps the exact formula.
class StepEstimate {
public:
    StepEstimate() = default; // one that never gives a floor
    StepEstimate(double at0, double step, double scale);

    std::optional<std::int64_t> floorAt(int i) const
    {
        const double raised = raisedAt0_ + i * step_;
        const auto whole = std::int64_t(raised);
        const double fraction = raised - double(whole);
        if (fraction > error_ && fraction < 1 - error_)
            return whole - kRaise;
        return std::nullopt;
    }

private:
    // The estimate is raised by a whole number above any scale, so that its floor is the
    // truncation to an integer; the raise costs precision, which the error bound includes.
    static constexpr std::int64_t kRaise = std::int64_t(1) << 30;

    double raisedAt0_ = 0;
    double step_ = 0;
    double error_ = 1; // no fraction in [0, 1) is clear of an error of 1
};

} // namespace platform
