// The level box typed into key by key, as a player does.
#include "board_text.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

struct LevelBox : WindowFixture {
    QComboBox* box = nullptr;

    void SetUp() override
    {
        WindowFixture::SetUp();
        Open();
        box = Find<QComboBox>("levelwahl");
    }

    // Keys as written: '<' Backspace, '*' select all, '\n' Enter,
    // 'v' the Down key; any other character is typed.
    void Type(const std::string& keys)
    {
        for (char key : keys) {
            if (key == '<')
                QTest::keyClick(box, Qt::Key_Backspace);
            else if (key == '*')
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            else if (key == '\n')
                QTest::keyClick(box, Qt::Key_Return);
            else if (key == 'v')
                QTest::keyClick(box, Qt::Key_Down);
            else
                QTest::keyClick(box, key);
        }
    }

    std::string Text() const { return box->currentText().toStdString(); }
    int Level() const { return window->Rules().State().Level; }

    void ExpectListIsOneToTwelveAndFollowsTheText()
    {
        ASSERT_EQ(box->count(), 12);
        for (int i = 0; i < 12; ++i) EXPECT_EQ(box->itemText(i), QString::number(i + 1));
        if (const int named = box->findText(box->currentText()); named >= 0) {
            EXPECT_EQ(box->currentIndex(), named) << "the current item is the one the text names";
        }
    }
};

struct TypingCase {
    const char* name;
    const char* keys;  // typed into the box as it starts: "1", the cursor behind it
    int level;
    const char* text;
    const char* selected;  // what the game left selected for the next key to replace
};

TEST_F(LevelBox, KeysTypedChooseTheLevelTheyName)
{
    const TypingCase cases[] = {
        {"Backspace then 3", "<3", 3, "3", ""},
        {"select all then 7", "*7", 7, "7", ""},
        {"1 then 0 behind it", "<10", 10, "10", ""},
        {"0 put back as 1, then 5", "<05", 5, "5", ""},
        {"0 alone", "<0", 1, "1", "1"},
        {"emptied", "<", 1, "1", "1"},
        {"13 beyond the last", "<13", 12, "12", "12"},
        {"13, then 4", "<134", 4, "4", ""},
        {"typed behind the 1", "3", 12, "12", "12"},
        {"a blank behind, with Enter", "*5 \n", 5, "5 ", ""},
        {"a letter behind, with Enter", "*1x\n", 1, "1x", ""},
        {"Enter on an item", "*7\n", 7, "7", ""},
        {"Enter twice on a new text", "*4\n\n<9\n", 9, "9", ""},
        {"Down after typing 7", "*7v", 8, "8", ""},
        {"Down after the game put back 1", "<v", 2, "2", ""},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        box = Find<QComboBox>("levelwahl");
        Type(c.keys);
        EXPECT_EQ(Level(), c.level);
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(box->lineEdit()->selectedText().toStdString(), c.selected);
        ExpectListIsOneToTwelveAndFollowsTheText();
    }
}

TEST_F(LevelBox, TextWrittenByACompletionIsNotSelected)
{
    Type("*4");
    Click("Start");
    window->Rules().GameBoard() = BoardFromText({"DDDD.", ".....", "RRRR.", ".....", "....."});
    window->feldClick();
    ASSERT_EQ(Text(), "5");
    EXPECT_EQ(box->lineEdit()->selectedText(), "");
    ExpectListIsOneToTwelveAndFollowsTheText();

    Type("v");
    EXPECT_EQ(Text(), "6") << "the cursor keys move on from the completion's level";
    EXPECT_EQ(Level(), 6);

    Type("*4");
    Click("Start");
    window->Rules().GameBoard() = BoardFromText({"DDDD.", ".....", "RRRR.", ".....", "....."});
    window->feldClick();
    ASSERT_EQ(Text(), "5");
    Type("3");
    EXPECT_EQ(Text(), "12") << "typed behind the completion's 5";
    Type("*3");
    EXPECT_EQ(Text(), "3");
    EXPECT_EQ(Level(), 3);
}

TEST_F(LevelBox, PickedItemIsTheChoiceAndTheCurrentItem)
{
    box->setCurrentIndex(8);
    EXPECT_EQ(Text(), "9");
    EXPECT_EQ(Level(), 9);
    EXPECT_EQ(box->lineEdit()->selectedText(), "") << "a picked item is not the game's own writing";
    ExpectListIsOneToTwelveAndFollowsTheText();
}

} // namespace
