// A system-wide install, which its user may not write to: the pictures go
// to the user's cache folder. Permissions do not hold for root, so root runs
// this suite as an unprivileged user (as_unprivileged_user.sh).
#include "file_bytes.h"
#include "piece_picture_names.h"
#include "window_fixture.h"

#include <QComboBox>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <unistd.h>

namespace {

struct ReadOnlyInstall : WindowFixture {
    fs::path install, cacheHome;

    void SetUp() override
    {
        if (geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
        std::string scratch = (fs::temp_directory_path() / "kubrin-read-only-XXXXXX").string();
        ASSERT_NE(mkdtemp(scratch.data()), nullptr);
        folder = scratch;
        install = folder / "install";
        cacheHome = folder / "cache";
        fs::create_directories(install);
        setenv("XDG_CACHE_HOME", cacheHome.c_str(), 1);
    }

    void TearDown() override
    {
        window.reset();
        if (folder.empty()) return;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_directory()) fs::permissions(entry.path(), fs::perms::owner_all);
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }

    void MakeReadOnly(const fs::path& place)
    {
        fs::create_directories(place);
        fs::permissions(place, fs::perms::owner_read | fs::perms::owner_exec);
    }

    void StartLevel(int level)
    {
        Find<QComboBox>("levelwahl")->setEditText(QString::number(level));
        Click("Start");
    }
};

TEST_F(ReadOnlyInstall, WhereThePicturesGo)
{
    struct Case {
        const char* name;
        std::function<void(ReadOnlyInstall&)> prepare;
        std::size_t errorBoxes;
        bool inCache;
        bool cacheNamed = false;  // in the error box
    };
    const Case cases[] = {
        {"program folder without write permission", [](ReadOnlyInstall& t) { t.MakeReadOnly(t.install); }, 0,
         true},
        {"picture folder beside the program without write permission",
         [](ReadOnlyInstall& t) { t.MakeReadOnly(t.install / "bmp"); }, 0, true},
        {"cache folder unwritable too",
         [](ReadOnlyInstall& t) {
             t.MakeReadOnly(t.install);
             t.MakeReadOnly(t.cacheHome);
         },
         1, false, true},
        {"damage beside the program: a file named bmp",
         [](ReadOnlyInstall& t) { std::ofstream(t.install / "bmp") << "x"; }, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.prepare(*this);
        errors.clear();
        TForm1& form = Open(5, install / "kubrin");
        const fs::path cachePictures = cacheHome / "kubrin" / "bmp";

        ASSERT_EQ(errors.size(), c.errorBoxes) << (errors.empty() ? "" : errors[0]);
        EXPECT_EQ(fs::exists(cachePictures), c.inCache);
        if (c.inCache) {
            for (const PiecePicture& piece : PiecePictures) {
                const std::string bytes = Bytes(cachePictures / piece.file);
                ASSERT_GT(bytes.size(), 30u) << piece.file;
                EXPECT_EQ(bytes.substr(0, 2), "BM") << piece.file;
                EXPECT_EQ(bytes[28], 24) << piece.file << ": bits per pixel";
                EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(bytes), "BMP").size(), QSize(60, 60)) << piece.file;
            }
            EXPECT_EQ(form.Paths().Of(PieceKind::Circle), (cachePictures / "Kreis.bmp").string());
        }
        if (c.cacheNamed) {
            EXPECT_NE(errors[0].find(cacheHome.string()), std::string::npos) << "names the cache folder too";
        }

        StartLevel(3);
        EXPECT_NE(CellPictures(), std::vector<QImage>(25, CellPictures()[0])) << "the circles are on the board";
        if (c.inCache) {
            // Every redraw reads the cache folder's files.
            fs::remove(cachePictures / "Kreis.bmp");
            Click("ImageO2");
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find((cachePictures / "Kreis.bmp").string()), std::string::npos) << errors[0];
        } else {
            Click("ImageO2");
            EXPECT_EQ(errors.size(), 1u) << "play goes on with the pictures held in memory";
        }
    }
}

} // namespace
