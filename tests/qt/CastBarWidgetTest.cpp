// SPDX-License-Identifier: MIT
#include "qt/CastBarWidget.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// The bar as it looks on its white window, whose colour it paints beside its fill.
QImage Render(CastBarWidget& bar) {
    bar.setPalette(QPalette(Qt::white));
    QImage image(bar.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    bar.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Pixels by colour and by side of the fill's edge. Text is drawn inverted: cyan on the
// red side, black on the white side; a cyan pixel on the white side or a black one on
// the red side would be text drawn in the wrong colour.
struct Census {
    int red = 0;
    int white = 0;
    int cyanOverRed = 0;
    int darkOverWhite = 0;
    int wrongColour = 0;
};

bool IsRed(QColor c) {
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

bool IsCyan(QColor c) {
    return c.red() < 80 && c.green() > 170 && c.blue() > 170;
}

bool IsDark(QColor c) {
    return c.red() < 80 && c.green() < 80 && c.blue() < 80;
}

Census Count(const QImage& image, int fillEdge) {
    Census census;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const bool overFill = x < fillEdge;
            census.red += IsRed(c) ? 1 : 0;
            census.white += c == Qt::white ? 1 : 0;
            if (IsCyan(c)) {
                ++(overFill ? census.cyanOverRed : census.wrongColour);
            } else if (IsDark(c)) {
                ++(overFill ? census.wrongColour : census.darkOverWhite);
            }
        }
    }
    return census;
}

} // namespace

TEST(CastBarWidget, FillsRedInProportionAndDrawsTheTextInverted) {
    trainer::CastBar model;
    CastBarWidget bar(model, nullptr);
    bar.resize(236, 24);
    bar.Model().SetMax(100);
    bar.Model().SetPosition(50);
    bar.Model().SetText("ЖЖЖЖЖЖЖЖ");
    const QImage image = Render(bar);

    EXPECT_TRUE(IsRed(image.pixelColor(0, 0)));
    EXPECT_TRUE(IsRed(image.pixelColor(117, 0)));
    EXPECT_EQ(image.pixelColor(118, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(235, 23), QColor(Qt::white));

    // The centred text straddles the fill's edge.
    const Census census = Count(image, 118);
    EXPECT_GT(census.cyanOverRed, 20);
    EXPECT_GT(census.darkOverWhite, 20);
    EXPECT_EQ(census.wrongColour, 0);
}

TEST(CastBarWidget, DrawsNothingButTheFillWithoutText) {
    trainer::CastBar model;
    CastBarWidget bar(model, nullptr);
    bar.resize(236, 24);
    bar.Model().SetMax(10);
    bar.Model().SetPosition(10);
    const Census full = Count(Render(bar), 236);
    EXPECT_EQ(full.red, 236 * 24);

    bar.Model().Reset();
    const Census empty = Count(Render(bar), 0);
    EXPECT_EQ(empty.white, 236 * 24);
}

TEST(CastBarWidget, PaintsTheWindowsColourBesideTheFill) {
    trainer::CastBar model;
    QWidget window;
    window.setPalette(QPalette(Qt::yellow));
    CastBarWidget bar(model, &window);
    bar.resize(100, 20);
    bar.Model().SetMax(4);
    bar.Model().SetPosition(1);
    QImage image(bar.size(), QImage::Format_RGB32);
    image.fill(Qt::blue); // what lay there before: painted over
    bar.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_TRUE(IsRed(image.pixelColor(24, 10)));
    EXPECT_EQ(image.pixelColor(25, 10), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(99, 19), QColor(Qt::yellow));
}

TEST(CastBarWidget, FollowsItsSize) {
    trainer::CastBar model;
    CastBarWidget bar(model, nullptr);
    bar.resize(300, 30);
    bar.Model().SetMax(4);
    bar.Model().SetPosition(1);
    const QImage image = Render(bar);
    EXPECT_TRUE(IsRed(image.pixelColor(74, 29)));
    EXPECT_EQ(image.pixelColor(76, 29), QColor(Qt::white));
}

namespace {

// The bar as drawn directly: the fill, then the text centred twice, each time clipped to
// one side of the fill's edge.
QImage Expected(const CastBarWidget& bar, int fillEdge, const QString& text) {
    QImage image(bar.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(bar.font());
    painter.fillRect(0, 0, fillEdge, bar.height(), Qt::red);
    painter.setClipRect(0, 0, fillEdge, bar.height());
    painter.setPen(Qt::cyan);
    painter.drawText(bar.rect(), Qt::AlignCenter, text);
    painter.setClipRect(fillEdge, 0, bar.width() - fillEdge, bar.height());
    painter.setPen(Qt::black);
    painter.drawText(bar.rect(), Qt::AlignCenter, text);
    return image;
}

struct TextChange {
    const char* name;
    void (*change)(CastBarWidget&);
    const char* text; // the text shown afterwards
};

void PrintTo(const TextChange& change, std::ostream* out) {
    *out << change.name;
}

class CastBarText : public testing::TestWithParam<TextChange> {};

} // namespace

// The text is laid out once and kept: every change that moves or reshapes it has to
// show, pixel for pixel as if drawn anew.
TEST_P(CastBarText, StaysCentredAndCurrentAfterAChange) {
    trainer::CastBar model;
    CastBarWidget bar(model, nullptr);
    bar.resize(236, 24);
    bar.Model().SetMax(4);
    bar.Model().SetPosition(1);
    bar.Model().SetText("Очень злая хрень");
    Render(bar); // lays the text out for the first look

    GetParam().change(bar);
    EXPECT_EQ(Render(bar), Expected(bar, bar.width() / 4, QString::fromUtf8(GetParam().text)));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CastBarText,
    testing::Values(
        TextChange{"Unchanged", [](CastBarWidget&) {}, "Очень злая хрень"},
        TextChange{"NewText", [](CastBarWidget& bar) { bar.Model().SetText("Исцеление"); },
                   "Исцеление"},
        TextChange{"Wider", [](CastBarWidget& bar) { bar.resize(300, 24); }, "Очень злая хрень"},
        TextChange{"Taller", [](CastBarWidget& bar) { bar.resize(236, 41); }, "Очень злая хрень"},
        TextChange{"NarrowerThanTheText", [](CastBarWidget& bar) { bar.resize(60, 24); },
                   "Очень злая хрень"},
        TextChange{"LargerFont",
                   [](CastBarWidget& bar) {
                       QFont font = bar.font();
                       font.setPixelSize(22);
                       bar.setFont(font);
                   },
                   "Очень злая хрень"}),
    [](const testing::TestParamInfo<TextChange>& change) {
        return std::string(change.param.name);
    });
