// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

// One program per user's session: a second one would lay its five windows on the first
// one's, and each would write its own state over the other's. The first program holds a
// named mutex in the session's namespace; a second start finds the first one's main
// window and brings it to the front.
class SingleProgram {
public:
    enum class Start {
        First,      // this is the one program
        Another,    // the running one came to the front
        Unanswered, // one runs, but its main window did not answer
    };

    SingleProgram() = default;
    ~SingleProgram();

    SingleProgram(const SingleProgram&) = delete;
    SingleProgram& operator=(const SingleProgram&) = delete;

    // `mainWindowClass` is the class of the main window the first program shows.
    Start Claim(const wchar_t* mainWindowClass);

private:
    HANDLE mutex_ = nullptr;
};
