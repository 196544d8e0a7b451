// SPDX-License-Identifier: MIT
#include "qt/SpinEdit.h"

#include "qt/SpinButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWheelEvent>

namespace {

constexpr int kFrameWidth = 2;
constexpr int kButtonWidth = 15;
constexpr int kWheelNotch = 120;

} // namespace

SpinEdit::SpinEdit(const trainer::SettingRule& rule, bool withFastButtons, QWidget* parent)
    : QWidget(parent), rule_(rule), value_(rule.Default), editor_(new QLineEdit(this)),
      up_(new SpinButton(Qt::UpArrow, 1, this)), down_(new SpinButton(Qt::DownArrow, 1, this)) {
    if (withFastButtons) {
        fastDown_ = new SpinButton(Qt::LeftArrow, 2, this);
        fastUp_ = new SpinButton(Qt::RightArrow, 2, this);
        connect(fastDown_, &SpinButton::pressed, this, [this] { Step(-rule_.LargeStep); });
        connect(fastUp_, &SpinButton::pressed, this, [this] { Step(rule_.LargeStep); });
    }
    // `pressed` comes at the press and at every auto-repeat, which is the stepping rhythm.
    connect(up_, &SpinButton::pressed, this, [this] { Step(rule_.Step); });
    connect(down_, &SpinButton::pressed, this, [this] { Step(-rule_.Step); });
    // The buttons are parts of the one control: a press on them focuses it, so the keys
    // go on from where the mouse left off.
    for (SpinButton* button : {up_, down_, fastDown_, fastUp_}) {
        if (button != nullptr) {
            connect(button, &SpinButton::pressed, this, [this] { setFocus(Qt::MouseFocusReason); });
        }
    }

    // Read-only already makes deleting, cutting, pasting and dropping do nothing; the
    // filter adds the beep for typed characters and takes the stepping keys.
    editor_->setReadOnly(true);
    editor_->setFrame(false);
    editor_->setContextMenuPolicy(Qt::NoContextMenu);
    editor_->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(editor_);
    ShowValue();
}

void SpinEdit::Step(double delta) {
    const std::optional<double> next = trainer::StepSetting(rule_, value_, delta);
    if (!next) {
        return;
    }
    value_ = *next;
    ShowValue();
    emit valueChanged();
}

void SpinEdit::SetValue(double value) {
    value_ = value;
    ShowValue();
}

bool SpinEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_ && event->type() == QEvent::KeyPress) {
        return HandleKey(static_cast<const QKeyEvent&>(*event));
    }
    return QWidget::eventFilter(watched, event);
}

bool SpinEdit::HandleKey(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Up:
        Step(rule_.Step);
        return true;
    case Qt::Key_Down:
        Step(-rule_.Step);
        return true;
    case Qt::Key_PageUp:
        Step(rule_.LargeStep);
        return true;
    case Qt::Key_PageDown:
        Step(-rule_.LargeStep);
        return true;
    default:
        break;
    }
    const bool command =
        (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) !=
        Qt::NoModifier;
    if (!command && !key.text().isEmpty() && key.text().front().isPrint()) {
        QApplication::beep();
        return true;
    }
    return false;
}

void SpinEdit::wheelEvent(QWheelEvent* event) {
    // Fine-grained wheels send fractions of a notch; a step is taken per whole notch.
    wheelRemainder_ += event->angleDelta().y();
    while (wheelRemainder_ >= kWheelNotch) {
        wheelRemainder_ -= kWheelNotch;
        Step(rule_.Step);
    }
    while (wheelRemainder_ <= -kWheelNotch) {
        wheelRemainder_ += kWheelNotch;
        Step(-rule_.Step);
    }
    event->accept();
}

void SpinEdit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = kFrameWidth;
    frame.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, this);
}

void SpinEdit::resizeEvent(QResizeEvent*) {
    const QRect inner = rect().adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth);
    int right = inner.right() + 1;
    if (fastUp_ != nullptr) {
        right -= kButtonWidth;
        fastUp_->setGeometry(right, inner.top(), kButtonWidth, inner.height());
    }
    right -= kButtonWidth;
    const int upHeight = inner.height() / 2;
    up_->setGeometry(right, inner.top(), kButtonWidth, upHeight);
    down_->setGeometry(right, inner.top() + upHeight, kButtonWidth, inner.height() - upHeight);
    if (fastDown_ != nullptr) {
        right -= kButtonWidth;
        fastDown_->setGeometry(right, inner.top(), kButtonWidth, inner.height());
    }
    editor_->setGeometry(inner.left(), inner.top(), right - inner.left(), inner.height());
}

void SpinEdit::ShowValue() {
    // The shortest form of a value that is already rounded to the setting's decimals:
    // "6", "0.5", "2.5" (with the user's decimal separator).
    editor_->setText(QLocale().toString(value_, 'g', QLocale::FloatingPointShortest));
}
