// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QTranslator>
#include <memory>

// Qt's own texts in `locale`'s language (the file dialog's, the standard buttons'), from
// the translations Qt was installed with; installed on the application until the
// translator is destroyed. None where Qt has no translation for the language: its
// texts stay English.
std::unique_ptr<QTranslator> InstallQtTranslations(const QLocale& locale);
