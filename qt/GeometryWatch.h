// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QWidget;

// Tells when any of the windows it watches moves or changes its size, whoever did it:
// the user's drag, the window manager, the program.
class GeometryWatch : public QObject {
    Q_OBJECT

public:
    void Watch(QWidget& window);

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
