#pragma once

#include "board.h"
#include "cell_control.h"
#include "game.h"
#include "game_view.h"
#include "handler_guard.h"
#include "own_picture.h"
#include "picture_files.h"

#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>

class ClickableLabel;
class PictureControl;
class QComboBox;
class QKeyEvent;
class QLabel;
class QPushButton;

// The game's window: builds its controls, forwards every event to the
// rules and shows what the rules ask for.
class TForm1 : public QWidget, public GameView {
    Q_OBJECT

public:
    struct Options {
        std::filesystem::path programFile;  // empty: the running program's own
        ErrorReporter reportError;          // empty: the standard error box
        Game::Seeder seeder = Game::SeedFromClock;
        std::span<const std::uint8_t> hintTables;  // empty: built as a level starts
        std::optional<Deal> deal;                  // the first start's, when it plays that level
    };

    TForm1();
    explicit TForm1(Options options);
    ~TForm1() override;

    void setVisible(bool visible) override;

    // The handlers.
    void FormCreate();
    void FormShow();
    void AppendBuildToCaption();
    void StartClick();
    void levelwahlChange();
    void Timer1Timer();
    void feldClick();
    void feldSelectCell(int column, int row, bool& maySelect);
    void BorderClick(Cell border);
    void LabelTovinClick();
    void ShowHelp();
    void ShowHint();
    void Undo();
    void RestartClick();

    // What the rules ask to be shown.
    void StartClock() override;
    void ShowDirections(int index) override;
    void ShowKindResults(bool circles, bool triangles, bool rectangles) override;
    void HideCompletion() override;
    void ShowCompletion(int level) override;
    void ShowFinalCompletion() override;
    void ShowLevelChoice(int level) override;
    void ShowBoard(const Board& board) override;
    void ShowRemaining(int seconds) override;
    void ShowTimeUp() override;

    Game& Rules() { return game_; }
    const PicturePaths& Paths() const { return picturePaths_; }
    CellControl* CellView(Cell cell) const { return cellViews_[cell.column][cell.row]; }
    const QTimer& Timer() const { return Timer1; }
    QUrl LinkAddress() const { return link_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    void CreateArrows();
    void CreateLabels();
    void CreateBoard();
    void CreateLink();
    void CreateStartButton();
    void CreateLevelChoice();
    void WritePictureFiles();
    void SetUpKeyboard();
    void FillCellViews();
    OwnPicture& Own(const QString& file);  // a sprite
    OwnPicture& Scenery(const QString& file, QSize shown);
    void Guarded(const std::function<void()>& handler) { RunGuarded(reportError_, handler); }
    QImage CellPicture(PieceKind kind) const;
    void CurrentItemFollowsChoice();
    void ForgetHint();
    // The words a screen reader hears of a hint or a move taken back, on its arrow.
    void FocusSaying(PictureControl* arrow, const QString& words);

    std::filesystem::path programFile_;
    ErrorReporter reportError_;
    QUrl helpPage_;
    QUrl link_;
    Game game_;
    PicturePaths picturePaths_;
    bool shownOnce_ = false;
    bool picturesOnDisk_ = false;
    bool choiceTyped_ = false;  // the choice's handler runs for a change made in the box
    std::map<QString, OwnPicture> ownPictures_;  // by file, shared by the controls showing them
    std::array<OwnPicture*, PieceKindCount> ownPieces_{};      // by PieceKind, found once rather than at every redraw

    PictureControl* ImageBackground = nullptr;
    PictureControl* ImageRaster = nullptr;
    std::array<std::array<CellControl*, Board::Size>, Board::Size> cellViews_{};  // [column][row], as the board
    std::array<PictureControl*, Board::BorderCells> ring_{};  // the arrows in the keyboard's ring order
    QLabel* Labelfuenf = nullptr;
    QLabel* Labelvier = nullptr;
    QLabel* Labelvie4 = nullptr;
    QLabel* LabelGewonnen = nullptr;
    QLabel* LabelTime = nullptr;
    QLabel* Labelwsd = nullptr;
    ClickableLabel* LabelTovin = nullptr;
    QPushButton* Start = nullptr;
    QComboBox* levelwahl = nullptr;
    QTimer Timer1;
};
