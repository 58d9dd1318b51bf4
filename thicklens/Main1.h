#pragma once

#include "thicklens/Dbrech1.h"
#include "thicklens/Doption1.h"
#include "thicklens/Model.h"
#include "thicklens/ULinse.h"
#include "thicklens/UStrahlen.h"

#include "common/BundleForm.h"
#include "common/Dinfo.h"
#include "common/UBlende.h"

#include "ui_Main1.h"

#include <memory>

class QScreen;

namespace thicklens {

// The main window of the thick-lens bench: its menus, input panels, the bench (Image1) and
// the dimension strip (Image2). It owns the model, so a fresh window is a fresh program.
class TForm1 : public common::BundleForm {
    Q_OBJECT
public:
    // Made on the given screen (the primary one by default) and scaled to it.
    explicit TForm1(QScreen* screen = nullptr);

    // Made by the window before anything else of it.
    Model& model;
    Ui::TForm1 ui;

    // The optics objects and the one aperture plate of the run, made by FormCreate.
    std::unique_ptr<Tlinse> Linse;
    std::unique_ptr<TPfeil> Pfeil;
    std::unique_ptr<common::TBlende> Blende;
    // The dialogs, made hidden after the main window.
    std::unique_ptr<TDOptionen> DOptionen;
    std::unique_ptr<TDBrechung> DBrechung;
    std::unique_ptr<common::TInfo> Info;

    void FormCreate();
    void EraseAll() override;
    void RedrawAll() override;
    void EraseStrahlen() override;
    void ScrollBar1Change();

    // The principal planes and focal points are shown while "&Hauptebenen && Brennweiten" is
    // checked or the construction at the principal planes is drawn.
    bool HauptebenenShown() const;

protected:
    void BlendeErase() override;
    void BlendeDraw() override;

private:
    void makeForms(QScreen* screen);
    void bindEvents();
};

} // namespace thicklens
