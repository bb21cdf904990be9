#include "accessible_texts.h"
#include "catalog_environment.h"
#include "translate_window.h"
#include "window_texts.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(TranslateWindow, TranslatesCaptionTextsItemsToolTipsAndAccessibleNames)
{
    SpeakGerman(KUBRIN_GAME_LOCALE);
    QWidget window;
    window.setWindowTitle(WindowTexts::Caption);
    auto* label = new QLabel(WindowTexts::DirectionsHead, &window);
    auto* button = new QPushButton(WindowTexts::StartButton, &window);
    button->setToolTip(WindowTexts::Remaining);
    auto* combo = new QComboBox(&window);
    combo->addItems({"1", WindowTexts::Directions});
    combo->setAccessibleName(AccessibleTexts::Board);
    auto* untranslated = new QLabel("no such identifier", &window);
    auto* empty = new QLabel(&window);

    TranslateWindow(window);

    EXPECT_EQ(window.windowTitle().toStdString(),
              "Kubrin - ein Denkspiel mit drehenden Reihen, von den Kubrin-Entwicklern - kubrin.html");
    EXPECT_EQ(label->text().toStdString(), "Erlaubte Richtungen: ");
    EXPECT_EQ(button->text().toStdString(), "Level starten");
    EXPECT_EQ(button->toolTip().toStdString(), "Rest: 00:00 ");
    EXPECT_EQ(combo->itemText(0).toStdString(), "1");
    EXPECT_EQ(combo->itemText(1).toStdString(), "alle Richtungen");
    EXPECT_EQ(combo->accessibleName().toStdString(), "Spielbrett");
    EXPECT_EQ(untranslated->text().toStdString(), "no such identifier");
    EXPECT_TRUE(empty->text().isEmpty());
}

} // namespace
