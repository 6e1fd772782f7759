#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Format.h"
#include "engine/scene/Routine.h"

// One key of a request. Numbers are written as the server reads them.
struct Field {
    Field(std::string_view name, FormatArgument content) : key(name), value(ToText(content)) {}

    std::string key;
    std::string value;
};
using Fields = std::vector<Field>;

// The pattern of every REQ_ routine: waits until no other request is in flight, asks for the fields, posts them, waits
// for the reply and hands it to the dispatcher. There is no retry.
Routine Request(std::string operation, std::function<Fields()> fields);

// For a control that one press should send once: `isWaiting` is set from the start until the request's reply has been
// handled, or until the request is given up with its owner. The control ignores presses meanwhile.
Routine Awaiting(bool* isWaiting, Routine request);
