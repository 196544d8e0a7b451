// SPDX-License-Identifier: MIT
#pragma once

#include "timing/PrecisionTimer.h"
#include "trainer/TickCount.h"
#include "trainer/Trainer.h"
#include "trainer/TrainerView.h"
#include "qt/PrecisionTimerAdapter.h"
#include "qt/StandardTimerAdapter.h"

#include <QString>
#include <QWidget>
#include <memory>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;
class SpinEdit;
class ValueList;
class TfMobProgressBar;
class TfCharProgressBar;
class TfButton;

// The application's title, also the main window's caption.
inline const QString kApplicationTitle = QStringLiteral("Тренажер ворнеля");

// The main window: the settings, the repeat switch, the statistics and the result, the
// reset and copy buttons, and the timers of the pause, the cure cast and the lockout.
// It owns the trainer and shows what the trainer reports; closing it ends the program.
class TfMain : public QWidget, public trainer::TrainerView {
    Q_OBJECT

public:
    TfMain();
    ~TfMain() override;

    // The trainer also drives the floating windows' bars, the mob's timer and the cure
    // button, and those windows are created after this one; so the trainer is made here,
    // once they exist, before this window is first shown.
    void UseFloatingWindows(TfMobProgressBar& mobBar, TfCharProgressBar& charBar, TfButton& button);
    trainer::Trainer& Trainer() { return *trainer_; }

    QLabel* Label1;
    QCheckBox* cbDoCast;
    SpinEdit* sePause;
    QLabel* Label2;
    SpinEdit* seMobCast;
    QLabel* Label4;
    QLabel* Label5;
    SpinEdit* seCharCast;
    QLabel* Label7;
    SpinEdit* seReuse;
    QLabel* Label10;
    QLabel* Label8;
    ValueList* veStat;
    QPushButton* bbClearStat;
    QPushButton* BitBtn1;
    QLabel* Label9;
    QTimer* tMobCastPause;
    TPrecisionTimer* tChar;
    TPrecisionTimer* tReuse;

    // Event handlers.
    void FormShow();
    void cbDoCastClick();
    void sePausePropertiesChange();
    void seMobCastPropertiesChange();
    void seCharCastPropertiesChange();
    void seReusePropertiesChange();
    void bbClearStatClick();
    void BitBtn1Click();
    void tMobCastPauseTimer();
    void tCharTimer();
    void tReuseTimer();

    // What the trainer shows.
    void ShowResult(const std::string& caption, bool visible) override;
    void ShowStatistics(const std::vector<std::string>& lines) override;
    void SetCureEnabled(bool enabled) override;
    void SetResetEnabled(bool enabled) override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void WireEvents();
    void ShowFloatingWindows(bool shown);

    StandardTimerAdapter tMobCastPauseAdapter_;
    PrecisionTimerAdapter tCharAdapter_;
    PrecisionTimerAdapter tReuseAdapter_;
    trainer::SteadyTickSource clock_;
    std::unique_ptr<trainer::Trainer> trainer_;
    TfMobProgressBar* fMobProgressBar_ = nullptr;
    TfCharProgressBar* fCharProgressBar_ = nullptr;
    TfButton* fButton_ = nullptr;
    bool shown_ = false;
    bool floatingWindowsShown_ = true;
};

// Puts the text on the clipboard twice: as Unicode text, which every program pastes,
// and as its Windows-1251 bytes under kWindows1251MimeType.
void CopyTextToClipboard(const std::string& text);

inline const QString kWindows1251MimeType = QStringLiteral("text/plain;charset=windows-1251");
