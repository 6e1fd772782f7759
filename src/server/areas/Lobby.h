#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/base/Geometry.h"

namespace server {

// Who stands where. It lives in memory only: after a restart the next reports fill it again.
class Lobby {
public:
    struct Report {
        int64_t player = 0;
        double time = 0;
        int64_t area = 0;
        Vec2 position;
        bool isGhost = false;
        // The player's record as others get it: the fields before the chat bubble, the bubble, and those after it.
        std::string head;
        std::string bubble;
        std::string tail;
    };

    // Notes the report, and gives the records of its sender and of the nearest others in the same area.
    std::string Exchange(Report report);

    void Remove(int64_t player) { m_Visitors.erase(player); }

private:
    // Reports are numbered as they come. A bubble is shown to those whose last report came before it, and so only once.
    struct Visitor {
        Report report;
        uint64_t reportNumber = 0;
        std::string bubble;
        uint64_t bubbleNumber = 0;
        double bubbleTime = 0;
    };

    std::map<int64_t, Visitor> m_Visitors;
    uint64_t m_ReportCount = 0;
};

}  // namespace server
