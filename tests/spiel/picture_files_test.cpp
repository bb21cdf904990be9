// The piece picture files on their own: each kind's name and picture, why
// writing them failed, and what reading one takes for a picture.
#include "file_bytes.h"
#include "picture_files.h"
#include "piece_picture_names.h"
#include "platform_error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct PictureFiles : ::testing::Test {
    fs::path folder;

    void SetUp() override
    {
        folder = fs::path(KUBRIN_TEST_DIR) / ("PictureFiles." + std::string(::testing::UnitTest::GetInstance()
                                                                                ->current_test_info()
                                                                                ->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }

    PicturePaths PathsIn(const fs::path& pictures) const
    {
        PicturePaths paths;
        paths.MakeFull(pictures.string());
        return paths;
    }
};

TEST_F(PictureFiles, EachKindIsWrittenUnderItsNameAsItsCommittedDrawing)
{
    const fs::path pictures = folder / "a" / "bmp";
    const PicturePaths paths = PathsIn(pictures);
    ASSERT_FALSE(WritePieceFiles(paths, pictures)) << "the folder and its parents are made";
    for (const PiecePicture& piece : PiecePictures) {
        SCOPED_TRACE(piece.file);
        EXPECT_EQ(paths.Of(piece.kind), (pictures / piece.file).string());
        EXPECT_TRUE(Bytes(pictures / piece.file) == Bytes(fs::path(KUBRIN_PICTURES_DIR) / piece.committed));
    }
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(pictures)) ++files;
    EXPECT_EQ(files, 4) << "no temporary file is left";
}

struct WriteCase {
    const char* name;
    std::function<void(const fs::path& pictures)> block;
    std::errc error;
    bool readOnlyPlace;
    bool asRoot;  // whether root meets the block too: permissions do not hold for root
};

TEST_F(PictureFiles, AFailedWriteNamesThePlaceAndWhetherItIsTheUsersToWrite)
{
    const WriteCase cases[] = {
        {"folder name taken by a file", [](const fs::path& p) { std::ofstream(p) << "x"; }, std::errc::not_a_directory,
         false, true},
        {"picture name taken by a folder", [](const fs::path& p) { fs::create_directories(p / "Kreis.bmp" / "x"); },
         std::errc::is_a_directory, false, true},
        {"folder without write permission",
         [](const fs::path& p) {
             fs::create_directories(p);
             fs::permissions(p, fs::perms::owner_read | fs::perms::owner_exec);
         },
         std::errc::permission_denied, true, false},
    };
    for (const WriteCase& c : cases) {
        if (!c.asRoot && ::geteuid() == 0) continue;
        SCOPED_TRACE(c.name);
        const fs::path pictures = folder / c.name;
        c.block(pictures);
        const auto failure = WritePieceFiles(PathsIn(pictures), pictures);
        std::error_code ignored;
        fs::permissions(pictures, fs::perms::owner_all, fs::perm_options::add, ignored);  // for the clean-up
        ASSERT_TRUE(failure);
        EXPECT_TRUE(failure->error == c.error) << failure->text;
        EXPECT_NE(failure->text.find(pictures.string()), std::string::npos) << failure->text;
        EXPECT_EQ(IsReadOnlyPlace(*failure), c.readOnlyPlace);
        if (fs::is_directory(pictures)) {
            for (const auto& entry : fs::directory_iterator(pictures))
                EXPECT_NE(entry.path().filename().string().front(), '.') << "left behind: " << entry.path();
        }
    }
}

struct ReadCase {
    const char* name;
    std::function<void(const fs::path& file)> make;
    const char* why;  // in the error's words; nullptr: a picture
};

TEST_F(PictureFiles, ReadTakesOnlyAPictureInARegularFileAndNeverWaits)
{
    const fs::path circle = fs::path(KUBRIN_PICTURES_DIR) / "circle.bmp";
    const ReadCase cases[] = {
        {"the committed picture", [&](const fs::path& f) { fs::copy_file(circle, f); }, nullptr},
        {"a link to it", [&](const fs::path& f) { fs::create_symlink(circle, f); }, nullptr},
        {"missing", [](const fs::path&) {}, "No such file or directory"},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, "Is a directory"},
        {"a named pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "Not a regular file"},
        {"a link to an endless device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
         "Not a regular file"},
        {"garbage", [](const fs::path& f) { std::ofstream(f) << std::string(3000, 'g'); }, ""},
        {"cut short", [&](const fs::path& f) { std::ofstream(f) << Bytes(circle).substr(0, 40); }, ""},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = folder / c.name;
        c.make(file);
        if (!c.why) {
            EXPECT_EQ(ReadPictureFile(file).size(), QSize(60, 60));
            continue;
        }
        try {
            ReadPictureFile(file);
            ADD_FAILURE() << "read as a picture";
        } catch (const PlatformError& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find(file.string()), std::string::npos) << text;
            EXPECT_NE(text.find(c.why), std::string::npos) << text;
        }
    }
}

} // namespace
