#pragma once

#include "board.h"
#include "hint_table_image.h"
#include "picture_control.h"
#include "t_form1.h"

#include <QProcess>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace fs = std::filesystem;

// The generator's committed picture of a kind, which none of the window's
// code made: what a cell showing that kind must show.
inline const QImage& CommittedPiece(PieceKind kind)
{
    static const auto load = [](const char* file) {
        return QImage(QString(KUBRIN_PICTURES_DIR) + "/" + file).convertToFormat(QImage::Format_ARGB32);
    };
    static const QImage empty = load("empty.bmp"), triangle = load("triangle.bmp"),
                        rectangle = load("rectangle.bmp"), circle = load("circle.bmp");
    switch (kind) {
    case PieceKind::Triangle: return triangle;
    case PieceKind::Rectangle: return rectangle;
    case PieceKind::Circle: return circle;
    case PieceKind::Empty: break;
    }
    return empty;
}

// A window whose program file lies in a folder of the test's own, with
// the error box replaced by a list of the messages it would show.
struct WindowFixture : ::testing::Test {
    fs::path folder;
    std::vector<std::string> errors;
    std::unique_ptr<TForm1> window;

    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The same test runs at several screen densities, perhaps at once.
        const std::string density = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toStdString();
        folder = fs::path(KUBRIN_TEST_DIR) / (std::string(test->test_suite_name()) + "." + test->name() + "@" + density);
        fs::remove_all(folder);
        fs::create_directories(folder);
    }

    TForm1& Open(std::uint32_t seed = 1, fs::path programFile = {})
    {
        window.reset();
        TForm1::Options options;
        options.programFile = programFile.empty() ? folder / "kubrin" : programFile;
        options.reportError = [this](const QString& message) { errors.push_back(message.toStdString()); };
        options.seeder = [seed] { return seed; };
        options.hintTables = HintTableImage();  // the program's, so that no start builds tables
        window = std::make_unique<TForm1>(options);
        window->show();
        return *window;
    }

    template <typename Control = QWidget>
    Control* Find(const QString& name) const
    {
        auto* control = window->findChild<Control*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }

    void Click(const QString& name) { QTest::mouseClick(Find(name), Qt::LeftButton); }

    // Each cell shows its kind's picture, its white transparent; the
    // pictures differ at their middle.
    ::testing::AssertionResult CellsShow(const Board& board) const
    {
        for (int column = 0; column < 5; ++column)
            for (int row = 0; row < 5; ++row) {
                const QRgb expected = CommittedPiece(board.At({column, row})).pixel(30, 30);
                const QRgb shown = window->CellView({column, row})->Picture().pixel(30, 30);
                if (shown != (expected == 0xFFFFFFFF ? 0u : expected))
                    return ::testing::AssertionFailure() << "cell " << column << "," << row << " shows "
                                                         << std::hex << shown << ", not " << expected;
            }
        return ::testing::AssertionSuccess();
    }

    // The addresses handed to the desktop's launcher while act runs, once
    // every launcher it started has ended. A stand-in first on the path
    // takes the launcher's place: it notes the address and exits with the
    // given status, as xdg-open does (3: no program for it, 4: it failed).
    std::vector<QUrl> AddressesOpenedBy(const std::function<void()>& act, int exitStatus = 0)
    {
        const fs::path standIns = folder / "stand-ins", opened = folder / "opened";
        fs::create_directories(standIns);
        std::ofstream(standIns / "xdg-open") << "#!/bin/sh\necho \"$1\" >> '" << opened.string() << "'\nexit "
                                             << exitStatus << "\n";
        fs::permissions(standIns / "xdg-open", fs::perms::owner_all);
        fs::remove(opened);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QByteArray(standIns.c_str()) + ":" + path);
        act();
        EXPECT_TRUE(QTest::qWaitFor([this] { return window->findChildren<QProcess*>().isEmpty(); }, 10000))
            << "every launcher ended";
        qputenv("PATH", path);
        std::vector<QUrl> addresses;
        std::ifstream in(opened);
        for (std::string line; std::getline(in, line);) addresses.push_back(QUrl::fromEncoded(QByteArray::fromStdString(line)));
        return addresses;
    }

    // The 25 cell pictures as they are shown now.
    std::vector<QImage> CellPictures() const
    {
        std::vector<QImage> pictures;
        for (int column = 0; column < 5; ++column)
            for (int row = 0; row < 5; ++row) pictures.push_back(window->CellView({column, row})->Picture());
        return pictures;
    }
};
