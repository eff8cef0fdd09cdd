// Names for the cases of a parameterised test. CTest lists each case under its GoogleTest name,
// and a rerun finds it again by that name, so a name has to read well, hold only letters, digits
// and underscores, and come out the same on every build (never a printout of the case's bytes).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace test {

// `text` made into a case name: runs of letters and digits are kept and joined by one underscore,
// a sign in front of a number or a name reads "minus" or "plus", and a decimal point reads "p", so
// 5.9 and 5, 9 stay apart ("ball x -29.9" is "ball_x_minus_29p9").
std::string CaseName(std::string_view text);

// The name generator for cases whose PrintTo already describes them.
struct PrintedCaseName {
    template <class T>
    std::string operator()(const ::testing::TestParamInfo<T>& info) const {
        return CaseName(::testing::PrintToString(info.param));
    }
};

// The name generator for cases that carry their own `name`.
struct NamedCase {
    template <class T>
    std::string operator()(const ::testing::TestParamInfo<T>& info) const {
        return CaseName(info.param.name);
    }
};

}  // namespace test
