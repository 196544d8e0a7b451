// SPDX-License-Identifier: MIT
#pragma once

#include "qt/CastBarWidget.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <utility>

// A shown cast bar on its white window, as the program has it, with every region Qt
// has sent it to paint since the last TakePainted().
class ShownCastBar : public QObject {
public:
    ShownCastBar() {
        window_.setPalette(QPalette(Qt::white));
        window_.setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(&window_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(bar_);
        window_.resize(236, 24);
        bar_->installEventFilter(this);
        window_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
        TakePainted();
    }

    QWidget& Window() { return window_; }
    CastBarWidget& Bar() { return *bar_; }
    trainer::CastBar& Model() { return bar_->Model(); }

    QRegion TakePainted() {
        Settle();
        return std::exchange(painted_, QRegion());
    }

    // What the screen shows of the bar's window now, after what it was asked to show.
    QImage OnScreen() {
        Settle();
        return window_.screen()
            ->grabWindow(window_.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == bar_ && event->type() == QEvent::Paint) {
            painted_ += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }

private:
    static void Settle() {
        QApplication::processEvents();
        // On X11 what was sent is in the server's hands: a round trip sees it done.
        QApplication::sync();
        QApplication::processEvents();
    }

    trainer::CastBar model_;
    QWidget window_;
    CastBarWidget* bar_ = new CastBarWidget(model_, &window_);
    QRegion painted_;
};
