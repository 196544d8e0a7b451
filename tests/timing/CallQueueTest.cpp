// SPDX-License-Identifier: MIT
#include "timing/CallQueue.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>

namespace {

using timing::CallQueue;

// A call that notes whether it ran, and whether it was destroyed, into `log`.
std::function<void()> NotingCall(std::string& log, char name) {
    // The pointer holds no object and exists for its deleter, which shared_ptr runs even for null.
    // The deleter runs when the last copy of the returned closure goes, so copies made on the way
    // through the queue still add just one '~' and the name.
    auto destroyed = std::shared_ptr<void>(nullptr, [&log, name](void*) {
        log += '~';
        log += name;
    });
    return [&log, name, destroyed] { log += name; };
}

TEST(CallQueue, RunsTheCallsFromOtherThreadsOnlyWhenTheOwnerRunsThemAndInOrder) {
    int wakes = 0;
    CallQueue queue([&] {
        ++wakes;
        return true;
    });
    std::string log;
    std::thread poster([&] {
        EXPECT_TRUE(queue.Post(NotingCall(log, 'a')));
        EXPECT_TRUE(queue.Post(NotingCall(log, 'b')));
    });
    // The join puts both posts before the checks below, so the log and the wake count are read
    // without a lock.
    poster.join();
    EXPECT_EQ(log, "");
    EXPECT_EQ(queue.Queued(), 2U);
    queue.RunPosted();
    // Both calls run before either is destroyed: "ab" comes first, then "~a~b".
    EXPECT_EQ(log, "ab~a~b");
    EXPECT_EQ(wakes, 1) << "one wake-up runs every call queued by then";
    EXPECT_TRUE(queue.Post(NotingCall(log, 'c')));
    EXPECT_EQ(wakes, 2);
}

TEST(CallQueue, ACallPostedWhileTheOwnerRunsCallsWakesItAgain) {
    int wakes = 0;
    CallQueue queue([&] {
        ++wakes;
        return true;
    });
    std::string log;
    // The outer post gives wake 1 and the post made while RunPosted runs it gives wake 2. Without
    // the second, 'b' could sit in the queue with no owner coming for it.
    queue.Post([&] { queue.Post(NotingCall(log, 'b')); });
    queue.RunPosted();
    EXPECT_EQ(wakes, 2);
    queue.RunPosted();
    EXPECT_EQ(log, "b~b");
}

TEST(CallQueue, RefusesAndDestroysCallsWhileNotAccepting) {
    CallQueue queue([] { return true; });
    std::string log;
    queue.SetAccepting(false);
    EXPECT_FALSE(queue.Post(NotingCall(log, 'a')));
    EXPECT_EQ(log, "~a");
    queue.SetAccepting(true);
    EXPECT_TRUE(queue.Post(NotingCall(log, 'b')));
    queue.RunPosted();
    EXPECT_EQ(log, "~ab~b");
}

TEST(CallQueue, ACallTheOwnerCannotBeWokenForIsRefusedAndDestroyed) {
    CallQueue queue([] { return false; });
    std::string log;
    EXPECT_FALSE(queue.Post(NotingCall(log, 'a')));
    EXPECT_EQ(log, "~a");
    EXPECT_EQ(queue.Queued(), 0U);
}

TEST(CallQueue, DropsTheUnrunCallsWhenAskedAndWhenItGoes) {
    // Declared outside the block because the queue's destruction at the closing brace still writes
    // "~b" into it.
    std::string log;
    {
        CallQueue queue([] { return true; });
        queue.Post(NotingCall(log, 'a'));
        EXPECT_EQ(queue.DropPosted(), 1U);
        EXPECT_EQ(log, "~a");
        queue.Post(NotingCall(log, 'b'));
        EXPECT_EQ(log, "~a");
    }
    EXPECT_EQ(log, "~a~b");
}

TEST(CallQueue, ClosedItDropsWhatWaitsAndRefusesMore) {
    CallQueue queue([] { return true; });
    std::string log;
    queue.Post(NotingCall(log, 'a'));
    queue.Close();
    EXPECT_FALSE(queue.Post(NotingCall(log, 'b')));
    // Nothing is left to run: 'a' was destroyed unrun by Close and 'b' by its refusal.
    queue.RunPosted();
    EXPECT_EQ(log, "~a~b");
}

} // namespace
