// SPDX-License-Identifier: MIT
// The cast bar on a real X server, where it draws its own window from the two looks
// the server keeps.
#include "qt/CastBarWidget.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A shown bar on its white window, as the program has it, counting the paint events
// Qt sends it.
class ShownBar : public QObject {
public:
    ShownBar() {
        window_.setPalette(QPalette(Qt::white));
        window_.setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(&window_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(bar_);
        window_.resize(236, 24);
        bar_->installEventFilter(this);
        window_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
        Settle();
    }

    QWidget& Window() { return window_; }
    CastBarWidget& Bar() { return *bar_; }
    trainer::CastBar& Model() { return bar_->Model(); }

    int TakePaints() {
        Settle();
        return std::exchange(paints_, 0);
    }

    // What the X server shows of the bar's window now.
    QImage OnScreen() {
        Settle();
        return window_.screen()
            ->grabWindow(window_.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // The bar drawn whole, the plain way: the fill and the background, then the text
    // centred, in cyan over the fill and in black over the background.
    QImage Expected() {
        const int width = bar_->width();
        const int height = bar_->height();
        const double share = (Model().Position() - Model().Min()) / (Model().Max() - Model().Min());
        const int filled = static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * width));
        QImage image(width, height, QImage::Format_RGB32);
        QPainter painter(&image);
        const QRect fill(0, 0, filled, height);
        const QRect rest(filled, 0, width - filled, height);
        painter.fillRect(fill, Qt::red);
        painter.fillRect(rest, Qt::white);
        painter.setFont(bar_->font());
        const QString text = QString::fromStdString(Model().Text());
        painter.setClipRect(fill);
        painter.setPen(Qt::cyan);
        painter.drawText(image.rect(), Qt::AlignCenter, text);
        painter.setClipRect(rest);
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignCenter, text);
        return image;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == bar_ && event->type() == QEvent::Paint) {
            ++paints_;
        }
        return false;
    }

private:
    static void Settle() {
        // The copies are in the server's hands: a round trip makes sure it has done them.
        QApplication::processEvents();
        QApplication::sync();
        QApplication::processEvents();
    }

    trainer::CastBar model_;
    QWidget window_;
    CastBarWidget* bar_ = new CastBarWidget(model_, &window_);
    int paints_ = 0;
};

// A 20 s cast: Max 400 on 236 pixels, so a 0.5 step moves the fill by 0.295 px.
void TwentySecondCastAtTen(trainer::CastBar& bar) {
    bar.SetMax(400);
    bar.SetText("Очень злая хрень");
    bar.SetPosition(10);
}

} // namespace

TEST(X11BarSurface, RunsOnTheXServer) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

TEST(X11BarSurface, AStepThatMovesTheEdgeIsShownWithoutAPaintEvent) {
    ShownBar shown;
    TwentySecondCastAtTen(shown.Model());
    shown.TakePaints();
    shown.Model().SetPosition(11.5); // the edge crosses column 6
    EXPECT_EQ(shown.TakePaints(), 0);
    EXPECT_EQ(shown.Bar().paintEngine(), nullptr);
    EXPECT_EQ(shown.OnScreen(), shown.Expected());
}

TEST(X11BarSurface, ScreenMatchesAPlainDrawingAfterEachChange) {
    struct Case {
        const char* name;
        std::function<void(ShownBar&)> change;
    };
    const Case cases[] = {
        {"a whole cast of small steps, the edge running through the text",
         [](ShownBar& shown) {
             while (!shown.Model().Tick()) {
                 if (static_cast<int>(shown.Model().Position() * 2) % 97 == 0) {
                     ASSERT_EQ(shown.OnScreen(), shown.Expected())
                         << "at " << shown.Model().Position();
                 }
             }
         }},
        {"a new text halfway", [](ShownBar& shown) {
             shown.Model().SetPosition(200);
             shown.Model().SetText("Исцеление");
         }},
        {"the cast ended: no text, no fill", [](ShownBar& shown) { shown.Model().Reset(); }},
        {"the window made wider, then stepped on",
         [](ShownBar& shown) {
             shown.Window().resize(300, 30);
             shown.OnScreen();
             shown.Model().SetPosition(150.5);
         }},
        {"the window hidden and shown again", [](ShownBar& shown) {
             shown.Model().SetPosition(120);
             shown.Window().hide();
             shown.Window().show();
             ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.Window()));
         }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        ShownBar shown;
        TwentySecondCastAtTen(shown.Model());
        row.change(shown);
        EXPECT_EQ(shown.OnScreen(), shown.Expected());
    }
}
