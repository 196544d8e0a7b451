// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/Settings.h"
#include "win32/SpinEdit.h"
#include "win32/ValueList.h"
#include "win32/Window.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The main window's class: a second start of the program finds the first one by it.
inline constexpr wchar_t kMainWindowClass[] = L"CureTrainerMain";

// What the main window reports, in its own words.
struct MainWindowEvents {
    std::function<void()> shown; // the first time the window is shown, not minimized
    std::function<void(bool ticked)> repeatToggled;
    std::function<void(int seconds)> pauseChanged;
    std::function<void(double seconds)> mobCastTimeChanged;
    std::function<void(double seconds)> charCastTimeChanged;
    std::function<void(double seconds)> reuseTimeChanged;
    std::function<void()> resetClicked;
    std::function<void()> copyClicked;
    std::function<void(bool minimized)> minimizedChanged;
    std::function<void()> screensChanged; // screens or the taskbar came, went or moved
    std::function<void()> moved;          // the window moved
    std::function<void()> placed;         // a move the system ran has ended
    std::function<void()> closed;         // the window's close: the program ends
    std::function<void()> sessionEnding;  // the user logs off or shuts down: the program ends
    // The statistics list's context menu item, or Ctrl+H: show the removal history.
    std::function<void()> historyRequested;
    // The statistics list's context menu item for the cure's key: choose it.
    std::function<void()> cureKeyRequested;
    // Another program took the keyboard: a key let go there is never seen released.
    std::function<void()> keyboardLost;
};

// The main window: the settings, the repeat switch, the statistics and the result, the
// reset and copy buttons. Fixed dialog frame at its place on the screen, black, with
// the classic controls; the labels are painted on the window itself.
class MainWindow final : public Window {
public:
    explicit MainWindow(MainWindowEvents events);
    ~MainWindow() override;

    void Show(int showCommand);
    // The window's outer rectangle when it was last seen not minimized: where it comes
    // back to, for a minimized window is out of sight at a place of the system's.
    const RECT& RestorePlace() const { return restorePlace_; }
    // Puts the four settings' values in their boxes, reporting no change.
    void ShowSettings(const trainer::Settings& settings);
    // A notice about the settings file: the caption, and `detail` in the tip the window
    // shows when pointed at (none when empty).
    void ShowFileNotice(const std::string& caption, const std::string& detail);

    void ShowResult(const std::string& caption, bool visible);
    void ShowStatistics(const std::vector<std::string>& lines);
    void SetResetEnabled(bool enabled);
    // The statistics list's menu item that opens the cure key's chooser, naming the key.
    void ShowCureKeyItem(const std::string& item);
    // The main window's keys that work wherever the focus is in the program (Ctrl+H):
    // true when `message` was one and has been handled. The message loop asks first.
    bool TranslateKey(MSG& message);

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void CreateControls();
    void LayOutControls();
    void ClipRepeatBox(HDC dc) const;
    void DpiChanged() override;
    void OnCommand(int controlId, int notification);
    void CheckFirstShow();
    void Paint(HDC dc, const RECT& client) override;
    void BitBtn1Click();
    void OfferHistory(POINT at);
    void RequestHistory();

    // A control and its place in design pixels.
    struct LaidControl {
        HWND control;
        RECT design;
    };

    MainWindowEvents events_;
    // The window's and the repeat box's background.
    HBRUSH background_;
    HWND cbDoCast_ = nullptr;                // cbDoCast
    std::unique_ptr<SpinEdit> pauseEdit_;    // sePause
    std::unique_ptr<SpinEdit> mobCastEdit_;  // seMobCast
    std::unique_ptr<SpinEdit> charCastEdit_; // seCharCast
    std::unique_ptr<SpinEdit> reuseEdit_;    // seReuse
    std::unique_ptr<ValueList> statistics_;  // veStat
    HWND resetButton_ = nullptr;             // bbClearStat
    HWND copyButton_ = nullptr;              // BitBtn1
    std::wstring result_;                    // Label10's caption
    bool resultVisible_ = false;             // Label10's visibility
    HWND focusBeforeDeactivation_ = nullptr;
    bool shown_ = false;
    bool minimized_ = false;
    RECT restorePlace_{};
    std::vector<LaidControl> layout_;
    HACCEL keys_ = nullptr;
    HWND noticeTip_ = nullptr;
    std::wstring cureKeyItem_;
};
