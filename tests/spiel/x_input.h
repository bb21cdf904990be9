#pragma once

// A player's keys and clicks through the X server (xdotool), as they reach
// the focused window on a real display; each returns once the window has
// had all of them.
#include <QEvent>
#include <QGuiApplication>
#include <QPoint>
#include <QProcess>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// Counts the releases that reach the window, each after its press.
class ReleaseCounter : public QObject {
public:
    explicit ReleaseCounter(QWindow* window) : window_(window) { window_->installEventFilter(this); }
    ~ReleaseCounter() override { window_->removeEventFilter(this); }
    int Count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count_ += event->type() == QEvent::KeyRelease || event->type() == QEvent::MouseButtonRelease;
        return false;
    }

private:
    QWindow* window_;
    int count_ = 0;
};

inline void XDoTool(const QStringList& arguments, int releases)
{
    QWindow* window = QGuiApplication::focusWindow();
    ASSERT_NE(window, nullptr) << "a window to take the input";
    ReleaseCounter counter(window);
    ASSERT_EQ(QProcess::execute("xdotool", arguments), 0) << arguments.join(' ').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.Count() >= releases; }, 5000))
        << counter.Count() << " of " << releases << " releases for " << arguments.join(' ').toStdString();
    QCoreApplication::processEvents();
}

// Keys by their X names ("BackSpace", "ctrl+a"), typed one after another.
inline void XKeyNames(const std::vector<std::string>& names)
{
    QStringList arguments{"key"};
    int releases = 0;
    for (const std::string& name : names) {
        arguments << QString::fromStdString(name);
        releases += int(QString::fromStdString(name).count('+')) + 1;
    }
    XDoTool(arguments, releases);
}

inline void XClick(QPoint global)
{
    XDoTool({"mousemove", QString::number(global.x()), QString::number(global.y()), "click", "1"}, 1);
}
