#pragma once

#include "picture_control.h"
#include "piece_kind.h"

// A cell of the board: its picture, and the kind of piece it shows for a
// screen reader to name. After the end of a level that may differ from the
// board the rules keep turning.
class CellControl : public PictureControl {
    Q_OBJECT

public:
    using PictureControl::PictureControl;

    PieceKind ShownKind() const { return shownKind_; }
    // Whether the kind differs from the one shown before.
    bool SetShownKind(PieceKind kind) { return std::exchange(shownKind_, kind) != kind; }

private:
    PieceKind shownKind_ = PieceKind::Empty;
};
