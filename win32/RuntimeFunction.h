// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

// A function of a system DLL that older Windows lack, looked up at run time so that the
// program still starts there: null where the DLL or the function is missing. The DLL
// stays loaded for the rest of the program.
template <typename Function> Function RuntimeFunction(const wchar_t* dll, const char* name) {
    HMODULE module = GetModuleHandleW(dll);
    if (module == nullptr) {
        module = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    }
    if (module == nullptr) {
        return nullptr;
    }
    // A function pointer of another type, as GetProcAddress's callers always need.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}
