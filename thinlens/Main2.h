#pragma once

#include "common/TemplateForm.h"
#include "thinlens/Model.h"

#include "ui_Main2.h"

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
