#pragma once

#include "common/Bench.h"

class QLabel;

namespace thicklens {

struct Model;

// What the thick lens's drawing units see of the main window: the bench, the model, the
// values panel's labels they write and the toggles whose only record is a check mark or a
// check box, which they read. The main window implements it.
class LensBench : public virtual common::Bench {
public:
    // The window's model, made before anything else of it.
    Model& model;

    // The principal planes and focal points are shown while "&Hauptebenen && Brennweiten" is
    // checked or the construction at the principal planes is drawn.
    virtual bool HauptebenenShown() const = 0;
    // The check marks of "&Werte" and "Be&maßung".
    virtual bool Werte1Checked() const = 0;
    virtual bool Pfeile1Checked() const = 0;
    // The refraction dialog's check boxes: the exact rays and the construction at the principal
    // planes.
    virtual bool BexaktChecked() const = 0;
    virtual bool BHauptChecked() const = 0;

    // The values panel's labels: sF, sF − h1, sF´, sF´ − h2, h1 and h2.
    virtual QLabel* LabelsFl() const = 0;
    virtual QLabel* Labelf() const = 0;
    virtual QLabel* LabelsF_() const = 0;
    virtual QLabel* Labelf_() const = 0;
    virtual QLabel* LabelsH() const = 0;
    virtual QLabel* LabelsH_() const = 0;

protected:
    explicit LensBench(Model& model);
    ~LensBench() = default;
};

} // namespace thicklens
