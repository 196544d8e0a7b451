// SPDX-License-Identifier: MIT
#include "qt/MainWindow.h"

#include "qt/ProgramLook.h"
#include "qt/SpinEdit.h"
#include "qt/ValueList.h"
#include "trainer/Design.h"
#include "trainer/history/HistoryTexts.h"
#include "trainer/input/CureKeyTexts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <cmath>

namespace {

const QColor kYellow(Qt::yellow);
const QColor kRed(Qt::red);
const QColor kTeal(0x00, 0x80, 0x80);

// Tests find a control by its role name.
template <typename Widget> Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& geometry,
                  const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// A label sized to its text: the sizes given are those the texts take in the classic
// face, and a stand-in face may need a pixel or two more. A label cut short would hide
// part of a word.
QLabel* MakeAutoSizedLabel(QWidget* parent, const QString& text, const QRect& geometry,
                           const QColor& colour) {
    QLabel* label = MakeLabel(parent, text, geometry, colour);
    const QFontMetrics metrics(label->font());
    const int textWidth =
        std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right() + 1);
    label->resize(std::max(geometry.width(), textWidth), geometry.height());
    return label;
}

SpinEdit* MakeSpinEdit(QWidget* parent, const trainer::SettingRule& rule, bool withFastButtons,
                       QPoint topLeft, int width) {
    auto* edit = new SpinEdit(rule, withFastButtons, parent);
    edit->setGeometry(QRect(topLeft, QSize(width, SpinEdit::kHeight)));
    return edit;
}

} // namespace

MainWindow::MainWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(kApplicationTitle);
    setFont(MainWindowFont());
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    move(trainer::design::kMainWindowPlace.X, trainer::design::kMainWindowPlace.Y);
    setFixedSize(trainer::design::kMainWindowSize.Width, trainer::design::kMainWindowSize.Height);
    CreateControls();
    WireControls();
    ShowCureKeyItem(trainer::input::texts::MenuItem(std::nullopt));
}

void MainWindow::CreateControls() {
    mobLabel_ = Named(MakeAutoSizedLabel(this, QStringLiteral("Моб:"), {28, 20, 24, 13}, kYellow),
                      "mobLabel");

    repeatBox_ = Named(new QCheckBox(QStringLiteral("Кастует с паузой"), this), "repeatBox");
    repeatBox_->setGeometry(28, 36, 121, SpinEdit::kHeight);
    QPalette yellowText = repeatBox_->palette();
    yellowText.setColor(QPalette::WindowText, kYellow);
    yellowText.setColor(QPalette::ButtonText, kYellow);
    repeatBox_->setPalette(yellowText);

    pauseEdit_ = Named(MakeSpinEdit(this, trainer::kPauseRule, false, {144, 36}, 57), "pauseEdit");
    mobCastTimeLabel_ =
        Named(MakeAutoSizedLabel(this, QStringLiteral("Скорость каста"), {28, 68, 80, 13}, kYellow),
              "mobCastTimeLabel");
    mobCastTimeEdit_ =
        Named(MakeSpinEdit(this, trainer::kMobCastRule, true, {144, 64}, 105), "mobCastTimeEdit");
    charLabel_ = Named(
        MakeAutoSizedLabel(this, QStringLiteral("Перс:"), {28, 100, 29, 13}, kYellow), "charLabel");
    cureCastTimeLabel_ = Named(
        MakeAutoSizedLabel(this, QStringLiteral("Скорость каста"), {28, 120, 80, 13}, kYellow),
        "cureCastTimeLabel");
    cureCastTimeEdit_ = Named(MakeSpinEdit(this, trainer::kCharCastRule, true, {144, 116}, 105),
                              "cureCastTimeEdit");
    reuseTimeLabel_ =
        Named(MakeAutoSizedLabel(this, QStringLiteral("Время повтора"), {28, 144, 77, 13}, kYellow),
              "reuseTimeLabel");
    reuseTimeEdit_ =
        Named(MakeSpinEdit(this, trainer::kReuseRule, true, {144, 140}, 105), "reuseTimeEdit");

    resultLabel_ = Named(MakeLabel(this, QString(), {32, 188, 0, 13}, kRed), "resultLabel");
    resultLabel_->hide();

    statisticsLabel_ =
        Named(MakeAutoSizedLabel(this, QStringLiteral("Статистика"), {260, 8, 58, 13}, kYellow),
              "statisticsLabel");

    statisticsList_ =
        Named(new ValueList(QStringLiteral("Показатель"), QStringLiteral("Значение"), this),
              "statisticsList");
    statisticsList_->setGeometry(260, 28, 309, 157);
    statisticsList_->SetColumnWidths(200, 107);
    QPalette cells = statisticsList_->palette();
    cells.setColor(QPalette::Base, Qt::black);
    cells.setColor(QPalette::Window, Qt::black);
    cells.setColor(QPalette::Text, Qt::white);
    statisticsList_->setPalette(cells);

    resetButton_ = Named(new QPushButton(QStringLiteral("Сбросить"), this), "resetButton");
    resetButton_->setGeometry(412, 192, 75, 25);
    copyButton_ = Named(new QPushButton(QStringLiteral("Копировать"), this), "copyButton");
    copyButton_->setGeometry(492, 192, 75, 25);

    creditLabel_ =
        Named(MakeLabel(this, QStringLiteral("Тренировка снятия дотов"), {4, 240, 175, 13}, kTeal),
              "creditLabel");

    QWidget::setTabOrder(repeatBox_, pauseEdit_);
    QWidget::setTabOrder(pauseEdit_, mobCastTimeEdit_);
    QWidget::setTabOrder(mobCastTimeEdit_, cureCastTimeEdit_);
    QWidget::setTabOrder(cureCastTimeEdit_, reuseTimeEdit_);
    QWidget::setTabOrder(reuseTimeEdit_, statisticsList_);
    QWidget::setTabOrder(statisticsList_, resetButton_);
    QWidget::setTabOrder(resetButton_, copyButton_);
    repeatBox_->setFocus();
}

void MainWindow::WireControls() {
    connect(repeatBox_, &QCheckBox::clicked, this,
            [this] { emit repeatToggled(repeatBox_->isChecked()); });
    connect(pauseEdit_, &SpinEdit::valueChanged, this,
            [this] { emit pauseChanged(static_cast<int>(std::lround(pauseEdit_->Value()))); });
    connect(mobCastTimeEdit_, &SpinEdit::valueChanged, this,
            [this] { emit mobCastTimeChanged(mobCastTimeEdit_->Value()); });
    connect(cureCastTimeEdit_, &SpinEdit::valueChanged, this,
            [this] { emit cureCastTimeChanged(cureCastTimeEdit_->Value()); });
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
    cureCastTimeEdit_->SetValue(settings.CharCast);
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
