// The level box typed into key by key, as a player does: on Qt's offscreen
// platform through QTest, and, in level_box_xvfb_test, on a real X display
// with xdotool's key events, which take the platform's own way to the box.
#include "board_text.h"
#include "window_fixture.h"
#include "x_input.h"

#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>

#include <string>
#include <vector>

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

// The typed sequences, one table for the window's tests and the web page's.
struct TypingCase {
    std::string name;
    std::string keys;  // typed into the box as it starts: "1", the cursor behind it
    int level;
    std::string text;
    std::string selected;  // what the game left selected for the next key to replace
};

std::vector<TypingCase> TypingCases()
{
    QFile file(KUBRIN_LEVEL_BOX_CASES);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << KUBRIN_LEVEL_BOX_CASES;
    std::vector<TypingCase> cases;
    for (const QJsonValue entry : QJsonDocument::fromJson(file.readAll())["cases"].toArray()) {
        const auto text = [&](const char* key) { return entry[key].toString().toStdString(); };
        cases.push_back({text("name"), text("keys"), entry["level"].toInt(), text("text"), text("selected")});
    }
    return cases;
}

TEST_F(LevelBox, KeysTypedChooseTheLevelTheyName)
{
    const std::vector<TypingCase> cases = TypingCases();
    ASSERT_FALSE(cases.empty());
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
