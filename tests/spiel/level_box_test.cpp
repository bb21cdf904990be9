// The level box typed into key by key, as a player does: on Qt's offscreen
// platform through QTest, and, in level_box_xvfb_test, on a real X display
// with xdotool's key events, which take the platform's own way to the box.
#include "board_text.h"
#include "window_fixture.h"
#include "x_input.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>

namespace {

bool OnRealDisplay() { return QGuiApplication::platformName() == "xcb"; }

struct LevelBox : WindowFixture {
    QComboBox* box = nullptr;
    int clicks = 0;

    void SetUp() override
    {
        WindowFixture::SetUp();
        OpenBox();
    }

    // A fresh window; on a real display the player clicks into the box,
    // behind its "1", as the keys go where the focus is.
    void OpenBox()
    {
        Open();
        box = Find<QComboBox>("levelwahl");
        if (!OnRealDisplay()) return;
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Each click a little beside the last, which a quick one on the same
        // spot would make a double click, selecting the "1".
        QLineEdit* edit = box->lineEdit();
        const int x = edit->width() - 4 - 12 * (clicks++ % 2);
        ASSERT_NO_FATAL_FAILURE(XClick(edit->mapToGlobal(QPoint(x, edit->height() / 2))));
        ASSERT_TRUE(edit->hasFocus());
        ASSERT_EQ(edit->cursorPosition(), 1);
        ASSERT_EQ(edit->selectedText(), "");
    }

    // Keys as written: '<' Backspace, '*' select all, '\n' Enter,
    // 'v' the Down key; any other character is typed.
    void Type(const std::string& keys)
    {
        if (OnRealDisplay()) return XKeys(keys);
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

    void XKeys(const std::string& keys)
    {
        std::vector<std::string> names;
        for (char key : keys) {
            switch (key) {
            case '<': names.push_back("BackSpace"); break;
            case '*': names.push_back("ctrl+a"); break;
            case '\n': names.push_back("Return"); break;
            case 'v': names.push_back("Down"); break;
            case ' ': names.push_back("space"); break;
            case '-': names.push_back("minus"); break;
            default: names.push_back(std::string(1, key));
            }
        }
        ASSERT_NO_FATAL_FAILURE(XKeyNames(names));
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
        // Each put back by the game, selected, and replaced by the next digit.
        {"13 put back as 12, then 4", "*134", 4, "4", ""},
        {"a letter put back as 1, then 7", "*x7", 7, "7", ""},
        {"all 0 put back as 1, then 5", "*05", 5, "5", ""},
        {"a minus put back as 1, then 3", "*-3", 3, "3", ""},
        {"99 put back as 12, then 3", "*993", 3, "3", ""},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(OpenBox());
        ASSERT_NO_FATAL_FAILURE(Type(c.keys));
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
    window->Rules().LayBoard(BoardFromText({"DDDD.", ".....", "RRRR.", ".....", "....."}));
    window->feldClick();
    ASSERT_EQ(Text(), "5");
    EXPECT_EQ(box->lineEdit()->selectedText(), "");
    ExpectListIsOneToTwelveAndFollowsTheText();

    Type("v");
    EXPECT_EQ(Text(), "6") << "the cursor keys move on from the completion's level";
    EXPECT_EQ(Level(), 6);

    Type("*4");
    Click("Start");
    window->Rules().LayBoard(BoardFromText({"DDDD.", ".....", "RRRR.", ".....", "....."}));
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
