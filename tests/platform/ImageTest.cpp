#include "platform/Image.h"

#include "support/PixelProbe.h"
#include "support/TestScreens.h"

#include <QPaintEvent>
#include <gtest/gtest.h>

using platform::clRed;
using platform::clWhite;
using testing_support::colorAt;
using testing_support::firstNonWhite;

namespace {

// Fills the rectangle (left, top)-(right, bottom), right and bottom excluded, in red.
void fillRed(platform::Canvas& canvas, int left, int top, int right, int bottom)
{
    canvas.pen.color = clRed;
    canvas.brush.color = clRed;
    canvas.Rectangle(left, top, right, bottom);
}

// Collects the regions Qt repaints on a widget.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }

    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

class ImageTest : public ::testing::Test {
protected:
    ImageTest() { image.setBounds(10, 20, 100, 60); }

    void showOnDesignScreen()
    {
        image.setScreen(testing_support::screenNamed("design"));
        image.move(image.screen()->geometry().topLeft());
        image.show();
        testing_support::settle();
    }

    platform::Image image;
};

} // namespace

TEST_F(ImageTest, NewBitmapIsWhiteAndAsLargeAsTheControl)
{
    EXPECT_EQ(image.bitmap().size(), QSize(100, 60));
    EXPECT_EQ(image.bitmap().format(), QImage::Format_RGB32);
    EXPECT_FALSE(firstNonWhite(image.bitmap()).has_value());
    EXPECT_EQ(image.ClientHeight(), 60);
}

TEST_F(ImageTest, SetBoundsToANewSizeStartsAWhiteBitmapAndKeepsItOtherwise)
{
    fillRed(image.canvas(), 40, 20, 100, 60);
    image.setBounds(0, 0, 100, 60); // moved only
    EXPECT_EQ(colorAt(image.bitmap(), 40, 20), clRed);

    image.setBounds(5, 5, 80, 90);
    EXPECT_EQ(image.geometry(), QRect(5, 5, 80, 90));
    ASSERT_EQ(image.bitmap().size(), QSize(80, 90));
    EXPECT_FALSE(firstNonWhite(image.bitmap()).has_value());

    fillRed(image.canvas(), 0, 85, 80, 90); // the new bitmap takes drawing at once
    EXPECT_EQ(colorAt(image.bitmap(), 0, 89), clRed);
}

TEST_F(ImageTest, ResizeByQtResizesTheBitmapToo)
{
    image.resize(30, 200); // hidden: Qt holds the resize event back
    EXPECT_EQ(image.bitmap().size(), QSize(30, 200));
    showOnDesignScreen();
    fillRed(image.canvas(), 0, 0, 10, 4);
    image.resize(300, 5);
    EXPECT_EQ(image.bitmap().size(), QSize(300, 5));
    EXPECT_FALSE(firstNonWhite(image.bitmap()).has_value());
}

TEST_F(ImageTest, ScreenShowsTheBitmap)
{
    showOnDesignScreen();
    fillRed(image.canvas(), 20, 10, 30, 40);
    testing_support::settle();
    const QImage shown = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(colorAt(shown, 25, 25), clRed);
    EXPECT_EQ(shown, image.bitmap());
}

TEST_F(ImageTest, DrawingRepaintsOnlyWhatChanged)
{
    image.setBounds(0, 0, 3840, 1440);
    showOnDesignScreen();
    PaintRecorder recorder(&image);
    fillRed(image.canvas(), 1000, 700, 1010, 705);
    testing_support::settle();
    ASSERT_FALSE(recorder.painted.isEmpty());
    EXPECT_TRUE(QRect(998, 698, 14, 9).contains(recorder.painted.boundingRect()))
        << recorder.painted.boundingRect().x() << "," << recorder.painted.boundingRect().y() << " "
        << recorder.painted.boundingRect().width() << "x" << recorder.painted.boundingRect().height();
}

TEST_F(ImageTest, DrawingsBeforeTheScreenUpdatesAreShownTogetherInOneRectangle)
{
    image.setBounds(0, 0, 800, 500);
    showOnDesignScreen();
    PaintRecorder recorder(&image);
    fillRed(image.canvas(), 10, 10, 20, 20);
    fillRed(image.canvas(), 700, 400, 710, 410);
    testing_support::settle();
    // One rectangle lets Qt copy the bitmap row by row instead of clipping to many pieces.
    EXPECT_EQ(recorder.painted.rectCount(), 1);
    const QImage shown = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(colorAt(shown, 15, 15), clRed);
    EXPECT_EQ(colorAt(shown, 705, 405), clRed);

    // Once shown, the next drawing repaints only its own part again.
    recorder.painted = {};
    fillRed(image.canvas(), 400, 200, 405, 205);
    testing_support::settle();
    EXPECT_TRUE(QRect(398, 198, 9, 9).contains(recorder.painted.boundingRect()));
}
