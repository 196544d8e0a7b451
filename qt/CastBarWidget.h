// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/CastBar.h"
#include "trainer/look/CastBarLook.h"

#include <QPointF>
#include <QRect>
#include <QTextLayout>
#include <QWidget>

// Draws a cast bar as the engine's look for it says (trainer/look/CastBarLook.h): the
// fill, the rest, the text centred over both, and after a change only what the engine
// says changed. The text is laid out once, not on every repaint of a few columns. Qt gathers the
// repaints asked for in one round of the event loop into one paint.
class CastBarWidget : public QWidget {
    Q_OBJECT

public:
    // Shows `model`, which must outlive the widget.
    CastBarWidget(trainer::CastBar& model, QWidget* parent);
    ~CastBarWidget() override;

    CastBarWidget(const CastBarWidget&) = delete;
    CastBarWidget& operator=(const CastBarWidget&) = delete;

    trainer::CastBar& Model() { return model_; }
    const trainer::CastBar& Model() const { return model_; }

signals:
    // A press of any mouse button on the bar.
    void pressed(const QMouseEvent& event); // MouseDown

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void RepaintWhatChanged();
    void LayOutText();

    trainer::CastBar& model_;
    trainer::look::ShownBar shown_;
    // The model's text shaped for the current font, and where it is drawn centred.
    QTextLayout textLayout_;
    QPointF textAt_;
    // Where drawing the text can change pixels.
    QRect textInk_;
    bool textLaidOut_ = false;
};
