// SPDX-License-Identifier: MIT
// The cast bar on a real X server, where it draws its own window from the two looks
// the server keeps.
#include "ShownCastBar.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The bar drawn whole, the plain way: the fill and the background, then the text
// centred, in cyan over the fill and in black over the background.
QImage Expected(ShownCastBar& shown) {
    const trainer::CastBar& model = shown.Model();
    const int width = shown.Bar().width();
    const int height = shown.Bar().height();
    const double share = (model.Position() - model.Min()) / (model.Max() - model.Min());
    const int filled = static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * width));
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    const QRect fill(0, 0, filled, height);
    const QRect rest(filled, 0, width - filled, height);
    painter.fillRect(fill, Qt::red);
    painter.fillRect(rest, Qt::white);
    painter.setFont(shown.Bar().font());
    const QString text = QString::fromStdString(model.Text());
    painter.setClipRect(fill);
    painter.setPen(Qt::cyan);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    painter.setClipRect(rest);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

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
    ShownCastBar shown;
    TwentySecondCastAtTen(shown.Model());
    shown.TakePainted();
    shown.Model().SetPosition(11.5); // the edge crosses column 6
    EXPECT_TRUE(shown.TakePainted().isEmpty());
    EXPECT_EQ(shown.Bar().paintEngine(), nullptr);
    EXPECT_EQ(shown.OnScreen(), Expected(shown));
}

TEST(X11BarSurface, ScreenMatchesAPlainDrawingAfterEachChange) {
    struct Case {
        const char* name;
        std::function<void(ShownCastBar&)> change;
    };
    const Case cases[] = {
        {"a whole cast of small steps, the edge running through the text",
         [](ShownCastBar& shown) {
             while (!shown.Model().Tick()) {
                 if (static_cast<int>(shown.Model().Position() * 2) % 97 == 0) {
                     ASSERT_EQ(shown.OnScreen(), Expected(shown))
                         << "at " << shown.Model().Position();
                 }
             }
         }},
        {"a new text halfway",
         [](ShownCastBar& shown) {
             shown.Model().SetPosition(200);
             shown.Model().SetText("Исцеление");
         }},
        {"the cast ended: no text, no fill", [](ShownCastBar& shown) { shown.Model().Reset(); }},
        {"the window made wider, then stepped on",
         [](ShownCastBar& shown) {
             shown.Window().resize(300, 30);
             shown.OnScreen();
             shown.Model().SetPosition(150.5);
         }},
        {"the window hidden and shown again",
         [](ShownCastBar& shown) {
             shown.Model().SetPosition(120);
             shown.Window().hide();
             shown.Window().show();
             ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.Window()));
         }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        ShownCastBar shown;
        TwentySecondCastAtTen(shown.Model());
        row.change(shown);
        EXPECT_EQ(shown.OnScreen(), Expected(shown));
    }
}
