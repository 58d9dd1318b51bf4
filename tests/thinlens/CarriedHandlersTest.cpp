/*
 * Drives the main window's handlers directly or through a button click, and reads the outcome from
 * the model, panel visibility, pixel colours and panel positions. The first test runs a table of
 * cases, each with its own preparation, handler call and check. The others compare the bench
 * before and after a lens is drawn, and follow panels through the drag-over and drop handlers.
 */
#include "ThinLensWindow.h"

#include "support/PixelProbe.h"

#include "thinlens/UHilfen.h"

#include <functional>

namespace {

using thinlens::TForm1;

// The handlers that no control triggers still do what they are written to do.
TEST_F(ThinLensWindow, CarriedHandlersHideShowAndRedraw)
{
    // before puts the window in a state where the handler's effect will show; expected then judges
    // the same window.
    struct Case {
        const char* what;
        std::function<void(TForm1&)> before;
        std::function<void(TForm1&)> handler;
        std::function<bool(TForm1&)> expected;
    };
    const Case cases[] = {
        {"BitBtnLClick hides the arrow's panel", [](TForm1&) {}, [](TForm1& f) { f.BitBtnLClick(); },
         [](TForm1& f) { return !uiOf(f).PanelL->isVisible(); }},
        {"BitBtnBClick hides the aperture's panel", [](TForm1& f) { f.ButtonBlendeClick(); },
         [](TForm1& f) { f.BitBtnBClick(); },
         [](TForm1& f) { return !uiOf(f).PanelBlende->isVisible() && f.model.BlendeOn; }},
        {"PfeilButton1Click shows the panel of the dialog's choice", [](TForm1& f) { uiOf(f).PanelL->hide(); },
         [](TForm1& f) { f.PfeilButton1Click(); }, [](TForm1& f) { return uiOf(f).PanelL->isVisible(); }},
        {"ButtonDClick puts the triangle's values back",
         [](TForm1& f) {
             // A value other than 4 and a visible panel give the handler something to undo.
             f.model.DreieckDX = 9;
             uiOf(f).PanelD->show();
         },
         [](TForm1& f) { f.ButtonDClick(); },
         [](TForm1& f) {
             return f.model.DreieckDX == 4 && f.model.DreieckY == 3 && uiOf(f).EditDX->text() == "4"
                    && uiOf(f).EditDY->text() == "3" && !uiOf(f).PanelD->isVisible();
         }},
    };
    for (const Case& c : cases) {
        // Opening again for each case keeps a panel hidden by one case from deciding the next.
        open();
        c.before(form());
        c.handler(form());
        EXPECT_TRUE(c.expected(form())) << c.what;
    }
}

// Button1 draws a second, diverging lens at x = 25 (in view at "200%"): its silver reaches
// that column.
TEST_F(ThinLensWindow, HiddenButtonDrawsASecondLens)
{
    open();
    ui().N2001->trigger();
    const int column = form().ScreenX(25);
    // 21 columns, from 10 left of the lens's column to 10 right of it, over the whole bench
    // height. They must hold no silver beforehand, or the first lens could satisfy the final
    // count.
    const QRect around(column - 10, 0, 21, bench().height());
    ASSERT_EQ(testing_support::countColor(bench().copy(around), platform::clSilver), 0);
    ui().Button1->click();
    EXPECT_FALSE(ui().Button1->isVisible());
    EXPECT_GT(testing_support::countColor(bench().copy(around), platform::clSilver), 100);
}

// A panel dropped on the window or on another panel moves its left edge to the drop point;
// nothing else is taken.
TEST_F(ThinLensWindow, DroppedPanelsMoveToTheDropPoint)
{
    open();
    QWidget* panelL = ui().PanelL;
    QWidget* panel1 = ui().Panel1;
    EXPECT_TRUE(form().FormDragOver(panelL));
    EXPECT_TRUE(form().Panel1DragOver(panelL));
    EXPECT_FALSE(form().FormDragOver(ui().EditPX));
    EXPECT_FALSE(form().FormDragOver(ui().PanelBlende));
    EXPECT_FALSE(form().FormDragOver(nullptr));

    const int top = panelL->y();
    form().FormDragDrop(&form(), panelL, 333);
    EXPECT_EQ(panelL->pos(), QPoint(333, top));
    form().Panel1DragDrop(panel1, panelL, 20);
    // Panel1's drop point counts from its own left edge, so 20 lands at panel1->x() + 20.
    EXPECT_EQ(panelL->x(), panel1->x() + 20);
    // The drop handler is called without asking FormDragOver first, so it has to refuse the edit
    // field itself.
    form().FormDragDrop(&form(), ui().EditPX, 5);
    EXPECT_NE(ui().EditPX->x(), 5);
}

} // namespace
