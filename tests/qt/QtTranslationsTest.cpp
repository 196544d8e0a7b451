// SPDX-License-Identifier: MIT
#include "qt/QtTranslations.h"

#include "qt/HistoryWindow.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The texts the save dialog shows the player: its buttons' and its labels'.
QStringList DialogTexts(QFileDialog& dialog) {
    QStringList texts;
    // The button box is used without a null check, so a caller must first make sure the dialog has
    // one, as SaveDialogTexts does.
    for (const QAbstractButton* button :
         dialog.findChild<QDialogButtonBox*>()->findChildren<QAbstractButton*>()) {
        texts << button->text();
    }
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            texts << label->text();
        }
    }
    return texts;
}

QStringList SaveDialogTexts() {
    trainer::history::RemovalHistory history(0);
    HistoryWindow window(history);
    window.show();
    // The click returns with the dialog still open, which is why it can be looked up as the
    // window's child straight afterwards.
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("saveButton")), Qt::LeftButton);
    auto* dialog = window.findChild<QFileDialog*>(QStringLiteral("saveDialog"));
    // A platform's native dialog would have no button box to search. The failure is recorded here
    // and an empty list returned, so the calling test runs on.
    if (dialog == nullptr || dialog->findChild<QDialogButtonBox*>() == nullptr) {
        ADD_FAILURE() << "no save dialog of Qt's own widgets";
        return {};
    }
    // The texts are copied out while the dialog is open; nothing touches it after the reject.
    QStringList texts = DialogTexts(*dialog);
    dialog->reject();
    return texts;
}

} // namespace

TEST(QtTranslations, TheSaveDialogSpeaksTheSystemsLanguage) {
    {
        // The block bounds the translator's life: a QTranslator removes itself from the
        // application when destroyed, so the dialog opened after the block is built without it.
        const std::unique_ptr<QTranslator> russian =
            InstallQtTranslations(QLocale(QLocale::Russian, QLocale::Russia));
        ASSERT_NE(russian, nullptr) << "qtbase_ru.qm (Debian's qt6-translations-l10n) is missing";
        const QStringList texts = SaveDialogTexts();
        // contains compares whole entries, so the expected texts carry the mnemonic's ampersand
        // and, for the label, its colon.
        EXPECT_TRUE(texts.contains(QStringLiteral("&Сохранить"))) << texts.join(u'|').toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("Отмена"))) << texts.join(u'|').toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("&Имя файла:")))
            << texts.join(u'|').toStdString();
        // An English button left beside the Russian ones would show up here.
        EXPECT_FALSE(texts.contains(QStringLiteral("Cancel")));
    }
    // Gone with its translator; and for a language Qt has no texts for, none is made.
    EXPECT_TRUE(SaveDialogTexts().contains(QStringLiteral("Cancel")));
    EXPECT_EQ(InstallQtTranslations(QLocale(QLocale::English, QLocale::UnitedStates)), nullptr);
}
