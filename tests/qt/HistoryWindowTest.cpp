// SPDX-License-Identifier: MIT
#include "qt/HistoryWindow.h"

#include "qt/HistoryChartWidget.h"
#include "qt/HistoryPainting.h"
#include "qt/HistoryStripWidget.h"
#include "qt/MainWindow.h"
#include "qt/ProgramMemory.h"
#include "qt/ValueList.h"
#include "trainer/history/StripLayout.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Drives a history window from a RemovalHistory of its own, with no running program: tests put
// landings, removals and early cures into the history, whose change callback refreshes the window.
// The outcome is read from the labels, from the pixels on screen, from the saved file and from the
// failure box. Saving is tried both through the button with its file dialog and by calling SaveTo,
// in temporary folders. The closing test needs only a main window and counts its requests for the
// history. Event times are kStart plus an offset in milliseconds.
constexpr trainer::TickCount kStart = 10'000;

// The first three bytes are the UTF-8 byte order mark, and the line ends in CR LF. The saved file
// is compared byte for byte, so both belong to the expected text.
const QByteArray kHeader = QByteArrayLiteral("\xEF\xBB\xBF") +
                           QStringLiteral("№;Время, с;Событие;Задержка, мс\r\n").toUtf8();

// Gives each test a fresh history and a window on it that is already exposed, so that reads from
// the screen find something painted.
class HistoryWindowTest : public ::testing::Test {
protected:
    HistoryWindowTest() {
        // The one link from the data to the window: the tests change the history and never call
        // Refresh themselves.
        history.SetOnChange([this] { window.Refresh(); });
    }

    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Reports a landing and then its removal `delay` milliseconds later: Remove(kStart + 6025,
    // 140) lands at 6.025 s and is removed at 6.165 s.
    void Remove(trainer::TickCount landing, std::uint32_t delay) {
        history.DotLanded(landing);
        history.DotRemoved(landing + delay, delay);
    }

    // Finds a value label by its object name. The row must exist, as findChild gives null for an
    // unknown name and the result is used at once.
    QString Figure(int row) {
        return window.findChild<QLabel*>(QStringLiteral("figure%1").arg(row))->text();
    }

    // Where the engine puts the last removal's strong mark, in the window's pixels; 50
    // pixels along the axis without one.
    QPoint LastMarkPoint() {
        auto* strip = window.findChild<HistoryStripWidget*>(QStringLiteral("historyStrip"));
        // Lays the history out over the widget's own area, so the expected point follows the
        // current scale of the axis instead of being a fixed number.
        const trainer::history::StripDrawing drawing =
            trainer::history::LayOutStrip(history, history_painting::AreaOf(*strip));
        const int x = drawing.recentMarks.empty() ? drawing.axis.from.x + 50
                                                  : drawing.recentMarks.back().from.x;
        // Half way between the top of the early zone and the axis, then mapped from the strip to
        // the window, whose pixels are the ones grabbed.
        return strip->mapTo(&window, QPoint(x, (drawing.earlyZone.top + drawing.axis.from.y) / 2));
    }

    // The colour on screen at `point` once the event loop has run, waiting up to a second
    // for `expected`. Read from what the window's last paint left on screen (the
    // offscreen platform's backing store), not by painting it afresh as QWidget::grab()
    // would: a change that asked for no repaint stays unseen.
    QColor OnScreenSettlingTo(QPoint point, const QColor& expected) {
        const QDeadlineTimer deadline(1000);
        for (;;) {
            QApplication::processEvents();
            const QColor seen =
                window.screen()->grabWindow(window.winId()).toImage().pixelColor(point);
            // The deadline is tested only after a look, so there is at least one. On a timeout the
            // last colour seen is returned, and the caller's comparison then shows it.
            if (seen == expected || deadline.hasExpired()) {
                return seen;
            }
            QTest::qWait(10);
        }
    }

    // Declared before the window, which is built from it: members are made in this order and
    // destroyed in reverse, so the history outlives the window.
    trainer::history::RemovalHistory history{kStart};
    HistoryWindow window{history};
};

TEST_F(HistoryWindowTest, IsAnOrdinaryResizableWindow) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("История снятий"));
    // Equal limits would fix the size.
    EXPECT_NE(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("saveButton"))->text(),
              QStringLiteral("Сохранить…"));
}

TEST_F(HistoryWindowTest, ShowsARemovalAsItComes) {
    EXPECT_EQ(Figure(0), QStringLiteral("0"));
    // With no removals there is no delay to show, so this row has a dash where the counts have 0.
    EXPECT_EQ(Figure(3), QStringLiteral("—"));
    const QColor background = history_painting::ToQColor(trainer::history::colours::kBackground);
    const QColor recent = history_painting::ToQColor(trainer::history::colours::kRecent);
    EXPECT_EQ(OnScreenSettlingTo(LastMarkPoint(), background), background);

    Remove(kStart + 6025, 140);
    Remove(kStart + 15'050, 60);
    history.CureTooEarly(kStart + 20'000);
    const QPoint mark = LastMarkPoint();
    EXPECT_EQ(OnScreenSettlingTo(mark, recent), recent);

    // Delays of 140 and 60 give a mean and a median of 100, with both values 40 away from it. The
    // 60 in the fourth row is the latest delay and also the smallest. The second row counts the
    // early cure.
    const QString expected[] = {"2", "1", "0", "60", "100", "100", "40", "100"};
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(Figure(row), expected[row]) << "figure " << row;
    }
}

TEST_F(HistoryWindowTest, AnEarlyCureMovesFromTheCountToItsOffsetWhenItsLandingComes) {
    auto* strip = window.findChild<HistoryStripWidget*>(QStringLiteral("historyStrip"));
    const QColor early = history_painting::ToQColor(trainer::history::colours::kEarly);
    const QColor background = history_painting::ToQColor(trainer::history::colours::kBackground);
    Remove(kStart + 6025, 140);
    // 35 ms before the next landing.
    history.CureTooEarly(kStart + 14'990);
    // Laid out anew at each call, so the same lambda shows the strip before and after the landing.
    auto layout = [&] {
        return trainer::history::LayOutStrip(history, history_painting::AreaOf(*strip));
    };
    // Until the next landing comes there is nothing to measure the cure against, so it is counted
    // in the text and has no mark.
    EXPECT_EQ(layout().earlyCount.text, "1");
    ASSERT_TRUE(layout().earlyMarks.empty());
    // Where the mark comes: 35 ms left of zero, once the axis reaches below it.
    history.DotLanded(kStart + 15'025);
    const trainer::history::StripDrawing landed = layout();
    EXPECT_EQ(landed.earlyCount.text, "0");
    ASSERT_EQ(landed.earlyMarks.size(), 1U);
    // Half way along the zero line, at the mark's own x.
    const QPoint mark = strip->mapTo(
        &window, QPoint(landed.earlyMarks[0].from.x, (landed.zero.from.y + landed.zero.to.y) / 2));
    EXPECT_EQ(OnScreenSettlingTo(mark, early), early);
    EXPECT_EQ(Figure(1), QStringLiteral("1")) << "still counted among the early cures";
    // The attempts' figures: mean (140 - 35) / 2 = 52.5, median alike, spread 87.5, 50 %.
    const QString attempts[] = {"53", "53", "88", "50"};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(Figure(8 + row), attempts[row]) << "attempt figure " << row;
    }
    // One removal and one early cure with a known offset make the two attempts, short of the ten
    // that the advice needs.
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("aimText"))->text(),
              QStringLiteral("Куда целиться: нужно не меньше 10 попыток, пока их 2"));

    history.StatisticsReset();
    EXPECT_EQ(OnScreenSettlingTo(mark, background), background);
}

TEST_F(HistoryWindowTest, EmptiesOnAReset) {
    const QColor background = history_painting::ToQColor(trainer::history::colours::kBackground);
    const QColor recent = history_painting::ToQColor(trainer::history::colours::kRecent);
    Remove(kStart + 6025, 140);
    // Kept from before the reset: with no marks left, LastMarkPoint would return its fallback
    // place.
    const QPoint mark = LastMarkPoint();
    ASSERT_EQ(OnScreenSettlingTo(mark, recent), recent);

    history.StatisticsReset();
    // Where the mark stood.
    EXPECT_EQ(OnScreenSettlingTo(mark, background), background);
    EXPECT_EQ(Figure(0), QStringLiteral("0"));
    EXPECT_EQ(Figure(4), QStringLiteral("—"));
}

TEST_F(HistoryWindowTest, SavesTheEventsWhereTheUserSays) {
    Remove(kStart + 6025, 140);
    history.CureTooEarly(kStart + 12'050);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("история.csv"));

    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("saveButton")), Qt::LeftButton);
    // Looked up straight after the click, so the button has to open the dialog without a nested
    // event loop; otherwise the click would not return until the dialog was closed.
    auto* dialog = window.findChild<QFileDialog*>(QStringLiteral("saveDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->accept(); // public there, as a user's OK is

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A removal is dated by landing plus delay, 6025 + 140 = 6165 ms, written as seconds with a
    // decimal comma. An early cure has no delay, so its row ends in an empty field.
    EXPECT_EQ(file.readAll(), kHeader + QStringLiteral("1;6,165;снят;140\r\n"
                                                       "2;12,050;рано;\r\n")
                                            .toUtf8());
}

// The one box that says why, closed as the player's OK would; its text.
QString TakeFailureBox(QWidget& window) {
    auto* box = window.findChild<QMessageBox*>(QStringLiteral("saveFailedBox"));
    if (box == nullptr) {
        // An empty text makes the caller's check fail, where a null box would crash the test.
        return {};
    }
    // Without the zero-width spaces that let a long name wrap.
    const QString text = box->text().remove(QChar(0x200B));
    box->accept();
    // Deleted at once, not by a later event, so that the next search cannot find this box again.
    delete box;
    return text;
}

// A folder no file can be made in, or nothing where this user may write everywhere.
QString FolderNotWritable(const QTemporaryDir& scratch) {
    const QString folder = scratch.filePath(QStringLiteral("только чтение"));
    QDir().mkdir(folder);
    // Read and enter, but not write: making a file needs the write permission of the folder
    // itself.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    // The permission bits do not bind every user, so a file is really opened to find out.
    if (!QFile(folder + QStringLiteral("/probe")).open(QIODevice::WriteOnly)) {
        return folder;
    }
    // The superuser writes every folder a permission guards; not the kernel's own.
    if (!QFile(QStringLiteral("/sys/probe")).open(QIODevice::WriteOnly)) {
        return QStringLiteral("/sys");
    }
    // Empty when both folders took the file; the caller reports that as a failure.
    return {};
}

TEST_F(HistoryWindowTest, SaysWhyItCannotSaveInItsOwnWords) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString missing = folder.filePath(QStringLiteral("нет такой папки"));
    const QString locked = FolderNotWritable(folder);
    struct Case {
        const char* name;
        QString path;
        QString reason;
    };
    // The long name has only 134 characters, but the Cyrillic letters take two bytes each in
    // UTF-8: 260 + 4 = 264 bytes, over the usual limit of 255 for a file name.
    std::vector<Case> cases = {
        {"no such folder", missing + QStringLiteral("/история.csv"),
         QStringLiteral("Папки %1 нет.").arg(missing)},
        {"a name longer than the system takes",
         folder.filePath(QString(130, QChar(u'я')) + QStringLiteral(".csv")),
         QStringLiteral("Слишком длинное имя файла.")},
    };
    if (!locked.isEmpty()) {
        cases.push_back({"a folder the player may not write",
                         locked + QStringLiteral("/история.csv"),
                         QStringLiteral("Нет права записывать в папку %1.").arg(locked)});
    } else {
        // Marks the test as failed but lets the other cases run.
        ADD_FAILURE() << "no folder here refuses a new file: the folder's case is untried";
    }
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(window.SaveTo(row.path));
        EXPECT_FALSE(QFile::exists(row.path));
        // The first line names the whole path and the second gives the reason. Taking the text
        // also removes the box before the next case.
        EXPECT_EQ(TakeFailureBox(window).toStdString(),
                  (QStringLiteral("Не удалось сохранить файл ") + row.path + QStringLiteral(":\n") +
                   row.reason)
                      .toStdString());
    }
}

// A message box breaks its lines only where a line may break: a long file name, which
// offers none, was cut at the box's edge.
TEST_F(HistoryWindowTest, ALongPathInTheFailureBoxIsWrappedWhole) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // 230 letters of two bytes each are far over the limit for a name, so the save must fail, and
    // the box has to show one very long word.
    const QString path = folder.filePath(QString(230, QChar(u'ф')) + QStringLiteral(".csv"));
    EXPECT_FALSE(window.SaveTo(path));
    auto* box = window.findChild<QMessageBox*>(QStringLiteral("saveFailedBox"));
    ASSERT_NE(box, nullptr);
    // Lets the box finish its layout, since the label's width and height are measured next.
    QApplication::processEvents();
    // The name Qt itself gives to the text label inside a message box.
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(label->wordWrap());

    const int width = label->contentsRect().width();
    int lines = 0;
    // QTextLayout handles one paragraph at a time, so the text is split at its line ends.
    for (const QString& paragraph : label->text().split(u'\n')) {
        QTextLayout layout(paragraph, label->font());
        QTextOption wrapping;
        wrapping.setWrapMode(QTextOption::WordWrap); // as the label lays it out
        layout.setTextOption(wrapping);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // A word with nowhere to break stays whole, and its natural width then exceeds the
            // line's; that is how a cut name shows here.
            EXPECT_LE(line.naturalTextWidth(), width) << "line " << lines << " cut";
            ++lines;
        }
        layout.endLayout();
    }
    EXPECT_GE(lines, 3) << "the name wrapped";
    // heightForWidth is the height that the wrapped text needs, so a shorter label would hide its
    // last lines.
    EXPECT_LE(label->heightForWidth(width), label->height()) << "every line shown";
    EXPECT_TRUE(box->screen()->availableGeometry().contains(box->frameGeometry()));
    // Must stay last: it deletes the box and with it the label. The path matches again once the
    // zero-width spaces are out.
    EXPECT_TRUE(TakeFailureBox(window).contains(path));
}

TEST_F(HistoryWindowTest, SaysAFileItMayNotWriteIsReadOnly) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("история.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    file.setPermissions(QFile::ReadOwner);
    // Opening the file again tells whether the permission binds this user at all.
    if (QFile(path).open(QIODevice::WriteOnly)) {
        GTEST_SKIP() << "this user writes a read-only file (the superuser)";
    }
    EXPECT_FALSE(window.SaveTo(path));
    EXPECT_TRUE(TakeFailureBox(window).endsWith(QStringLiteral(":\nФайл только для чтения.")));
}

// The save goes through a temporary file of a name of its own: a file of the player's
// named like the target with ".new" is nobody's business but theirs.
TEST_F(HistoryWindowTest, ASaveLeavesAFileNamedLikeItsTemporaryOneAlone) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("история.csv"));
    // Both files are made before the save, so a save that used either name would overwrite or
    // remove it.
    for (const QString& beside : {path + QStringLiteral(".new"), path + QStringLiteral(".tmp")}) {
        QFile players(beside);
        ASSERT_TRUE(players.open(QIODevice::WriteOnly));
        players.write("игрока\n");
    }
    Remove(kStart + 6025, 140);
    ASSERT_TRUE(window.SaveTo(path));

    for (const QString& beside : {path + QStringLiteral(".new"), path + QStringLiteral(".tmp")}) {
        QFile players(beside);
        ASSERT_TRUE(players.open(QIODevice::ReadOnly)) << beside.toStdString();
        EXPECT_EQ(players.readAll(), QByteArray("игрока\n"));
    }
    // The two files beside it and the saved one make three; a fourth would be a leftover temporary
    // file.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 3) << "nothing else left";
}

TEST_F(HistoryWindowTest, OpensTheDialogWhereThePlayerLastSaved) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString first = folder.filePath(QStringLiteral("первая"));
    const QString second = folder.filePath(QStringLiteral("вторая"));
    ASSERT_TRUE(QDir().mkdir(first) && QDir().mkdir(second));
    QSignalSpy saved(&window, &HistoryWindow::savedIn);
    const auto openDialog = [this] {
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("saveButton")),
                          Qt::LeftButton);
        return window.findChild<QFileDialog*>(QStringLiteral("saveDialog"));
    };
    const auto saveThrough = [](QFileDialog* dialog, const QString& path) {
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();
        // Delivers the posted deletion now. A closed dialog that was still a child of the window
        // could be found by the next search in place of the new one.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    window.SetSaveFolder(first);
    QFileDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->directory().absolutePath(), first) << "the folder of a former run";
    saveThrough(dialog, second + QStringLiteral("/история.csv"));
    ASSERT_EQ(saved.size(), 1);
    // The signal carries the folder, not the path of the file.
    EXPECT_EQ(saved.at(0).at(0).toString(), second);

    dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->directory().absolutePath(), second) << "the folder saved in last";
    static_cast<QDialog*>(dialog)->reject();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The folder remembered from the last save is now gone, so the next dialog has to fall back.
    ASSERT_TRUE(QDir(second).removeRecursively());
    dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Works out the expected fallback on this machine: the documents folder where it exists,
    // otherwise the home folder.
    const QString fallback = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    EXPECT_EQ(dialog->directory().absolutePath(), QDir(fallback).absolutePath())
        << "a folder gone since";
    static_cast<QDialog*>(dialog)->reject();
}

TEST_F(HistoryWindowTest, AFailedSaveOpensTheDialogAgainWithTheNameTyped) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("saveButton")), Qt::LeftButton);
    auto* dialog = window.findChild<QFileDialog*>(QStringLiteral("saveDialog"));
    ASSERT_NE(dialog, nullptr);
    // Too long to save, at 271 bytes. The ending after the dash shows later that the typed name
    // came back whole.
    dialog->selectFile(folder.filePath(QString(130, QChar(u'я')) + QStringLiteral("-моя.csv")));
    static_cast<QDialog*>(dialog)->accept();
    // Removes the refused dialog first, so the one found below is a new one; the old pointer must
    // not be used after this.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(TakeFailureBox(window).isEmpty());

    dialog = window.findChild<QFileDialog*>(QStringLiteral("saveDialog"));
    ASSERT_NE(dialog, nullptr) << "the dialog again";
    EXPECT_EQ(dialog->directory().absolutePath(), folder.path());
    const QStringList chosen = dialog->selectedFiles();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(QFileInfo(chosen[0]).fileName(),
              QString(130, QChar(u'я')) + QStringLiteral("-моя.csv"));
    static_cast<QDialog*>(dialog)->reject();
}

// Qt's dialog writes its view as it goes; the program has it in its own folder.
TEST_F(HistoryWindowTest, TheFileDialogsOwnStateGoesBesideTheSettings) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QString settings = config.filePath(QStringLiteral("cure-trainer/cure-trainer.ini"));
    // Comes before the dialog is opened, so that its state is read and written in the new place.
    ProgramMemory::KeepQtsFileDialogStateBeside(settings);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("saveButton")), Qt::LeftButton);
    auto* dialog = window.findChild<QFileDialog*>(QStringLiteral("saveDialog"));
    ASSERT_NE(dialog, nullptr);
    // Qt's file dialog writes its state when it is destroyed, so the file can be looked for only
    // after this.
    delete dialog;
    // The path is shared by the whole process; it is put back before the temporary folder goes,
    // for the tests that follow.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));

    EXPECT_TRUE(QFile::exists(config.filePath(QStringLiteral("cure-trainer/QtProject.conf"))));
    // Nothing may lie directly in the configuration folder, only in the program's own folder below
    // it.
    EXPECT_EQ(QDir(config.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
}

// The main window asks for the history in its own words, by both ways.
TEST(MainWindowHistory, IsAskedForFromTheStatisticsMenuAndByCtrlH) {
    MainWindow main;
    main.show();
    main.activateWindow();
    // The key press further down is a shortcut, which works only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QSignalSpy asked(&main, &MainWindow::historyRequested);

    auto* list = main.findChild<ValueList*>(QStringLiteral("statisticsList"));
    // A list gets its mouse events through the viewport, so the event is built with the viewport's
    // coordinates and sent there.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(20, 20),
                                 list->viewport()->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(list->viewport(), &rightClick);
    auto* menu = main.findChild<QMenu*>(QStringLiteral("statisticsMenu"));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2) << "the history, and the cure's key";
    EXPECT_EQ(menu->actions().front()->text(), QStringLiteral("История снятий…"));
    EXPECT_EQ(asked.count(), 0) << "the menu alone asks nothing";
    menu->actions().front()->trigger();
    EXPECT_EQ(asked.count(), 1);
    menu->close();

    QTest::keyClick(&main, Qt::Key_H, Qt::ControlModifier);
    // One request from the menu and one from the keys.
    EXPECT_EQ(asked.count(), 2);
}

} // namespace
