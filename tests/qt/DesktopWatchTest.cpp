// SPDX-License-Identifier: MIT
// A window's move or resize told apart: the window manager's placing of a window the
// program has just shown, or a change the user made later.
#include "qt/DesktopWatch.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Long enough for a change to be made and heard under the sanitizers, short enough to
// wait out.
constexpr auto kPlacing = 1000ms;
// A loaded machine may hold the test past the placing before its change is made: that
// attempt tells nothing about a change within the placing, and is made again.
constexpr int kAttempts = 5;

// Made on the native window, as a window manager makes it: the widget hears of it only
// afterwards, and the program did not ask for it.
struct Change {
    const char* name;
    std::function<void(QWindow&)> make;
};

const Change kChanges[] = {
    {"a move", [](QWindow& window) { window.setPosition(window.position() + QPoint(40, 30)); }},
    {"a resize", [](QWindow& window) { window.resize(window.size() + QSize(40, 30)); }},
};

struct Case {
    const char* name;
    bool placedByProgram;
    bool afterPlacing;
    bool shownAgain;
    bool placing; // told as the window manager's
};

TEST(DesktopWatch, ChangesSoonAfterTheProgramShowsAWindowItDidNotPlaceAreTheSystemsPlacing) {
    const Case cases[] = {
        {"right after the show", false, false, false, true},
        {"once the placing is over", false, true, false, false},
        {"after the window was hidden and shown again", false, true, true, true},
        {"right after the show of a window the program placed", true, false, false, false},
    };
    for (const Change& change : kChanges) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(change.name) + ", " + c.name);
            bool told = false;
            for (int attempt = 1; attempt <= kAttempts && !told; ++attempt) {
                QWidget window(nullptr, Qt::Window);
                window.resize(200, 150);
                if (c.placedByProgram) {
                    window.move(100, 100);
                }
                DesktopWatch watch(kPlacing);
                watch.Watch(window);
                const QSignalSpy shown(&watch, &DesktopWatch::windowShown);

                // The watch's placing starts within show(): it is over once a deadline
                // set after the call has passed, and still on while less time than it
                // lasts has passed since before the call.
                QElapsedTimer sinceBeforeShow;
                sinceBeforeShow.start();
                window.show();
                QDeadlineTimer placingOver(kPlacing);
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
                if (c.afterPlacing) {
                    ASSERT_TRUE(QTest::qWaitFor([&] { return placingOver.hasExpired(); },
                                                static_cast<int>(2 * kPlacing.count())));
                }
                if (c.shownAgain) {
                    window.hide();
                    sinceBeforeShow.start();
                    window.show();
                    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
                }
                const qsizetype before = shown.count();
                ASSERT_GE(before, 1) << "the show itself is told";

                const QRect was = window.geometry();
                change.make(*window.windowHandle());
                ASSERT_TRUE(QTest::qWaitFor([&] { return window.geometry() != was; }));
                QCoreApplication::processEvents();
                if (c.placing && sinceBeforeShow.elapsed() >= kPlacing.count()) {
                    continue;
                }
                EXPECT_EQ(shown.count() > before, c.placing);
                told = true;
            }
            EXPECT_TRUE(told) << "every attempt's change came after the placing was over";
        }
    }
}

// Made on the native window after it was framed, as a window manager makes them: the
// widget hears of the new frame, state, place and size one by one, in the platform's
// order. (The offscreen platform draws no frame around a full-screen window.)
struct StateChanges {
    const char* name;
    std::vector<Qt::WindowStates> states;
};

TEST(DesktopWatch, AFramedWindowTheWindowManagerMaximizesOrRestoresIsNotShownAgain) {
    const StateChanges cases[] = {
        {"full screen", {Qt::WindowFullScreen}},
        {"full screen and back", {Qt::WindowFullScreen, Qt::WindowNoState}},
        {"maximized, full screen and back",
         {Qt::WindowMaximized, Qt::WindowFullScreen, Qt::WindowNoState}},
    };
    for (const StateChanges& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window(nullptr, Qt::Window);
        window.setGeometry(300, 200, 200, 150);
        DesktopWatch watch(kPlacing);
        watch.Watch(window);
        const QSignalSpy shown(&watch, &DesktopWatch::windowShown);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        ASSERT_FALSE(window.windowHandle()->frameMargins().isNull()) << "framed";
        const qsizetype framed = shown.count();

        for (const Qt::WindowStates state : c.states) {
            window.windowHandle()->setWindowStates(state);
            ASSERT_TRUE(QTest::qWaitFor([&] { return window.windowState() == state; }));
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(shown.count(), framed);

        window.hide();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_GT(shown.count(), framed) << "shown again";
    }
}

} // namespace
