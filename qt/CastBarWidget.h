// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/CastBar.h"

#include <QWidget>

// Draws a cast bar: a red fill from the left in proportion Position / Max, and the
// bar's text centred in the inverse of what lies under it (black over the white
// background, cyan over the red fill). No border, no background of its own. Repaints
// whenever the trainer changes the bar.
class CastBarWidget : public QWidget {
    Q_OBJECT

public:
    explicit CastBarWidget(QWidget* parent);

    trainer::CastBar& Model() { return model_; }
    const trainer::CastBar& Model() const { return model_; }

signals:
    // A press of any mouse button on the bar.
    void MouseDown(const QMouseEvent& event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int FilledWidth() const;

    trainer::CastBar model_;
};
