// The window's preparation: translation at creation, then the work of its
// first showing.
#include "t_form1.h"

#include "message_table.h"
#include "picture_control.h"
#include "platform_error.h"
#include "program_location.h"
#include "translate_window.h"
#include "version_record.h"
#include "window_layout.h"

#include <QLabel>
#include <QScreen>

void TForm1::FormCreate()
{
    TranslateWindow(*this);
    for (QLabel* label : findChildren<QLabel*>()) label->adjustSize();
}

// Not showEvent: that comes once Qt has made the native window, at the
// size and place the window had. Done here, before QWidget::setVisible
// makes it, the first showing's work gives the window its shown size and
// its centred place first, so it is made as it will be seen and is never
// resized or moved before it maps.
void TForm1::setVisible(bool visible)
{
    if (visible && !shownOnce_) {
        shownOnce_ = true;
        Guarded([this] { FormShow(); });
        // Without the picture files the game goes on with the pictures it holds.
        if (!picturesOnDisk_) FillCellViews();
        if (const QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    QWidget::setVisible(visible);
}

void TForm1::FormShow()
{
    setFixedSize(WindowLayout::ShownClient);
    ImageBackground->setGeometry(rect());
    AppendBuildToCaption();
    WritePictureFiles();
    FillCellViews();
}

// The pictures go into "bmp" beside the program. An install the user may not
// write to, such as the system's own, keeps them in the user's cache folder
// instead; damage beside the program is reported as it is.
void TForm1::WritePictureFiles()
{
    std::string failures;
    for (const std::string& parent : PictureFolderParents(programFile_)) {
        const std::string folder = parent + MessageText(Messages::PictureFolder);
        PicturePaths paths;
        paths.MakeFull(folder);
        const std::optional<WriteFailure> failure = WritePieceFiles(paths, folder);
        if (!failure) {
            picturePaths_ = paths;
            picturesOnDisk_ = true;
            return;
        }
        failures += (failures.empty() ? "" : "\n") + failure->text;
        if (!IsReadOnlyPlace(*failure)) break;
    }
    if (failures.empty()) failures = "No folder is known for the pictures";
    throw PlatformError(failures);
}

void TForm1::AppendBuildToCaption()
{
    const std::size_t size = VersionRecordSize(programFile_);
    if (size == 0) return;
    std::vector<char> record(size, '\0');
    if (!ReadVersionRecord(programFile_, record)) return;
    if (const auto version = LookupVersionValue(record, "StringFileInfo\\040904E4\\FileVersion"))
        setWindowTitle(windowTitle() + "     Build " + QString::fromStdString(*version));
}

void TForm1::FillCellViews()
{
    for (int column = 0; column < Board::Size; ++column)
        for (int row = 0; row < Board::Size; ++row) {
            CellControl* cell = findChild<CellControl*>(WindowLayout::CellName({column, row}));
            cellViews_[column][row] = cell;
            // Painted onto the scenery it stands on, a cell repaints alone when its piece changes.
            cell->SetBackdrop({ImageBackground, ImageRaster});
        }
}
