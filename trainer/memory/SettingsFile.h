// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/memory/KeyValueStore.h"

#include <string>

namespace trainer {

// A frontend's settings file as a whole: the key-value store, and what reading and
// writing the file can go wrong with, said in words for the user.
class SettingsFile : public KeyValueStore {
public:
    // The file's path as the user's system writes it.
    virtual std::string ShownPath() const = 0;
    // Why the file could not be read, or could be read only in part; empty when it was
    // read (or is not there yet).
    virtual std::string ReadProblem() const = 0;
    // Writes every value given by Write, the file whole. Returns why that failed, or
    // an empty string.
    virtual std::string Save() = 0;
};

} // namespace trainer
