// SPDX-License-Identifier: MIT
#include "qt/HistoryWindow.h"

#include "qt/BreakableText.h"
#include "qt/HistoryChartWidget.h"
#include "qt/HistoryStripWidget.h"
#include "qt/LookTypes.h"
#include "qt/SaveProblem.h"
#include "trainer/history/Aim.h"
#include "trainer/history/Colours.h"
#include "trainer/history/HistoryCsv.h"
#include "trainer/history/HistoryFigures.h"
#include "trainer/history/HistoryTexts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>

namespace texts = trainer::history::texts;

namespace {

// The length is passed along because a string_view need not end in a null character.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The rows, with their names and colours, are made once from the figure lines the history gives
// now. Refresh later rewrites only the values.
HistoryWindow::HistoryWindow(const trainer::history::RemovalHistory& history)
    : QWidget(nullptr, Qt::Window), history_(history) {
    setWindowTitle(FromUtf8(texts::kWindowTitle));
    strip_ = new HistoryStripWidget(history_, this);
    strip_->setObjectName(QStringLiteral("historyStrip"));
    chart_ = new HistoryChartWidget(history_, this);
    chart_->setObjectName(QStringLiteral("historyChart"));
    saveButton_ = new QPushButton(FromUtf8(texts::kSave), this);
    saveButton_->setObjectName(QStringLiteral("saveButton"));

    auto* figures = new QGridLayout;
    const std::vector<trainer::history::FigureLine> lines =
        trainer::history::WindowFigureLines(history_);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto* name = new QLabel(QString::fromStdString(lines[i].name), this);
        const auto& colours = trainer::history::colours::kFigureColours;
        // The colour table goes by row number. A row past its end, or one not marked as coloured,
        // keeps the normal text colour.
        if (i < std::size(colours) && colours[i].coloured) {
            QPalette palette = name->palette();
            palette.setColor(QPalette::WindowText, ToQColor(colours[i].colour));
            name->setPalette(palette);
        }
        auto* value = new QLabel(this);
        value->setObjectName(QStringLiteral("figure%1").arg(i));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Room for seven digits, so that the column keeps its width as the values grow.
        value->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
        const int row = static_cast<int>(i);
        figures->addWidget(name, row, 0);
        figures->addWidget(value, row, 1);
        // Kept in row order, since Refresh matches values to labels by index.
        figureValues_.push_back(value);
    }
    aimText_ = new QLabel(this);
    aimText_->setObjectName(QStringLiteral("aimText"));
    aimText_->setWordWrap(true);
    aimText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    figures->addWidget(aimText_, static_cast<int>(lines.size()), 0, 1, 2);
    // The aim text's row takes the spare height, which keeps the figures together at the top and
    // the button at the bottom. With 5 figures, the aim is in row 5 and the button in row 6.
    figures->setRowStretch(static_cast<int>(lines.size()), 1);
    figures->addWidget(saveButton_, static_cast<int>(lines.size()) + 1, 0, 1, 2, Qt::AlignRight);

    auto* lower = new QHBoxLayout;
    lower->addWidget(chart_, 1);
    lower->addLayout(figures);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(strip_);
    layout->addLayout(lower, 1);

    connect(saveButton_, &QPushButton::clicked, this, [this] { AskWhereToSave({}); });
    // Filled in before the size is chosen, so that the size hint counts the real texts. A hint of
    // 800 by 400 then opens as 800 by 480.
    Refresh();
    resize(sizeHint().expandedTo(QSize(720, 480)));
}

void HistoryWindow::Refresh() {
    const std::vector<trainer::history::FigureLine> lines =
        trainer::history::WindowFigureLines(history_);
    // Bounded by both lists: a line without a label is skipped, and a label without a line keeps
    // its old text.
    for (std::size_t i = 0; i < lines.size() && i < figureValues_.size(); ++i) {
        figureValues_[i]->setText(QString::fromStdString(lines[i].value));
    }
    aimText_->setText(QString::fromStdString(
        trainer::history::AimText(trainer::history::AimFrom(history_.Attempts()))));
    // update() only schedules a paint, so several refreshes in a row can end in one repaint.
    strip_->update();
    chart_->update();
}

void HistoryWindow::SetSaveFolder(const QString& folder) {
    saveFolder_ = folder;
}

// The dialog opens in the first folder that exists of these: the one in `typed`, the saved folder,
// Documents; failing them, home. The file name in `typed` is kept even when its folder is gone:
// for /data/run.csv without /data, run.csv is suggested in the saved folder.
void HistoryWindow::AskWhereToSave(const QString& typed) {
    const auto existing = [](const QString& folder) {
        return !folder.isEmpty() && QFileInfo(folder).isDir();
    };
    QString folder = saveFolder_;
    if (!existing(folder)) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    if (!existing(folder)) {
        folder = QDir::homePath();
    }
    QString name = FromUtf8(texts::kCsvSuggestedName);
    if (!typed.isEmpty()) {
        const QFileInfo path(typed);
        name = path.fileName();
        if (existing(path.absolutePath())) {
            folder = path.absolutePath();
        }
    }
    auto* dialog = new QFileDialog(this, FromUtf8(texts::kSaveDialogTitle), folder,
                                   FromUtf8(texts::kCsvFileType) + QStringLiteral(" (*.csv)"));
    dialog->setObjectName(QStringLiteral("saveDialog"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("csv"));
    dialog->selectFile(name);
    // open() returns at once, so the dialog lives on the heap and deletes itself when closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, &HistoryWindow::SaveChosen);
    dialog->open();
}

// After a failure the dialog comes back with what the player chose, to mend rather
// than to type again.
void HistoryWindow::SaveChosen(const QString& path) {
    if (QMessageBox* box = Save(path)) {
        // The path is captured by value, because the box closes long after this call has returned.
        connect(box, &QMessageBox::finished, this, [this, path] { AskWhereToSave(path); });
    }
}

// A failure still opens the warning box, but the save dialog does not come back after it.
bool HistoryWindow::SaveTo(const QString& path) {
    return Save(path) == nullptr;
}

// Returns null on success, otherwise the warning box, already open. The box deletes itself when
// closed, so a caller may connect to it but must not keep the pointer.
QMessageBox* HistoryWindow::Save(const QString& path) {
    const std::string csv = trainer::history::HistoryCsv(history_.Events());
    const auto size = static_cast<qint64>(csv.size());
    QSaveFile file(path);
    // QSaveFile replaces the target only in commit(), so a failed or short write leaves an
    // existing file as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(csv.data(), size) == size && file.commit()) {
        // Remembered and announced only after a successful save, so a failed path does not become
        // the next starting folder.
        saveFolder_ = QFileInfo(path).absolutePath();
        emit savedIn(saveFolder_);
        return nullptr;
    }
    auto* box =
        new QMessageBox(QMessageBox::Warning, windowTitle(),
                        BreakableText(FromUtf8(texts::kSaveFailed) + QStringLiteral(" ") +
                                      QDir::toNativeSeparators(path) + QStringLiteral(":\n") +
                                      SaveProblem(path, size, file.errorString())),
                        QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("saveFailedBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}

// Pairs the outer frame's corner with the size inside the frame, as move() and resize() take them.
// normalGeometry() leaves the frame out, so its offset is taken off: 104,130 with an offset of
// 4,30 gives 100,100.
QRect HistoryWindow::NormalPlace() const {
    if (!isMaximized() && !isFullScreen()) {
        return {frameGeometry().topLeft(), size()};
    }
    const QRect normal = normalGeometry();
    return {normal.topLeft() - normalFrameOffset_, normal.size()};
}

void HistoryWindow::moveEvent(QMoveEvent* event) {
    // Measured only while the window is visible in its normal state, since a maximized or
    // full-screen window can have other frame margins. NormalPlace uses the last offset kept here.
    if (isVisible() && !isMaximized() && !isFullScreen() && !isMinimized()) {
        normalFrameOffset_ = geometry().topLeft() - frameGeometry().topLeft();
    }
    QWidget::moveEvent(event);
}

void HistoryWindow::resizeEvent(QResizeEvent* event) {
    // Taken here too, so that a resize without a move also keeps the offset current.
    if (isVisible() && !isMaximized() && !isFullScreen() && !isMinimized()) {
        normalFrameOffset_ = geometry().topLeft() - frameGeometry().topLeft();
    }
    QWidget::resizeEvent(event);
}
