// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// An object whose handler of user events throws, as a faulty event handler would.
class ThrowingReceiver : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            throw std::runtime_error("Нет памяти");
        }
        return QObject::event(event);
    }
};

struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QFont font;
};

} // namespace

TEST(ExceptionHandler, ShowsAnEscapedExceptionInAStopBoxAndGoesOn) {
    ShownBox shown;
    QTimer closer;
    closer.callOnTimeout([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        shown = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(), box->font()};
        box->accept();
    });
    closer.start(20);

    ThrowingReceiver receiver;
    QEvent event(QEvent::User);
    QApplication::sendEvent(&receiver, &event);

    EXPECT_EQ(shown.title, QApplication::applicationDisplayName());
    EXPECT_EQ(shown.title, QStringLiteral("Тренажер ворнеля"));
    EXPECT_EQ(shown.text, QStringLiteral("Нет памяти."));
    EXPECT_EQ(shown.icon, QMessageBox::Critical);
    EXPECT_EQ(shown.buttons, QMessageBox::Ok);
    // The desktop's font, like its other boxes, not the font the program's windows use.
    EXPECT_EQ(shown.font.toString(),
              QFontDatabase::systemFont(QFontDatabase::GeneralFont).toString());
    EXPECT_NE(shown.font, QGuiApplication::font());

    // The program goes on: the next event is handled as usual.
    QEvent next(QEvent::User);
    shown = {};
    QApplication::sendEvent(&receiver, &next);
    EXPECT_EQ(shown.text, QStringLiteral("Нет памяти."));
}
