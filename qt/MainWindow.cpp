// SPDX-License-Identifier: MIT
#include "qt/MainWindow.h"

#include "qt/LookTypes.h"
#include "qt/ProgramLook.h"
#include "qt/SpinEdit.h"
#include "qt/ValueList.h"
#include "trainer/Design.h"
#include "trainer/history/HistoryTexts.h"
#include "trainer/input/CureKeyTexts.h"
#include "trainer/look/MainWindowLook.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

namespace look = trainer::look;

// Tests find a control by its role name.
template <typename Widget> Widget* Placed(Widget* widget, const look::ControlLook& look) {
    widget->setObjectName(ToQString(look.role));
    widget->setGeometry(ToQRect(look.place));
    return widget;
}

void SetTextColour(QWidget* widget, const look::Rgb& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ToQColor(colour));
    palette.setColor(QPalette::ButtonText, ToQColor(colour));
    widget->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const look::ControlLook& look) {
    auto* label = Placed(new QLabel(ToQString(look.text), parent), look);
    SetTextColour(label, look.textColour);
    if (look.growsWithText) {
        // The sizes given are those the texts take in the classic face, and a stand-in
        // face may need a pixel or two more.
        const QFontMetrics metrics(label->font());
        const QString text = label->text();
        const int textWidth =
            std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right() + 1);
        label->resize(std::max(look.place.Width, textWidth), look.place.Height);
    }
    return label;
}

ValueList* MakeStatisticsList(QWidget* parent, const look::ControlLook& look) {
    const look::StatisticsListLook& list = look::kStatisticsList;
    auto* made =
        Placed(new ValueList(ToQString(list.nameTitle), ToQString(list.valueTitle), parent), look);
    made->SetColumnWidths(list.nameWidth, list.valueWidth);
    QPalette cells = made->palette();
    cells.setColor(QPalette::Base, ToQColor(list.cellBackground));
    cells.setColor(QPalette::Window, ToQColor(list.cellBackground));
    cells.setColor(QPalette::Text, ToQColor(list.cellText));
    made->setPalette(cells);
    return made;
}

QWidget* MakeControl(QWidget* parent, const look::ControlLook& look) {
    switch (look.kind) {
    case look::ControlKind::Label:
        return MakeLabel(parent, look);
    case look::ControlKind::CheckBox: {
        auto* box = Placed(new QCheckBox(ToQString(look.text), parent), look);
        SetTextColour(box, look.textColour);
        return box;
    }
    case look::ControlKind::SpinEdit:
        return Placed(new SpinEdit(*look.setting, look.fastButtons, parent), look);
    case look::ControlKind::ValueList:
        return MakeStatisticsList(parent, look);
    case look::ControlKind::Button:
        return Placed(new QPushButton(ToQString(look.text), parent), look);
    }
    return nullptr;
}

// A control made above, as the class it was made of.
template <typename Widget>
Widget* As(const std::map<look::MainControl, QWidget*>& made, look::MainControl which) {
    return static_cast<Widget*>(made.at(which));
}

} // namespace

MainWindow::MainWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(kApplicationTitle);
    setFont(MainWindowFont());
    QPalette background = palette();
    background.setColor(QPalette::Window, ToQColor(look::kMainBackground));
    setPalette(background);
    setAutoFillBackground(true);
    move(trainer::design::kMainWindowPlace.X, trainer::design::kMainWindowPlace.Y);
    setFixedSize(trainer::design::kMainWindowSize.Width, trainer::design::kMainWindowSize.Height);
    CreateControls();
    WireControls();
    ShowCureKeyItem(trainer::input::texts::MenuItem(std::nullopt));
}

void MainWindow::CreateControls() {
    using look::MainControl;
    // Made in the table's order, which is also how they stack where they overlap.
    std::map<MainControl, QWidget*> made;
    for (const look::ControlLook& control : look::MainControls()) {
        made[control.control] = MakeControl(this, control);
    }
    repeatBox_ = As<QCheckBox>(made, MainControl::RepeatBox);
    pauseEdit_ = As<SpinEdit>(made, MainControl::PauseEdit);
    mobCastTimeEdit_ = As<SpinEdit>(made, MainControl::MobCastTimeEdit);
    charCastTimeEdit_ = As<SpinEdit>(made, MainControl::CharCastTimeEdit);
    reuseTimeEdit_ = As<SpinEdit>(made, MainControl::ReuseTimeEdit);
    resultLabel_ = As<QLabel>(made, MainControl::ResultLabel);
    statisticsList_ = As<ValueList>(made, MainControl::StatisticsList);
    resetButton_ = As<QPushButton>(made, MainControl::ResetButton);
    copyButton_ = As<QPushButton>(made, MainControl::CopyButton);
    resultLabel_->hide();

    for (std::size_t i = 1; i < look::kTabOrder.size(); ++i) {
        QWidget::setTabOrder(made.at(look::kTabOrder[i - 1]), made.at(look::kTabOrder[i]));
    }
    made.at(look::kTabOrder.front())->setFocus();
}

void MainWindow::WireControls() {
    connect(repeatBox_, &QCheckBox::clicked, this,
            [this] { emit repeatToggled(repeatBox_->isChecked()); });
    connect(pauseEdit_, &SpinEdit::valueChanged, this,
            [this] { emit pauseChanged(static_cast<int>(std::lround(pauseEdit_->Value()))); });
    connect(mobCastTimeEdit_, &SpinEdit::valueChanged, this,
            [this] { emit mobCastTimeChanged(mobCastTimeEdit_->Value()); });
    connect(charCastTimeEdit_, &SpinEdit::valueChanged, this,
            [this] { emit charCastTimeChanged(charCastTimeEdit_->Value()); });
    connect(reuseTimeEdit_, &SpinEdit::valueChanged, this,
            [this] { emit reuseTimeChanged(reuseTimeEdit_->Value()); });
    connect(resetButton_, &QPushButton::clicked, this, &MainWindow::resetClicked);
    connect(copyButton_, &QPushButton::clicked, this, &MainWindow::copyClicked);
    statisticsList_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(statisticsList_, &QWidget::customContextMenuRequested, this, &MainWindow::OfferHistory);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), this), &QShortcut::activated, this,
            &MainWindow::historyRequested);
}

void MainWindow::OfferHistory(const QPoint& at) {
    // Shown without a loop of its own: the trainer's ticks go on while it is open.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("statisticsMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const std::string_view item = trainer::history::texts::kOpenHistory;
    menu->addAction(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())), this,
                    &MainWindow::historyRequested);
    menu->addAction(cureKeyItem_, this, &MainWindow::cureKeyRequested);
    menu->popup(statisticsList_->viewport()->mapToGlobal(at));
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A restore from the task bar shows the window again; only the first show counts.
    if (!shown_) {
        shown_ = true;
        emit firstShown();
    }
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        emit minimizedChanged(isMinimized());
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // quit() would first ask every window to close, and the floating windows refuse.
    QCoreApplication::exit(0);
}

void MainWindow::ShowSettings(const trainer::Settings& settings) {
    pauseEdit_->SetValue(settings.Pause);
    mobCastTimeEdit_->SetValue(settings.MobCast);
    charCastTimeEdit_->SetValue(settings.CharCast);
    reuseTimeEdit_->SetValue(settings.Reuse);
}

void MainWindow::ShowFileNotice(const std::string& caption, const std::string& detail) {
    // Qt adds the application's name to a title that does not end with it already.
    setWindowTitle(QString::fromStdString(caption));
    // Controls without a tip of their own pass the question on to the window; shown
    // while another program is active too, as the player may not have clicked here yet.
    // As rich text, the tip breaks its lines rather than run across the screen.
    setToolTip(
        detail.empty()
            ? QString()
            : QStringLiteral("<p>%1</p>").arg(QString::fromStdString(detail).toHtmlEscaped()));
    setAttribute(Qt::WA_AlwaysShowToolTips, !detail.empty());
}

void MainWindow::ShowResult(const std::string& caption, bool visible) {
    resultLabel_->setText(QString::fromStdString(caption));
    resultLabel_->adjustSize();
    resultLabel_->setVisible(visible);
}

void MainWindow::ShowStatistics(const std::vector<std::string>& lines) {
    statisticsList_->SetLines(lines);
}

void MainWindow::ShowCureKeyItem(const std::string& item) {
    cureKeyItem_ = QString::fromStdString(item);
}

void MainWindow::SetResetEnabled(bool enabled) {
    resetButton_->setEnabled(enabled);
}
