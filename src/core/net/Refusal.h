#pragma once

#include <initializer_list>
#include <string_view>

#include "core/net/Reply.h"
#include "ui/MessageBoxManager.h"

// One of an operation's own result codes, and the message that explains it.
struct Refusal {
    std::string_view result;
    int text;
};

// As Succeeded(result), and a listed refusal shows its message.
inline bool Succeeded(std::string_view result, std::initializer_list<Refusal> refusals) {
    for (const Refusal& refusal : refusals) {
        if (result == refusal.result) ShowNotice(refusal.text);
    }
    return Succeeded(result);
}
