#pragma once

#include <cstdint>

namespace common {

// The variables of a program that the shared main-window handlers and the mapping work on.
// Each program's model derives from it and sets the start values in its own unit
// initialisation; the window owns it.
struct FrameModel {
    virtual ~FrameModel() = default;

    std::uint8_t XStauchung = 4; // x-axis compression step, 1 = "25%" .. 8 = "200%"
    std::int16_t ScrollOffset = 0; // minus the scroll bar's position, -200 .. 200
    float BlendeBreite = 0;      // full width of the aperture's opening
    std::int16_t StrahldickeWahl = 0; // the ray width being chosen in the options dialog

    // What the entry routine of a value field did with the key being typed; each lives for
    // one key press, and the field's key handler writes a limit text for each that is raised.
    char EditKey = 0;
    bool EditAtMin = false;
    bool EditAtLimit1 = false;
    bool EditAtLimit2 = false;
};

} // namespace common
