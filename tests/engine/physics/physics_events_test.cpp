// A step's events from the pairs its sub-steps saw, against the step before: no simulation needed.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/physics/PhysicsEvents.h"

namespace eng::test {
namespace {

constexpr ShapeRef Goal{1, 0}, Line{2, 0}, Ball{3, 0}, Keeper{4, 1};

TEST(PhysicsEvents, OverlapsEnterOnceStayWhileSeenAndExitInTriggerThenOtherOrder) {
    PhysicsEvents e;
    e.AddOverlap({Line, Ball});
    e.AddOverlap({Goal, Ball});
    // The same pair from a later sub-step is one event.
    e.AddOverlap({Goal, Ball});
    e.EndStep();
    using P = OverlapPhase;
    auto phases = [&e] {
        std::vector<std::tuple<P, BodyId, BodyId>> out;
        for (const TriggerEvent& t : e.TriggerEvents()) out.emplace_back(t.phase, t.trigger.body, t.other.body);
        return out;
    };
    using Row = std::tuple<P, BodyId, BodyId>;
    EXPECT_EQ(phases(), (std::vector<Row>{{P::Enter, 1, 3}, {P::Enter, 2, 3}}));

    e.AddOverlap({Goal, Ball});
    e.EndStep();
    EXPECT_EQ(phases(), (std::vector<Row>{{P::Stay, 1, 3}, {P::Exit, 2, 3}}));

    // A step of no time reports nothing and the next one still knows the ball was in the goal.
    e.ClearEvents();
    EXPECT_TRUE(e.TriggerEvents().empty());
    e.EndStep();
    EXPECT_EQ(phases(), (std::vector<Row>{{P::Exit, 1, 3}}));
}

TEST(PhysicsEvents, AContactIsNewOnlyOnceAndTheEarliestSubStepsPointsWin) {
    PhysicsEvents e;
    e.AddTouch({{Ball, Keeper}, {{{0, 1, 0}, {0, 1, 0}}}, {1, 0, 0}});
    e.AddTouch({{Ball, Keeper}, {{{0, 2, 0}, {0, 1, 0}}}, {2, 0, 0}});
    e.EndStep();
    ASSERT_EQ(e.ContactEvents().size(), 1u);
    EXPECT_EQ(e.ContactEvents()[0].contacts.at(0).point, (Vec3{0, 1, 0}));
    EXPECT_EQ(e.ContactEvents()[0].relativeVelocity, (Vec3{1, 0, 0}));

    e.AddTouch({{Ball, Keeper}, {}, {}});
    e.EndStep();
    EXPECT_TRUE(e.ContactEvents().empty());
    // Apart for a step, then touching again: new again.
    e.EndStep();
    e.AddTouch({{Ball, Keeper}, {}, {}});
    e.EndStep();
    EXPECT_EQ(e.ContactEvents().size(), 1u);
}

TEST(PhysicsEvents, AForgottenBodyLeavesWithoutAnExitAndTouchesAsNew) {
    PhysicsEvents e;
    e.AddOverlap({Goal, Ball});
    e.AddTouch({{Ball, Keeper}, {}, {}});
    e.EndStep();
    e.Forget(Ball.body);
    e.EndStep();
    EXPECT_TRUE(e.TriggerEvents().empty());
    e.AddTouch({{Ball, Keeper}, {}, {}});
    e.EndStep();
    EXPECT_EQ(e.ContactEvents().size(), 1u);
}

}  // namespace
}  // namespace eng::test
