#include "t_form1.h"

#include "accessibility.h"
#include "clickable_label.h"
#include "embedded_picture.h"
#include "level_table.h"
#include "move.h"
#include "picture_control.h"
#include "program_location.h"
#include "translate_text.h"
#include "window_fonts.h"
#include "window_layout.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace {

namespace Layout = WindowLayout;
using Fit = PictureControl::Fit;

void SetColour(QWidget* control, QPalette::ColorRole role, QColor colour)
{
    QPalette palette = control->palette();
    palette.setColor(role, colour);
    control->setPalette(palette);
}

// The level list's items are a fixed height.
class FixedHeightItems : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), Layout::LevelItemHeight};
    }
};

// The help page in the language the window speaks, beside the program.
QUrl HelpPageAddress(const std::filesystem::path& programFolder)
{
    return QUrl::fromLocalFile(QString::fromStdString(HelpPage(programFolder, CatalogLanguage()).string()));
}

QUrl DefaultLink(const QUrl& helpPage)
{
    if (const QUrl configured(KUBRIN_LINK_URL); !configured.isEmpty()) return configured;
    return helpPage;
}

// What the link label shows: a file's name, or a web address without its scheme.
QString ShortAddress(const QUrl& url)
{
    if (url.isLocalFile()) return url.fileName();
    return url.toString(QUrl::RemoveScheme | QUrl::RemoveUserInfo | QUrl::StripTrailingSlash).mid(2);
}

} // namespace

TForm1::TForm1(Options options)
    : programFile_(options.programFile.empty() ? ProgramFile() : options.programFile),
      reportError_(options.reportError ? options.reportError : ErrorBox(this)),
      helpPage_(HelpPageAddress(programFile_.parent_path())),
      link_(DefaultLink(helpPage_)),
      game_(*this, options.seeder, options.hintTables)
{
    InstallAccessibility();
    setObjectName(Layout::WindowName);
    setWindowTitle(WindowTexts::Caption);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // Title bars and window switchers show it small; the desktop takes the large
    // sizes from the icon theme. Decoding the 256 one cost 3 ms of each start.
    setWindowIcon(QIcon(QPixmap::fromImage(EmbeddedPicture("icon-64.png"))));
    setFont(SansFont(11));
    SetColour(this, QPalette::Window, QColor(192, 220, 192));
    resize(Layout::DesignedClient);
    for (PieceKind kind : {PieceKind::Empty, PieceKind::Triangle, PieceKind::Rectangle, PieceKind::Circle})
        ownPieces_[static_cast<int>(kind)] = &Own(EmbeddedPieceFile(kind));
    CreateControls();
    FormCreate();
    if (options.deal) game_.OfferDeal(*options.deal);
}

TForm1::TForm1() : TForm1(Options{}) {}

OwnPicture& TForm1::Own(const QString& file)
{
    return ownPictures_.try_emplace(file, file, WhiteKey::Transparent).first->second;
}

OwnPicture& TForm1::Scenery(const QString& file, QSize shown)
{
    return ownPictures_.try_emplace(file, file, shown).first->second;
}

TForm1::~TForm1() = default;

void TForm1::CreateControls()
{
    // From the bottom of the stacking order to the top.
    ImageBackground = new PictureControl("ImageBackground", rect(), Fit::Stretched, WhiteKey::Opaque, this);
    ImageBackground->SetPicture(Scenery("background.rgb32", Layout::ShownClient));
    CreateArrows();
    CreateLabels();
    CreateBoard();
    CreateLink();
    CreateStartButton();
    CreateLevelChoice();

    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    SetUpKeyboard();
}

void TForm1::CreateArrows()
{
    for (const Layout::Arrow& arrow : Layout::Arrows) {
        auto* control = new PictureControl(arrow.name, arrow.geometry, Fit::Stretched, WhiteKey::Transparent, this);
        control->SetPicture(Own(arrow.picture));  // eight pictures serve sixteen arrows
        control->setCursor(Qt::PointingHandCursor);
        // Tab only: a click moves the focus nowhere, so mouse play looks as it always did.
        control->setFocusPolicy(Qt::TabFocus);
        ring_[arrow.ring] = control;
        connect(control, &PictureControl::clicked, this, [this, cell = arrow.border] { BorderClick(cell); });
    }
}

void TForm1::CreateLabels()
{
    for (const Layout::Label& layout : Layout::Labels) {
        auto* label = new QLabel(layout.text, this);
        label->setObjectName(layout.name);
        label->setTextFormat(Qt::PlainText);  // a translation that looks like markup is shown as it is
        label->setFont(ComicFont(layout.pixelSize, true));
        SetColour(label, QPalette::WindowText, layout.colour);
        label->move(layout.place);
        label->adjustSize();
        label->setVisible(layout.shown);
    }
    Labelfuenf = findChild<QLabel*>("Labelfuenf");
    Labelvier = findChild<QLabel*>("Labelvier");
    Labelvie4 = findChild<QLabel*>("Labelvie4");
    LabelGewonnen = findChild<QLabel*>("LabelGewonnen");
    LabelTime = findChild<QLabel*>("LabelTime");
    Labelwsd = findChild<QLabel*>("Labelwsd");
}

void TForm1::CreateBoard()
{
    ImageRaster = new PictureControl("ImageRaster", Layout::Board, Fit::Stretched, WhiteKey::Opaque, this);
    ImageRaster->SetPicture(Scenery("board.rgb32", Layout::Board.size()));
    ImageRaster->setAccessibleName(AccessibleTexts::Board);

    for (int row = 0; row < Board::Size; ++row)
        for (int column = 0; column < Board::Size; ++column) {
            const QRect geometry(Layout::CellX[column], Layout::CellY[row], Layout::CellWidth[column],
                                 Layout::CellHeight);
            auto* cell =
                new CellControl(Layout::CellName({column, row}), geometry, Fit::Natural, WhiteKey::Transparent, this);
            if (BorderMove({column, row})) {
                cell->setCursor(Qt::PointingHandCursor);
                connect(cell, &PictureControl::clicked, this, [this, column, row] { BorderClick({column, row}); });
            } else {
                cell->setCursor(Qt::ForbiddenCursor);
            }
        }
}

void TForm1::CreateLink()
{
    LabelTovin = new ClickableLabel(ShortAddress(link_), this);
    LabelTovin->setObjectName("LabelTovin");
    LabelTovin->setTextFormat(Qt::PlainText);
    QFont linkFont = SansFont(13);
    linkFont.setBold(true);
    linkFont.setUnderline(true);
    LabelTovin->setFont(linkFont);
    SetColour(LabelTovin, QPalette::WindowText, Layout::LinkColour);
    LabelTovin->setCursor(Qt::PointingHandCursor);
    LabelTovin->setFocusPolicy(Qt::TabFocus);
    LabelTovin->move(Layout::Link);
    LabelTovin->adjustSize();
    connect(LabelTovin, &ClickableLabel::clicked, this, [this] { LabelTovinClick(); });
}

void TForm1::CreateStartButton()
{
    Start = new QPushButton(WindowTexts::StartButton, this);
    Start->setObjectName("Start");
    Start->setGeometry(Layout::StartButton);
    Start->setFont(ComicFont(16, false));
    Start->setCursor(Qt::PointingHandCursor);
    connect(Start, &QPushButton::clicked, this, [this] { StartClick(); });
}

void TForm1::CreateLevelChoice()
{
    levelwahl = new QComboBox(this);
    levelwahl->setObjectName("levelwahl");
    levelwahl->setEditable(true);
    levelwahl->setInsertPolicy(QComboBox::NoInsert);  // the list holds "1" to "12", whatever is typed
    // The box's own completer, once a key's change has been handled, writes
    // the text again and drops the selection the game set for the next key
    // to replace; among "1" to "12" it never completes anything anyway.
    levelwahl->setCompleter(nullptr);
    for (int level = FirstLevel; level <= LastLevel; ++level) levelwahl->addItem(QString::number(level));
    levelwahl->setFont(ComicFont(16, true));
    QPalette choicePalette = levelwahl->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
        choicePalette.setColor(role, QColor(0, 0, 128));
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        choicePalette.setColor(role, Layout::Yellow);
    levelwahl->setPalette(choicePalette);
    levelwahl->lineEdit()->setPalette(choicePalette);
    levelwahl->view()->setPalette(choicePalette);
    levelwahl->view()->setItemDelegate(new FixedHeightItems(levelwahl->view()));
    levelwahl->setCursor(Qt::PointingHandCursor);
    levelwahl->lineEdit()->setCursor(Qt::PointingHandCursor);
    levelwahl->move(Layout::LevelChoice);
    levelwahl->resize(Layout::LevelChoiceWidth, levelwahl->sizeHint().height());
    levelwahl->setEditText("1");
    // Qt on Linux names an editable combo box by its text; the line edit inside carries the name.
    for (QWidget* control : std::initializer_list<QWidget*>{levelwahl, levelwahl->lineEdit()})
        control->setAccessibleName(AccessibleTexts::Level);
    connect(levelwahl, &QComboBox::editTextChanged, this, [this] { levelwahlChange(); });
}
