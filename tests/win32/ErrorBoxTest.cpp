// SPDX-License-Identifier: MIT
#include "win32/ErrorBox.h"

#include "TemporaryFolder.h"
#include "win32/StartFailure.h"
#include "win32/SystemErrorText.h"
#include "win32/Utf16.h"
#include "win32/Window.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Sent to a FailingWindow, this message makes its handler throw inside the window procedure, which
// opens the message box. The box runs its own message loop, so SendMessageW returns only after it
// closes. Meanwhile the WatchBoxes hook copies the box's contents into `shown` and presses OK, and
// the tests check `shown` afterwards. Each test resets `shown` and `openBox` before it sets the
// hook.
constexpr UINT kThrow = WM_APP + 1;

// A window whose handler fails, as a faulty event handler would.
class FailingWindow final : public Window {
public:
    // The default message has no full stop, so the one expected in the box must have been added on
    // the way.
    explicit FailingWindow(std::string message = "Нет памяти") : message_(std::move(message)) {
        CreateParams params;
        params.className = L"CureTrainerTestFailingWindow";
        params.style = WS_POPUP;
        Create(params);
    }

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kThrow) {
            throw std::runtime_error(message_);
        }
        return Window::HandleMessage(message, wParam, lParam);
    }

    std::string message_;
};

// What the message box showed, read the moment it opens; then it is closed as the
// user's OK would.
struct ShownBox {
    // Filled when the box is destroyed; the other fields are filled when it is activated.
    std::wstring caption;
    // The text of every child control, the button's included, so tests search it for the message
    // rather than expect a fixed place.
    std::vector<std::wstring> texts;
    bool hasIcon = false;
    RECT place{};
    // Each word of the message wider than its text's control: cut off at its edge.
    int wordsCut = 0;
};

// Global because the hook and the enumeration callback are plain functions that return their
// findings here.
ShownBox shown;
HHOOK hook = nullptr;

// The words of `text` wider than the control's text: the box wraps at spaces and line
// breaks only, and cuts a wider word off at its edge.
int WordsWiderThan(HWND control, const std::wstring& text) {
    RECT client{};
    GetClientRect(control, &client);
    HDC dc = GetDC(control);
    // A fresh device context has the system's default font; widths are right only in the font the
    // control draws with. The control keeps owning that font, so it is put back out and not
    // deleted.
    const HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    int wider = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        // Without another break find_first_of gives npos, which min turns into the text's end. For
        // "ab cd" the words end at 2 and 5, then start becomes 6 and the loop stops. An empty word
        // measures 0 and is never counted.
        const std::size_t end = std::min(text.find_first_of(L" \n", start), text.size());
        SIZE extent{};
        GetTextExtentPoint32W(dc, text.c_str() + start, static_cast<int>(end - start), &extent);
        wider += extent.cx > client.right ? 1 : 0;
        start = end + 1;
    }
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return wider;
}

BOOL CALLBACK ReadControl(HWND control, LPARAM) {
    wchar_t text[1024] = {};
    GetWindowTextW(control, text, 1024);
    shown.texts.emplace_back(text);
    wchar_t className[32] = {};
    GetClassNameW(control, className, 32);
    // The icon and the message are both Static controls; the style's type bits tell them apart,
    // and only text is measured.
    if (std::wstring(className) == L"Static") {
        if ((GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            shown.hasIcon = true;
        } else {
            shown.wordsCut += WordsWiderThan(control, text);
        }
    }
    // TRUE goes on to the next control; FALSE would end the enumeration.
    return TRUE;
}

// The first window activated since the last reset. It keeps its value after the box closes, so
// later activations are ignored and a test can still see that a box opened.
HWND openBox = nullptr;

LRESULT CALLBACK WatchBoxes(int code, WPARAM wParam, LPARAM lParam) {
    const auto window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_ACTIVATE && openBox == nullptr) {
        openBox = window;
        GetWindowRect(window, &shown.place);
        EnumChildWindows(window, &ReadControl, 0);
        // Posted, so the box handles it in its own loop after this activation is over, instead of
        // closing in the middle of it.
        PostMessageW(window, WM_COMMAND, IDOK, 0);
    } else if (code == HCBT_DESTROYWND && window == openBox) {
        // The box is whole until it goes; its caption may be set after it is activated.
        wchar_t caption[256] = {};
        GetWindowTextW(window, caption, 256);
        shown.caption = caption;
    }
    // The result has to be handed back: a nonzero value from a WH_CBT hook would forbid the
    // activation or the destruction.
    return CallNextHookEx(hook, code, wParam, lParam);
}

TEST(ErrorBox, ShowsAnEscapedExceptionWithTheTitleAndAFullStopAndTheProgramGoesOn) {
    // Window::Create is the program's own: where it fails, the test fails.
    const auto window = std::make_unique<FailingWindow>();
    std::vector<bool> hookCalls;
    // The callback runs with true as the box opens and with false once it has closed; the test
    // expects exactly this pair.
    error_box::Install(nullptr, [&](bool boxOpen) { hookCalls.push_back(boxOpen); });
    shown = {};
    openBox = nullptr;
    // Limited to this thread, so boxes of other programs are not touched and no module handle is
    // needed.
    hook = SetWindowsHookExW(WH_CBT, &WatchBoxes, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);

    // The exception stops at the window procedure: the call returns.
    SendMessageW(window->Handle(), kThrow, 0, 0);

    UnhookWindowsHookEx(hook);
    error_box::Uninstall();
    EXPECT_EQ(shown.caption, L"Тренажер ворнеля");
    EXPECT_NE(std::find(shown.texts.begin(), shown.texts.end(), L"Нет памяти."), shown.texts.end())
        << "the message with its full stop";
    EXPECT_TRUE(shown.hasIcon);
    EXPECT_EQ(hookCalls, (std::vector<bool>{true, false}))
        << "the windows on top step back while the box is open";
}

// A window the system refuses to make: a child window without a parent.
class UnmadeWindow final : public Window {
public:
    // The system refuses WS_CHILD without a parent with ERROR_TLW_WITH_WSCHILD, and Create turns
    // that into the exception the test below catches.
    UnmadeWindow() {
        CreateParams params;
        params.className = L"CureTrainerTestUnmadeWindow";
        params.style = WS_CHILD;
        Create(params);
    }
};

// Standard error is pointed at a file for the length of the failure, so that both outputs can be
// compared: the log line ends in the bare reason and a line break, the box shows the reason with a
// full stop.
TEST(StartFailure, SaysOnStandardErrorAndInABoxWhichWindowCouldNotBeMadeAndWhy) {
    TemporaryFolder folder;
    ASSERT_TRUE(folder.Made());
    const std::wstring logPath = folder.In(L"standard-error.log");
    const HANDLE log = CreateFileW(logPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                   CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(log, INVALID_HANDLE_VALUE);
    const HANDLE standardError = GetStdHandle(STD_ERROR_HANDLE);
    SetStdHandle(STD_ERROR_HANDLE, log);
    // What a program whose making failed half-way leaves installed: its main window as
    // the box's owner, already destroyed, and a hook into its windows, gone too.
    std::vector<bool> hookCalls;
    {
        // Destroyed at the closing brace, so Install keeps a handle whose window no longer exists
        // when the failure is reported.
        const FailingWindow gone;
        error_box::Install(gone.Handle(), [&](bool boxOpen) { hookCalls.push_back(boxOpen); });
    }
    shown = {};
    openBox = nullptr;
    hook = SetWindowsHookExW(WH_CBT, &WatchBoxes, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);

    int exitCode = 0;
    try {
        const UnmadeWindow window;
    } catch (...) {
        // Called inside the handler and without arguments: the reason can only come from the
        // exception being handled at that moment.
        exitCode = ReportStartFailure();
    }

    UnhookWindowsHookEx(hook);
    // The old handle goes back before the log is closed, so standard error never refers to a
    // closed handle. The log is closed before it is read.
    SetStdHandle(STD_ERROR_HANDLE, standardError);
    CloseHandle(log);
    error_box::Uninstall();
    EXPECT_EQ(exitCode, 1);
    // Built with SystemErrorText as well, so the test holds whatever language the system's
    // messages are in.
    const std::string reason = "Не удалось создать окно CureTrainerTestUnmadeWindow: " +
                               SystemErrorText(ERROR_TLW_WITH_WSCHILD);
    EXPECT_EQ(StoredFile(logPath), "cure-trainer: could not start: " + reason + "\n");
    EXPECT_NE(openBox, nullptr) << "the box opened for the player";
    EXPECT_NE(std::find(shown.texts.begin(), shown.texts.end(),
                        error_box::BreakLongWords(Widen(reason + "."))),
              shown.texts.end())
        << "the same reason in the box";
    EXPECT_TRUE(hookCalls.empty()) << "the hook of the program that is gone was called";
}

// What a message box shows for an exception with `message`.
ShownBox BoxFor(const std::string& message) {
    // Nothing is installed here: the box has to open without an owner or a callback too.
    const auto window = std::make_unique<FailingWindow>(message);
    shown = {};
    openBox = nullptr;
    hook = SetWindowsHookExW(WH_CBT, &WatchBoxes, nullptr, GetCurrentThreadId());
    // An ASSERT can't be used in a function that returns a value.
    EXPECT_NE(hook, nullptr);
    SendMessageW(window->Handle(), kThrow, 0, 0);
    UnhookWindowsHookEx(hook);
    return shown;
}

std::wstring WithoutLineBreaks(std::wstring text) {
    std::erase(text, L'\n');
    return text;
}

// Line breaks are put in between characters and replace none, so taking them out of the shown text
// must give back the whole message. The box must also have cut no word at its edge and lie between
// the left and right sides of the work area.
TEST(ErrorBox, ShowsALongPathWholeOnTheScreen) {
    const std::string path = "C:\\Users\\Пользователь\\Documents\\Тренировки ворнеля\\"
                             "Очень_длинное_имя_папки_с_результатами_за_весь_сезон_2024\\"
                             "история-снятий-после-долгой-тренировки-на-выходных.csv";
    const std::string message = "Не удалось сохранить файл " + path + ": Отказано в доступе";
    const ShownBox box = BoxFor(message);
    const std::wstring expected = Widen(message + ".");
    std::wstring text;
    for (const std::wstring& shownText : box.texts) {
        if (WithoutLineBreaks(shownText) == expected) {
            text = shownText;
        }
    }
    EXPECT_FALSE(text.empty()) << "the whole message, broken only into lines";
    EXPECT_EQ(box.wordsCut, 0) << Narrow(text);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_GE(box.place.left, work.left);
    EXPECT_LE(box.place.right, work.right) << "the box within the screen";
}

TEST(ErrorBox, BreaksOnlyWordsLongerThanALine) {
    // A line is 40 characters.
    const std::wstring full(40, L'ж');
    struct Case {
        const char* name;
        std::wstring text;
        std::wstring broken;
    };
    const Case cases[] = {
        {"short words stay", L"Нет памяти.", L"Нет памяти."},
        {"a word of a whole line stays", full + L" " + full, full + L" " + full},
        {"a longer word is cut where the line is full", full + L"ab", full + L"\nab"},
        {"a path after a separator in the line's second half",
         L"Файл C:\\" + std::wstring(30, L'п') + L"\\" + std::wstring(20, L'ф') + L".csv: нет",
         L"Файл C:\\" + std::wstring(30, L'п') + L"\\\n" + std::wstring(20, L'ф') + L".csv: нет"},
        {"a name after a hyphen", std::wstring(30, L'и') + L"-" + std::wstring(20, L'и'),
         std::wstring(30, L'и') + L"-\n" + std::wstring(20, L'и')},
        {"a separator early in the line is no place to break", L"a/" + std::wstring(50, L'x'),
         L"a/" + std::wstring(38, L'x') + L"\n" + std::wstring(12, L'x')},
        {"line breaks and tabs end words", full + L"\n" + full + L"\t" + full,
         full + L"\n" + full + L"\t" + full},
        {"a very long word takes several lines", std::wstring(100, L'y'),
         std::wstring(40, L'y') + L"\n" + std::wstring(40, L'y') + L"\n" + std::wstring(20, L'y')},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(error_box::BreakLongWords(c.text), c.broken) << c.name;
    }
}

} // namespace
