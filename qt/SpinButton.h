// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>

// One button of a spin edit: a small bevelled button with one arrow (a spin button) or
// two (a fast button). Held down it repeats: it reports the press at once, again after
// 400 ms, then every 100 ms, through QAbstractButton::pressed.
class SpinButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int kRepeatDelayMs = 400;
    static constexpr int kRepeatIntervalMs = 100;

    SpinButton(Qt::ArrowType arrow, int arrowCount, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::ArrowType arrow_;
    int arrowCount_;
};
