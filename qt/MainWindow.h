// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/Settings.h"

#include <QWidget>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class SpinEdit;
class ValueList;

// The main window (fMain): the settings, the repeat switch, the statistics list and the
// result, the reset and copy buttons. It reports what the user does in its own words and
// shows what it is given; closing it ends the program. Its controls carry their role
// names as object names, so tests find them with findChild.
class MainWindow : public QWidget { // TfMain
    Q_OBJECT

public:
    MainWindow();

    // The four settings' values, shown without reporting them (the repeat switch is
    // left as it is).
    void ShowSettings(const trainer::Settings& settings);
    // A notice about the settings file: the title, and `detail` in the tip the window
    // shows when pointed at (none when empty).
    void ShowFileNotice(const std::string& caption, const std::string& detail);
    void ShowResult(const std::string& caption, bool visible);
    // UTF-8 "name=value" lines; none shows one empty row.
    void ShowStatistics(const std::vector<std::string>& lines);
    void SetResetEnabled(bool enabled);
    // The statistics list's menu item that opens the cure key's chooser, naming the key.
    void ShowCureKeyItem(const std::string& item);

signals:
    // The window was shown for the first time (a restore from the task bar is not).
    void firstShown();
    // Minimized, or back from it.
    void minimizedChanged(bool minimized);

    void repeatToggled(bool on);
    void pauseChanged(int seconds);
    void mobCastTimeChanged(double seconds);
    void charCastTimeChanged(double seconds);
    void reuseTimeChanged(double seconds);
    void resetClicked();
    void copyClicked();
    // The statistics list's context menu item, or Ctrl+H: show the removal history.
    void historyRequested();
    // The statistics list's menu item for the cure's key: choose it.
    void cureKeyRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void WireControls();
    void OfferHistory(const QPoint& at);

    // The controls the window talks to after it made them; the labels it made from the
    // design's table need no more.
    QCheckBox* repeatBox_;       // cbDoCast
    SpinEdit* pauseEdit_;        // sePause
    SpinEdit* mobCastTimeEdit_;  // seMobCast
    SpinEdit* charCastTimeEdit_; // seCharCast
    SpinEdit* reuseTimeEdit_;    // seReuse
    QLabel* resultLabel_;        // Label10
    ValueList* statisticsList_;  // veStat
    QPushButton* resetButton_;   // bbClearStat
    QPushButton* copyButton_;    // BitBtn1
    bool shown_ = false;
    QString cureKeyItem_;
};
