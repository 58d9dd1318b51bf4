#include "ThickLensWindow.h"

#include "platform/MenuItem.h"
#include "support/PixelProbe.h"
#include "support/RecordedLines.h"

#include <QLabel>

#include <algorithm>
#include <string>
#include <vector>

using platform::CanvasOp;
using platform::clBlack;
using platform::clBlue;
using platform::clMaroon;
using platform::clWhite;
using testing_support::colorAt;
using thicklens::Model;

namespace {

class Marks : public ThickLensWindow {
protected:
    void showValues()
    {
        setChecked(ui().Werte1, true);
        ui().Panel4->setVisible(true);
    }
    QStringList values()
    {
        const Ui::TForm1& ui = this->ui();
        return {ui.LabelsH->text(), ui.LabelsH_->text(), ui.Labelf_->text()};
    }
    // Records what the next redraw draws on the strip.
    std::vector<CanvasOp> stripRedraw()
    {
        std::vector<CanvasOp> ops;
        form().EraseAll();
        ui().Image2->canvas().setRecorder(&ops);
        form().RedrawAll();
        ui().Image2->canvas().setRecorder(nullptr);
        return ops;
    }
};

// h1, h2 and f in fixed (4, 2) for the start lens, in water and in diamond; the infinity
// sign in all six boxes for an afocal lens.
TEST_F(Marks, ValuesPanelShowsThePrincipalPlanesAndTheFocalLength)
{
    struct Case {
        const char* what;
        float nA;
        QStringList shown;
    };
    const std::vector<Case> cases = {
        {"vacuum", 1.0f, {"1,89", "-1,89", "7,95"}},
        {"water", 1.333f, {"2,31", "-2,31", "29,09"}},
        {"diamond", 2.417f, {"3,31", "-3,31", "-7,57"}},
    };
    open();
    showValues();
    for (const Case& c : cases) {
        change([&c](Model& m) { m.nA = c.nA; });
        EXPECT_EQ(values(), c.shown) << c.what;
    }
    change([](Model& m) { m.nA = 1.5f; });
    const Ui::TForm1& ui = this->ui();
    for (QLabel* label : {ui.LabelsFl, ui.Labelf, ui.LabelsF_, ui.Labelf_, ui.LabelsH, ui.LabelsH_})
        EXPECT_EQ(label->text(), QString(QChar(0x221E))) << label->objectName().toStdString();
}

// At the start, 800 wide at "100%" (20 pixels a unit, x = 0 at 300): F 179, H 338, S 300,
// S´ 400, H´ 362, F´ 521; on the strip the arrows F–H and H´–F´ at half its height with "f"
// and "f´" at their middles, S–H and H´–S´ at 2/7 with "h1" and "h2" at the top.
TEST_F(Marks, DimensioningStandsAtTheCardinalPoints)
{
    open();
    setChecked(ui().Pfeile1, true);
    const std::vector<CanvasOp> ops = stripRedraw();
    const int H2 = strip().height();
    const int middle = int(std::lround(H2 / 2.0));
    const int high = int(std::lround(2.0 * H2 / 7));
    std::vector<std::string> arrows;
    for (const testing_support::RecordedLine& line : testing_support::linesOf(ops))
        if (line.from.y() == line.to.y() && line.from.y() != 1 && line.pen.color == clBlack)
            arrows.push_back(std::to_string(int(line.from.x())) + "-" + std::to_string(int(line.to.x())) + "@"
                             + std::to_string(int(line.from.y())));
    std::sort(arrows.begin(), arrows.end());
    std::vector<std::string> expected = {"179-338@" + std::to_string(middle), "300-338@" + std::to_string(high),
                                         "362-400@" + std::to_string(high), "362-521@" + std::to_string(middle)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(arrows, expected);
    std::vector<std::string> texts;
    for (const CanvasOp& op : ops)
        if (op.kind == CanvasOp::Kind::TextOut)
            texts.push_back(op.text.toStdString() + " " + std::to_string(int(op.points[0].x())));
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"f 258", "f\u00B4 437", "h1 315", "h2 370"}));
    EXPECT_EQ(colorAt(strip(), 250, middle), clBlack);
    EXPECT_EQ(colorAt(strip(), 179, H2 * 3 / 4 - 2), clBlue) << "the focal line";
    EXPECT_EQ(colorAt(bench(), 300, bench().height() - 2), clBlack) << "the vertex line S";
    EXPECT_EQ(colorAt(bench(), 521, bench().height() - 2), clBlue) << "the focal line F´";
    expectFullEraseLeavesWhite("dimensioning");

    setChecked(ui().Pfeile1, false);
    EXPECT_EQ(colorAt(strip(), 250, middle), clWhite) << "switched off";
}

// A meniscus whose H lies left of its left vertex: the ends of the arrow S–H are not put in
// order, so its heads stand outside the span and point inwards.
TEST_F(Marks, ArrowFromSToAPlaneLeftOfTheVertexPointsInwards)
{
    open();
    setChecked(ui().Pfeile1, true);
    change([](Model& m) {
        m.Rl = 5;
        m.Rr = 10;
        m.Dicke = 2;
    });
    ASSERT_NEAR(form().model.Kardinal.h1, -1.18, 0.01);
    const int H2 = strip().height();
    const int high = int(std::lround(2.0 * H2 / 7));
    const int xH = 300 + int(form().model.h1Pix);
    EXPECT_EQ(colorAt(strip(), 300 + 5, high), clBlack) << "the head at S, right of it";
    EXPECT_EQ(colorAt(strip(), xH - 5, high), clBlack) << "the head at H, left of it";
    expectFullEraseLeavesWhite("meniscus");
}

// The plate: two maroon bars 4 pixels wide at x = -6 (column 180), from the top to the opening
// and from the opening to the bottom; the pen keeps its width.
TEST_F(Marks, AperturePlateIsTwoMaroonBars)
{
    open();
    change([](Model& m) { m.BlendeOn = true; });
    const int top = form().ScreenY(3);
    const int bottom = form().ScreenY(-3);
    for (const int x : {178, 181}) {
        EXPECT_EQ(colorAt(bench(), x, 5), clMaroon) << x;
        EXPECT_EQ(colorAt(bench(), x, top - 2), clMaroon) << x;
        EXPECT_EQ(colorAt(bench(), x, bottom + 2), clMaroon) << x;
        EXPECT_EQ(colorAt(bench(), x, bench().height() - 1), clMaroon) << x;
        EXPECT_EQ(colorAt(bench(), x, bench().height() / 2 + 20), clWhite) << x << " the opening";
    }
    EXPECT_EQ(colorAt(bench(), 176, 5), clWhite);
    EXPECT_EQ(colorAt(bench(), 183, 5), clWhite);
    ui().Image1->canvas().pen.width = 3;
    form().Blende->Draw();
    EXPECT_EQ(ui().Image1->canvas().pen.width, 3);
    expectFullEraseLeavesWhite("plate");
    change([](Model& m) { m.BlendeBreite = 0; });
    EXPECT_EQ(colorAt(bench(), 180, bench().height() / 2 + 20), clMaroon) << "closed";
    expectFullEraseLeavesWhite("closed plate");
}

} // namespace
