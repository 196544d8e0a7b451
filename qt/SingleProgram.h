// SPDX-License-Identifier: MIT
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>

// One program per user's desktop session: a second one would lay its four windows on
// the first one's, and each would write its own state over the other's. The first
// program holds a lock file in the user's runtime folder and listens on a local socket
// beside it; a second start asks it through the socket to come to the front.
class SingleProgram final : public QObject {
public:
    enum class Start {
        First,      // this is the one program
        Another,    // the running one came to the front
        Unanswered, // one runs, but it did not answer
    };

    // `bringToFront` runs in the first program whenever another start asks for it.
    explicit SingleProgram(std::function<void()> bringToFront);

    Start Claim();

private:
    bool AskTheFirst();

    QString name_;
    QLockFile lock_;
    QLocalServer server_;
    std::function<void()> bringToFront_;
};
