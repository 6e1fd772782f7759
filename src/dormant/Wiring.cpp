/*
 * Wraps the caller's field function in one that puts the player's id ahead of its fields.
 */
#include "dormant/Wiring.h"

#include "core/Game.h"

Routine PlayerRequest(std::string operation, std::function<Fields()> more) {
    return Request(std::move(operation), [more = std::move(more)] {
        // An empty function means no further fields.
        Fields fields = more ? more() : Fields();
        fields.emplace(fields.begin(), "UserID", Main::m_UserData->m_ID);
        return fields;
    });
}
