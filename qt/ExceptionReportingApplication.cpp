// SPDX-License-Identifier: MIT
#include "qt/ExceptionReportingApplication.h"

#include "qt/ExceptionMessage.h"

#include <QMessageBox>
#include <exception>

ExceptionReportingApplication::ExceptionReportingApplication(int& argc, char** argv)
    : QApplication(argc, argv) {}

bool ExceptionReportingApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        QMessageBox box(QMessageBox::Critical, applicationDisplayName(),
                        MessageWithFullStop(QString::fromUtf8(error.what())), QMessageBox::Ok);
        box.exec();
        return false;
    }
}
