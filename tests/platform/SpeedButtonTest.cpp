/*
 * Checks how clicks and setDown move the down state among grouped buttons, and how a button draws
 * its face, caption and picture. Buttons form a group when they share both the parent and a group
 * index other than 0. The group tests use one window whose click handler notes the states it
 * finds, which shows that the states change before the handler runs. The drawing tests grab a
 * button into an image and compare pixels or the bounds of a colour.
 */
#include "platform/SpeedButton.h"

#include "platform/SymbolFont.h"
#include "support/PixelProbe.h"
#include "support/TestScreens.h"

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using platform::SpeedButton;

namespace {

// The parent owns the button, so callers keep a plain pointer and do not delete it.
SpeedButton* makeButton(QWidget* parent, int groupIndex, bool allowAllUp = false)
{
    auto* button = new SpeedButton(parent);
    button->setGroupIndex(groupIndex);
    button->setAllowAllUp(allowAllUp);
    button->resize(36, 36);
    return button;
}

// Two panels of one window: in the first the source buttons of group 1 (parallel down)
// and a flat-face button that is a group of its own, in the second a button of group 1 too,
// which belongs to another group as it has another parent.
class SpeedButtonGroupTest : public ::testing::Test {
protected:
    SpeedButtonGroupTest()
    {
        window.resize(200, 110);
        panel->setGeometry(0, 0, 200, 50);
        other->setGeometry(0, 60, 200, 50);
        point->move(0, 0);
        parallel->move(40, 0);
        face->move(80, 0);
        plain->move(120, 0);
        // The group tests start from this state: parallel is down in its group, and elsewhere is
        // down under the other panel.
        parallel->setDown(true);
        elsewhere->setDown(true);
        // The button elsewhere is left out, as the tests look at its state but do not click it.
        for (SpeedButton* button : {point, parallel, face, plain})
            QObject::connect(button, &SpeedButton::clicked, [this, button] { record(button); });
        window.show();
        testing_support::settle();
    }

    // What the handler saw: who was clicked and which buttons were down as it ran.
    struct Click {
        SpeedButton* sender;
        bool pointDown;
        bool parallelDown;
        bool faceDown;
    };

    // Stores the states as values at the time of the click, so later clicks cannot alter what an
    // earlier entry says.
    void record(SpeedButton* sender) { clicks.push_back({sender, point->isDown(), parallel->isDown(), face->isDown()}); }

    // The members below are initialised from top to bottom, so the window must come before the
    // panels and the panels before their buttons. Destroying the window deletes them all.
    QWidget window;
    QWidget* panel = new QWidget(&window);
    QWidget* other = new QWidget(&window);
    SpeedButton* point = makeButton(panel, 1);
    SpeedButton* parallel = makeButton(panel, 1);
    SpeedButton* face = makeButton(panel, 2, true);
    SpeedButton* plain = makeButton(panel, 0);
    SpeedButton* elsewhere = makeButton(other, 1);
    std::vector<Click> clicks;
};

} // namespace

TEST_F(SpeedButtonGroupTest, ClickOnAnUpMemberPutsItDownAndTheOthersUpBeforeTheHandler)
{
    // Put down beforehand, so that a click in group 1 that wrongly released other groups would
    // show.
    face->setDown(true);
    QTest::mouseClick(point, Qt::LeftButton);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].sender, point);
    EXPECT_TRUE(clicks[0].pointDown);
    EXPECT_FALSE(clicks[0].parallelDown);
    EXPECT_TRUE(face->isDown()) << "another group index";
    EXPECT_TRUE(elsewhere->isDown()) << "another parent";

    QTest::mouseClick(parallel, Qt::LeftButton);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_FALSE(clicks[1].pointDown);
    EXPECT_TRUE(clicks[1].parallelDown);
}

TEST_F(SpeedButtonGroupTest, ClickOnTheMemberAlreadyDownKeepsItDownAndRunsTheHandlerAgain)
{
    // The fixture has already put this button down, so even the first click meets a member that is
    // down.
    QTest::mouseClick(parallel, Qt::LeftButton);
    QTest::mouseClick(parallel, Qt::LeftButton);
    ASSERT_EQ(clicks.size(), 2u);
    for (const Click& click : clicks) {
        EXPECT_EQ(click.sender, parallel);
        EXPECT_TRUE(click.parallelDown);
        EXPECT_FALSE(click.pointDown);
    }
    EXPECT_TRUE(parallel->isDown());
}

TEST_F(SpeedButtonGroupTest, AllUpAllowedTogglesDownBeforeTheHandler)
{
    // The button starts up, so three clicks take it down, up and down again.
    QTest::mouseClick(face, Qt::LeftButton);
    QTest::mouseClick(face, Qt::LeftButton);
    QTest::mouseClick(face, Qt::LeftButton);
    ASSERT_EQ(clicks.size(), 3u);
    EXPECT_TRUE(clicks[0].faceDown);
    EXPECT_FALSE(clicks[1].faceDown);
    EXPECT_TRUE(clicks[2].faceDown);
    EXPECT_TRUE(parallel->isDown()) << "the flat-face button leaves the source group alone";
}

TEST_F(SpeedButtonGroupTest, GroupZeroIsAnOrdinaryButtonThatNeverStaysDown)
{
    QTest::mouseClick(plain, Qt::LeftButton);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_FALSE(plain->isDown());
    // Without a group there is no lasting down state, so the request has no visible effect.
    plain->setDown(true);
    EXPECT_FALSE(plain->isDown());
    EXPECT_TRUE(parallel->isDown());
}

TEST_F(SpeedButtonGroupTest, DownSetByTheProgramReleasesTheOthersAndRunsNoHandler)
{
    // Watches the signal itself beside the fixture's handler, so both ways of noticing a click
    // must stay silent.
    QSignalSpy clicked(point, &SpeedButton::clicked);
    point->setDown(true);
    EXPECT_TRUE(point->isDown());
    EXPECT_FALSE(parallel->isDown());
    EXPECT_TRUE(elsewhere->isDown());
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_TRUE(clicks.empty());
}

TEST(SpeedButtonTest, FormPropertiesTakeEffectInAnyOrder)
{
    QWidget panel;
    auto* up = new SpeedButton(&panel);
    up->setProperty("groupIndex", 1);
    up->setProperty("down", true);
    auto* down = new SpeedButton(&panel);
    // A button still in group 0 does not report itself as down, so the request has to be
    // remembered until the group index arrives.
    down->setProperty("down", true); // before its group, as a form may list it
    down->setProperty("groupIndex", 1);
    down->setProperty("allowAllUp", true);
    // The second button joined group 1 wanting to be down, which released the first.
    EXPECT_FALSE(up->isDown());
    EXPECT_TRUE(down->property("down").toBool());
    EXPECT_EQ(down->property("groupIndex").toInt(), 1);
    EXPECT_TRUE(down->property("allowAllUp").toBool());
}

namespace {

QImage shown(QWidget& widget)
{
    // Grabbing draws the widget without showing it. The fixed format without alpha lets images be
    // compared as a whole and pixels be read alike.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage captionImage(const QString& family, const QString& text)
{
    SpeedButton button;
    button.resize(25, 25);
    QFont font(family);
    font.setPixelSize(24);
    font.setBold(true);
    button.setFont(font);
    button.setText(text);
    return shown(button);
}

double meanGrey(const QImage& image, const QRect& line)
{
    double sum = 0;
    // QRect's right and bottom are inclusive, hence the <= in both loops. The sum is divided by
    // the area, so the mean stays between 0 and 255 for lines of differing length.
    for (int y = line.top(); y <= line.bottom(); ++y)
        for (int x = line.left(); x <= line.right(); ++x)
            sum += qGray(image.pixel(x, y));
    return sum / (line.width() * line.height());
}

// Whether the top and left edges are lighter than the bottom and right ones, as light falls
// on a raised face.
bool litFromTopLeft(const QImage& image)
{
    const int w = image.width();
    const int h = image.height();
    const double top = meanGrey(image, QRect(0, 0, w, 1));
    const double bottom = meanGrey(image, QRect(0, h - 1, w, 1));
    const double left = meanGrey(image, QRect(0, 0, 1, h));
    const double right = meanGrey(image, QRect(w - 1, 0, 1, h));
    // The margin of 64 grey levels out of 255 keeps a flat face, or one with slight shading, from
    // counting as lit.
    return top > bottom + 64 && left > right + 64;
}

bool litFromBottomRight(const QImage& image)
{
    // Mirroring both ways swaps top with bottom and left with right, so a sunken face passes the
    // test for a raised one.
    return litFromTopLeft(image.mirrored(true, true));
}

} // namespace

TEST(SpeedButtonTest, SymbolCaptionShowsTheLetterItsCodeStoodFor)
{
    const QString yen(QChar(0xA5));
    const QString infinity(QChar(0x221E));
    const QImage symbol = captionImage(QStringLiteral("Symbol"), yen);
    EXPECT_EQ(symbol, captionImage(platform::symbolFallbackFamily(), infinity));
    // Guards the comparison above: had the caption been drawn as the plain yen sign, this image
    // would be the same as well.
    EXPECT_NE(symbol, captionImage(platform::symbolFallbackFamily(), yen));

    SpeedButton button;
    button.setText(yen); // a form sets the caption before the font
    button.setFont(QFont(QStringLiteral("Symbol")));
    // The mapping affects just what is drawn; text() keeps the character that was set, so it can
    // be mapped anew when the font changes.
    EXPECT_EQ(button.shownCaption(), infinity);
    EXPECT_EQ(button.text(), yen);
}

TEST(SpeedButtonTest, UpDrawsRaisedAndDownSunken)
{
    QWidget panel;
    SpeedButton* button = makeButton(&panel, 1, true);
    const QImage up = shown(*button);
    EXPECT_TRUE(litFromTopLeft(up));
    EXPECT_FALSE(litFromBottomRight(up));

    button->setDown(true);
    const QImage down = shown(*button);
    EXPECT_TRUE(litFromBottomRight(down));
    EXPECT_FALSE(litFromTopLeft(down));
}

TEST(SpeedButtonTest, PictureShowsAtItsOwnSizeRightOfTheCaption)
{
    // The picture as a form gives it: a file, read at its own size.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("picture.png"));
    QPixmap red(30, 30); // larger than Qt's default icon size
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(file));

    SpeedButton alone;
    alone.resize(36, 36);
    alone.setIcon(QIcon(file));
    // A 30-pixel picture in a 36-pixel button leaves 6 pixels, 3 on each side.
    EXPECT_EQ(testing_support::boundsOf(shown(alone), platform::clRed), QRect(3, 3, 30, 30)) << "centred";

    SpeedButton captioned;
    captioned.resize(100, 36);
    captioned.setText(QStringLiteral("Ww"));
    captioned.setIcon(QIcon(file));
    const QImage image = shown(captioned);
    const QRect picture = testing_support::boundsOf(image, platform::clRed);
    ASSERT_EQ(picture.size(), QSize(30, 30));
    EXPECT_EQ(picture.top(), 3);
    // Leaves out 3 pixels along each edge, so that dark lines of the button's frame do not count
    // as caption: 100 - 6 = 94 and 36 - 6 = 30.
    const QRect caption = testing_support::boundsOf(image, platform::clBlack).intersected(QRect(3, 3, 94, 30));
    ASSERT_FALSE(caption.isEmpty());
    EXPECT_LT(caption.right(), picture.left());
    // Compares the gap left of the caption with the gap right of the picture, where 99 is the last
    // column. The 8 pixels allow for the blank space that a letter carries at its side.
    EXPECT_LE(std::abs(caption.left() - (99 - picture.right())), 8) << "centred together";
}
