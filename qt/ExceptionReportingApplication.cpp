// SPDX-License-Identifier: MIT
#include "qt/ExceptionReportingApplication.h"

#include "qt/BreakableText.h"
#include "qt/ExceptionMessage.h"

#include <QMessageBox>
#include <exception>

// Passes events on to Qt and reports a std::exception that escapes a handler in a modal box, in
// the message box font copied at construction.
ExceptionReportingApplication::ExceptionReportingApplication(int& argc, char** argv)
    : QApplication(argc, argv), boxFont_(QApplication::font("QMessageBox")) {
    // Whole, so that nothing of it is taken from the program's default font.
    boxFont_.setResolveMask(QFont::AllPropertiesResolved);
}

bool ExceptionReportingApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        QMessageBox box(QMessageBox::Critical, applicationDisplayName(),
                        BreakableText(MessageWithFullStop(QString::fromUtf8(error.what()))),
                        QMessageBox::Ok);
        box.setFont(boxFont_);
        // exec() runs an event loop of its own, so other events still pass through notify while
        // the box is open.
        box.exec();
        return false;
    }
}
