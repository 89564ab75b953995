/*
 * Checks small helpers one by one: try_ wraps a callable with its arguments and routes a failure
 * to handlers by kind, factory::create builds an instance through the operations of its class, and
 * formatForJSON and var_dump turn Json values into plain data or text. The tests share no state
 * and need no platform.
 */
#include "dormant/core/debug_dump.hpp"
#include "dormant/core/factory.hpp"
#include "dormant/core/try.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zindle {
namespace {

using testing::ElementsAre;

int divide(int a, int b) {
    if (b == 0)
        throw std::domain_error("arithmetic on a number that is 0");
    return a / b;
}

TEST(Try, AFailureGoesToTheHandlerOfItsKindAndPastAllOthers) {
    std::vector<std::string> handled;
    const ExceptionHandler note = [&](std::string_view kind, const ExceptionKinds& kinds,
                                      std::string_view message) {
        handled.emplace_back(kind);
        // One failure carries all three kinds at once, so a handler for any of them matches; the
        // kind argument tells which one it was called for.
        EXPECT_THAT(kinds, ElementsAre("ArithmeticError", "GenericError", "NumberError"));
        EXPECT_EQ(message, "arithmetic on a number that is 0");
    };
    EXPECT_EQ(try_(divide, 6, 2)(), 3);
    EXPECT_EQ(try_(divide, 6, 2).except(note), 3);
    // A callable that returns nothing has no value to pass on, so success shows as true.
    EXPECT_TRUE(try_([] {})());
    EXPECT_EQ(try_(std::array{divide}, 6, 3)(), 2);

    const auto failed = try_(divide, 6, 0);
    EXPECT_FALSE(failed());
    failed.except(Exceptions["NumberError"], note);
    // A handler given without a kind is called for GenericError, hence the second and fourth
    // entries of handled.
    failed.except(note);
    failed.except("ArithmeticError")(note);
    failed.except(std::array{note});
    // TableError is not a kind of this failure, so note is passed over, the exception reaches the
    // caller and handled gets no fifth entry.
    EXPECT_THROW(failed.except("TableError", note), std::domain_error);
    EXPECT_THAT(handled, ElementsAre("NumberError", "GenericError", "ArithmeticError", "GenericError"));
}

struct Mover {
    void (*construct)(factory::Instance<Mover>&, double x);
};

TEST(Factory, ConstructsWithTheClassAndRefusesOneWithoutOperations) {
    const auto mtab =
        std::make_shared<Mover>(Mover{[](factory::Instance<Mover>& self, double x) { self.x = x; }});
    EXPECT_EQ(factory::create(factory::ClassTable<Mover>{mtab}, 7.0)->x, 7);
    EXPECT_THROW(factory::create(factory::ClassTable<Mover>{}, 7.0), std::invalid_argument);
}

TEST(FormatForJSON, LeavesOutOtherKindsAndEmptiesTheTenthLevel) {
    const Console silent([](std::string_view) {});
    const Json mixed{{"list", {1, Json::binary({1}), "a"}}, {"bytes", Json::binary({1})}, {"on", true}};
    // Inside the list the binary value turns into null, so "a" keeps its index; in the object the
    // whole "bytes" entry goes.
    EXPECT_EQ(formatForJSON(mixed, silent), Json::parse(R"({"list": [1, null, "a"], "on": true})"));
    // The array around 2 lies inside ten others and comes out empty, while the 1 beside it is
    // kept.
    EXPECT_EQ(formatForJSON(Json::parse("[[[[[[[[[[1, [2]]]]]]]]]]]"), silent).dump(),
              "[[[[[[[[[[1,[]]]]]]]]]]]");
}

TEST(VarDump, TextsAreFlagsNamesOrValuesByTheirPlace) {
    const Json table{{"a", {true}}};
    // "n" names the 5 after it, but "-last" has nothing after it and counts as a value, as "ab"
    // does after -u. With -d1 one level is opened, so the inner array shows just its size; -nv
    // opens both levels and numbers list entries from 1.
    const std::pair<Json, const char*> cases[]{
        {Json::array({"n", 5, "-last"}), "n = number 5\nstring(5) \"-last\""},
        {Json::array({"-u", "ab", 1}), "string(2) \"ab\"\nnumber 1"},
        {Json::array({"-n", table}), "object(1)"},
        {Json::array({"-d1", "t", table}), "t = object(1) {\n  a = array(1)\n}"},
        {Json::array({"-nv", table}), "object(1) {\n  a = array(1) {\n    1 = boolean true\n  }\n}"},
    };
    for (const auto& [arguments, text] : cases)
        EXPECT_EQ(var_dump(arguments).text, text);
}

} // namespace
} // namespace zindle
