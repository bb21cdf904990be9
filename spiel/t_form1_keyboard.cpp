// Play by keyboard: the Tab order, the arrows' ring, the hint, taking a move
// back and the shortcuts.
#include "t_form1.h"

#include "clickable_label.h"
#include "move.h"
#include "picture_control.h"
#include "translate_text.h"
#include "window_layout.h"

#include <QAccessible>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

#include <algorithm>
#include <optional>

namespace {

std::optional<QPoint> Direction(int key)
{
    switch (key) {
    case Qt::Key_Left: return QPoint(-1, 0);
    case Qt::Key_Right: return QPoint(1, 0);
    case Qt::Key_Up: return QPoint(0, -1);
    case Qt::Key_Down: return QPoint(0, 1);
    default: return std::nullopt;
    }
}

// Of an arrow's two neighbours in the ring, the one that lies the way the
// cursor key points; none when neither does (Up on the top side).
PictureControl* NeighbourToward(const std::array<PictureControl*, Board::BorderCells>& ring, int place,
                                QPoint direction)
{
    PictureControl* best = nullptr;
    int bestReach = 0;
    for (int step : {1, -1}) {
        PictureControl* neighbour = ring[(place + step + Board::BorderCells) % Board::BorderCells];
        const QPoint way = neighbour->geometry().center() - ring[place]->geometry().center();
        if (const int reach = QPoint::dotProduct(way, direction); reach > bestReach) {
            best = neighbour;
            bestReach = reach;
        }
    }
    return best;
}

} // namespace

void TForm1::SetUpKeyboard()
{
    setTabOrder(levelwahl, Start);
    QWidget* previous = Start;
    for (PictureControl* arrow : ring_) {
        setTabOrder(previous, arrow);
        previous = arrow;
    }
    setTabOrder(previous, LabelTovin);
    // Start has the focus first, as it had before the arrows could take it.
    Start->setFocus();

    // Keys no one types into the level box, so they can serve the whole window.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_N)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [this] { StartClick(); });
    // H is typed into the level box; Ctrl+H works there too.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_H), QKeySequence(Qt::CTRL | Qt::Key_H)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [this] { ShowHint(); });
    // Ctrl+Z in the level box takes back its typing, as any text box does.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this), &QShortcut::activated, this, [this] { Undo(); });
    // Shift+F2 as on the page, where the browser may keep Ctrl+R for itself.
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_R), QKeySequence(Qt::SHIFT | Qt::Key_F2)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [this] { RestartClick(); });
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [this] { ShowHelp(); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, this, [this] { close(); });
}

// The cursor keys an arrow does not take come here.
void TForm1::keyPressEvent(QKeyEvent* event)
{
    const auto place = std::find(ring_.begin(), ring_.end(), focusWidget());
    const auto direction = Direction(event->key());
    if (place == ring_.end() || !direction || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QWidget::keyPressEvent(event);
    if (PictureControl* neighbour = NeighbourToward(ring_, int(place - ring_.begin()), *direction))
        neighbour->setFocus(Qt::TabFocusReason);
}

// The hint shows as the keyboard focus on the arrow of its move, which Return
// then plays; a screen reader hears the focus land with the hint's words as
// the arrow's description, and where Qt can ask for it, the words announced.
void TForm1::ShowHint()
{
    Guarded([this] {
        const auto hint = game_.Hint();
        if (!hint) return;
        for (const WindowLayout::Arrow& arrow : WindowLayout::Arrows) {
            if (BorderMove(arrow.border) != *hint) continue;
            PictureControl* control = ring_[arrow.ring];
            const QString words = QString::fromStdString(TranslateText(arrow.hintName));
            const QString described = arrow.spokenLine ? words.arg(arrow.spokenLine) : words;
            // Asked again, as by a held key: the hint shows already, and a
            // screen reader is not told it thirty times a second.
            if (control->hasFocus() && control->accessibleDescription() == described) return;
            FocusSaying(control, described);
        }
    });
}

// A move taken back is said as the hint is, on the arrow that made it, which
// Return then plays again.
void TForm1::Undo()
{
    Guarded([this] {
        const auto taken = game_.Undo();
        if (!taken) return;
        for (const WindowLayout::Arrow& arrow : WindowLayout::Arrows) {
            if (BorderMove(arrow.border) != *taken) continue;
            const QString name = QString::fromStdString(TranslateText(arrow.spokenName));
            FocusSaying(ring_[arrow.ring], QString::fromStdString(TranslateText(AccessibleTexts::TakenBack))
                                               .arg(arrow.spokenLine ? name.arg(arrow.spokenLine) : name));
        }
    });
}

void TForm1::FocusSaying(PictureControl* arrow, const QString& words)
{
    ForgetHint();
    // Set before the focus moves, so the focus event carries it; on an
    // arrow that has the focus already, its change is told instead.
    arrow->setAccessibleDescription(words);
    arrow->setFocus(Qt::ShortcutFocusReason);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // A reader that tells focus changes only by names hears the words too.
    QAccessibleAnnouncementEvent announcement(arrow, arrow->accessibleDescription());
    QAccessible::updateAccessibility(&announcement);
#endif
}

// A hint holds for the position it was given on.
void TForm1::ForgetHint()
{
    // Only where one was given: each change is told to a screen reader.
    for (PictureControl* arrow : ring_)
        if (!arrow->accessibleDescription().isEmpty()) arrow->setAccessibleDescription(QString());
}
