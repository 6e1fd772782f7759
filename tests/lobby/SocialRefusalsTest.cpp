/*
 * Feeds the game 171 made-up replies, nine codes for each of 19 operations, and checks the notice
 * each one raises. Success, code 1, is left out, so jewels and clan must be unchanged at the end.
 */
#include "support/GameTest.h"

namespace {

using SocialRefusals = GameTest;

TEST_F(SocialRefusals, EachCodeShowsItsOwnMessageAndGrantsNothing) {
    // The same code can mean different things: 12 shows message 276 for addwantclanmember but 261
    // for addclanmember. An empty map means that the operation has no messages of its own.
    const std::pair<const char*, std::map<std::string, int>> operations[] = {
        {"addnormalchat", {}},
        {"getnormalchat", {}},
        {"addclanchat", {}},
        {"getclanchat", {}},
        {"getmailboxreward", {}},
        {"sendmessage", {}},
        {"recomfriend", {{"3", 149}, {"5", 150}, {"6", 151}}},
        {"myclaninfo", {{"4", 259}, {"-2", 260}}},
        {"createclan", {{"4", 105}}},
        {"changeclannotice", {}},
        {"leaveclan", {{"4", 274}}},
        {"getclanreward", {{"4", 275}}},
        {"getclanlist", {}},
        {"searchclanlist", {}},
        {"addwantclanmember", {{"12", 276}, {"13", 277}}},
        {"addclanmember", {{"12", 261}}},
        {"removeclanmember", {}},
        {"removewantclanmember", {}},
        {"removewantclanmemberall", {}},
    };
    User().SetJewel(20000);
    for (const auto& [operation, messages] : operations) {
        for (const std::string code : {"0", "-2", "2", "3", "4", "5", "6", "12", "13"}) {
            // Stays nullopt, meaning no notice at all, for a code the operation does not list.
            std::optional<std::string> expected;
            if (code == "0") expected = "";
            if (messages.contains(code)) expected = ErrorList::GetErrorText(messages.at(code));
            Reply(Format("{0}?{1}&7`7&", operation, code));
            EXPECT_EQ(TakeNotice(), expected) << operation << ' ' << code;
        }
    }
    EXPECT_EQ(User().m_HaveJewel, 20000);
    EXPECT_EQ(User().m_MyClanIndex, NoClan);
}

}  // namespace
