#include "catalog_environment.h"
#include "play_fixture.h"

#include <QAccessible>
#include <QLineEdit>

#include <set>

namespace {

struct Accessible : SpeaksLanguages<Play> {
    QAccessibleInterface* Of(const QString& control) { return QAccessible::queryAccessibleInterface(Find(control)); }
    std::string Name(const QString& control) { return Of(control)->text(QAccessible::Name).toStdString(); }
    std::string LevelBoxName()
    {
        return QAccessible::queryAccessibleInterface(Find<QComboBox>("levelwahl")->lineEdit())
            ->text(QAccessible::Name)
            .toStdString();
    }
    // Shows a board laid out in the test instead of a dealt one.
    void Show(std::initializer_list<std::pair<Cell, PieceKind>> pieces)
    {
        Board board;
        for (auto [cell, kind] : pieces) board.Put(cell, kind);
        window->Rules().LayBoard(board);
        window->ShowBoard(board);
    }
};

TEST_F(Accessible, ArrowsArePushButtonsNamedByTheirLine)
{
    Open();
    for (const ArrowCase& arrow : arrowCases) {
        SCOPED_TRACE(arrow.name);
        QAccessibleInterface* button = Of(arrow.name);
        EXPECT_EQ(button->role(), QAccessible::Button);
        EXPECT_EQ(Name(arrow.name), arrow.spokenName);
        EXPECT_TRUE(button->state().focusable);
        EXPECT_TRUE(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    EXPECT_EQ(Name("Start"), "Start Level");
    EXPECT_EQ(LevelBoxName(), "Level");
}

TEST_F(Accessible, TheBoardIsATableOfTwentyFiveCellsNamedByPlaceAndContent)
{
    Open();
    Show({{{3, 0}, PieceKind::Triangle}, {{0, 0}, PieceKind::Circle}, {{2, 4}, PieceKind::Rectangle}});
    QAccessibleInterface* board = Of("ImageRaster");
    EXPECT_EQ(board->role(), QAccessible::Table);
    EXPECT_EQ(board->text(QAccessible::Name), "Board");
    ASSERT_EQ(board->childCount(), 25);
    EXPECT_EQ(board->child(0)->text(QAccessible::Name), "Row 1, column 1: circle");
    EXPECT_EQ(board->child(3)->text(QAccessible::Name), "Row 1, column 4: triangle");
    EXPECT_EQ(board->child(22)->text(QAccessible::Name), "Row 5, column 3: rectangle");
    EXPECT_EQ(Name("Image23"), "Row 3, column 4: empty");
    for (int index = 0; index < 25; ++index) {
        QAccessibleInterface* cell = board->child(index);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->parent(), board);
        EXPECT_EQ(board->indexOfChild(cell), index);
    }

    // Each control is found once: the cells in the board, not in the window as well.
    QAccessibleInterface* form = QAccessible::queryAccessibleInterface(window.get());
    std::set<QObject*> found;
    int cellsInWindow = 0;
    for (int index = 0; index < form->childCount(); ++index) {
        QAccessibleInterface* child = form->child(index);
        found.insert(child->object());
        cellsInWindow += child->role() == QAccessible::Cell;
        EXPECT_EQ(form->indexOfChild(child), index);
        EXPECT_EQ(child->parent(), form);
    }
    EXPECT_EQ(cellsInWindow, 0);
    EXPECT_TRUE(found.count(Find("ImageRaster")) && found.count(Find("ImageO2")) && found.count(Find("Start")));
}

TEST_F(Accessible, AMoveRenamesTheCellsItChangesAndTellsOfThem)
{
    StartLevel(12);
    Show({{{2, 1}, PieceKind::Circle}});
    Click("ImageO2");
    EXPECT_EQ(Name("Image02"), "Row 1, column 3: circle");
    EXPECT_EQ(Name("Image12"), "Row 2, column 3: empty");
    EXPECT_EQ(Name("Image22"), "Row 3, column 3: empty");
}

// What Qt tells a listening screen reader of these changes is seen on the
// real bus (tests/e2e); offscreen there is none.
TEST_F(Accessible, TheClockTheResultsAndTheCompletionReadAsShown)
{
    StartLevel(1);
    Show({{{0, 0}, PieceKind::Triangle}, {{1, 0}, PieceKind::Triangle}, {{2, 0}, PieceKind::Triangle},
          {{3, 1}, PieceKind::Triangle}});
    EXPECT_TRUE(Of("Labelvier")->state().invisible);
    window->Timer1Timer();
    EXPECT_EQ(Of("LabelTime")->text(QAccessible::Name), "Rest: 04:59 ");

    Click("ImageO3");  // column 4 up takes (3,1) to (3,0): four triangles side by side in the top row
    EXPECT_FALSE(Of("Labelvier")->state().invisible);
    EXPECT_FALSE(Of("LabelGewonnen")->state().invisible);
    EXPECT_EQ(Of("LabelGewonnen")->text(QAccessible::Name), "Level 1 completed ");
}

TEST_F(Accessible, NamesSpeakTheUsersLanguage)
{
    SpeakGerman(KUBRIN_GAME_LOCALE);
    Open();
    EXPECT_EQ(Name("ImageL1"), "Zeile 2 nach links drehen");
    EXPECT_EQ(Name("ImageU3"), "Spalte 4 nach unten drehen");
    EXPECT_EQ(Name("ImageLO"), "Die Hauptdiagonale nach links oben drehen");
    EXPECT_EQ(Name("Image23"), "Zeile 3, Spalte 4: leer");
    EXPECT_EQ(Name("ImageRaster"), "Spielbrett");
    EXPECT_EQ(LevelBoxName(), "Level");
}

} // namespace
