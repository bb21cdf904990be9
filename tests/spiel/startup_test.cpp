#include "catalog_environment.h"
#include "file_bytes.h"
#include "piece_picture_names.h"
#include "window_fixture.h"

#include <QPushButton>

#include <fstream>

namespace {

using StartUp = SpeaksLanguages<WindowFixture>;

TEST_F(StartUp, WritesTheFourPicturesIntoANewFolderBesideTheProgram)
{
    TForm1& form = Open();
    EXPECT_TRUE(errors.empty());
    for (const PiecePicture& piece : PiecePictures) {
        SCOPED_TRACE(piece.file);
        const fs::path path = folder / "bmp" / piece.file;
        const std::string bytes = Bytes(path);
        ASSERT_GE(bytes.size(), 54u);
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24) << "bits per pixel";
        const QImage picture(QString::fromStdString(path.string()));
        EXPECT_EQ(picture.size(), QSize(60, 60));
    }
    EXPECT_EQ(form.Paths().Of(PieceKind::Circle), (folder / "bmp/Kreis.bmp").string());
    EXPECT_EQ(form.Paths().Of(PieceKind::Empty), (folder / "bmp/Leer.bmp").string());
    EXPECT_EQ(form.CellView({1, 0}), Find<PictureControl>("Image01"));
    EXPECT_EQ(form.CellView({0, 1}), Find<PictureControl>("Image10"));
}

TEST_F(StartUp, CreatesMissingParentsAndOverwritesOldPictures)
{
    const fs::path deeper = folder / "a" / "b";
    Open(1, deeper / "kubrin");
    const fs::path circle = deeper / "bmp" / "Kreis.bmp";
    const std::string written = Bytes(circle);
    ASSERT_FALSE(written.empty());
    std::ofstream(circle, std::ios::binary) << "stale";
    Open(1, deeper / "kubrin");
    EXPECT_EQ(Bytes(circle), written);
    EXPECT_TRUE(errors.empty());
}

TEST_F(StartUp, PlantedLinkIsReplacedNotWrittenThrough)
{
    const fs::path victim = folder / "victim.txt";
    std::ofstream(victim) << "keep me";
    fs::create_directories(folder / "bmp");
    fs::create_symlink(victim, folder / "bmp" / "Kreis.bmp");
    Open();
    EXPECT_EQ(Bytes(victim), "keep me");
    EXPECT_FALSE(fs::is_symlink(folder / "bmp" / "Kreis.bmp"));
    EXPECT_EQ(QImage(QString::fromStdString((folder / "bmp/Kreis.bmp").string())).size(), QSize(60, 60));
}

struct BlockedCase {
    const char* name;
    void (*block)(const fs::path& folder);
    const char* namedInMessage;
    const char* systemText;
};

TEST_F(StartUp, UnwritablePicturesGiveOneErrorBoxAndTheGameStaysPlayable)
{
    // Made unwritable by what stands in the way, which holds even for root.
    const BlockedCase cases[] = {
        {"folder name taken by a file", [](const fs::path& f) { std::ofstream(f / "bmp") << "x"; }, "bmp",
         "Not a directory"},
        {"picture name taken by a folder", [](const fs::path& f) { fs::create_directories(f / "bmp/Kreis.bmp/x"); },
         "Kreis.bmp", "Is a directory"},
    };
    for (const BlockedCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        c.block(folder);
        errors.clear();
        TForm1& form = Open(5);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find((folder / "bmp").string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.namedInMessage), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.systemText), std::string::npos) << errors[0];
        EXPECT_TRUE(form.isVisible());
        for (const auto& entry : fs::directory_iterator(folder / (fs::is_directory(folder / "bmp") ? "bmp" : ".")))
            EXPECT_NE(entry.path().filename().string().front(), '.') << "no temporary file left behind";
        EXPECT_EQ(form.size(), QSize(772, 462));

        Click("Start");
        const auto dealt = CellPictures();
        Click("ImageO2");
        Click("ImageL2");
        EXPECT_TRUE(errors.size() == 1u) << "play goes on with the pictures held in memory";
        EXPECT_NE(CellPictures(), dealt);
    }
}

TEST_F(StartUp, GermanCatalogShowsFromTheFirstMoment)
{
    SpeakGerman(KUBRIN_GAME_LOCALE);
    TForm1::Options options;
    options.programFile = folder / "kubrin";
    options.reportError = [](const QString&) {};
    TForm1 form(options);
    EXPECT_EQ(form.findChild<QPushButton*>("Start")->text().toStdString(), "Level starten");
    EXPECT_EQ(form.windowTitle().toStdString(),
              "Kubrin - ein Denkspiel mit drehenden Reihen, von den Kubrin-Entwicklern - kubrin.html");
}

} // namespace
