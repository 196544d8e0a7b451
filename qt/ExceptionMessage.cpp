// SPDX-License-Identifier: MIT
#include "qt/ExceptionMessage.h"

QString MessageWithFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.') {
        return message + u'.';
    }
    return message;
}
