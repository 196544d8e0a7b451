// SPDX-License-Identifier: MIT
// The baseline for the program's figures: the least a Qt Widgets program with one window
// costs on this machine. It has the main window's title and size, and nothing else.
// With --ticking it also wakes as often as the program does while both bars cast: two
// precise timers of 25 ms, half a period apart so that neither is served in the other's
// wake-up, whose ticks do nothing. What a wake-up costs differs from one machine, and
// one hour, to the next; this is the floor to hold the program's casting figures to.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Тренажер ворнеля"));
    window.setFixedSize(586, 259);
    window.show();
    if (QApplication::arguments().contains(QStringLiteral("--ticking"))) {
        constexpr int kPeriod = 25;
        for (const int delay : {0, kPeriod / 2}) {
            auto* timer = new QTimer(&window);
            timer->setTimerType(Qt::PreciseTimer);
            QObject::connect(timer, &QTimer::timeout, [] {});
            QTimer::singleShot(delay, Qt::PreciseTimer, timer, [timer] { timer->start(kPeriod); });
        }
    }
    return QApplication::exec();
}
