#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/net/Request.h"

struct ClanData;

inline constexpr int ClanCreatePrice = 10000;

bool IsClanMaster();

// How many members the clan has room for. Only the server enforces it.
int64_t ClanCapacity(const ClanData& clan);

// The keys that a member's requests begin with, followed by `more`. The master's also hold the clan's token.
Fields MemberFields(std::initializer_list<Field> more = {});
Fields MasterFields(std::initializer_list<Field> more = {});
