// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/CastBar.h"

#include <QPointF>
#include <QRect>
#include <QTextLayout>
#include <QWidget>
#include <string>

// Draws a cast bar: a red fill from the left in proportion Position / Max, and the
// bar's text centred in the inverse of what lies under it (black over the white
// background, cyan over the red fill). No border; beside the fill, the window's own
// background colour.
//
// A long cast moves the fill by a fraction of a pixel on most ticks, so a change of
// the bar repaints only when what is drawn changes: the columns the fill's edge has
// crossed, or the whole bar when the text is new. The text is laid out once, not on
// every repaint of those few columns. Qt gathers the repaints asked for in one
// round of the event loop into one paint.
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
    int FilledWidth() const;
    void RepaintWhatChanged();
    void LayOutText();

    trainer::CastBar& model_;
    // What the bar shows once the repaints asked for so far are done.
    int shownFill_ = 0;
    std::string shownText_;
    // The model's text shaped for the current font, and where it is drawn centred.
    QTextLayout textLayout_;
    QPointF textAt_;
    // Where drawing the text can change pixels.
    QRect textInk_;
    bool textLaidOut_ = false;
};
