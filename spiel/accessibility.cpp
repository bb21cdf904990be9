/*
 * Gives Qt's accessibility layer interfaces of its own for the window, the arrows, the board and
 * its cells, which a factory picks by object name. The tree a reader walks differs from the widget
 * tree: the window leaves the cells out of its children, the board lists them as its own, and each
 * cell names the board as its parent. These three views have to agree, or a reader going down and
 * up again would end somewhere else. Names are worked out at each query, and AnnounceNameChange
 * tells a reader when to ask again.
 */
#include "accessibility.h"

#include "accessible_texts.h"
#include "cell_control.h"
#include "window_layout.h"

#include <QAccessibleWidget>

#include <optional>

namespace {

namespace Layout = WindowLayout;

// Empty breaks out instead of returning, so that a value outside the enumeration is also read as
// an empty cell.
const char* KindName(PieceKind kind)
{
    switch (kind) {
    case PieceKind::Circle: return AccessibleTexts::Circle;
    case PieceKind::Triangle: return AccessibleTexts::Triangle;
    case PieceKind::Rectangle: return AccessibleTexts::Rectangle;
    case PieceKind::Empty: break;
    }
    return AccessibleTexts::Empty;
}

// The result points into the layout's own table, which is why ArrowButton can keep a reference to
// it. Null means the name belongs to no arrow.
const Layout::Arrow* ArrowNamed(const QString& name)
{
    for (const Layout::Arrow& arrow : Layout::Arrows)
        if (name == QLatin1String(arrow.name)) return &arrow;
    return nullptr;
}

class ArrowButton : public QAccessibleWidget {
public:
    ArrowButton(PictureControl* control, const Layout::Arrow& arrow)
        : QAccessibleWidget(control, QAccessible::Button), arrow_(arrow)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
        return QString::fromStdString(arrow_.words.Spoken());
    }

    // The base class offers no press for a plain widget, whatever its role, so the action is added
    // here and handled in doAction.
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override
    {
        if (action != pressAction()) return QAccessibleWidget::doAction(action);
        // Emitting the control's own signal runs whatever is connected to a click. The cast holds
        // because the constructor takes only a PictureControl.
        emit static_cast<PictureControl*>(widget())->clicked();
    }

private:
    const Layout::Arrow& arrow_;
};

// A cell says what it shows, which after the end of a level may differ
// from the board the rules keep turning.
class BoardCell : public QAccessibleWidget {
public:
    BoardCell(PictureControl* control, Cell cell) : QAccessibleWidget(control, QAccessible::Cell), cell_(cell) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
        const auto* control = qobject_cast<const CellControl*>(widget());
        // A control that is not a CellControl has no kind to ask for and is read as empty.
        const PieceKind shown = control ? control->ShownKind() : PieceKind::Empty;
        return QString::fromStdString(AccessibleTexts::CellWords(cell_.column, cell_.row, KindName(shown)));
    }

    // The inherited parent would be the widget's own, whose child list omits the cells.
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(widget()->parentWidget()->findChild<PictureControl*>("ImageRaster"));
    }

private:
    Cell cell_;
};

// The cells are the window's controls, but a reader finds them in the board,
// row by row.
class BoardTable : public QAccessibleWidget {
public:
    explicit BoardTable(PictureControl* board) : QAccessibleWidget(board, QAccessible::Table) {}

    int childCount() const override { return Board::Size * Board::Size; }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount()) return nullptr;
        // With five cells to a row, index 7 is column 2 of row 1; indexOfChild turns that back
        // into 1 * 5 + 2 = 7.
        const Cell cell{index % Board::Size, index / Board::Size};
        return QAccessible::queryAccessibleInterface(
            widget()->parentWidget()->findChild<PictureControl*>(Layout::CellName(cell)));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto cell = child ? Layout::CellNamed(child->object()->objectName()) : std::nullopt;
        return cell ? cell->row * Board::Size + cell->column : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int index = 0; index < childCount(); ++index)
            if (QAccessibleInterface* cell = child(index); cell && cell->rect().contains(x, y)) return cell;
        return nullptr;
    }
};

// The window, with the cells left to the board.
class GameWindow : public QAccessibleWidget {
public:
    explicit GameWindow(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return int(Children().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = Children();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(Children().indexOf(child->object())) : -1;
    }

private:
    // Built anew for each query, so an index holds only while the window's children stay the same.
    // Dialogs owned by the window are windows themselves and are left out.
    QList<QWidget*> Children() const
    {
        QList<QWidget*> children;
        for (QWidget* control : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!control->isWindow() && !Layout::CellNamed(control->objectName())) children.append(control);
        return children;
    }
};

// The window and its pictures are known by their object names.
QAccessibleInterface* InterfaceFor(const QString&, QObject* object)
{
    // Both tests are needed: other windows fall through and keep the interface Qt gives them.
    if (object->isWidgetType() && static_cast<QWidget*>(object)->isWindow() &&
        object->objectName() == QLatin1String(Layout::WindowName))
        return new GameWindow(static_cast<QWidget*>(object));
    auto* control = qobject_cast<PictureControl*>(object);
    if (!control) return nullptr;
    if (const Layout::Arrow* arrow = ArrowNamed(control->objectName())) return new ArrowButton(control, *arrow);
    if (const auto cell = Layout::CellNamed(control->objectName())) return new BoardCell(control, *cell);
    if (control->objectName() == QLatin1String("ImageRaster")) return new BoardTable(control);
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    // The initializer of a local static runs once, so later calls do nothing.
    static const bool installed = [] {
        QAccessible::installFactory(InterfaceFor);
        return true;
    }();
    (void)installed;
}

void AnnounceNameChange(QObject* control)
{
    // Without a listening screen reader a move costs nothing more.
    if (!QAccessible::isActive()) return;
    // The event carries no text: a reader asks the control for its name afterwards, so the control
    // must already show its new state.
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}
