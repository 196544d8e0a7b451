// SPDX-License-Identifier: MIT
#include "ui/ExceptionMessage.h"

// Judges by the last UTF-16 unit alone; an empty message stays empty.
QString MessageWithFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.') {
        return message + u'.';
    }
    return message;
}
