#include "common/BenchLayout.h"
#include "common/FormFrame.h"
#include "common/TemplateForm.h"

#include "platform/Image.h"
#include "platform/MenuItem.h"
#include "support/PixelProbe.h"
#include "support/TestScreens.h"
#include "support/WindowReports.h"

#include <QCoreApplication>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QMoveEvent>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using platform::clBlack;
using platform::clGray;
using platform::clWhite;
using testing_support::colorAt;
using testing_support::firstNonWhite;

namespace {

// A small main window on the template: a bench, a strip and the form's canvas behind them, a
// compression submenu, a grey axis and one black line from (0, 0) to (10, 5) in world units,
// and counts of what the template asked of it.
class StandInForm : public common::TemplateForm {
public:
    StandInForm(QScreen* screen, double viewCentre, PaintWhen paintWhen)
        : common::TemplateForm(std::make_unique<common::FrameModel>(), viewCentre, paintWhen)
    {
        setScreen(screen);
        auto* formCanvas = new common::FormFrame(this);
        setCentralWidget(formCanvas);
        panel = new QFrame(formCanvas);
        panel->setGeometry(0, 0, 300, 120);
        bench = new platform::Image(formCanvas);
        strip = new platform::Image(formCanvas);
        zoom = menuBar()->addMenu(QStringLiteral("x-Achse stauchen "));
        for (const char* step : {"25%", "50%", "75%", "100%", "125%", "150%", "175%", "200%"})
            zoom->addAction(QString::fromLatin1(step));
        bindTemplateControls(bench, strip, formCanvas, zoom);
        setWindowState(Qt::WindowMaximized);
    }

    common::FrameModel& model() { return frameModel(); }

    void EraseAll() override
    {
        ++erases;
        paintLine(clWhite);
    }
    void EraseAxis() override { paintAxis(clWhite); }
    void DrawAxis() override { paintAxis(clGray); }
    void RedrawAll() override
    {
        paintLine(clBlack);
        DrawAxis();
    }
    void FormPaint() override
    {
        ++paints;
        layOutBench();
        RedrawAll();
    }

    QFrame* panel;
    platform::Image* bench;
    platform::Image* strip;
    QMenu* zoom;
    int paints = 0;
    int erases = 0;

protected:
    // The stand-in has no aperture plate.
    void BlendeErase() override {}
    void BlendeDraw() override {}

private:
    void paintLine(platform::Color color)
    {
        bench->canvas().pen.color = color;
        WorldMoveTo(0, 0);
        WorldLineTo(10, 5);
    }
    void paintAxis(platform::Color color)
    {
        platform::Canvas& canvas = bench->canvas();
        canvas.pen.color = color;
        canvas.MoveTo(0, bench->height() / 2);
        canvas.LineTo(LayoutWidth(), bench->height() / 2);
    }
};

class TemplateFormTest : public ::testing::Test {
protected:
    void open(double viewCentre = 0, common::TemplateForm::PaintWhen when = common::TemplateForm::PaintWhen::Maximized)
    {
        form = std::make_unique<StandInForm>(testing_support::screenNamed("design"), viewCentre, when);
        form->show();
        testing_support::settle();
    }
    void restoreTo(QSize size)
    {
        form->showNormal();
        form->setGeometry(QRect(QPoint(30, 40), size));
        testing_support::settle();
    }
    const QImage& bench() { return form->bench->bitmap(); }

    // How the window system reports the frame it settled on: with the move of the client area,
    // or, where that already stood at its place, with the frame extents alone.
    enum class Report { Move, FrameExtents };
    void report(Report how)
    {
        if (how == Report::Move) {
            QMoveEvent move(form->pos(), form->pos());
            QCoreApplication::sendEvent(form.get(), &move);
        } else {
            testing_support::reportX11PropertyChange(*form);
        }
        testing_support::settle();
    }

    std::unique_ptr<StandInForm> form;
};

TEST_F(TemplateFormTest, FirstPaintLaysOutBenchAndStripFromTheClientHeight)
{
    open();
    ASSERT_EQ(form->paints, 1);
    const common::BenchLayout layout = common::benchLayout(form->ClientHeight(), form->Width());
    EXPECT_EQ(form->bench->geometry(), layout.bench);
    EXPECT_EQ(form->strip->geometry(), layout.strip);
    EXPECT_EQ(form->LayoutWidth(), 800);
    const QImage window = qobject_cast<common::FormFrame*>(form->centralWidget())->bitmap();
    EXPECT_EQ(colorAt(window, 100, layout.bench.top() - 1), clBlack) << "the bench's frame";
    EXPECT_EQ(colorAt(bench(), 700, bench().height() / 2), clGray) << "the axis";
    EXPECT_EQ(colorAt(form->strip->bitmap(), 300, 1), clBlack) << "the strip's separator";
}

// The mapping reads the program's view centre, compression step and scroll offset.
TEST_F(TemplateFormTest, WorldCallsDrawWhereTheMappingPutsThem)
{
    open(5);
    EXPECT_EQ(form->ScreenX(-15), 0);
    EXPECT_EQ(form->ScreenX(5), 400);
    form->model().ScrollOffset = -200;
    EXPECT_EQ(form->ScreenX(105), 400);
    form->model().XStauchung = 1;
    form->model().ScrollOffset = 0;
    EXPECT_EQ(form->ScreenX(0), 0);
    EXPECT_EQ(form->ScreenX(10), 800);
    const int h = form->bench->height();
    EXPECT_EQ(form->ScreenY(10), 0);
    EXPECT_EQ(form->ScreenY(-10), h);

    form->EraseAll();
    form->model().XStauchung = 4;
    form->RedrawAll();
    EXPECT_EQ(colorAt(bench(), form->ScreenX(5), form->ScreenY(2.5)), clBlack);
    const common::TWeltPunkt triangle[] = {{-10, 5}, {-5, 5}, {-10, 9}};
    form->bench->canvas().brush.color = clBlack;
    form->WorldPolygon(triangle);
    EXPECT_EQ(colorAt(bench(), form->ScreenX(-9), form->ScreenY(6)), clBlack);
}

TEST_F(TemplateFormTest, FarAndNonFinitePointsDrawOnlyWhatLiesOnTheBench)
{
    open();
    form->EraseAll();
    form->EraseAxis();
    form->WorldMoveTo(0, -5);
    form->WorldLineTo(2.18e9, -5);
    EXPECT_EQ(colorAt(bench(), 799, form->ScreenY(-5)), clWhite) << "erased with a white pen";
    form->bench->canvas().pen.color = clBlack;
    form->WorldMoveTo(0, -5);
    form->WorldLineTo(2.18e9, -5);
    EXPECT_EQ(colorAt(bench(), 799, form->ScreenY(-5)), clBlack);
    form->bench->canvas().pen.color = platform::clRed;
    form->WorldMoveTo(0, 0);
    form->WorldLineTo(std::numeric_limits<double>::quiet_NaN(), 3);
    form->WorldLineTo(std::numeric_limits<double>::infinity(), 3);
    EXPECT_EQ(testing_support::countColor(bench(), platform::clRed), 0);
}

// Where the window was restored to another size the mapping keeps the width the bench was laid
// out for, so that an erase covers what was drawn.
TEST_F(TemplateFormTest, EraseInARestoredWindowOfAnotherSizeCoversWhatWasDrawn)
{
    open();
    restoreTo(QSize(481, 300));
    EXPECT_EQ(form->LayoutWidth(), 800);
    form->EraseAll();
    form->EraseAxis();
    EXPECT_EQ(firstNonWhite(bench()), std::nullopt);
}

TEST_F(TemplateFormTest, AProgramPaintsOnlyWhileMaximisedOrInEveryState)
{
    for (const auto when : {common::TemplateForm::PaintWhen::Maximized, common::TemplateForm::PaintWhen::InEveryState}) {
        const bool always = when == common::TemplateForm::PaintWhen::InEveryState;
        SCOPED_TRACE(always ? "in every state" : "while maximised");
        open(0, when);
        const int before = form->paints;
        restoreTo(QSize(481, 300));
        EXPECT_EQ(form->paints > before, always);
        if (always) {
            EXPECT_EQ(form->LayoutWidth(), form->Width());
            EXPECT_EQ(form->bench->geometry(), common::benchLayout(form->ClientHeight(), form->Width()).bench);
        }
        const int restored = form->paints;
        form->showMaximized();
        testing_support::settle();
        EXPECT_GT(form->paints, restored) << "back in the maximised state";
        EXPECT_EQ(form->LayoutWidth(), 800);
    }
}

// The window manager may report a new size before the frame that goes with it: the paint read
// a frame 2 pixels too wide, the border of the restored window still counted. Once the frame it
// settled on is reported, the bench is laid out again as a fresh window lays it out, where the
// program paints in the window's state.
TEST_F(TemplateFormTest, ABenchLaidOutBeforeTheFrameSettledIsLaidOutAgainWhenTheFrameIsReported)
{
    using When = common::TemplateForm::PaintWhen;
    struct Case {
        const char* what;
        When when;
        bool restored;
        Report report;
        bool laidOutAgain;
    };
    const Case cases[] = {
        {"maximised, reported with the move", When::Maximized, false, Report::Move, true},
        {"maximised, reported with the frame extents", When::Maximized, false, Report::FrameExtents, true},
        {"restored, painted in every state", When::InEveryState, true, Report::Move, true},
        {"restored, painted only while maximised", When::Maximized, true, Report::Move, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto openAsCase = [&] {
            open(0, c.when);
            if (c.restored)
                restoreTo(QSize(481, 300));
        };
        openAsCase();
        const QRect freshGeometry = form->bench->geometry();
        const QImage fresh = bench().copy();
        const int settled = form->Width();

        openAsCase();
        {
            testing_support::FrameWidthStandIn unsettled(settled + 2);
            form->FormPaint();
        }
        ASSERT_EQ(form->LayoutWidth(), settled + 2);
        const int paints = form->paints;
        report(c.report);
        if (c.laidOutAgain) {
            EXPECT_EQ(form->LayoutWidth(), settled);
            EXPECT_EQ(form->bench->geometry(), freshGeometry);
            EXPECT_EQ(testing_support::firstDifference(bench(), fresh), std::nullopt);
        } else {
            EXPECT_EQ(form->paints, paints);
        }
    }
}

TEST_F(TemplateFormTest, AMoveOrReportThatKeepsTheFrameWidthPaintsNothing)
{
    open(0, common::TemplateForm::PaintWhen::InEveryState);
    restoreTo(QSize(481, 300));
    const int paints = form->paints;
    const QPoint moved = form->pos() + QPoint(20, 10);
    form->move(moved);
    testing_support::settle();
    ASSERT_EQ(form->pos(), moved);
    report(Report::FrameExtents);
    EXPECT_EQ(form->paints, paints);
}

// A paint draws over the picture without erasing it: over an unchanged picture it changes
// nothing; a new size starts from a white bench, so only the new scale's picture remains.
TEST_F(TemplateFormTest, PaintOverTheSamePictureChangesNothingAndANewSizeStartsWhite)
{
    open(0, common::TemplateForm::PaintWhen::InEveryState);
    const QImage before = bench().copy();
    form->FormPaint();
    EXPECT_EQ(testing_support::firstDifference(before, bench()), std::nullopt);

    restoreTo(QSize(500, 420));
    form->EraseAll();
    form->EraseAxis();
    EXPECT_EQ(firstNonWhite(bench()), std::nullopt) << "nothing of the maximised scale is left";
}

// Made after the panels, the images still lie beneath them: in a low restored window the bench
// reaches up under the panels and does not cover them.
TEST_F(TemplateFormTest, BenchLiesBeneathThePanelsInALowWindow)
{
    open(0, common::TemplateForm::PaintWhen::InEveryState);
    restoreTo(QSize(500, 300));
    ASSERT_LT(form->bench->y(), form->panel->geometry().bottom());
    const QPoint inBoth(form->panel->width() / 2, (form->bench->y() + form->panel->geometry().bottom()) / 2);
    EXPECT_EQ(form->centralWidget()->childAt(inBoth), form->panel);
}

TEST_F(TemplateFormTest, ClientHeightZeroLaysOutAnEmptyBenchWithoutFailing)
{
    open(0, common::TemplateForm::PaintWhen::InEveryState);
    form->centralWidget()->resize(form->width(), 0);
    ASSERT_EQ(form->ClientHeight(), 0);
    form->FormPaint();
    form->EraseAll();
    form->RedrawAll();
    EXPECT_GE(form->bench->height(), 0);
}

TEST_F(TemplateFormTest, CompressionItemSetsTheStepAndItsCheckMarkBetweenEraseAndRedraw)
{
    open();
    const QList<QAction*> items = form->zoom->actions();
    const int erases = form->erases;
    items[6]->trigger();
    EXPECT_EQ(form->model().XStauchung, 7);
    EXPECT_EQ(form->erases, erases + 1);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(platform::menu::isChecked(items[i]), i == 6) << i;
    EXPECT_EQ(colorAt(bench(), form->ScreenX(5), form->ScreenY(2.5)), clBlack);
    form->EraseAll();
    form->EraseAxis();
    EXPECT_EQ(firstNonWhite(bench()), std::nullopt);
}

} // namespace
