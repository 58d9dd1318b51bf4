/*
 * Checks that new bitmaps are writable 32-bit images with pixels of their own, and that an Image
 * widget nobody has drawn on shows white, also after it is resized while visible.
 */
#include "platform/BitmapMemory.h"
#include "platform/Image.h"

#include "support/PixelProbe.h"
#include "support/TestScreens.h"

#include <gtest/gtest.h>

using platform::clRed;
using platform::clWhite;
using testing_support::colorAt;

TEST(BitmapMemoryTest, SmallAndLargeImagesAreWritableRgb32ImagesOfTheirOwn)
{
    // Below and above the size laid out in large pages; rows of an odd width.
    for (const QSize size : {QSize(40, 30), QSize(3841, 1441)}) {
        SCOPED_TRACE(size.width());
        QImage image = platform::newRgb32Image(size);
        ASSERT_EQ(image.size(), size);
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        EXPECT_EQ(image.bytesPerLine(), 4 * size.width());
        image.fill(Qt::white);
        // QImage copies share their pixels until one is written to; setPixel must therefore detach
        // `image` and leave `before` white.
        const QImage before = image;
        image.setPixel(size.width() - 1, size.height() - 1, 0xFFFF0000u);
        EXPECT_EQ(colorAt(image, size.width() - 1, size.height() - 1), clRed);
        EXPECT_EQ(colorAt(before, size.width() - 1, size.height() - 1), clWhite) << "a copy keeps its pixels";
        EXPECT_EQ(colorAt(image, 0, 0), clWhite);
    }
}

TEST(BitmapMemoryTest, AnImageNotDrawnOnIsShownWhiteAtEverySize)
{
    platform::Image image;
    image.setScreen(testing_support::screenNamed("design"));
    image.setBounds(0, 0, 300, 200);
    image.show();
    testing_support::settle();
    image.resize(320, 180);
    // The window system handles showing and resizing through events, so these have to be processed
    // before the grab can show the new size.
    testing_support::settle();
    const QImage shown = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.size(), QSize(320, 180));
    EXPECT_EQ(testing_support::firstNonWhite(shown), std::nullopt);
    EXPECT_EQ(image.bitmap().size(), QSize(320, 180));
}
