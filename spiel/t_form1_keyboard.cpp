// Play by keyboard: the Tab order, the arrows' ring, the hint, taking a move
// back and the shortcuts.
#include "t_form1.h"

#include "clickable_label.h"
#include "picture_control.h"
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

std::optional<KeyboardRing::CursorKey> CursorKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Left: return KeyboardRing::CursorKey::Left;
    case Qt::Key_Right: return KeyboardRing::CursorKey::Right;
    case Qt::Key_Up: return KeyboardRing::CursorKey::Up;
    case Qt::Key_Down: return KeyboardRing::CursorKey::Down;
    default: return std::nullopt;
    }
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
    const auto key = CursorKeyOf(event->key());
    if (place == ring_.end() || !key || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QWidget::keyPressEvent(event);
    if (const auto neighbour = KeyboardRing::NeighbourToward(int(place - ring_.begin()), *key))
        ring_[*neighbour]->setFocus(Qt::TabFocusReason);
}

// The hint shows as the keyboard focus on the arrow of its move, which Return
// then plays; a screen reader hears the focus land with the hint's words as
// the arrow's description, and where Qt can ask for it, the words announced.
void TForm1::ShowHint()
{
    Guarded([this] {
        const auto hint = game_.Hint();
        if (!hint) return;
        const WindowLayout::Arrow& arrow = WindowLayout::ArrowAt(hint->BorderCell());
        PictureControl* control = ring_[arrow.ring];
        const QString described = QString::fromStdString(arrow.words.Hint());
        // Asked again, as by a held key: the hint shows already, and a
        // screen reader is not told it thirty times a second.
        if (control->hasFocus() && control->accessibleDescription() == described) return;
        FocusSaying(control, described);
    });
}

// A move taken back is said as the hint is, on the arrow that made it, which
// Return then plays again.
void TForm1::Undo()
{
    Guarded([this] {
        const auto taken = game_.Undo();
        if (!taken) return;
        const WindowLayout::Arrow& arrow = WindowLayout::ArrowAt(taken->BorderCell());
        FocusSaying(ring_[arrow.ring], QString::fromStdString(arrow.words.TakenBack()));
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
