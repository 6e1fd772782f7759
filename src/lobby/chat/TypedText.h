#pragma once

#include <string_view>

// Whether something that the player typed may go out to other players. The reason why not is shown, unless the text
// is simply empty.
bool MayPublish(std::string_view text, int forbiddenWordNotice);
