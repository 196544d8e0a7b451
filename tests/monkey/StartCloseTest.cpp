// SPDX-License-Identifier: MIT
// The program started and closed mid-cast many times over, each run its own process:
// every run must end by itself, promptly, with exit code 0 (under the sanitizers, also
// without a leak or a use after free on the way out).
#include "support/RunSeed.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <iostream>
#include <string>

namespace {

constexpr int kRuns = 12;
constexpr int kRunLimitMs = 60'000; // a hang, not a slow start under a sanitizer
constexpr int kPromptEndMs = 2'000; // far beyond a healthy end (milliseconds)

TEST(ProgramStartAndClose, ClosingTheMainWindowMidCastAlwaysEndsPromptlyWithZero) {
    const unsigned firstSeed = SeedOfThisRun("CURE_TRAINER_MONKEY_SEED");
    std::cout << "first seed " << firstSeed << " (set CURE_TRAINER_MONKEY_SEED to repeat it)\n";
    const QRegularExpression ending(QStringLiteral("close to end: (\\d+) ms"));
    for (unsigned seed = firstSeed; seed != firstSeed + kRuns; ++seed) {
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QStringLiteral(CLOSE_MID_CAST_PATH), {QString::number(seed)});
        ASSERT_TRUE(run.waitForStarted()) << run.errorString().toStdString();
        if (!run.waitForFinished(kRunLimitMs)) {
            run.kill();
            run.waitForFinished();
            ADD_FAILURE() << "seed " << seed << ": the program did not end";
            continue;
        }
        const QString output = QString::fromLocal8Bit(run.readAll());
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << "seed " << seed << "\n"
                                                          << output.toStdString();
        EXPECT_EQ(run.exitCode(), 0) << "seed " << seed << "\n" << output.toStdString();
        const QRegularExpressionMatch match = ending.match(output);
        ASSERT_TRUE(match.hasMatch()) << "seed " << seed << "\n" << output.toStdString();
        EXPECT_LT(match.captured(1).toInt(), kPromptEndMs) << "seed " << seed;
    }
}

} // namespace
