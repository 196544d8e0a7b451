// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/input/CureKey.h"
#include "win32/Window.h"

#include <optional>
#include <string>

// The small modal window that takes the next key pressed as the cure's: refused keys
// are said why in it, Esc (or its close box) closes it, Delete, Backspace or its button
// take the binding away. Its key messages are taken before any translation, so Tab,
// Enter and Alt reach no control and no menu.
class CureKeyChooser final : public Window {
public:
    // What the player chose: a key, or none for the binding taken away.
    using Choice = std::optional<trainer::input::KeyChord>;

    // Opens over `owner`, which is disabled meanwhile, and returns once the player has
    // chosen (the choice) or cancelled (none). The trainer's timers go on behind it.
    static std::optional<Choice> Choose(HWND owner, const Choice& bound);

    CureKeyChooser(HWND owner, const Choice& bound);

    // A key pressed in the window.
    void TakeKey(const trainer::input::KeyPress& press);
    bool Done() const { return done_; }
    const std::optional<Choice>& Chosen() const { return chosen_; }
    // Why the last key was refused; empty while none was.
    const std::wstring& Refusal() const { return refusal_; }

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc, const RECT& client) override;
    void DpiChanged() override;
    void Finish(std::optional<Choice> chosen);

    std::wstring boundNow_;
    std::wstring refusal_;
    HWND removeButton_ = nullptr;
    HWND cancelButton_ = nullptr;
    bool done_ = false;
    std::optional<Choice> chosen_;
};
