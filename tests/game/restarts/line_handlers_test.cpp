// The throw-in and corner handlers as scene files see them: each side's handler takes the fields
// both sides share by the same names, and the user's adds its pass button's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "support/Harness.h"

namespace {

std::vector<std::string> FieldNames(const char* type) {
    std::vector<std::string> names;
    if (const eng::ComponentType* t = eng::ComponentRegistry::Find(type))
        for (const eng::FieldDesc& f : t->fields) names.push_back(f.name);
    std::sort(names.begin(), names.end());
    return names;
}

TEST(RestartHandlers, EachSideTakesItsSceneFieldsByName) {
    test::Harness h;
    const struct {
        const char* type;
        std::vector<std::string> fields;
    } cases[] = {
        {"PlayerFoulHandler", {"LeftHand", "foulWall1", "foulWall2", "passButton", "passButtonSel"}},
        {"OpponentFoulHandler", {"LeftHand", "foulWall1", "foulWall2"}},
        {"PCornerKickHandler", {"mCam", "passButton", "passButtonSel", "sCam"}},
        {"OCornerKickHandler", {"mCam", "sCam"}},
    };
    for (const auto& c : cases) EXPECT_EQ(FieldNames(c.type), c.fields) << c.type;
}

}  // namespace
