#pragma once

#include "platform/Color.h"

namespace common {

class BundleForm;

// The plain aperture plate of the thick lens and the mirror: two 4-pixel bars across the
// axis at BlendeX, above and below an opening of width BlendeBreite. Which rays pass it is the
// bundle's business. It keeps nothing of its own: its pixel places are the model's.
class TBlende {
public:
    explicit TBlende(BundleForm& form);

    void Init();
    // With the pen's colour; the pen keeps its width.
    void Paint();
    void Draw();
    // In white at the places of the last drawing.
    void Erase();

private:
    // The colour, solid; the width stays as it is.
    void setPen(platform::Color color);

    BundleForm& form_;
};

} // namespace common
