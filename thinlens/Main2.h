#pragma once

#include "common/TemplateForm.h"
#include "thinlens/Model.h"
#include "thinlens/UGegenstand.h"
#include "thinlens/ULicht.h"
#include "thinlens/ULinse.h"

#include "ui_Main2.h"

#include <memory>

class QScreen;

namespace thinlens {

// The main window of the thin-lens bench: its menus, input panels, the bench (Image1) and
// the dimension strip (Image2). It owns the model, so a fresh window is a fresh program.
class TForm1 : public common::TemplateForm {
    Q_OBJECT
public:
    // Made on the given screen (the primary one by default) and scaled to it.
    explicit TForm1(QScreen* screen = nullptr);

    Model model;
    Ui::TForm1 ui;

    // The optics objects; of the object kinds only the one in force exists.
    std::unique_ptr<Tlinse> Linse;
    std::unique_ptr<TPfeil> Pfeil;
    std::unique_ptr<TFahne> Fahne;
    std::unique_ptr<TDreieck> Dreieck;
    std::unique_ptr<TLicht> Licht;

    void FormCreate();
    void FormPaint() override;
    void FormResize() override;
    void EraseAll() override;
    void EraseAxis() override;
    void RedrawAll() override;
    void ScrollBar1Change();
    void Neu1Click();

private:
    void bindEvents();
};

} // namespace thinlens
