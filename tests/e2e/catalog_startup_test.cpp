// The real program started in German beside damaged catalogs of its own:
// it must come up, in English where its catalog is unusable, in German
// where it is sound.
#include "catalog_bytes.h"
#include "x_session.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using namespace e2e;

using Damage = std::function<void(std::string& mo)>;

// How default.mo comes to be in the game's German folder. Only File reads the shipped catalog and
// calls damage, so the cases with another value carry Keep merely to fill the field.
enum class Put { Nothing, File, Pipe, Huge };

// The name also becomes the case's folder under scratch, so it must be unique and hold no slash:
// with a repeated name the link would fail on the existing program, and the copy after it would
// throw.
struct CatalogCase {
    const char* name;
    Put put;
    Damage damage;  // done to the shipped catalog's bytes
    bool german;
};

constexpr auto Keep = [](std::string&) {};

const char* const EnglishCaption = "Kubrin - a puzzle of rotating lines, by the Kubrin developers - kubrin.html";
const char* const GermanCaption = "Kubrin - ein Denkspiel mit drehenden Reihen, von den Kubrin-Entwicklern - kubrin.html";

// Table offsets are rounded to whole words, so that their position is wrong but not their
// alignment. For a file of 1001 bytes the originals table moves to (250 + 16) * 4 = 1064, beyond
// the end, and the hash table to (250 - 1) * 4 = 996, where it starts inside and has five bytes
// left.
const CatalogCase cases[] = {
    // The first English and the first German case give the screens the others are compared with.
    {"no catalog", Put::Nothing, Keep, false},
    {"sound", Put::File, Keep, true},
    {"byte order swapped", Put::File, [](std::string& mo) { mo = Bytes(KUBRIN_BIG_ENDIAN_CATALOG); }, true},
    {"originals table past the end", Put::File, [](std::string& mo) { SetWord(mo, 12, (mo.size() / 4 + 16) * 4); }, false},
    {"translations table far past the end", Put::File, [](std::string& mo) { SetWord(mo, 16, 0x7ffffff0); }, false},
    {"hash table past the end", Put::File, [](std::string& mo) { SetWord(mo, 24, (mo.size() / 4 - 1) * 4); }, false},
    {"string offset past the end", Put::File, [](std::string& mo) { SetWord(mo, Word(mo, 12) + 4, mo.size() + 100); }, false},
    {"length running past the end", Put::File, [](std::string& mo) { SetWord(mo, LastTranslation(mo), mo.size()); }, false},
    {"missing NUL", Put::File,
     [](std::string& mo) {
         // The entry at last holds the length, and the word after it the offset. A string of
         // length 5 at offset 200 fills bytes 200 to 204, so its NUL is byte 205, the sum of the
         // two.
         const std::size_t last = LastTranslation(mo);
         mo[Word(mo, last + 4) + Word(mo, last)] = 'x';
     },
     false},
    {"hash slot beyond the count", Put::File,
     [](std::string& mo) {
         // Skips empty slots, which hold 0. A used slot holds a string's number counted from 1, so
         // with 40 strings the 47 written here names none. The loop has no bound: it needs a
         // catalog with at least one used slot.
         for (std::size_t slot = Word(mo, 24);; slot += 4)
             if (Word(mo, slot) != 0) return SetWord(mo, slot, Count(mo) + 7);
     },
     false},
    {"wrong magic", Put::File, [](std::string& mo) { mo[0] ^= 1; }, false},
    {"unknown revision", Put::File, [](std::string& mo) { SetWord(mo, 4, 0x20000); }, false},
    {"truncated inside the header", Put::File, [](std::string& mo) { mo.resize(27); }, false},
    {"truncated to half", Put::File, [](std::string& mo) { mo.resize(mo.size() / 2); }, false},
    {"last byte cut off", Put::File, [](std::string& mo) { mo.pop_back(); }, false},
    {"a named pipe", Put::Pipe, Keep, false},
    {"a sparse file of 64 GiB", Put::Huge, Keep, false},
};

class DamagedCatalog : public ::testing::Test {
protected:
    fs::path scratch = fs::path(KUBRIN_TEST_DIR) / "catalogs";
    XvfbDisplay display;

    void SetUp() override
    {
        // Leftovers of an earlier run would make the linking in Install fail. The folder must
        // exist again before the display starts, as it is handed over there.
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        ASSERT_TRUE(display.Start(scratch));
    }

    // A copy of the game (a hard link, so that it finds its catalogs
    // beside itself) with the given German catalog.
    fs::path Install(const CatalogCase& c)
    {
        const fs::path folder = scratch / c.name;
        const fs::path catalogs = folder / "locale/de/LC_MESSAGES";
        fs::create_directories(catalogs);
        std::error_code linkFailed;
        // Linking fails across file systems, for one; the error code keeps that from throwing, so
        // that a copy can take its place.
        fs::create_hard_link(KUBRIN_PROGRAM, folder / "kubrin", linkFailed);
        if (linkFailed) fs::copy_file(KUBRIN_PROGRAM, folder / "kubrin");
        // Opening a pipe for reading blocks until a writer comes, and none does here: a game that
        // simply opened it would hang.
        if (c.put == Put::Pipe) ::mkfifo((catalogs / "default.mo").c_str(), 0600);
        if (c.put == Put::Huge) {
            // The temporary stream closes at the end of this statement, so the byte is written
            // before the file is stretched to its full length.
            std::ofstream(catalogs / "default.mo", std::ios::binary) << "x";
            fs::resize_file(catalogs / "default.mo", std::uintmax_t(64) << 30);
        }
        if (c.put == Put::File) {
            // Read afresh for each case, so that damage does not add up.
            std::string mo = Bytes(fs::path(KUBRIN_PROGRAM).parent_path() / "locale/de/LC_MESSAGES/default.mo");
            c.damage(mo);
            std::ofstream(catalogs / "default.mo", std::ios::binary) << mo;
        }
        return folder / "kubrin";
    }

    struct Shown {
        bool mapped = false;
        bool alive = false;
        std::string caption;
        QImage panel;  // the right panel: button, labels and link
        std::string output;
    };

    // reference: the panel the window should come to show; without one, the
    // panel once painted and still.
    Shown Run(const fs::path& program, const QImage& reference)
    {
        Shown shown;
        const fs::path log = program.parent_path() / "output";
        // LC_ALL and LC_MESSAGES would override LANG, and gettext heeds LANGUAGE only where the
        // locale is not C. The display's variables come last, so they win over the earlier ones.
        Process game = Process::Start({program.string()},
                                      Environment{{"LC_ALL", {}}, {"LC_MESSAGES", {}}, {"QT_QPA_PLATFORM", {}},
                                                  {"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de"}} +
                                          display.Variables(),
                                      log);
        std::string window;
        // A game that ends early stops the wait at once instead of using up the 30 seconds; the
        // window's id then tells the two outcomes apart.
        shown.mapped = WaitFor([&] {
            return !(window = display.Window({"--class", "kubrin"})).empty() || !game.Running();
        }, 30s) && !window.empty();
        const std::optional<QPoint> position = shown.mapped ? display.Position(window) : std::nullopt;
        if (position) {
            shown.caption = display.X({"xdotool", "getwindowname", window}).output;
            if (!shown.caption.empty()) shown.caption.pop_back();
            const auto panel = [&] {
                return display.Screenshot(scratch / "shot.png").copy(QRect(*position + QPoint(440, 100), QSize(332, 362)));
            };
            QImage before;
            // Without a reference, two successive shots must match and two pixels must differ, one
            // in the panel's corner and one on the button, since a panel not yet painted is still
            // as well. On a timeout the last shot stays in shown.panel for the caller to compare.
            WaitFor([&] {
                shown.panel = panel();
                if (!reference.isNull()) return shown.panel == reference;
                const bool still = shown.panel == before && shown.panel.pixel(0, 0) != shown.panel.pixel(120, 20);
                before = shown.panel;
                return still;
            }, 10s);
        }
        // Asked before End, after which Running is false for any game. The log is read after End,
        // when the game can add nothing more.
        shown.alive = game.Running();
        game.End();
        shown.output = Bytes(log) + "\nThe game " + game.How() + ".";
        // The next case looks for its window by the same class and could otherwise find this one.
        WaitFor([&] { return display.Window({"--class", "kubrin"}).empty(); }, 5s);
        return shown;
    }
};

TEST_F(DamagedCatalog, GameStartsInEnglishUnlessItsCatalogIsSound)
{
    QImage english, german;
    for (const CatalogCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A reference to the language's picture: null in its first case, which makes Run wait for
        // a still panel and is then filled below for the later ones.
        QImage& expected = c.german ? german : english;
        const Shown shown = Run(Install(c), expected);
        ASSERT_TRUE(shown.mapped) << "the game's window came up\n" << shown.output;
        ASSERT_TRUE(shown.alive) << "and the game is still running\n" << shown.output;
        const std::string caption = c.german ? GermanCaption : EnglishCaption;
        EXPECT_EQ(shown.caption.substr(0, caption.size()), caption) << "before the build number";
        if (expected.isNull())
            expected = shown.panel;
        else
            EXPECT_TRUE(shown.panel == expected) << "the panel's button, labels and link as in the reference";
    }
    EXPECT_NE(english, german) << "the panel shows the language";
}

} // namespace
