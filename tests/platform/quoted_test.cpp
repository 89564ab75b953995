/*
 * Checks how text is made fit for one line of terminal output: quoted and escaped, cut when long,
 * with a path's last name kept. Length is counted in characters of the input, neither in bytes nor
 * in escaped output. A finished message goes through a gentler function that leaves quotes and
 * backslashes alone, so values quoted earlier are not escaped twice.
 */
#include "platform/quoted.hpp"

#include <gtest/gtest.h>

namespace zindle {
namespace {

TEST(Quoted, EscapesWhatCouldBreakTheLineOrSteerTheTerminal) {
    // The explicit length keeps the zero byte, which would otherwise end the string. The C1
    // literal is split because a hex escape would swallow the digits "31" after it. Bytes that
    // form no valid UTF-8 are escaped one by one, while the "(" among them stays.
    const std::pair<std::string, std::string> cases[] = {
        {"", R"("")"},
        {"/home/Zoë/saves", R"("/home/Zoë/saves")"},
        {R"(say "hi" \ bye)", R"("say \"hi\" \\ bye")"},
        {"one\ntwo\r\tthree", R"("one\ntwo\r\tthree")"},
        {"\x1b[2J\x7f", R"("\x1b[2J\x7f")"},
        {std::string("a\0b", 3), R"("a\x00b")"},
        {"\xc2\x9b"
         "31m",
         R"("\u009b31m")"},                                                      // C1 control
        {"left\xe2\x80\xaeright\xe2\x80\xa8", R"("left\u202eright\u2028")"},     // direction, line break
        {"\xff\xc3(\xc0\xaf\xed\xa0\x80", R"("\xff\xc3(\xc0\xaf\xed\xa0\x80")"}, // no UTF-8
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(inQuotes(text), shown);
}

TEST(Quoted, CutsALongTextBetweenCharacters) {
    const std::string letters(quotedLength, 'x');
    EXPECT_EQ(inQuotes(letters), '"' + letters + '"');
    EXPECT_EQ(inQuotes(letters + "yz"), '"' + letters + "\"...");

    std::string wide;
    for (std::size_t count = 0; count < quotedLength + 1; ++count)
        wide += "ж";
    // Each "ж" takes two bytes, so quotedLength characters are twice as many bytes.
    EXPECT_EQ(inQuotes(wide), '"' + wide.substr(0, 2 * quotedLength) + "\"...");
    // Each line feed is shown as two characters; two quotes and three dots make the other five.
    EXPECT_EQ(inQuotes(std::string(100'000, '\n')).size(), 2 * quotedLength + 5);
}

// A long path is cut in its folder, where the cut shows, and its last name stays whole, escaped as ever.
TEST(Quoted, APathKeepsItsNameWhole) {
    const std::string folder = "/" + std::string(quotedLength, 'd') + "/";
    EXPECT_EQ(pathInQuotes("/short/step_list.new"), R"("/short/step_list.new")");
    // The folder alone is over the limit. The line feed in the name is real and must come out
    // escaped.
    const std::string cut = pathInQuotes(folder + "user\n_data.new");
    EXPECT_TRUE(cut.starts_with("\"/ddd")) << cut;
    EXPECT_TRUE(cut.ends_with(R"(d.../user\n_data.new")")) << cut;
    EXPECT_LE(cut.size(), quotedLength + 10);
    EXPECT_EQ(pathInQuotes(folder), inQuotes(folder)) << "no name to keep";
}

TEST(Quoted, APrintableMessageKeepsItsQuotedValues) {
    const std::string value = inQuotes("a\nb");
    EXPECT_EQ(printable("--device " + value + " is\x1b[2J wrong\n", 100),
              R"(--device "a\nb" is\x1b[2J wrong\n)");
    EXPECT_EQ(printable("abcdef", 3), "abc...");
}

} // namespace
} // namespace zindle
