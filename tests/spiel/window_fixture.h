#pragma once

#include "picture_control.h"
#include "t_form1.h"

#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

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

    // The 25 cell pictures as they are shown now.
    std::vector<QImage> CellPictures() const
    {
        std::vector<QImage> pictures;
        for (int column = 0; column < 5; ++column)
            for (int row = 0; row < 5; ++row) pictures.push_back(window->CellView({column, row})->Picture());
        return pictures;
    }
};
