// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/input/CureKey.h"

#include <QDialog>
#include <optional>

class QLabel;
class QPushButton;

// The small modal window that takes the next key pressed as the cure's: refused keys
// are said why in it, Esc closes it, Delete, Backspace or its button take the binding
// away. Its own key events never reach the program's cure key.
class CureKeyChooser final : public QDialog {
    Q_OBJECT

public:
    CureKeyChooser(const std::optional<trainer::input::KeyChord>& bound, QWidget* parent);

signals:
    // The key chosen; none when the player took the binding away.
    void chosen(std::optional<trainer::input::KeyChord> chord);

protected:
    bool event(QEvent* event) override;

private:
    void Judge(const trainer::input::KeyPress& press);

    QLabel* refusalLabel_;
    QPushButton* removeButton_;
    QPushButton* cancelButton_;
};
