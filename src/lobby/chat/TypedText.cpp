/*
 * Checks typed text before it is sent; when it has both a forbidden word and a forbidden mark, the
 * word's notice wins.
 */
#include "lobby/chat/TypedText.h"

#include "core/Game.h"

bool MayPublish(std::string_view text, int forbiddenWordNotice) {
    const bool hasForbiddenWord = CommonFuctions::isContainBadMent(text);
    if (!hasForbiddenWord && !BreaksReplies(text)) return !text.empty();
    ShowNotice(hasForbiddenWord ? forbiddenWordNotice : Text::ForbiddenMark);
    return false;
}
