// The window at 1× looks exactly as the committed screenshots show it, so
// that work on how it starts or paints cannot change a pixel unnoticed.
// A screenshot that differs is written beside the test, to look at or, for
// a change of look made on purpose, to commit in the reference's place.
// The texts are the installed fonts' own, drawn by FreeType and HarfBuzz:
// the screenshots pin the toolchain they were taken with.
#include "play_fixture.h"

#include <QDir>
#include <QtGlobal>

namespace {

struct LookCase {
    const char* name;  // the screenshot's file name without ".png"
    int level;         // 0: just started, no level dealt
};

const char* const PinnedTo =
    "the screenshots were taken on Debian 12 with fonts-comic-neue 2.51-4, fonts-dejavu-core 2.37-6, "
    "FreeType 2.12.1, HarfBuzz 6.0.0 and Qt 6.4.2; this run has Qt ";

const LookCase lookCases[] = {
    {"started", 0},
    {"level-12-seed-5", 12},  // all three kinds on the board, every direction's label
};

using Look = Play;

TEST_F(Look, WindowAt1xIsPixelForPixelAsCommitted)
{
    for (const LookCase& c : lookCases) {
        SCOPED_TRACE(c.name);
        if (c.level)
            StartLevel(c.level, 5);
        else
            Open(5);
        ASSERT_EQ(window->devicePixelRatio(), 1);
        ASSERT_TRUE(errors.empty());
        const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString file = QString(c.name) + ".png";
        const QImage reference =
            QImage(QString(KUBRIN_LOOK_DIR "/") + file).convertToFormat(QImage::Format_RGB32);
        EXPECT_FALSE(reference.isNull()) << "no reference";
        EXPECT_EQ(shown.size(), reference.size());
        int differing = 0;
        if (shown.size() == reference.size())
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) differing += shown.pixel(x, y) != reference.pixel(x, y);
        EXPECT_EQ(differing, 0) << "pixels differ from the reference";
        if (differing || shown.size() != reference.size()) {
            const QString written = QString::fromStdString(folder.string()) + "/" + file;
            shown.save(written);
            ADD_FAILURE() << "as shown now: " << written.toStdString() << "\n" << PinnedTo << qVersion();
        }
    }
}

} // namespace
