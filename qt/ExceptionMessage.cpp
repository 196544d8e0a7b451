// SPDX-License-Identifier: MIT
#include "qt/ExceptionMessage.h"

#include "trainer/text/ExceptionMessage.h"

// Qt converts to and from std::string as UTF-8, so Cyrillic letters survive.
QString MessageWithFullStop(const QString& message) {
    return QString::fromStdString(trainer::MessageWithFullStop(message.toStdString()));
}
