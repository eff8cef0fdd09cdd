// The kept "who takes the ball on" answer: worked out again whenever anything it may have read
// changed, and only kept within a frame hook's scope.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/core/World.h"
#include "game/ai/AiSteering.h"
#include "support/Harness.h"

using namespace game;

// Counts how often ControllableMemo has to run the function it is given, since a kept answer and a
// fresh one look alike from outside. Answers are kept while the object returned by Keep is alive,
// and a relevant change in the world or the holder drops them.
TEST(ControllableMemo, KeepsAnAnswerOnlyWhileNothingItMayReadChanges) {
    test::Harness h;
    eng::World& w = h.World();
    eng::GameObject& mate = w.CreateObject("mate");
    eng::GameObject& elsewhere = w.CreateObject("elsewhere");
    eng::GameObject& doomed = w.CreateObject("doomed");
    ControllableMemo memo;
    int worked = 0;
    const eng::GameObject* holder = nullptr;
    auto ask = [&] {
        return memo.Get(holder, [&] {
            ++worked;
            return &mate;
        });
    };

    ask();
    ask();
    EXPECT_EQ(worked, 2) << "outside a frame hook nothing is kept";
    {
        const auto keep = memo.Keep();
        EXPECT_EQ(ask(), &mate);
        ask();
        EXPECT_EQ(worked, 3);
        const std::pair<const char*, std::function<void()>> changes[] = {
            {"any transform written",
             [&] {
                 // This object is neither the holder nor the answer, so a write to an unrelated
                 // transform is enough to drop the kept answer.
                 elsewhere.transform.SetLocalPosition({0, 0, 1});
             }},
            {"a parent changed", [&] { elsewhere.transform.SetParent(&mate.transform); }},
            {"a new holder", [&] { holder = &mate; }},
            {"something destroyed", [&] { w.Destroy(&doomed); }},
        };
        for (const auto& [what, change] : changes) {
            const int before = worked;
            change();
            EXPECT_EQ(ask(), &mate);
            ask();
            // The first ask after a change works the answer out again and the second reuses it, so
            // each row adds one.
            EXPECT_EQ(worked, before + 1) << what;
        }
    }
    ask();
    // Three runs before the loop and four inside it make 7; this ask, with no scope open, makes 8.
    EXPECT_EQ(worked, 8) << "the scope's end forgets";
    const auto keep = memo.Keep();
    ask();
    EXPECT_EQ(worked, 9) << "a new scope starts afresh";
}
