// SPDX-License-Identifier: MIT
#include "qt/Clipboard.h"

#include "ProgramFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// What the clipboard held before the copy, to see that nothing replaced it.
const QString kEarlierText = QStringLiteral("из другой программы");

// Takes unsigned char so that values above 0x7F, such as 0xCA, can be written in the braces; as a
// list of char they would be narrowing where char is signed. The cast then gives each byte the
// type QByteArray stores.
QByteArray Bytes(std::initializer_list<unsigned char> bytes) {
    QByteArray array;
    for (const unsigned char byte : bytes) {
        array.append(static_cast<char>(byte));
    }
    return array;
}

} // namespace

using Clipboard = ProgramFixture;

TEST_F(Clipboard, CopyPutsNothingOnTheClipboardWhileTheListIsEmpty) {
    QGuiApplication::clipboard()->setText(kEarlierText);
    ASSERT_TRUE(Lines().empty());
    QTest::mouseClick(&controls.copyButton, Qt::LeftButton);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(data->text(), kEarlierText);
    // The earlier copy offered plain text alone, so this format could come only from the button.
    EXPECT_FALSE(data->hasFormat(kWindows1251MimeType));
}

TEST_F(Clipboard, CopyOffersTheLinesAsUnicodeTextAndAsWindows1251Bytes) {
    // Called directly, not through the button, so that the test fixes the lines itself.
    CopyLinesToClipboard({"Кастов моба=1", "Общее время снятия, мс=180"});
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();

    EXPECT_EQ(data->text(), QStringLiteral("Кастов моба=1\r\nОбщее время снятия, мс=180\r\n"));
    // Кастов моба=1 CR LF Общее время снятия, мс=180 CR LF
    const QByteArray expected = Bytes({
        0xCA, 0xE0, 0xF1, 0xF2, 0xEE, 0xE2, 0x20, 0xEC, 0xEE, 0xE1, 0xE0, 0x3D, 0x31, 0x0D, 0x0A,
        0xCE, 0xE1, 0xF9, 0xE5, 0xE5, 0x20, 0xE2, 0xF0, 0xE5, 0xEC, 0xFF, 0x20, 0xF1, 0xED, 0xFF,
        0xF2, 0xE8, 0xFF, 0x2C, 0x20, 0xEC, 0xF1, 0x3D, 0x31, 0x38, 0x30, 0x0D, 0x0A,
    });
    // One byte per character and CR LF after each line: 15 bytes for the first line and 28 for the
    // second, with no terminating zero.
    EXPECT_EQ(data->data(kWindows1251MimeType), expected);
}

TEST_F(Clipboard, CopyTakesTheListAsItIsNow) {
    // The list starts empty; the reset is what fills it with zero counts for the copy to take.
    QTest::mouseClick(&controls.resetButton, Qt::LeftButton);
    QTest::mouseClick(&controls.copyButton, Qt::LeftButton);
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_EQ(text, QStringLiteral("Кастов моба=0\r\nКастов перса=0\r\nДотов снято=0\r\n"
                                   "Дотов не снято=0\r\nКьюров рано=0\r\n"
                                   "Общее время снятия, мс=0\r\n"))
        << "six lines and no average while nothing was removed";
}
