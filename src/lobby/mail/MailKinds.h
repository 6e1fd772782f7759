#pragma once

#include <string>
#include <string_view>

struct MailBoxData;

// What a mail looks like and brings, by its type. One of an unknown type shows its sender and brings nothing.
std::string MailTitle(const MailBoxData& mail);
std::string_view MailIcon(const MailBoxData& mail);
bool IsClaimable(const MailBoxData& mail);
void GrantMailReward(const MailBoxData& mail);
