#pragma once

#include <string>

#include "core/net/Request.h"
#include "engine/layout/Schema.h"
#include "ui/IDManager.h"

// What the dormant screens share. No live screen leads to them, and the dispatcher has no route for their replies.
// Most find their widgets by number, in an InitGUI that must run before anything else of theirs.

template <class Kind>
void Wire(Kind*& field, int id) {
    field = IDManager::FindInID<Kind>(id);
}

// Lists a handler that does nothing, for a button that has no behaviour.
template <class Self>
void ListIdleHandler(Schema<Self>& schema, std::string_view name) {
    schema.Handler(name, [](Self&) {});
}

// A request whose first key is the player's id, followed by these.
Routine PlayerRequest(std::string operation, std::function<Fields()> more = nullptr);
