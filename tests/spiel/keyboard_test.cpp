#include "play_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cctype>
#include <tuple>

namespace {

// The arrows clockwise from the top left, each with the key that leads on
// to the next: along the top, down the right side, back along the bottom
// and up the left side.
const std::array<const ArrowCase*, 16> ring = ArrowRing();

Qt::Key Opposite(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Right: return Qt::Key_Left;
    case Qt::Key_Left: return Qt::Key_Right;
    case Qt::Key_Up: return Qt::Key_Down;
    default: return Qt::Key_Up;
    }
}

// Cells are named Image and two digits, arrows Image and letter first.
bool IsArrow(const char* control) { return !std::isdigit(static_cast<unsigned char>(control[5])); }

struct Keyboard : Play {
    TForm1& OpenActive()
    {
        Open();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }

    // The window's own control that holds the focus (the level box for its line edit).
    QString Focused() const
    {
        QWidget* focus = QApplication::focusWidget();
        while (focus && focus->parentWidget() != window.get()) focus = focus->parentWidget();
        return focus ? focus->objectName() : QString("nothing");
    }

    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
};

TEST_F(Keyboard, TabGoesFromTheLevelBoxToStartOnceRoundTheArrowsToTheLinkAndBack)
{
    OpenActive();
    EXPECT_EQ(Focused(), "Start") << "as before the arrows could take the focus";
    Find("levelwahl")->setFocus();
    ASSERT_EQ(Focused(), "levelwahl");
    std::vector<QString> expected{"Start"};
    for (const ArrowCase* step : ring) expected.push_back(step->name);
    expected.push_back("LabelTovin");
    expected.push_back("levelwahl");
    for (const QString& next : expected) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(Focused(), next);
    }
    Press(Qt::Key_Backtab);
    EXPECT_EQ(Focused(), "LabelTovin");
}

TEST_F(Keyboard, CursorKeysMoveAroundTheRingWithoutMoving)
{
    StartLevel(12);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const Board dealt = window->Rules().GameBoard();
    Find(ring[0]->name)->setFocus();
    for (int i = 1; i <= 16; ++i) {
        Press(ring[i - 1]->clockwise);
        EXPECT_EQ(Focused(), ring[i % 16]->name) << "clockwise from " << ring[i - 1]->name;
    }
    for (int i = 16; i >= 1; --i) {
        Press(Opposite(ring[i - 1]->clockwise));
        EXPECT_EQ(Focused(), ring[i - 1]->name) << "back from " << ring[i % 16]->name;
    }
    // Across the ring there is no neighbour.
    for (auto [arrow, key] : {std::pair{"ImageO2", Qt::Key_Up}, {"ImageO2", Qt::Key_Down}, {"ImageR2", Qt::Key_Right},
                              {"ImageU2", Qt::Key_Down}, {"ImageLO", Qt::Key_Left}, {"ImageLO", Qt::Key_Up}}) {
        Find(arrow)->setFocus();
        Press(key);
        EXPECT_EQ(Focused(), arrow);
    }
    EXPECT_EQ(window->Rules().GameBoard(), dealt);
}

TEST_F(Keyboard, ReturnEnterSpaceAndAScreenReadersPressMakeTheArrowsMove)
{
    int arrows = 0;
    for (const ClickCase& c : clickCases) {
        if (!IsArrow(c.control)) continue;
        ++arrows;
        SCOPED_TRACE(c.control);
        StartLevel(12);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QWidget* arrow = Find(c.control);
        arrow->setFocus();
        Board expected = window->Rules().GameBoard();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            c.move.ApplyTo(expected);
            Press(key);
            EXPECT_EQ(window->Rules().GameBoard(), expected) << QKeySequence(key).toString().toStdString();
            ExpectCellsShow(expected);
        }
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(arrow);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->actionInterface(), nullptr);
        c.move.ApplyTo(expected);
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(window->Rules().GameBoard(), expected) << "the screen reader's press";
        ExpectCellsShow(expected);
    }
    EXPECT_EQ(arrows, 16);
}

TEST_F(Keyboard, AClickMovesNoFocus)
{
    OpenActive();
    Find("levelwahl")->setFocus();
    Click("ImageO2");
    Click("Image02");
    EXPECT_EQ(Focused(), "levelwahl") << "mouse play shows no focus mark";
}

TEST_F(Keyboard, SpaceAndReturnOnTheLinkOpenIt)
{
    OpenActive();
    const std::vector<QUrl> opened = AddressesOpenedBy([this] {
        Find("LabelTovin")->setFocus();
        Press(Qt::Key_Space);
        Press(Qt::Key_Return);
    });
    EXPECT_EQ(opened, std::vector<QUrl>(2, window->LinkAddress()));
}

TEST_F(Keyboard, ShortcutsWorkFromTheLevelBoxWhichKeepsItsKeys)
{
    OpenActive();
    QLineEdit* edit = Find<QComboBox>("levelwahl")->lineEdit();
    edit->setFocus();
    edit->selectAll();
    Press(Qt::Key_1);
    Press(Qt::Key_2);
    EXPECT_EQ(edit->text(), "12");
    EXPECT_EQ(window->Rules().State().Level, 12);
    EXPECT_FALSE(window->Timer().isActive());

    for (auto [key, modifiers] : {std::pair{Qt::Key_F2, Qt::KeyboardModifiers()}, {Qt::Key_N, Qt::ControlModifier}}) {
        SCOPED_TRACE(QKeySequence(modifiers | key).toString().toStdString());
        window->Timer1Timer();
        Press(key, modifiers);
        EXPECT_TRUE(window->Timer().isActive()) << "the level started";
        EXPECT_EQ(window->Rules().State().Ticks, 0);
        EXPECT_EQ(window->Rules().State().TimeLimit, 60) << "level 12 as typed";
        EXPECT_EQ(edit->text(), "12");
    }

    const std::vector<QUrl> opened = AddressesOpenedBy([this] { Press(Qt::Key_F1); });
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].fileName(), "kubrin.html");

    Press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
}

// The hint moves the focus to an arrow with the hint's words, makes no move,
// and leaves nothing behind once a move is made.
TEST_F(Keyboard, HintFocusesTheArrowOfTheNextMoveOnlyWhileALevelRuns)
{
    OpenActive();
    window->ShowHint();
    EXPECT_EQ(Focused(), "Start") << "before any start";

    StartLevel(8);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const Board dealt = window->Rules().GameBoard();
    window->ShowHint();
    ASSERT_TRUE(IsArrow(Focused().toLatin1().constData())) << Focused().toStdString();
    QWidget* arrow = Find(Focused());
    const auto hinted = std::find_if(arrowCases.begin(), arrowCases.end(),
                                     [&](const ArrowCase& c) { return Focused() == c.name; });
    ASSERT_NE(hinted, arrowCases.end());
    // The arrow's own words, as the hint says them.
    EXPECT_EQ(arrow->accessibleDescription(), "Hint: r" + QString(hinted->spokenName).mid(1));
    EXPECT_EQ(window->Rules().GameBoard(), dealt) << "a hint makes no move";
    EXPECT_EQ(window->Rules().State().Ticks, 0);

    Press(Qt::Key_Return);
    EXPECT_NE(window->Rules().GameBoard(), dealt);
    EXPECT_TRUE(arrow->accessibleDescription().isEmpty()) << "the hint was for the position before";
}

// Ctrl+Z takes the moves back one by one, each said on the arrow that made
// it, where Return plays it again; the level box keeps Ctrl+Z for its typing.
TEST_F(Keyboard, CtrlZTakesBackMoveAfterMoveToTheDealAndSaysEach)
{
    StartLevel(8);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const Board dealt = window->Rules().GameBoard();
    Click("ImageO2");
    const Board afterOne = window->Rules().GameBoard();
    Click("Image20");  // the border cell of ImageL2
    window->Timer1Timer();

    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->Rules().GameBoard(), afterOne);
    ExpectCellsShow(afterOne);
    EXPECT_EQ(Focused(), "ImageL2");
    EXPECT_EQ(Find("ImageL2")->accessibleDescription(), "Taken back: Rotate row 3 left");

    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->Rules().GameBoard(), dealt);
    ExpectCellsShow(dealt);
    EXPECT_EQ(Focused(), "ImageO2");
    EXPECT_EQ(Find("ImageO2")->accessibleDescription(), "Taken back: Rotate column 3 up");
    EXPECT_TRUE(Find("ImageL2")->accessibleDescription().isEmpty()) << "one arrow speaks at a time";

    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->Rules().GameBoard(), dealt) << "nothing before the deal";
    EXPECT_EQ(window->Rules().State().Ticks, 1) << "the clock runs on";

    Press(Qt::Key_Return);
    EXPECT_EQ(window->Rules().GameBoard(), afterOne) << "the focused arrow plays the move again";
    EXPECT_TRUE(Find("ImageO2")->accessibleDescription().isEmpty());

    QLineEdit* edit = Find<QComboBox>("levelwahl")->lineEdit();
    edit->setFocus();
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->Rules().GameBoard(), afterOne) << "in the level box";

    while (!window->Rules().State().Finished) window->Timer1Timer();
    Find("Start")->setFocus();
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->Rules().GameBoard(), afterOne) << "after the time ran out";
    EXPECT_EQ(Focused(), "Start");
}

// Ctrl+R or Shift+F2, from anywhere, plays the deal again with the clock as
// Start sets it.
TEST_F(Keyboard, CtrlROrShiftF2StartsTheSameDealAgain)
{
    StartLevel(12, 7);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const Board dealt = window->Rules().GameBoard();
    for (const char* arrow : {"ImageO1", "ImageRU", "ImageL3"}) Click(arrow);
    while (!window->Rules().State().Finished) window->Timer1Timer();
    ASSERT_EQ(Find<QLabel>("LabelTime")->text(), "You loose ! ");

    for (auto [focus, key, modifiers] : {std::tuple{"Start", Qt::Key_R, Qt::ControlModifier},
                                         {"levelwahl", Qt::Key_R, Qt::ControlModifier},
                                         {"ImageR1", Qt::Key_F2, Qt::ShiftModifier},
                                         {"levelwahl", Qt::Key_F2, Qt::ShiftModifier}}) {
        SCOPED_TRACE(std::string(focus) + " " + QKeySequence(modifiers | key).toString().toStdString());
        Click("ImageU3");
        window->Timer1Timer();
        ASSERT_NE(window->Rules().GameBoard(), dealt);
        Find(focus)->setFocus();
        Press(key, modifiers);
        EXPECT_EQ(window->Rules().GameBoard(), dealt);
        ExpectCellsShow(dealt);
        EXPECT_EQ(window->Rules().State().Ticks, 0);
        EXPECT_FALSE(window->Rules().State().Finished);
        EXPECT_TRUE(window->Timer().isActive());
        EXPECT_EQ(Find<QComboBox>("levelwahl")->currentText(), "12");
    }
}

} // namespace

namespace {

// The link and F1 hand their address to the same launcher: one that ends
// without success gives one error box naming the address, as one that
// cannot start does; one that succeeds gives none.
TEST_F(Keyboard, LauncherThatFailsEndsInAnErrorBoxNamingTheAddress)
{
    const std::pair<const char*, std::function<void(Keyboard&)>> ways[] = {
        {"the link", [](Keyboard& test) { test.Click("LabelTovin"); }},
        {"F1", [](Keyboard& test) { test.Press(Qt::Key_F1); }},
    };
    for (int status : {0, 3, 4})
        for (const auto& [way, open] : ways) {
            SCOPED_TRACE(std::string(way) + ", exit status " + std::to_string(status));
            OpenActive();
            errors.clear();
            const std::vector<QUrl> opened = AddressesOpenedBy([&, open = open] { open(*this); }, status);
            ASSERT_EQ(opened.size(), 1u);
            if (status == 0) {
                EXPECT_TRUE(errors.empty()) << errors.front();
            } else {
                ASSERT_EQ(errors.size(), 1u);
                EXPECT_NE(errors[0].find(opened[0].toDisplayString().toStdString()), std::string::npos) << errors[0];
            }
        }
}

} // namespace
