// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/Settings.h"
#include "trainer/look/MainWindowLook.h"

#include <QWidget>

class QLineEdit;
class SpinButton;

// A numeric setting that changes only by stepping: the small spin buttons, the Up and
// Down keys and the mouse wheel step by the setting's step; the fast buttons (when
// shown, left and right of the small ones) and Page Up / Page Down by its large step.
// Typed characters are refused with a beep; deleting, cutting and pasting do nothing.
// Every step that changes the value is reported by valueChanged(), once, with the new value
// already in place; a step at a bound changes nothing and reports nothing.
class SpinEdit : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = trainer::look::kSpinEditHeight;

    SpinEdit(const trainer::SettingRule& rule, bool withFastButtons, QWidget* parent);

    double Value() const { return value_; }
    const trainer::SettingRule& Rule() const { return rule_; }

    // One step of `delta` seconds; negative steps down.
    void Step(double delta);
    // Shows `value`, one the rule allows, without reporting it: a value the program
    // starts with is no step.
    void SetValue(double value);

    SpinButton* UpButton() const { return up_; }
    SpinButton* DownButton() const { return down_; }
    // Null when the edit has no fast buttons.
    SpinButton* FastDownButton() const { return fastDown_; }
    SpinButton* FastUpButton() const { return fastUp_; }
    QLineEdit* Editor() const { return editor_; }

signals:
    void valueChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool HandleKey(const QKeyEvent& key);
    void ShowValue();

    trainer::SettingRule rule_;
    double value_;
    int wheelRemainder_ = 0;
    QLineEdit* editor_;
    SpinButton* up_;
    SpinButton* down_;
    SpinButton* fastDown_ = nullptr;
    SpinButton* fastUp_ = nullptr;
};
