// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/history/RemovalHistory.h"

#include <QString>
#include <QWidget>
#include <vector>

class HistoryChartWidget;
class HistoryStripWidget;
class QLabel;
class QMessageBox;
class QPushButton;

// The history of the run's removals: the strip, the chart and the figures, all as the
// engine gives them, and a button that saves the events to a file the user picks. An
// ordinary resizable window. It shows what the history holds when told to refresh.
class HistoryWindow : public QWidget {
    Q_OBJECT

public:
    explicit HistoryWindow(const trainer::history::RemovalHistory& history);

    // The history has changed: show it as it is now.
    void Refresh();
    // Writes the history's file to `path`, whole or not at all; says so when it cannot.
    bool SaveTo(const QString& path);
    // Where the save dialog opens while it still exists: the folder of the last save.
    void SetSaveFolder(const QString& folder);
    // Where the window is restored to, as the settings file keeps it: its frame's
    // top-left corner and its size inside the frame, maximized or not.
    QRect NormalPlace() const;

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

signals:
    // The history was saved in `folder`.
    void savedIn(const QString& folder);

private:
    // Opens the save dialog on `typed`, a path the player chose before, or else on the
    // suggested name in the last save's folder.
    void AskWhereToSave(const QString& typed);
    void SaveChosen(const QString& path);
    // The box that says why, or none when saved.
    QMessageBox* Save(const QString& path);

    const trainer::history::RemovalHistory& history_;
    HistoryStripWidget* strip_;
    HistoryChartWidget* chart_;
    std::vector<QLabel*> figureValues_;
    QLabel* aimText_; // "Куда целиться"

    QPushButton* saveButton_;
    QString saveFolder_;
    // How far the frame reaches left of and above the window when it is not maximized: a
    // window manager may frame a maximized window otherwise.
    QPoint normalFrameOffset_;
};
