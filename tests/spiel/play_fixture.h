#pragma once

#include "arrow_cases.h"
#include "move.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QObject>
#include <QUrl>

#include <functional>
#include <vector>

// The window in play: the table of what every click does, and a fixture that
// starts a level.

inline QString CellName(Cell cell) { return QString("Image%1%2").arg(cell.row).arg(cell.column); }

// Every clickable control and the move its click makes; the keyboard and
// screen readers press the arrows among them.
struct ClickCase {
    const char* control;
    Move move;
};

inline const std::vector<ClickCase> clickCases = [] {
    std::vector<ClickCase> cases;
    for (const ArrowCase& arrow : arrowCases) {
        cases.push_back({arrow.name, arrow.move});
        cases.push_back({arrow.borderCell, arrow.move});
    }
    return cases;
}();

struct Play : WindowFixture {
    void StartLevel(int level, std::uint32_t seed = 3)
    {
        Open(seed);
        Find<QComboBox>("levelwahl")->setEditText(QString::number(level));
        Click("Start");
    }
    bool Shown(const char* label) { return Find(label)->isVisible(); }
    std::string Text(const char* label) { return Find<QLabel>(label)->text().toStdString(); }

    // The cells show the board: each picture is the one of its cell's kind.
    void ExpectCellsShow(const Board& board)
    {
        for (int column = 0; column < 5; ++column)
            for (int row = 0; row < 5; ++row) {
                const QImage expected = QImage(QString::fromStdString(window->Paths().Of(board.At({column, row}))))
                                            .convertToFormat(QImage::Format_ARGB32);
                EXPECT_EQ(window->CellView({column, row})->Picture().pixel(30, 30),
                          expected.pixel(30, 30) == 0xFFFFFFFF ? 0u : expected.pixel(30, 30))
                    << column << "," << row;
            }
    }
};

// Stands in for the desktop's handler of file addresses.
class AddressRecorder : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened.push_back(url); }
};

// The file addresses handed to the desktop while act runs.
inline std::vector<QUrl> AddressesOpenedBy(const std::function<void()>& act)
{
    AddressRecorder recorder;
    QDesktopServices::setUrlHandler("file", &recorder, "Open");
    act();
    QDesktopServices::unsetUrlHandler("file");
    return recorder.opened;
}
