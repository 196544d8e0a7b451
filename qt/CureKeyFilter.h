// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

namespace trainer {
class Session;
}

// Sees every key event of the application before the control with the focus does, and
// hands it to the session: the cure's key starts the cure whatever control of whichever
// of the program's windows has the focus, and that control never sees it. A modal window
// (the key's chooser, a file dialog) and an open menu keep their keys.
class CureKeyFilter final : public QObject {
public:
    // Installed on the application at once; `session` must outlive the filter.
    explicit CureKeyFilter(trainer::Session& session);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    trainer::Session& session_;
};
