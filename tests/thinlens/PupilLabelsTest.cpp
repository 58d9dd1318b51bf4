#include "ThinLensWindow.h"

#include <QStringList>

#include <string>
#include <vector>

namespace {

using platform::CanvasOp;
using platform::Color;

const QString kStop = QStringLiteral("Aperturblende und");
const QString kEntrance = QStringLiteral("Eintrittspupille");
const QString kExit = QStringLiteral("Austrittspupille");

// One label as recorded: its box, its texts and its pointer.
struct Label {
    CanvasOp box;
    std::vector<CanvasOp> texts;
    CanvasOp pointer;
};

class PupilLabels : public ThinLensWindow {
protected:
    // The labels a change draws, or (for white) the ones its erase paints.
    std::vector<Label> labelsIn(Color brush) const
    {
        std::vector<Label> labels;
        for (const CanvasOp& op : recorded()) {
            if (op.brush.color != brush || op.brush.style != platform::BrushStyle::Solid)
                continue;
            if (op.kind == CanvasOp::Kind::Rectangle && op.pen.width == 1 && isLabelText(op.pen.color, brush))
                labels.push_back({op, {}, {}});
            else if (!labels.empty() && op.kind == CanvasOp::Kind::TextOut && op.font.italic)
                labels.back().texts.push_back(op);
            else if (!labels.empty() && op.kind == CanvasOp::Kind::Polygon && op.points.size() == 3)
                labels.back().pointer = op;
        }
        std::erase_if(labels, [](const Label& l) { return l.texts.empty(); });
        return labels;
    }

    static bool isLabelText(Color pen, Color brush)
    {
        return brush == platform::clYellow ? pen == platform::clBlack : pen == platform::clWhite;
    }

    static QStringList textsOf(const Label& label)
    {
        QStringList texts;
        for (const CanvasOp& t : label.texts)
            texts << t.text;
        return texts;
    }

    void apertureAt(float X, float W)
    {
        change([X, W](thinlens::Model& m) {
            m.BlendeX = X;
            m.BlendeBreite = W;
        });
    }
};

struct StartBox {
    const char* screen;
    QPointF topLeft, bottomRight, firstText, secondText;
    QPointF pointer[3];
};

// At the start values the lens is the stop: one two-line box, sized by fractions of the
// window's width and the bench's height (larger ones on a small screen), its pointer ending
// half a unit right of the lens.
TEST_F(PupilLabels, TheStartLabelNamesTheLensAtItsSize)
{
    const StartBox boxes[] = {
        // 800 wide, bench 388 high: 800 / 6,66 and 388 / 9,4; the lens at 400, 20 px per unit.
        {"design", {405, 39}, {520, 80}, {407, 41}, {417, 60}, {{440, 80}, {455, 80}, {410, 105}}},
        // 640 wide, bench 309 high: 640 / 5,5 and 309 / 9; 16 px per unit.
        {"small", {325, 31}, {436, 65}, {327, 33}, {334, 48}, {{360, 65}, {375, 65}, {328, 90}}},
    };
    for (const StartBox& b : boxes) {
        open(b.screen);
        recordBench();
        change([](thinlens::Model& m) { m.BlendeOn = true; });
        const std::vector<Label> labels = labelsIn(platform::clYellow);
        ASSERT_EQ(labels.size(), 1u) << b.screen;
        const Label& l = labels[0];
        EXPECT_EQ(l.box.points, (std::vector<QPointF>{b.topLeft, b.bottomRight})) << b.screen;
        EXPECT_EQ(textsOf(l), (QStringList{kStop, kEntrance})) << b.screen;
        ASSERT_EQ(l.texts.size(), 2u);
        EXPECT_EQ(l.texts[0].points.at(0), b.firstText) << b.screen;
        EXPECT_EQ(l.texts[1].points.at(0), b.secondText) << b.screen;
        EXPECT_EQ(l.pointer.points, (std::vector<QPointF>{b.pointer[0], b.pointer[1], b.pointer[2]})) << b.screen;
        EXPECT_EQ(l.pointer.pen.color, platform::clBlack);
    }
}

// The letters are Arial italic 10 points, black after the dimensioning and blue without it.
TEST_F(PupilLabels, TheTextTakesTheColorOfTheDrawingBeforeIt)
{
    openWithAperture();
    const auto expectLetters = [this](Color color, const char* what) {
        recordBench();
        form().RedrawAll();
        const std::vector<Label> labels = labelsIn(platform::clYellow);
        ASSERT_EQ(labels.size(), 1u) << what;
        for (const CanvasOp& text : labels[0].texts) {
            EXPECT_EQ(text.font.name.toLower(), "arial") << what;
            EXPECT_TRUE(text.font.italic) << what;
            EXPECT_FALSE(text.font.bold) << what;
            EXPECT_EQ(text.font.size(), 10) << what;
            EXPECT_EQ(text.font.color, color) << what;
        }
    };
    expectLetters(platform::clBlack, "Gauss dimensioning");
    form().Gau1Click();
    ASSERT_FALSE(form().model.BemassungGauss || form().model.BemassungNewton);
    expectLetters(platform::clBlue, "no dimensioning");
    form().Newton1Click();
    expectLetters(platform::clBlack, "Newton dimensioning");
}

struct Box {
    int X1;
    int X2;
    QStringList texts;
};

struct CaseLabels {
    const char* what;
    float X;
    float W;
    std::vector<Box> boxes; // the two-line box first
};

// Design screen: x = 400 + 20 × world x; 800 / 7,15 rounds to 112 and 800 / 6,3 to 127.
TEST_F(PupilLabels, EachCaseNamesItsStopAndPupils)
{
    const CaseLabels cases[] = {
        {"front stop outside f, real exit pupil at 17,5", -7, 5.5f, {{260, 260, {kStop, kEntrance}}, {750, 750, {kExit}}}},
        {"front stop whose image is wider than the bench", -6, 7, {{280, 280, {kStop, kEntrance}}}},
        {"front stop inside f, virtual exit pupil at -20", -4, 2,
         {{320, 320, {kStop, kEntrance}}, {0 - 112, 0, {kExit}}}},
        {"front stop in the focal plane: no image", -5, 2, {{300, 300, {kStop, kEntrance}}}},
        {"rear stop inside f, entrance pupil at 7,5", 3, 2,
         {{460 - 127, 460, {kStop, kExit}}, {550, 550, {kEntrance}}}},
        {"rear stop behind the image, entrance pupil at -8,57", 12, 4,
         {{640, 640, {kStop, kExit}}, {229, 229, {kEntrance}}}},
        {"rear stop at the focal point: no entrance pupil", 5, 2, {{500, 500, {kStop, kExit}}}},
        {"rear aperture whose pupil is wider than the lens: the lens is the stop", 3, 12,
         {{400, 410, {kStop, kEntrance}}}},
    };
    openWithAperture();
    for (const CaseLabels& c : cases) {
        recordBench();
        apertureAt(c.X, c.W);
        const std::vector<Label> labels = labelsIn(platform::clYellow);
        ASSERT_EQ(labels.size(), c.boxes.size()) << c.what;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const Box& want = c.boxes[i];
            EXPECT_EQ(labels[i].box.points.at(0).x(), want.X1 + 5) << c.what << ", box " << i;
            EXPECT_EQ(labels[i].box.points.at(0).y(), form().ScreenY(i == 0 ? 8.0f : 9.5f)) << c.what;
            EXPECT_EQ(labels[i].pointer.points.at(2).x(), want.X2) << c.what << ", box " << i;
            EXPECT_EQ(textsOf(labels[i]), want.texts) << c.what << ", box " << i;
        }
    }
}

// With the object inside the focal length no label is drawn, yet each erase paints the last
// case's boxes white; the redraw after it paints the bench again.
TEST_F(PupilLabels, TheLastCaseIsErasedEvenWhileNoneIsShown)
{
    openWithAperture();
    apertureAt(-7, 5.5f);
    change([](thinlens::Model& m) { m.PfeilX = -3; });
    recordBench();
    form().RedrawAll();
    EXPECT_TRUE(labelsIn(platform::clYellow).empty());
    recordBench();
    form().EraseAll();
    const std::vector<Label> erased = labelsIn(platform::clWhite);
    ASSERT_EQ(erased.size(), 2u);
    EXPECT_EQ(erased[0].box.points.at(0).x(), 265);
    EXPECT_EQ(erased[1].box.points.at(0).x(), 755);
    EXPECT_EQ(erased[0].texts.at(0).font.color, platform::clWhite);
    form().RedrawAll();
    expectFullEraseLeavesWhite("after the erased labels");
}

} // namespace
