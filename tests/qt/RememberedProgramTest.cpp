// SPDX-License-Identifier: MIT
// The program started over the settings file the last run left, as the file may be found:
// missing, empty, garbled, holding values no spin edit could reach or a place on no
// screen, or in a folder that cannot be written.
#include "qt/FloatingWindow.h"
#include "qt/HistoryWindow.h"
#include "qt/MainWindow.h"
#include "qt/Program.h"
#include "qt/SpinEdit.h"
#include "support/ProgramControls.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

template <std::size_t N> QByteArray Bytes(const char (&text)[N]) {
    return QByteArray(text, static_cast<qsizetype>(N - 1));
}

// The program's own lines on standard error; Qt may say things of its own there.
std::optional<QByteArray> Stored(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

std::vector<std::string> ProgramLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);) {
        if (line.rfind("cure-trainer: ", 0) == 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

struct Shown {
    double pause;
    double mobCast;
    double charCast;
    double reuse;
};

const Shown kStartingSettings{3, 6.0, 0.5, 2.5};
// The bar's outer rectangle: its client area and the sizing frame around it.
constexpr int kFrame = FloatingWindow::kFrameWidth;
const QRect kMobBarPlace(498, 516, 236 + 2 * kFrame, 24 + 2 * kFrame);

TEST(RememberedProgram, EachStoredFileStartsTheProgramWithWhatCanBeTrusted) {
    struct Case {
        const char* name;
        std::optional<QByteArray> file; // none: no file at all
        Shown settings;
        QRect mobBar;
        std::vector<std::string> said; // the endings of the program's lines at start
        // A file an earlier run already kept aside, under the first name for it.
        std::optional<QByteArray> keptEarlier = std::nullopt;
    };
    const Case cases[] = {
        {"no file: the first run", std::nullopt, kStartingSettings, kMobBarPlace, {}},
        {"an empty file", QByteArray(), kStartingSettings, kMobBarPlace, {}},
        {"garbage bytes around a good value",
         Bytes("\0\xff\xfe garbage [[[\n===\n[Settings]\nPause=7\n\x01\x02=3\n[MobBar\n"),
         {7, 6.0, 0.5, 2.5},
         kMobBarPlace,
         {"holds 4 lines that are not a setting; only what could be read of it is used; the "
          "file is kept aside before the first change is written"}},
        {"garbage bytes with the kept-aside name already taken",
         Bytes("[Settings]\nPause=7\n\x01 garbage\n"),
         {7, 6.0, 0.5, 2.5},
         kMobBarPlace,
         {"holds 1 line that is not a setting; only what could be read of it is used; the "
          "file is kept aside before the first change is written"},
         Bytes("[Settings]\nPause=9\n\x02 kept by an earlier run\n")},
        {"a setting out of range",
         Bytes("[Settings]\nPause=7\nMobCast=25\n"),
         {7, 6.0, 0.5, 2.5},
         kMobBarPlace,
         {"Settings/MobCast=\"25\": out of range 1.0 to 20.0; using 6.0"}},
        {"a setting off its step",
         Bytes("[Settings]\nCharCast=0.55\nReuse=4.5\n"),
         {3, 6.0, 0.5, 4.5},
         kMobBarPlace,
         {"Settings/CharCast=\"0.55\": not on the step of 0.1; using 0.5"}},
        {"every setting at its far end",
         Bytes("[Settings]\nPause=120\nMobCast=20\nCharCast=0.1\nReuse=20.0\n"),
         {120, 20.0, 0.1, 20.0},
         kMobBarPlace,
         {}},
        {"a place and size",
         Bytes("[MobBar]\nLeft=100\nTop=50\nWidth=300\nHeight=30\n"),
         kStartingSettings,
         QRect(100, 50, 300, 30),
         {}},
        {"a place on no screen",
         Bytes("[MobBar]\nLeft=5000\nTop=5000\nWidth=300\nHeight=30\n"),
         kStartingSettings,
         QRect(kMobBarPlace.topLeft(), QSize(300, 30)),
         {"MobBar/Left,Top=\"5000,5000\": the window could not be grabbed on any screen; "
          "using 498,516"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("cure-trainer.ini"));
        if (c.file) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*c.file);
        }
        if (c.keptEarlier) {
            QFile earlier(path + QStringLiteral(".unreadable"));
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.write(*c.keptEarlier);
        }

        testing::internal::CaptureStderr();
        std::vector<std::string> said;
        {
            Program program(path);
            const ProgramControls controls(program);
            program.Show();
            said = ProgramLines(testing::internal::GetCapturedStderr());

            EXPECT_EQ(controls.pauseEdit.Value(), c.settings.pause);
            EXPECT_EQ(controls.mobCastTimeEdit.Value(), c.settings.mobCast);
            EXPECT_EQ(controls.charCastTimeEdit.Value(), c.settings.charCast);
            EXPECT_EQ(controls.reuseTimeEdit.Value(), c.settings.reuse);
            // The trainer works with what the boxes show.
            const trainer::Settings& used = program.Trainer().CurrentSettings();
            EXPECT_EQ(used.Pause, c.settings.pause);
            EXPECT_EQ(used.MobCast, c.settings.mobCast);
            EXPECT_EQ(used.CharCast, c.settings.charCast);
            EXPECT_EQ(used.Reuse, c.settings.reuse);
            EXPECT_EQ(program.MobBar().geometry(), c.mobBar);
            EXPECT_FALSE(controls.repeatBox.isChecked()) << "the mob never starts by itself";
            // A file going aside is told where the player looks, not only on standard
            // error, which a player who started the program from a menu never sees.
            const bool goesAside = std::ranges::any_of(
                said, [](const std::string& line) { return line.ends_with("is written"); });
            EXPECT_EQ(program.Main().windowTitle().toStdString(),
                      goesAside ? "Настройки прочитаны не полностью — Тренажер ворнеля"
                                : "Тренажер ворнеля");
            EXPECT_EQ(program.Main().toolTip().contains(QStringLiteral("«.unreadable»")), goesAside)
                << program.Main().toolTip().toStdString();

            // A step is kept at once; every other setting reads back as the program uses
            // it, the file's own set right, the others never written.
            QTest::keyClick(controls.pauseEdit.Editor(), Qt::Key_Up);
        }
        ASSERT_EQ(said.size(), c.said.size());
        for (std::size_t i = 0; i < said.size(); ++i) {
            EXPECT_TRUE(said[i].ends_with(c.said[i])) << said[i];
            EXPECT_NE(said[i].find(QDir::toNativeSeparators(path).toStdString()), std::string::npos)
                << said[i];
        }
        // What could not be read is kept as it was, beside the new file, under the first
        // name no earlier kept file has; an earlier one stays as it was.
        const bool keptAside = c.said.size() == 1 && c.said[0].ends_with("is written");
        EXPECT_EQ(Stored(path + QStringLiteral(".unreadable")), c.keptEarlier ? c.keptEarlier
                                                                : keptAside   ? c.file
                                                                              : std::nullopt);
        EXPECT_EQ(Stored(path + QStringLiteral(".unreadable-2")),
                  c.keptEarlier && keptAside ? c.file : std::nullopt);
        const QSettings stored(path, QSettings::IniFormat);
        EXPECT_EQ(stored.value("Settings/Pause").toString().toStdString(),
                  std::to_string(static_cast<int>(c.settings.pause) + (c.settings.pause < 120)));
        EXPECT_EQ(stored.value("Settings/MobCast", kStartingSettings.mobCast).toDouble(),
                  c.settings.mobCast);
        EXPECT_EQ(stored.value("Settings/CharCast", kStartingSettings.charCast).toDouble(),
                  c.settings.charCast);
        EXPECT_EQ(stored.value("Settings/Reuse", kStartingSettings.reuse).toDouble(),
                  c.settings.reuse);
        // A place is the user's alone: the file's stays as it was, and none is added.
        const bool placeStored = c.file && c.file->contains("[MobBar]\n");
        EXPECT_EQ(stored.value("MobBar/Left").toString(),
                  placeStored ? QString::number(c.file->contains("5000") ? 5000 : 100) : QString());
        EXPECT_EQ(stored.contains("MobBar/Width"), placeStored);
    }
}

// A place the screens do not allow wholly is shown moved onto them; the file keeps the one
// the user chose.
TEST(RememberedProgram, APlaceOverTheScreensEdgeIsShownOnItAndKeptAsChosen) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("cure-trainer.ini"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes("[MobBar]\nLeft=1500\nTop=980\nWidth=300\nHeight=30\n"));
    }
    {
        Program program(path);
        const ProgramControls controls(program);
        program.Show();
        EXPECT_EQ(program.MobBar().geometry(), QRect(1300, 970, 300, 30));
        QTest::keyClick(controls.pauseEdit.Editor(), Qt::Key_Up);
    }
    const QSettings stored(path, QSettings::IniFormat);
    EXPECT_EQ(stored.value("Settings/Pause").toInt(), 4);
    EXPECT_EQ(stored.value("MobBar/Left").toInt(), 1500);
    EXPECT_EQ(stored.value("MobBar/Top").toInt(), 980);
}

// A maximized history comes back maximized over the place it is restored to, on the
// screen that place is on; the maximize never writes over that place, and a restore
// writes the maximized state off.
TEST(RememberedProgram, AMaximizedHistoryComesBackMaximizedOverItsPlace) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("cure-trainer.ini"));
    const QRect place(100, 120, 800, 500);
    // The maximized frame covers the screen (offscreen-desktop.json).
    const QRect screen(0, 0, 1600, 1000);
    {
        Program program(path);
        program.Show();
        emit program.Main().historyRequested();
        HistoryWindow& history = program.History();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&history));
        history.move(place.topLeft());
        history.resize(place.size());
        QTest::qWait(50);
        history.showMaximized();
        ASSERT_TRUE(
            QTest::qWaitFor([&history, &screen] { return history.frameGeometry() == screen; }));
    }
    {
        const QSettings stored(path, QSettings::IniFormat);
        EXPECT_EQ(stored.value("HistoryWindow/Maximized").toString(), "1");
        EXPECT_EQ(QRect(stored.value("HistoryWindow/Left").toInt(),
                        stored.value("HistoryWindow/Top").toInt(),
                        stored.value("HistoryWindow/Width").toInt(),
                        stored.value("HistoryWindow/Height").toInt()),
                  place)
            << "the place it is restored to, not the maximized one";
    }
    const std::optional<QByteArray> maximizedFile = Stored(path);
    {
        Program program(path);
        program.Show();
        HistoryWindow& history = program.History();
        EXPECT_FALSE(history.isVisible()) << "opens only when asked";
        emit program.Main().historyRequested();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&history));
        EXPECT_TRUE(history.isMaximized());
        EXPECT_TRUE(
            QTest::qWaitFor([&history, &screen] { return history.frameGeometry() == screen; }));
    }
    EXPECT_EQ(Stored(path), maximizedFile) << "nothing done, nothing written";
    {
        Program program(path);
        program.Show();
        HistoryWindow& history = program.History();
        emit program.Main().historyRequested();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&history));
        history.showNormal();
        EXPECT_TRUE(QTest::qWaitFor([&history, &place] {
            return QRect(history.frameGeometry().topLeft(), history.size()) == place;
        })) << "restored to the place it had";
    }
    const QSettings stored(path, QSettings::IniFormat);
    EXPECT_EQ(stored.value("HistoryWindow/Maximized").toString(), "0");
    EXPECT_EQ(stored.value("HistoryWindow/Left").toInt(), place.left());
    EXPECT_EQ(stored.value("HistoryWindow/Width").toInt(), place.width());
}

TEST(RememberedProgram, AFileThatCannotBeReadOrWrittenIsSaidOnceAndStopsNothing) {
    struct Case {
        const char* name;
        bool folderIsAFile; // else the file is a folder
        std::vector<std::string> said;
    };
    // Neither can be read or written by anyone, root included.
    const Case cases[] = {
        {"a file where the folder should be", true, {"cannot be written"}},
        {"a folder where the file should be", false, {"cannot be read", "cannot be written"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString settingsFolder = folder.filePath(QStringLiteral("cure-trainer"));
        const QString path = settingsFolder + QStringLiteral("/cure-trainer.ini");
        if (c.folderIsAFile) {
            QFile blocker(settingsFolder);
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        } else {
            ASSERT_TRUE(QDir().mkpath(path));
        }

        testing::internal::CaptureStderr();
        std::vector<std::string> said;
        {
            Program program(path);
            const ProgramControls controls(program);
            program.Show();
            EXPECT_EQ(controls.mobCastTimeEdit.Value(), kStartingSettings.mobCast);
            QTest::keyClick(controls.mobCastTimeEdit.Editor(), Qt::Key_PageUp);
            QTest::keyClick(controls.mobCastTimeEdit.Editor(), Qt::Key_PageUp);
            EXPECT_EQ(controls.mobCastTimeEdit.Value(), 8.0);
            EXPECT_EQ(program.Trainer().CurrentSettings().MobCast, 8.0);
        }
        // The steps are written once they stand still, or at the end of the run.
        said = ProgramLines(testing::internal::GetCapturedStderr());
        ASSERT_EQ(said.size(), c.said.size());
        for (std::size_t i = 0; i < said.size(); ++i) {
            EXPECT_NE(said[i].find(c.said[i]), std::string::npos) << said[i];
            EXPECT_NE(said[i].find(QDir::toNativeSeparators(path).toStdString()), std::string::npos)
                << said[i];
        }
        EXPECT_EQ(QFileInfo(settingsFolder).isDir(), !c.folderIsAFile) << "left as it was";
    }
}

// A settings path that is a link the system cannot follow is a file that cannot be read:
// the link itself is kept aside, as it was, and a new file is written in its place.
TEST(RememberedProgram, ALinkThatLeadsNowhereIsKeptAsideAsItWas) {
    struct Case {
        const char* name;
        const char* target; // relative to the settings folder
    };
    const Case cases[] = {
        {"a link to a file that is not there", "gone.ini"},
        {"a link to itself", "cure-trainer.ini"},
        {"two links to each other", "loop.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("cure-trainer.ini"));
        ASSERT_TRUE(QFile::link(QString::fromLatin1(c.target), path));
        // Only the last case's second link is ever followed.
        ASSERT_TRUE(QFile::link(QStringLiteral("cure-trainer.ini"),
                                folder.filePath(QStringLiteral("loop.ini"))));

        testing::internal::CaptureStderr();
        {
            Program program(path);
            const ProgramControls controls(program);
            program.Show();
            EXPECT_EQ(controls.pauseEdit.Value(), kStartingSettings.pause);
            QTest::keyClick(controls.pauseEdit.Editor(), Qt::Key_Up);
        }
        const std::vector<std::string> said = ProgramLines(testing::internal::GetCapturedStderr());
        ASSERT_EQ(said.size(), 2U);
        EXPECT_NE(said[0].find("cannot be read"), std::string::npos) << said[0];
        EXPECT_NE(said[1].find("kept aside as"), std::string::npos) << said[1];

        const QFileInfo kept(path + QStringLiteral(".unreadable"));
        EXPECT_TRUE(kept.isSymLink());
        EXPECT_EQ(QFileInfo(kept.symLinkTarget()).fileName(), QString::fromLatin1(c.target));
        const QFileInfo written(path);
        EXPECT_TRUE(written.isFile() && !written.isSymLink());
        EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("Settings/Pause").toInt(), 4);
    }
}

} // namespace
