/*
 * Decides by a mail's type how it is titled, which icon it has and what claiming it does. Each row
 * of Kinds pairs a type with an icon and two plain functions, and KindOf finds the row for the
 * public functions below. A new type of mail therefore needs a row here, not another branch.
 */
#include "lobby/mail/MailKinds.h"

#include "core/Game.h"
#include "core/progress/ACVWindow.h"

namespace {

struct MailKind {
    std::string_view type;
    std::string_view icon;
    std::string (*title)(const MailBoxData&);
    void (*grant)(const MailBoxData&);
};

// The text number is a template argument because the table holds plain function pointers, which
// cannot carry a value of their own.
template <int TextNumber>
std::string WithRank(const MailBoxData& mail) {
    return ErrorList::Message(TextNumber, mail.m_TempValue);
}

template <int TextNumber>
std::string WithSender(const MailBoxData& mail) {
    return ErrorList::Message(TextNumber, mail.m_From);
}

template <int TextNumber>
std::string Fixed(const MailBoxData&) {
    return ErrorList::GetErrorText(TextNumber);
}

std::string Sender(const MailBoxData& mail) {
    return mail.m_From;
}

// A mail gives; a value below zero, which no server sends, would take.
int Gift(const MailBoxData& mail) {
    return std::max(mail.m_Value, 0);
}

template <int ItemPosition>
void GiveItems(const MailBoxData& mail) {
    Main::m_UserData->AddItem(ItemPosition, Gift(mail));
}

void GiveJewels(const MailBoxData& mail) {
    Main::m_UserData->AddJewel(Gift(mail));
}

void GiveFriendJewels(const MailBoxData& mail) {
    // The achievement counts the same amount as the jewels, since both go through Gift.
    GiveJewels(mail);
    ACVWindow::AddACVCnt(Achievement::JewelsFromFriends, Gift(mail));
}

void ShowLetter(const MailBoxData& mail) {
    // Such a mail holds words instead of goods, so its grant is to show them once the claim is
    // confirmed.
    ShowNotice(mail.m_Message);
}

constexpr MailKind Kinds[] = {
    {"TimeAttackReward", "item_24", WithRank<Text::MailTimeAttackReward>, GiveItems<Item::TimeAttackBox>},
    {"InfinityReward", "item_23", WithRank<Text::MailInfinityReward>, GiveItems<Item::InfinityBox>},
    {"RecomFriend", "ui_ruby", Fixed<Text::MailRecomFriend>, GiveFriendJewels},
    {"EventReward", "ui_ruby", Sender, GiveJewels},
    {"Service", "saveicon", Fixed<Text::MailService>, ShowLetter},
    {"StageRankingReward", "item_box1", WithSender<Text::MailStageRankingReward>, GiveItems<Item::StageRankingBox>},
    {"AzitReward", "item_box16", Fixed<Text::MailAzitReward>, GiveItems<Item::AzitBox>},
    {"PrivateAzitReward", "item_box16", Fixed<Text::MailPrivateAzitReward>, GiveItems<Item::PrivateAzitBox>},
};
constexpr MailKind PlainKind{"", "icon_mail", Sender, [](const MailBoxData&) {}};

const MailKind& KindOf(const MailBoxData& mail) {
    const auto* kind = std::ranges::find(Kinds, mail.m_MailType, &MailKind::type);
    // The fallback is returned by reference like the rows, which is sound because both are
    // constants that last as long as the program.
    return kind == std::end(Kinds) ? PlainKind : *kind;
}

}  // namespace

std::string MailTitle(const MailBoxData& mail) {
    return KindOf(mail).title(mail);
}

std::string_view MailIcon(const MailBoxData& mail) {
    return KindOf(mail).icon;
}

bool IsClaimable(const MailBoxData& mail) {
    // A type that is missing from Kinds still counts as claimable. Its claim grants nothing but
    // lets the mail be removed.
    return mail.m_MailType != "Mail";
}

void GrantMailReward(const MailBoxData& mail) {
    KindOf(mail).grant(mail);
}
