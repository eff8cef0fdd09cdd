// The three computer roles describe themselves by their shared base: each registered name offers
// the same scene fields and operation, and they act on that role's own component.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "game/ai/AiRole.h"
#include "support/Harness.h"

using namespace game;

// Drives the three AI roles purely through their registered descriptions, then checks the result
// on the real component. For each name it finds the type, adds the component to a fresh player,
// writes both fields and calls WaitForPass by name. The typed AiRole view of the same player must
// then show those writes.
TEST(AiRoleDescription, EveryRoleNameSetsFieldsOnItsOwnComponent) {
    test::Harness h;
    eng::GameObject& goal = h.World().CreateObject("UserGoal");
    for (const char* name : {"AI_Striker", "AI_MidfielderScript", "AI_DefenderScript"}) {
        SCOPED_TRACE(name);
        const eng::ComponentType* type = eng::ComponentRegistry::Find(name);
        ASSERT_NE(type, nullptr);
        std::vector<std::string> fields;
        for (const eng::FieldDesc& f : type->fields) fields.push_back(f.name);
        // Compares the whole list, so an extra field or a changed order fails as well.
        EXPECT_EQ(fields, (std::vector<std::string>{"goal", "FirstHalf"}));

        eng::GameObject& player = h.World().CreateObject(name);
        eng::Component& c = type->add(player);
        EXPECT_TRUE(type->Matches(c));
        type->FindField("goal")->set(c, eng::FieldValue{static_cast<eng::Object*>(&goal)});
        type->FindField("FirstHalf")->set(c, eng::FieldValue{false});
        ASSERT_NE(type->FindOperation("WaitForPass"), nullptr);
        type->FindOperation("WaitForPass")->call(c);

        const AiRole* role = player.GetComponent<AiRole>();
        // The same address proves that the setters wrote to the component being read here, not to
        // another one.
        ASSERT_EQ(role, &c);
        EXPECT_EQ(role->goal.Get(), &goal);
        EXPECT_FALSE(role->FirstHalf);
        EXPECT_EQ(role->waitForPass, eng::Duration{1.0});
    }
}
