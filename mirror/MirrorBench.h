#pragma once

#include "common/Bench.h"

namespace mirror {

struct Model;

// What the mirror's drawing units see of the main window: the bench and the strip with their
// mapping, the model, and the check mark of "Be&maßung", the only record of the dimensioning.
// The main window implements it.
class MirrorBench : public virtual common::Bench {
public:
    // The unit-level variables, made by the window before anything else of it.
    Model& model;

    // Whether the menu item "Be&maßung" is checked.
    virtual bool Pfeile1Checked() const = 0;

protected:
    explicit MirrorBench(Model& model);
    ~MirrorBench() = default;
};

} // namespace mirror
