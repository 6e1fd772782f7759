#pragma once

#include <string>

#include "server/Call.h"

namespace server {

// Thrown to answer with a notice that ends the client, in place of the operation's own reply.
struct Dismissal {
    std::string notice;
    std::string detail;
};

// Makes this the call's player and gives them a new login key, which replaces the one before.
int32_t StartSession(Call& call, int64_t player);

// Makes the holder of the request's login key the call's player.
void Authenticate(Call& call);

// A positive number that nobody can predict.
int32_t RandomToken();

}  // namespace server
