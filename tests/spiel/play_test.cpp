#include "board_text.h"
#include "file_bytes.h"
#include "lined_up.h"
#include "move.h"
#include "play_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <sys/stat.h>

#include <deque>
#include <fstream>
#include <optional>

namespace {

TEST_F(Play, EveryClickableControlMakesItsMoveAndChecks)
{
    for (const ClickCase& c : clickCases) {
        SCOPED_TRACE(c.control);
        StartLevel(12);
        Board expected = window->Rules().GameBoard();
        c.move.ApplyTo(expected);
        Click(c.control);
        EXPECT_EQ(window->Rules().GameBoard(), expected);
        ExpectCellsShow(expected);
    }
}

TEST_F(Play, BorderCellClickEqualsItsArrowClick)
{
    StartLevel(8);
    Click("Image02");
    const Board afterCell = window->Rules().GameBoard();
    const auto cellPictures = CellPictures();
    const bool circlesShown = Shown("Labelfuenf"), completionShown = Shown("LabelGewonnen");

    StartLevel(8);
    Click("ImageO2");
    EXPECT_EQ(window->Rules().GameBoard(), afterCell);
    EXPECT_EQ(CellPictures(), cellPictures);
    EXPECT_EQ(Shown("Labelfuenf"), circlesShown);
    EXPECT_EQ(Shown("LabelGewonnen"), completionShown);
}

TEST_F(Play, InnerCellClickDoesNothing)
{
    StartLevel(12);
    const Board dealt = window->Rules().GameBoard();
    const auto pictures = CellPictures();
    for (const char* inner : {"Image11", "Image22", "Image33", "Image13"}) Click(inner);
    EXPECT_EQ(window->Rules().GameBoard(), dealt);
    EXPECT_EQ(CellPictures(), pictures);

    // Not even the check: on a board lined up already, only a move's check completes the level.
    StartLevel(1);
    const Board linedUp = BoardFromText({".....", ".DDDD", ".....", ".....", "....."});
    window->Rules().LayBoard(linedUp);
    for (const char* inner : {"Image11", "Image22", "Image33", "Image13"}) Click(inner);
    EXPECT_FALSE(Shown("Labelvier"));
    EXPECT_FALSE(Shown("LabelGewonnen"));
    for (int turn = 0; turn < Board::Size; ++turn) Click("ImageO2");
    EXPECT_EQ(window->Rules().GameBoard(), linedUp) << "five turns of a column put it back";
    EXPECT_TRUE(Shown("LabelGewonnen"));
}

TEST_F(Play, HiddenGridSelectsOnlyBorderCellsAndMovesWithoutChecking)
{
    StartLevel(12);
    const auto pictures = CellPictures();
    Board expected = window->Rules().GameBoard();
    bool maySelect = true;
    window->feldSelectCell(2, 2, maySelect);
    EXPECT_FALSE(maySelect);
    EXPECT_EQ(window->Rules().GameBoard(), expected);

    window->feldSelectCell(0, 3, maySelect);
    EXPECT_TRUE(maySelect);
    Move::ShiftRowLeft(3).ApplyTo(expected);
    EXPECT_EQ(window->Rules().GameBoard(), expected);
    EXPECT_EQ(CellPictures(), pictures) << "the grid's own click event runs the check, not the selection";
    window->feldClick();
    ExpectCellsShow(expected);
}

// The shortest clicks on border cells that line up level 1's triangles.
std::optional<std::vector<Cell>> Solve(const Board& start, int depth)
{
    std::vector<Cell> borders;
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 5; ++row)
            if (BorderMove({column, row})) borders.push_back({column, row});
    std::deque<std::pair<Board, std::vector<Cell>>> open{{start, {}}};
    while (!open.empty()) {
        auto [board, clicks] = open.front();
        open.pop_front();
        if (FindLinedUp(board, Restriction::None).triangles) return clicks;
        if (int(clicks.size()) == depth) continue;
        for (Cell border : borders) {
            Board next = board;
            BorderMove(border)->ApplyTo(next);
            auto more = clicks;
            more.push_back(border);
            open.emplace_back(next, more);
        }
    }
    return std::nullopt;
}

TEST_F(Play, LevelPlayedToCompletionByClicks)
{
    // A deal three clicks or fewer from done is among the first hundred
    // seeds; should the dealer never deal one, the search ends, not the
    // test's time.
    std::optional<std::vector<Cell>> clicks;
    for (std::uint32_t seed = 0; (!clicks || clicks->empty()) && seed < 100; ++seed) {
        StartLevel(1, seed);
        clicks = Solve(window->Rules().GameBoard(), 3);
    }
    ASSERT_TRUE(clicks && !clicks->empty()) << "no deal of 100 could be won in three clicks";
    ASSERT_TRUE(window->Timer().isActive());
    EXPECT_FALSE(Shown("LabelGewonnen"));
    for (Cell cell : *clicks) Click(CellName(cell));

    EXPECT_TRUE(Shown("LabelGewonnen"));
    EXPECT_EQ(Text("LabelGewonnen"), "Level 1 completed ");
    EXPECT_TRUE(Shown("Labelvier"));
    EXPECT_FALSE(Shown("Labelfuenf"));
    EXPECT_EQ(Find<QComboBox>("levelwahl")->currentText(), "2");
    EXPECT_EQ(window->Rules().State().Level, 2);

    const auto finalPictures = CellPictures();
    const std::string time = Text("LabelTime");
    for (const char* control : {"ImageO1", "Image20", "ImageRU"}) Click(control);
    window->Timer1Timer();
    EXPECT_EQ(CellPictures(), finalPictures) << "the position at the end stays on screen";
    EXPECT_EQ(Text("LabelTime"), time);
    EXPECT_TRUE(Shown("LabelGewonnen"));
}

TEST_F(Play, ClockCountsDownAndTimeOutFreezesTheBoard)
{
    StartLevel(12);
    EXPECT_EQ(Text("LabelTime"), "Rest: 00:00 ") << "a start leaves the time label alone";
    window->Timer1Timer();
    EXPECT_EQ(Text("LabelTime"), "Rest: 00:59 ");
    EXPECT_EQ(Find("LabelTime")->size(), Find("LabelTime")->sizeHint());
    for (int tick = 1; tick < 60; ++tick) window->Timer1Timer();
    EXPECT_EQ(Text("LabelTime"), "You loose ! ");
    EXPECT_EQ(Find<QComboBox>("levelwahl")->currentText(), "12");

    const auto pictures = CellPictures();
    const Board before = window->Rules().GameBoard();
    Click("ImageL2");
    EXPECT_NE(window->Rules().GameBoard(), before) << "the hidden board still turns";
    EXPECT_EQ(CellPictures(), pictures);
}

TEST_F(Play, ClockTicksEverySecondAndASecondStartKeepsItsRhythm)
{
    StartLevel(1);
    EXPECT_EQ(window->Timer().interval(), 1000);
    // Some of the second gone, so that a clock started anew would show.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Timer().isActive() && window->Timer().remainingTime() <= 900; },
                                5000));
    const int beforeSecondStart = window->Timer().remainingTime();
    Click("Start");
    const int afterSecondStart = window->Timer().remainingTime();
    EXPECT_TRUE(window->Timer().isActive());
    EXPECT_LE(afterSecondStart, beforeSecondStart) << "the time to the next tick goes on, not from 1000 ms again";
}

TEST_F(Play, DirectionsAndResultsFollowTheLevel)
{
    StartLevel(5);
    EXPECT_EQ(Text("Labelwsd"), "only top to bottom!     ");
    EXPECT_FALSE(Shown("Labelvier"));
    EXPECT_FALSE(Shown("LabelGewonnen"));
    StartLevel(1);
    EXPECT_EQ(Text("Labelwsd"), "all directions    ");
}

struct DamageCase {
    const char* name;
    void (*damage)(const fs::path& circle);
};

TEST_F(Play, DamagedPictureFileEndsTheNextMoveInTheErrorBox)
{
    const DamageCase cases[] = {
        {"deleted", [](const fs::path& circle) { fs::remove(circle); }},
        {"garbage", [](const fs::path& circle) { std::ofstream(circle, std::ios::binary) << std::string(3000, 'g'); }},
        {"truncated bitmap",
         [](const fs::path& circle) {
             const std::string bitmap = Bytes(circle);
             std::ofstream(circle, std::ios::binary | std::ios::trunc) << bitmap.substr(0, 40);
         }},
        {"replaced by a folder",
         [](const fs::path& circle) {
             fs::remove(circle);
             fs::create_directory(circle);
         }},
        {"dangling link",
         [](const fs::path& circle) {
             fs::remove(circle);
             fs::create_symlink(circle.parent_path() / "nowhere.bmp", circle);
         }},
        {"replaced by a named pipe",
         [](const fs::path& circle) {
             fs::remove(circle);
             ASSERT_EQ(::mkfifo(circle.c_str(), 0600), 0);
         }},
        {"a link to a named pipe",
         [](const fs::path& circle) {
             const fs::path pipe = circle.parent_path() / "pipe";
             ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
             fs::remove(circle);
             fs::create_symlink(pipe, circle);
         }},
        {"a link to an endless device",
         [](const fs::path& circle) {
             fs::remove(circle);
             fs::create_symlink("/dev/zero", circle);
         }},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        StartLevel(3);
        ASSERT_TRUE(errors.empty());
        const fs::path circle = folder / "bmp" / "Kreis.bmp";
        c.damage(circle);
        Click("ImageO2");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(circle.string()), std::string::npos) << errors[0];
        EXPECT_FALSE(window->Rules().State().Finished);
        Click("ImageO2");
        EXPECT_EQ(errors.size(), 2u) << "every redraw tries the file again";
        fs::remove_all(circle);
        fs::remove_all(folder / "bmp" / "pipe");
    }
}

// The cells that a redraw of board reads before the first one of kind.
int CellsReadBefore(const Board& board, PieceKind kind)
{
    for (int i = 0; i < 25; ++i)
        if (board.At({i / 5, i % 5}) == kind) return i;
    return 25;
}

TEST_F(Play, FailedRedrawLeavesTheLastPositionWhole)
{
    // A move after which a cell read before the first circle changes: read
    // and shown one by one, it would show the new position there and the
    // old one behind.
    std::optional<ClickCase> chosen;
    for (std::uint32_t seed = 1; !chosen && seed < 50; ++seed) {
        StartLevel(3, seed);
        const Board dealt = window->Rules().GameBoard();
        for (const ClickCase& c : clickCases) {
            Board next = dealt;
            c.move.ApplyTo(next);
            for (int i = 0; i < CellsReadBefore(next, PieceKind::Circle) && !chosen; ++i)
                if (next.At({i / 5, i % 5}) != dealt.At({i / 5, i % 5})) chosen = c;
            if (chosen) break;
        }
    }
    ASSERT_TRUE(chosen);
    const auto shown = CellPictures();
    fs::remove(folder / "bmp" / "Kreis.bmp");
    Click(chosen->control);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(CellPictures(), shown) << "after " << chosen->control;
}

TEST_F(Play, FailedRedrawOnTheCompletingMoveCompletesNothing)
{
    StartLevel(1);
    window->Rules().LayBoard(BoardFromText({".....", ".....", "D.DDD", ".....", "....."}));
    Board completed = window->Rules().GameBoard();
    Move::ShiftRowLeft(2).ApplyTo(completed);
    ASSERT_TRUE(FindLinedUp(completed, Restriction::None).triangles);

    fs::remove(folder / "bmp" / "Leer.bmp");
    Click("ImageL2");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Leer.bmp"), std::string::npos) << errors[0];
    EXPECT_FALSE(window->Rules().State().Finished);
    EXPECT_EQ(window->Rules().State().Level, 1);
    EXPECT_EQ(Find<QComboBox>("levelwahl")->currentText(), "1");
    EXPECT_FALSE(Shown("LabelGewonnen"));
}

TEST_F(Play, TypingOneThenZeroChoosesLevelTen)
{
    Open();
    QLineEdit* edit = Find<QComboBox>("levelwahl")->lineEdit();
    edit->clear();
    EXPECT_EQ(edit->text(), "1") << "the choice is never left empty";
    EXPECT_EQ(window->Rules().State().Level, 1);
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_0);
    EXPECT_EQ(edit->text(), "10");
    EXPECT_EQ(window->Rules().State().Level, 10);
    QTest::keyClick(edit, Qt::Key_0);
    EXPECT_EQ(edit->text(), "12") << "100 is beyond the last level";
    EXPECT_EQ(window->Rules().State().Level, 12);
}

TEST_F(Play, LinkHandsTheHelpPageToTheDesktop)
{
    Open();
    const std::vector<QUrl> opened = AddressesOpenedBy([this] { Click("LabelTovin"); });
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].isLocalFile());
    EXPECT_EQ(opened[0].fileName(), "kubrin.html");
    EXPECT_EQ(opened[0], window->LinkAddress());
}

TEST_F(Play, LinkWithoutALauncherEndsInAnErrorBoxNamingIt)
{
    Open();
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray(folder.c_str()));  // holds no xdg-open
    Click("LabelTovin");
    qputenv("PATH", path);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !errors.empty(); }, 10000));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(window->LinkAddress().toDisplayString().toStdString()), std::string::npos) << errors[0];
}

TEST(ErrorBox, ShowsItsMessageAsWritten)
{
    // A folder's name may hold what looks like markup.
    const QString message = "Cannot read the picture /tmp/<b>x</b>/bmp/Kreis.bmp: No such file or directory";
    std::optional<Qt::TextFormat> shownAs;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        for (const QLabel* label : box->findChildren<QLabel*>())
            if (label->text() == message) shownAs = label->textFormat();
        box->close();
    });
    ErrorBox(nullptr)(message);
    ASSERT_TRUE(shownAs) << "the box shows the message";
    EXPECT_EQ(*shownAs, Qt::PlainText);
}

} // namespace
