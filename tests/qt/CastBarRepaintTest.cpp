// SPDX-License-Identifier: MIT
#include "ShownCastBar.h"

#include <QImage>
#include <QRegion>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The bar drawn whole from its model, on white.
QImage Fresh(ShownCastBar& shown) {
    QImage image(shown.Bar().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    shown.Bar().render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

struct RepaintCase {
    const char* name;
    std::function<void(trainer::CastBar&)> change;
    QRegion repainted;
};

// A 20 s cast: Max 400 on 236 pixels, so a 0.5 step moves the fill by 0.295 px.
void TwentySecondCastAtTen(trainer::CastBar& bar) {
    bar.SetMax(400);
    bar.SetText("Очень злая хрень");
    bar.SetPosition(10); // the fill ends at 5.9 px: 6 columns
}

} // namespace

TEST(CastBarRepaint, RepaintsOnlyWhatTheChangeRedraws) {
    const RepaintCase cases[] = {
        {"a step that leaves the fill's edge in its column repaints nothing",
         [](trainer::CastBar& bar) { bar.SetPosition(10.5); }, QRegion()},
        {"a step that moves the edge repaints the column it crossed",
         [](trainer::CastBar& bar) { bar.SetPosition(11.5); }, QRegion(6, 0, 1, 24)},
        {"a shorter cast moves the edge on over the columns between",
         [](trainer::CastBar& bar) { bar.SetMax(200); }, QRegion(6, 0, 6, 24)},
        {"a new text repaints the whole bar",
         [](trainer::CastBar& bar) { bar.SetText("Исцеление"); }, QRegion(0, 0, 236, 24)},
        {"the end of the cast clears the text and repaints the whole bar",
         [](trainer::CastBar& bar) { bar.Reset(); }, QRegion(0, 0, 236, 24)},
    };
    for (const RepaintCase& row : cases) {
        SCOPED_TRACE(row.name);
        ShownCastBar shown;
        TwentySecondCastAtTen(shown.Model());
        shown.TakePainted();
        row.change(shown.Model());
        EXPECT_EQ(shown.TakePainted(), row.repainted);
    }
}

TEST(CastBarRepaint, ScreenAfterAWholeCastOfSmallRepaintsMatchesAFreshDrawing) {
    ShownCastBar shown;
    TwentySecondCastAtTen(shown.Model());
    // Every tick of the cast, with the screen looked at now and then on the way, the
    // edge running through the centred text included.
    while (!shown.Model().Tick()) {
        if (static_cast<int>(shown.Model().Position() * 2) % 97 == 0) {
            ASSERT_EQ(shown.OnScreen(), Fresh(shown)) << "at " << shown.Model().Position();
        }
    }
    EXPECT_EQ(shown.OnScreen(), Fresh(shown));
}
