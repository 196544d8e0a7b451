// SPDX-License-Identifier: MIT
// The baseline for the program's figures: the least a Qt Widgets program with one window
// costs on this machine. It has the main window's title and size, and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Тренажер ворнеля"));
    window.setFixedSize(586, 259);
    window.show();
    return QApplication::exec();
}
