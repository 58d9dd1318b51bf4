/*
 * Sends key events to an edit field and checks what its key handler is given and what ends up in
 * the text. The fixture's handler first records the key and the text of that moment, then lets an
 * optional replace function change the key by reference. The field acts on the key as the handler
 * leaves it, with 0 meaning nothing is done. Text set by code or pasted takes neither the handler
 * nor the typing limit.
 */
#include "platform/Edit.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An edit that records what its handler saw: each key with the text the field had then.
class EditTest : public ::testing::Test {
protected:
    struct Seen {
        char key;
        QString text;
    };

    void SetUp() override
    {
        edit.setKeyPressHandler([this](char& key) {
            // Recorded before replace runs, so seen holds the key as typed, not as changed.
            seen.push_back({key, edit.text()});
            // Tests that set no replacement leave the function empty, and calling an empty
            // std::function throws.
            if (replace)
                replace(key);
        });
    }

    platform::Edit edit;
    std::vector<Seen> seen;
    std::function<void(char&)> replace;
};

} // namespace

TEST_F(EditTest, HandlerSeesEachKeyBeforeItGoesIn)
{
    QTest::keyClicks(&edit, "1,5");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].key, '1');
    EXPECT_EQ(seen[0].text, "");
    EXPECT_EQ(seen[1].key, ',');
    EXPECT_EQ(seen[1].text, "1");
    EXPECT_EQ(seen[2].key, '5');
    EXPECT_EQ(seen[2].text, "1,");
    EXPECT_EQ(edit.text(), "1,5");
}

TEST_F(EditTest, ControlKeysArriveAsTheirCodes)
{
    // setText leaves the cursor at the end, so Backspace takes the b.
    edit.setText("ab");
    const std::pair<Qt::Key, char> keys[] = {
        {Qt::Key_Backspace, 8}, {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_Escape, 27}};
    for (const auto& [key, code] : keys) {
        seen.clear();
        QTest::keyClick(&edit, key);
        ASSERT_EQ(seen.size(), 1u) << key;
        EXPECT_EQ(seen[0].key, code) << key;
    }
    EXPECT_EQ(edit.text(), "a"); // only Backspace changed the text
}

TEST_F(EditTest, CharactersOutsideLatin1ArriveAsQuestionMark)
{
    QTest::sendKeyEvent(QTest::Press, &edit, Qt::Key_unknown, QString(QChar(0x00E4)), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Press, &edit, Qt::Key_unknown, QString(QChar(0x03C4)), Qt::NoModifier);
    ASSERT_EQ(seen.size(), 2u);
    // Where char is signed, this value is -28; without the cast it would be compared with 228 and
    // fail.
    EXPECT_EQ(seen[0].key, char(0xE4));
    EXPECT_EQ(seen[1].key, '?');
    EXPECT_EQ(edit.text(), QString(QChar(0x00E4)) + '?');
}

TEST_F(EditTest, HandlerReplacesOrSwallowsTheKey)
{
    replace = [](char& key) {
        if (key == '.')
            key = ',';
        else if (key == 'x')
            key = 0;
        else if (key == '-')
            key = 8;
        else if (key == 'r')
            key = 13;
    };
    // The dot goes in as a comma and x is dropped, giving 12,5 after the 5. The r becomes Enter
    // and inserts nothing, 7 makes it 12,57, and the minus acts as Backspace and removes the 7.
    QTest::keyClicks(&edit, "12.x5r7-");
    EXPECT_EQ(edit.text(), "12,5");
}

TEST_F(EditTest, SwallowedKeyChangesNothing)
{
    replace = [](char& key) { key = 0; };
    edit.setText("abc");
    // Either key would replace or delete the selected b if it got through, so text and selection
    // both show that it did not.
    edit.setSelection(1, 1);
    QSignalSpy edited(&edit, &QLineEdit::textEdited);
    QTest::keyClick(&edit, 'x');
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "abc");
    EXPECT_EQ(edit.selectedText(), "b");
    EXPECT_EQ(edited.count(), 0);
}

TEST_F(EditTest, EnterStillSignalsWithoutInserting)
{
    edit.setText("7");
    QSignalSpy returned(&edit, &QLineEdit::returnPressed);
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(returned.count(), 1);
    EXPECT_EQ(edit.text(), "7");
}

TEST_F(EditTest, KeysWithoutCharacterAndShortcutsBypassTheHandler)
{
    edit.setText("abc");
    // The order matters: End comes before Delete, which then has nothing to its right to remove,
    // and abc is still whole for the copy below.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Home, Qt::Key_End, Qt::Key_Delete, Qt::Key_Tab, Qt::Key_F1})
        QTest::keyClick(&edit, key);
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(QApplication::clipboard()->text(), "abc");
}

TEST_F(EditTest, TypingLimitDropsCharactersBeyondIt)
{
    edit.setTypingLimit(4);
    QTest::keyClicks(&edit, "123456");
    EXPECT_EQ(edit.text(), "1234");
    EXPECT_EQ(seen.size(), 6u); // the handler still saw every key
    // Two characters go and one comes: 4 - 2 + 1 = 3.
    edit.setSelection(1, 2);
    QTest::keyClick(&edit, '9'); // replaces the selection: still within the limit
    EXPECT_EQ(edit.text(), "194");
    EXPECT_EQ(edit.maxLength(), 32767); // Qt's own length limit is left alone
}

TEST_F(EditTest, TypingLimitCountsTheReplacedCharacter)
{
    edit.setTypingLimit(3);
    // The dot turned comma is the third character and fills the limit, so the 5 is dropped.
    replace = [](char& key) { key = key == '.' ? ',' : key; };
    QTest::keyClicks(&edit, "12.5");
    EXPECT_EQ(edit.text(), "12,");
}

TEST_F(EditTest, SetTextAndPasteAreNotLimitedNorFiltered)
{
    edit.setTypingLimit(4);
    edit.setText("-100,00");
    EXPECT_EQ(edit.text(), "-100,00");
    // Emptied first, since the paste would otherwise be added to the old text.
    edit.clear();
    QApplication::clipboard()->setText("12.345.678");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "12.345.678");
    EXPECT_TRUE(seen.empty());
}

TEST_F(EditTest, ReadOnlyFieldShowsKeysButKeepsItsText)
{
    edit.setText("5");
    edit.setReadOnly(true);
    QTest::keyClicks(&edit, "9");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(edit.text(), "5");
}
