// Every shipped language in the real window: each text in the window's own
// font, each label in its place, and the link to the page in that language.
#include "catalog_environment.h"
#include "file_bytes.h"
#include "message_table.h"
#include "play_fixture.h"
#include "window_fixture.h"
#include "window_layout.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyleOptionButton>

#include <map>

namespace {

// The catalogs of po/LINGUAS, and English.
std::vector<std::string> Languages()
{
    std::vector<std::string> languages{"en"};
    for (const QString& language : QString(KUBRIN_LANGUAGES).split(',', Qt::SkipEmptyParts))
        languages.push_back(language.toStdString());
    return languages;
}

void Speak(const std::string& language) { SpeakLanguage(language, KUBRIN_GAME_LOCALE); }

QString Translated(const char* text) { return QString::fromStdString(TranslateText(text)); }

// Every text a label may show in the language spoken now, as the window and
// the rules write it.
std::map<QString, QStringList> LabelTexts()
{
    const MessageTable messages(TranslateText);
    const auto message = [&](int index) { return QString::fromStdString(messages.Text(index)); };
    return {
        {"Labelfuenf", {Translated(WindowTexts::CirclesOk)}},
        {"Labelvier", {Translated(WindowTexts::TrianglesOk)}},
        {"Labelvie4", {Translated(WindowTexts::RectanglesOk)}},
        {"LabelGewonnen", {Translated(WindowTexts::Completed), message(4) + "12" + message(5), message(6)}},
        {"LabelTime", {Translated(WindowTexts::Remaining), message(7) + "05:00 ", message(8)}},
        {"Labelwsd", {message(0), message(1), message(2), message(3)}},
        {"Labellevel", {Translated(WindowTexts::LevelHead)}},
        {"Label1", {Translated(WindowTexts::DirectionsHead)}},
    };
}

// Characters the font lacks, which Qt would draw from a fallback font.
QString Missing(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    QString missing;
    for (char32_t c : text.toUcs4())
        if (!metrics.inFontUcs4(c)) missing += QString::fromUcs4(&c, 1);
    return missing;
}

using Translations = SpeaksLanguages<WindowFixture>;

TEST_F(Translations, EveryTextInTheWindowsFontAndInItsPlace)
{
    const QRect shown(QPoint(0, 0), WindowLayout::ShownClient);
    // The right panel and the arrows beside it: no two may overlap.
    const QStringList panel{"LabelGewonnen", "Labellevel", "levelwahl", "Start", "LabelTime", "Labelfuenf",
                            "Labelvier", "Labelvie4", "Label1", "Labelwsd", "LabelTovin",
                            "ImageRO", "ImageR1", "ImageR2", "ImageR3", "ImageRU"};
    for (const std::string& language : Languages()) {
        SCOPED_TRACE(language);
        Speak(language);
        TForm1& form = Open();
        EXPECT_EQ(CatalogLanguage(), language == "en" ? "" : language);

        std::map<QString, QRect> widest;
        for (const auto& [name, texts] : LabelTexts()) {
            auto* label = Find<QLabel>(name);
            ASSERT_NE(label, nullptr);
            const QString family = QFontInfo(label->font()).family();
            EXPECT_TRUE(family == "Comic Sans MS" || family == "Comic Neue") << family.toStdString();
            for (const QString& text : texts) {
                SCOPED_TRACE(name.toStdString() + " \"" + text.toStdString() + "\"");
                EXPECT_EQ(Missing(label->font(), text).toStdString(), "");
                label->setText(text);
                label->adjustSize();
                EXPECT_TRUE(shown.contains(label->geometry())) << "right edge " << label->geometry().right();
                widest[name] = widest[name].united(label->geometry());
            }
        }
        for (const QString& name : panel)
            if (!widest.count(name)) widest[name] = Find(name)->geometry();
        for (auto a = widest.begin(); a != widest.end(); ++a)
            for (auto b = std::next(a); b != widest.end(); ++b)
                EXPECT_FALSE(a->second.intersects(b->second))
                    << a->first.toStdString() << " overlaps " << b->first.toStdString();

        auto* start = Find<QPushButton>("Start");
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->text(), Translated(WindowTexts::StartButton));
        EXPECT_EQ(Missing(start->font(), start->text()).toStdString(), "");
        QStyleOptionButton option;
        option.initFrom(start);
        const QRect contents = start->style()->subElementRect(QStyle::SE_PushButtonContents, &option, start);
        EXPECT_LE(start->fontMetrics().horizontalAdvance(start->text()), contents.width())
            << "the caption fits inside the button";
        EXPECT_LE(start->sizeHint().width(), start->width());

        // The "OK" of the three results stands in one column.
        std::vector<int> okAt;
        for (const char* name : {"Labelfuenf", "Labelvier", "Labelvie4"}) {
            auto* label = Find<QLabel>(name);
            ASSERT_TRUE(label->text().endsWith("OK ")) << label->text().toStdString();
            okAt.push_back(label->x() + label->fontMetrics().horizontalAdvance(label->text().chopped(3)));
        }
        const auto [left, right] = std::minmax_element(okAt.begin(), okAt.end());
        EXPECT_LE(*right - *left, 4) << "OK at " << okAt[0] << ", " << okAt[1] << ", " << okAt[2];

        // The fixed fragments written at run time stay as the first showing has them.
        EXPECT_TRUE(Translated(WindowTexts::Remaining).startsWith("Rest: "));
        EXPECT_TRUE(Translated(WindowTexts::Completed).startsWith("Level "));
        form.close();
    }
}

// Stands in for the desktop's handler of file addresses.
std::string PageLanguage(const fs::path& page)
{
    const std::string text = Bytes(page);
    const auto at = text.find(" lang=\"");
    if (at == std::string::npos) return {};
    return text.substr(at + 7, text.find('"', at + 7) - at - 7);
}

TEST_F(Translations, LinkOpensThePageOfTheGamesLanguage)
{
    // The program's folder holds the pages as the game's folder does.
    const fs::path game = fs::path(KUBRIN_GAME_LOCALE).parent_path();
    fs::create_directory_symlink(game / "help", folder / "help");
    fs::create_symlink(game / "kubrin.html", folder / "kubrin.html");
    std::vector<std::string> languages = Languages();
    languages.push_back("ja");  // no catalog, no page
    for (const std::string& language : languages) {
        SCOPED_TRACE(language);
        Speak(language);
        Open();
        const std::vector<QUrl> opened = AddressesOpenedBy([this] { Click("LabelTovin"); });
        ASSERT_EQ(opened.size(), 1u);
        const bool english = language == "en" || language == "ja";
        const fs::path expected = english ? folder / "kubrin.html" : folder / "help" / language / "kubrin.html";
        EXPECT_EQ(opened[0].toLocalFile().toStdString(), expected.string());
        std::string tag = english ? "en" : language;
        std::replace(tag.begin(), tag.end(), '_', '-');
        EXPECT_EQ(PageLanguage(expected), tag);
        EXPECT_EQ(Find("LabelTovin")->property("text").toString(), "kubrin.html") << "the label keeps its text";
    }
}

} // namespace

