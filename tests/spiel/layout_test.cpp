#include "arrow_cases.h"
#include "catalog_environment.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

struct ControlCase {
    std::string name;
    QRect geometry;  // width and height 0: sized to its text
    bool visible;
    const char* text;  // nullptr: the control shows no text
    Qt::CursorShape cursor;
};

constexpr auto Hand = Qt::PointingHandCursor;
constexpr auto Arrow = Qt::ArrowCursor;
constexpr auto No = Qt::ForbiddenCursor;

std::vector<ControlCase> ControlCases()
{
    std::vector<ControlCase> cases{
        {"ImageBackground", {0, 0, 772, 462}, true, nullptr, Arrow},
    };
    for (const ArrowCase& arrow : arrowCases) cases.push_back({arrow.name, arrow.geometry, true, nullptr, Hand});
    cases.insert(cases.end(), {
        {"Labelfuenf", {464, 224, 0, 0}, false, "5 circles         OK ", Arrow},
        {"Labelvier", {464, 256, 0, 0}, false, "4 triangles      OK ", Arrow},
        {"LabelGewonnen", {472, 16, 0, 0}, false, "Level 00 completed ", Arrow},
        {"Labelvie4", {464, 288, 0, 0}, false, "4 rectangles    OK ", Arrow},
        {"LabelTime", {464, 160, 0, 0}, true, "Rest: 00:00 ", Arrow},
        {"Labelwsd", {466, 394, 0, 0}, true, "all directions", Arrow},
        {"Labellevel", {496, 64, 0, 0}, true, "LEVEL: ", Arrow},
        {"Label1", {465, 362, 0, 0}, true, "Allowed directions : ", Arrow},
        {"ImageRaster", {64, 64, 313, 313}, true, nullptr, Arrow},
    });
    const int x[] = {64, 126, 190, 252, 314}, width[] = {63, 65, 62, 64, 63}, y[] = {64, 126, 188, 250, 314};
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column) {
            const bool inner = row >= 1 && row <= 3 && column >= 1 && column <= 3;
            cases.push_back({"Image" + std::to_string(row) + std::to_string(column), {x[column], y[row], width[column], 64}, true, nullptr,
                             inner ? No : Hand});
        }
    cases.push_back({"LabelTovin", {656, 438, 0, 0}, true, "kubrin.html", Hand});
    cases.push_back({"Start", {496, 104, 129, 33}, true, "Start Level", Hand});
    cases.push_back({"levelwahl", {568, 64, 57, 0}, true, "1", Hand});
    return cases;
}

QString TextOf(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    if (auto* button = qobject_cast<QPushButton*>(control)) return button->text();
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText();
    return {};
}

using Layout = WindowFixture;

TEST_F(Layout, EveryControlStandsWhereTheDesignPutsIt)
{
    TForm1& form = Open();
    EXPECT_EQ(form.size(), QSize(772, 462));
    int stackingIndex = -1;
    const QObjectList& stack = form.children();
    for (const ControlCase& c : ControlCases()) {
        SCOPED_TRACE(c.name);
        QWidget* control = Find(QString::fromStdString(c.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parentWidget(), &form);
        EXPECT_EQ(control->pos(), c.geometry.topLeft());
        if (c.geometry.width()) {
            EXPECT_EQ(control->width(), c.geometry.width());
        } else {
            EXPECT_EQ(control->size(), control->sizeHint()) << "sized to its text";
        }
        if (c.geometry.height()) {
            EXPECT_EQ(control->height(), c.geometry.height());
        }
        EXPECT_EQ(control->isVisibleTo(&form), c.visible);
        EXPECT_EQ(TextOf(control).toStdString(), c.text ? c.text : "");
        EXPECT_EQ(control->cursor().shape(), c.cursor);
        const int index = stack.indexOf(control);
        EXPECT_GT(index, stackingIndex) << "drawn over the controls listed before it";
        stackingIndex = index;
    }
}

TEST_F(Layout, RightPanelFitsTheShownWidth)
{
    TForm1& form = Open();
    for (QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->objectName() != "ImageBackground") {
            EXPECT_LE(control->geometry().right(), 772) << control->objectName().toStdString();
        }
}

TEST_F(Layout, FontsColoursAndChoiceList)
{
    Open();
    const QFont time = Find("LabelTime")->font();
    EXPECT_EQ(time.pixelSize(), 32);
    EXPECT_TRUE(time.bold() && time.italic());
    const QString family = QFontInfo(time).family();
    EXPECT_TRUE(family == "Comic Sans MS" || family == "Comic Neue") << family.toStdString();
    const QString windowFamily = QFontInfo(Find("LabelTovin")->font()).family();
    EXPECT_TRUE(windowFamily == "MS Sans Serif" || windowFamily == "DejaVu Sans") << windowFamily.toStdString();
    EXPECT_EQ(Find("LabelTime")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(Find("Labellevel")->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_EQ(Find("Labelfuenf")->font().pixelSize(), 19);
    EXPECT_FALSE(Find("Start")->font().bold());
    EXPECT_EQ(Find("Start")->font().pixelSize(), 16);
    const QFont link = Find("LabelTovin")->font();
    EXPECT_TRUE(link.bold() && link.underline());
    EXPECT_EQ(link.pixelSize(), 13);
    EXPECT_EQ(Find("LabelTovin")->palette().color(QPalette::WindowText), QColor(39, 172, 216));

    auto* choice = Find<QComboBox>("levelwahl");
    EXPECT_TRUE(choice->isEditable());
    ASSERT_EQ(choice->count(), 12);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(choice->itemText(i), QString::number(i + 1));
    EXPECT_EQ(choice->palette().color(QPalette::Base), QColor(0, 0, 128));
    EXPECT_EQ(choice->palette().color(QPalette::Text), QColor(255, 255, 0));
    EXPECT_TRUE(choice->font().bold() && choice->font().italic());
}

TEST_F(Layout, CaptionIsExactlyOursWithoutAnAppendedName)
{
    TForm1& form = Open();
    EXPECT_EQ(form.windowTitle().toStdString(),
              "Kubrin - a puzzle of rotating lines, by the Kubrin developers - kubrin.html")
        << "the test program carries no version record";
    EXPECT_FALSE(form.Timer().isActive()) << "no level runs before the first click";
}

TEST_F(Layout, WindowIsFixedWithoutMinimiseOrMaximiseAndCentredAtFirstShow)
{
    TForm1& form = Open();
    EXPECT_EQ(form.minimumSize(), QSize(772, 462));
    EXPECT_EQ(form.maximumSize(), form.minimumSize());
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << "the buttons are ours to choose, not the platform's";
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    const QPoint offCentre = form.frameGeometry().center() - form.screen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << "," << offCentre.y();
}

// The window built in the given catalogs' German.
using InGerman = SpeaksLanguages<WindowFixture>;

TEST_F(InGerman, EveryLabelIsTheSizeOfItsTranslatedText)
{
    SpeakGerman(KUBRIN_GAME_LOCALE);
    Open();
    Click("Start");
    ASSERT_EQ(Find<QLabel>("Label1")->text().toStdString(), "Erlaubte Richtungen: ");
    for (QLabel* label : window->findChildren<QLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(label->size(), label->sizeHint()) << label->text().toStdString();
    }
}

TEST_F(InGerman, TextsThatLookLikeMarkupAreShownAsTheyAre)
{
    SpeakGerman(KUBRIN_MARKUP_LOCALE);
    Open();
    for (const char* name : {"Labellevel", "Label1"}) {
        SCOPED_TRACE(name);
        const QLabel* label = Find<QLabel>(name);
        ASSERT_TRUE(label->text().contains(';') || label->text().contains('<')) << label->text().toStdString();
        // Rendered as markup, the tags and entities would take no room.
        EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()));
    }
}

} // namespace
