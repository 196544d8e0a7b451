// SPDX-License-Identifier: MIT
#include "qt/uMain.h"

#include "trainer/Windows1251.h"
#include "qt/Fonts.h"
#include "qt/SpinEdit.h"
#include "qt/ValueList.h"
#include "qt/uButton.h"
#include "qt/uCharProgressBar.h"
#include "qt/uMobProgressBar.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

// Lays the main window out in fixed pixels and stands between its controls and the trainer. Edits,
// clicks and timer ticks pass through small slots to the Trainer, which gets this window as one of
// its parts and answers through ShowResult, ShowStatistics and the two enabling methods.
// UseFloatingWindows builds the Trainer from the bars' models and the timers, so it has to run
// before the first show, which sets the starting state. Minimizing and restoring take the floating
// windows along.
const QColor kYellow(Qt::yellow);
const QColor kRed(Qt::red);
const QColor kTeal(0x00, 0x80, 0x80);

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
    // The label measures with the font it inherits from its parent, so TfMain sets its own font
    // before it creates the controls.
    const QFontMetrics metrics(label->font());
    // The last letter may reach past the advance width, so the wider measure counts.
    // QRect::right() names the last pixel inside, hence the 1: right() of 82 means 83 pixels, and
    // a given width of 80 grows to 83.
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

// The adapters dereference the timers in this initializer list, and members are initialized in the
// order the class declares them, so the timers must be declared before their adapters.
TfMain::TfMain()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      tMobCastPause(new QTimer(this)), tChar(new TPrecisionTimer(this)),
      tReuse(new TPrecisionTimer(this)), tMobCastPauseAdapter_(*tMobCastPause),
      tCharAdapter_(*tChar), tReuseAdapter_(*tReuse) {
    setWindowTitle(kApplicationTitle);
    setFont(FontWithCyrillicFallback(QStringLiteral("MS Sans Serif"), 11));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    move(759, 495);
    setFixedSize(586, 259);
    CreateControls();
    // Connected last: a signal the controls give off while they are being set up reaches no slot,
    // and the slots need a trainer that does not exist yet.
    WireEvents();
}

TfMain::~TfMain() = default;

void TfMain::CreateControls() {
    Label1 = MakeAutoSizedLabel(this, QStringLiteral("Моб:"), {28, 20, 24, 13}, kYellow);

    cbDoCast = new QCheckBox(QStringLiteral("Кастует с паузой"), this);
    cbDoCast->setGeometry(28, 36, 121, SpinEdit::kHeight);
    // Styles differ in which of the two roles paints a check box's text, so both are yellow; black
    // text would vanish on the black window.
    QPalette yellowText = cbDoCast->palette();
    yellowText.setColor(QPalette::WindowText, kYellow);
    yellowText.setColor(QPalette::ButtonText, kYellow);
    cbDoCast->setPalette(yellowText);

    sePause = MakeSpinEdit(this, trainer::kPauseRule, false, {144, 36}, 57);
    Label2 = MakeAutoSizedLabel(this, QStringLiteral("Скорость каста"), {28, 68, 80, 13}, kYellow);
    seMobCast = MakeSpinEdit(this, trainer::kMobCastRule, true, {144, 64}, 105);
    Label4 = MakeAutoSizedLabel(this, QStringLiteral("Перс:"), {28, 100, 29, 13}, kYellow);
    Label5 = MakeAutoSizedLabel(this, QStringLiteral("Скорость каста"), {28, 120, 80, 13}, kYellow);
    seCharCast = MakeSpinEdit(this, trainer::kCharCastRule, true, {144, 116}, 105);
    Label7 = MakeAutoSizedLabel(this, QStringLiteral("Время повтора"), {28, 144, 77, 13}, kYellow);
    seReuse = MakeSpinEdit(this, trainer::kReuseRule, true, {144, 140}, 105);

    // Empty, without width and hidden until ShowResult gives it a text and fits its size; the
    // top-left corner stays as set here.
    Label10 = MakeLabel(this, QString(), {32, 188, 0, 13}, kRed);
    Label10->hide();

    Label8 = MakeAutoSizedLabel(this, QStringLiteral("Статистика"), {260, 8, 58, 13}, kYellow);

    veStat = new ValueList(QStringLiteral("Показатель"), QStringLiteral("Значение"), this);
    veStat->setGeometry(260, 28, 309, 157);
    // The columns take 200 + 107 = 307 of the 309 pixels, so widening one means narrowing the
    // other.
    veStat->SetColumnWidths(200, 107);
    QPalette cells = veStat->palette();
    cells.setColor(QPalette::Base, Qt::black);
    cells.setColor(QPalette::Window, Qt::black);
    cells.setColor(QPalette::Text, Qt::white);
    veStat->setPalette(cells);

    bbClearStat = new QPushButton(QStringLiteral("Сбросить"), this);
    bbClearStat->setGeometry(412, 192, 75, 25);
    BitBtn1 = new QPushButton(QStringLiteral("Копировать"), this);
    BitBtn1->setGeometry(492, 192, 75, 25);

    Label9 = MakeLabel(this, QStringLiteral("Тренировка снятия дотов"), {4, 240, 175, 13}, kTeal);

    // Each call puts its second widget right after its first, so the pairs are linked from front
    // to back. A new control has to be linked to both its neighbours.
    QWidget::setTabOrder(cbDoCast, sePause);
    QWidget::setTabOrder(sePause, seMobCast);
    QWidget::setTabOrder(seMobCast, seCharCast);
    QWidget::setTabOrder(seCharCast, seReuse);
    QWidget::setTabOrder(seReuse, veStat);
    QWidget::setTabOrder(veStat, bbClearStat);
    QWidget::setTabOrder(bbClearStat, BitBtn1);
    // The window is not shown yet; Qt remembers the choice and gives the focus once the window
    // becomes active.
    cbDoCast->setFocus();
}

void TfMain::WireEvents() {
    // clicked comes from the user's action only: a setChecked from code would not reach the
    // trainer.
    connect(cbDoCast, &QCheckBox::clicked, this, &TfMain::cbDoCastClick);
    connect(sePause, &SpinEdit::Changed, this, &TfMain::sePausePropertiesChange);
    connect(seMobCast, &SpinEdit::Changed, this, &TfMain::seMobCastPropertiesChange);
    connect(seCharCast, &SpinEdit::Changed, this, &TfMain::seCharCastPropertiesChange);
    connect(seReuse, &SpinEdit::Changed, this, &TfMain::seReusePropertiesChange);
    connect(bbClearStat, &QPushButton::clicked, this, &TfMain::bbClearStatClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TfMain::BitBtn1Click);
    connect(tMobCastPause, &QTimer::timeout, this, &TfMain::tMobCastPauseTimer);
    tChar->SetOnTimer([this](TPrecisionTimer&) { tCharTimer(); });
    tReuse->SetOnTimer([this](TPrecisionTimer&) { tReuseTimer(); });
}

// Keeps plain pointers and owns none of the three windows, so they must outlive their use here. A
// second call would replace the trainer and lose the state of the first.
void TfMain::UseFloatingWindows(TfMobProgressBar& mobBar, TfCharProgressBar& charBar,
                                TfButton& button) {
    fMobProgressBar_ = &mobBar;
    fCharProgressBar_ = &charBar;
    fButton_ = &button;
    // Built after the pointers are set, so that a call back into this window, such as
    // SetCureEnabled, finds its button.
    trainer_ = std::make_unique<trainer::Trainer>(trainer::TrainerParts{
        mobBar.pbMobCast->Model(), charBar.pbCharCast->Model(), mobBar.tMobSwitch(),
        tMobCastPauseAdapter_, tCharAdapter_, tReuseAdapter_, *this, clock_});
}

void TfMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The starting state is set once; a restore from the task bar shows the window
    // again without resetting anything.
    if (!shown_) {
        // Set before FormShow, so a show event arriving during it cannot set the starting state
        // twice.
        shown_ = true;
        FormShow();
    }
}

void TfMain::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        ShowFloatingWindows(!isMinimized());
    }
}

// Acts on changes only: minimizing passes false and hides the three windows, a second false
// returns at once, and restoring passes true and shows them. The flag holds what was last asked
// for here, not whether each window is really visible.
void TfMain::ShowFloatingWindows(bool shown) {
    if (shown == floatingWindowsShown_) {
        return;
    }
    floatingWindowsShown_ = shown;
    fMobProgressBar_->setVisible(shown);
    fCharProgressBar_->setVisible(shown);
    fButton_->setVisible(shown);
}

void TfMain::closeEvent(QCloseEvent* event) {
    event->accept();
    // quit() would first ask every window to close, and the floating windows refuse.
    QCoreApplication::exit(0);
}

void TfMain::FormShow() {
    Trainer().EnterStartingState();
}

void TfMain::cbDoCastClick() {
    Trainer().SetRepeating(cbDoCast->isChecked());
}

void TfMain::sePausePropertiesChange() {
    // Rounds to the nearest whole number, since a cast alone would cut the fraction off: 2.9
    // becomes 3, not 2.
    Trainer().SetPause(static_cast<int>(std::lround(sePause->Value())));
}

void TfMain::seMobCastPropertiesChange() {
    Trainer().SetMobCastTime(seMobCast->Value());
}

void TfMain::seCharCastPropertiesChange() {
    Trainer().SetCureCastTime(seCharCast->Value());
}

void TfMain::seReusePropertiesChange() {
    Trainer().SetReuseTime(seReuse->Value());
}

void TfMain::bbClearStatClick() {
    Trainer().ClearStatistics();
}

void TfMain::BitBtn1Click() {
    // With no statistics to copy, the clipboard keeps what it held.
    if (veStat->Text().empty()) {
        return;
    }
    CopyTextToClipboard(veStat->Text());
}

void TfMain::tMobCastPauseTimer() {
    Trainer().OnPauseTick();
}

void TfMain::tCharTimer() {
    Trainer().OnCharTick();
}

void TfMain::tReuseTimer() {
    Trainer().OnReuseTick();
}

void TfMain::ShowResult(const std::string& caption, bool visible) {
    Label10->setText(QString::fromStdString(caption));
    // Has to follow setText, as the size is taken from the new text; without it the label would
    // keep its zero width and show nothing.
    Label10->adjustSize();
    Label10->setVisible(visible);
}

void TfMain::ShowStatistics(const std::vector<std::string>& lines) {
    veStat->SetLines(lines);
}

void TfMain::SetCureEnabled(bool enabled) {
    // Only the button is disabled, not its window, which can still be dragged by the surface
    // beside it.
    fButton_->sbCure->setEnabled(enabled);
}

void TfMain::SetResetEnabled(bool enabled) {
    bbClearStat->setEnabled(enabled);
}

// Offers one text in two forms, as Unicode and as the bytes ToWindows1251 makes of it, and the
// program that pastes picks the one it knows. The text must be UTF-8, which is how
// QString::fromStdString reads it.
void CopyTextToClipboard(const std::string& text) {
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(text));
    data->setData(kWindows1251MimeType, QByteArray::fromStdString(trainer::ToWindows1251(text)));
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}
