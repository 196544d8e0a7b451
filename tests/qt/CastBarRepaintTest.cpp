// SPDX-License-Identifier: MIT
#include "qt/CastBarWidget.h"

#include <QApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace {

// A shown bar on its white window, as the program has it, with every region it has
// repainted since the last Take().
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
        Take();
    }

    CastBarWidget& Bar() { return *bar_; }
    trainer::CastBar& Model() { return bar_->Model(); }

    QRegion Take() {
        QApplication::processEvents();
        return std::exchange(painted_, QRegion());
    }

    // What the screen shows of the bar now, after the repaints it asked for.
    QImage OnScreen() {
        QApplication::processEvents();
        return window_.screen()
            ->grabWindow(window_.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // The bar drawn whole from its model, on white.
    QImage Fresh() {
        QImage image(bar_->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        bar_->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == bar_ && event->type() == QEvent::Paint) {
            painted_ += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }

private:
    trainer::CastBar model_;
    QWidget window_;
    CastBarWidget* bar_ = new CastBarWidget(model_, &window_);
    QRegion painted_;
};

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
        ShownBar shown;
        TwentySecondCastAtTen(shown.Model());
        shown.Take();
        row.change(shown.Model());
        EXPECT_EQ(shown.Take(), row.repainted);
    }
}

TEST(CastBarRepaint, ScreenAfterAWholeCastOfSmallRepaintsMatchesAFreshDrawing) {
    ShownBar shown;
    TwentySecondCastAtTen(shown.Model());
    // Every tick of the cast, with the screen looked at now and then on the way, the
    // edge running through the centred text included.
    while (!shown.Model().Tick()) {
        if (static_cast<int>(shown.Model().Position() * 2) % 97 == 0) {
            ASSERT_EQ(shown.OnScreen(), shown.Fresh()) << "at " << shown.Model().Position();
        }
    }
    EXPECT_EQ(shown.OnScreen(), shown.Fresh());
}
