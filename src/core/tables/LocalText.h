#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/GameTypes.h"

// The language that the player has selected.
int SelectedLanguage();

// Six table columns, one for each language.
template <class Value>
struct Localized {
    std::array<Value, Language::Count> values;

    const Value& operator[](int language) const { return values[language]; }
    const Value& Get() const { return values[SelectedLanguage()]; }
};

// The lines of a story's script.
struct TalkLines : std::vector<std::string> {};

using LocalText = Localized<std::string>;
using LocalTalk = Localized<TalkLines>;
