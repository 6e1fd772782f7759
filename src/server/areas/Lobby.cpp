#include "server/areas/Lobby.h"

#include <algorithm>
#include <utility>

#include "server/FightTexts.h"
#include "server/areas/Areas.h"

namespace server {
namespace {

// Three of the town's reports, which are the rarest.
constexpr double LifetimeSeconds = 15;
constexpr size_t MostNeighbours = 50;

constexpr int64_t LastArea = 29;
constexpr int64_t LastTableRow = 999;
constexpr float FieldReach = 20'000;
constexpr float MostHealth = 1e12f;
constexpr size_t LongestBubble = 200;
constexpr size_t LongestAngelName = 40;

// The code, the nickname and the clan in the request are passed over for the ones that the server knows.
Reply ReportPosition(Call& call) {
    const Request& request = call.request;
    const Player& player = call.player;
    const std::string& stats = request.Text("LobbyCharStatData");
    Require(IsLobbyStatText(stats));

    Lobby::Report report{.player = player.id, .time = call.exactTime};
    report.area = request.Integer("StageType", 0, LastArea);
    report.position = {request.Real("PosX", -FieldReach, FieldReach), request.Real("PosY", -FieldReach, FieldReach)};
    report.isGhost = request.Integer("isGhost", 0, 1) == 1;
    report.head = JoinFields({player.friendCode, player.nickname, report.position.x, report.position.y,
                              request.Integer("SkinIndex", 0, LastTableRow)});
    // The bubble is the sender's last world line, which no client sends with a forbidden word.
    const std::string bubble = Shortened(request.Text("LastChatMessage"), LongestBubble);
    report.bubble = call.tables.HasForbiddenWord(bubble) ? "" : JoinFields({bubble});
    report.tail = JoinFields({stats, request.Real("CurHP", -MostHealth, MostHealth), report.area, player.clan,
                              player.clanName, request.Integer("AngelIndex", -1, LastTableRow),
                              Shortened(request.Text("AngelName"), LongestAngelName)});
    return {Result::Success, call.lobby.Exchange(std::move(report))};
}

}  // namespace

std::string Lobby::Exchange(Report report) {
    const double now = report.time;
    const auto hasExpired = [&](double time) { return std::abs(now - time) > LifetimeSeconds; };
    std::erase_if(m_Visitors, [&](const auto& entry) { return hasExpired(entry.second.report.time); });

    Visitor& sender = m_Visitors[report.player];
    const uint64_t seenUpTo = std::exchange(sender.reportNumber, ++m_ReportCount);
    if (!report.bubble.empty()) {
        sender.bubble = report.bubble;
        sender.bubbleNumber = sender.reportNumber;
        sender.bubbleTime = now;
    }
    sender.report = std::move(report);

    // A record cannot say that its player is a ghost, and one that was listed would go on fighting for the others.
    std::vector<std::pair<float, const Visitor*>> neighbours;
    for (const auto& [player, other] : m_Visitors) {
        if (&other == &sender || other.report.area != sender.report.area || other.report.isGhost) continue;
        neighbours.emplace_back((other.report.position - sender.report.position).Length(), &other);
    }
    const size_t count = std::min(neighbours.size(), MostNeighbours);
    std::ranges::partial_sort(neighbours, neighbours.begin() + count, {}, [](const auto& neighbour) {
        return std::pair(neighbour.first, neighbour.second->report.player);
    });

    std::string records;
    const std::string ending = FieldSeparator + ToText(now) + RecordEnd;
    const auto write = [&](const Visitor& visitor) {
        records.append(visitor.report.head) += FieldSeparator;
        if (visitor.bubbleNumber > seenUpTo && !hasExpired(visitor.bubbleTime)) records += visitor.bubble;
        records.append(1, FieldSeparator).append(visitor.report.tail).append(ending);
    };
    write(sender);
    for (size_t i = 0; i < count; ++i) write(*neighbours[i].second);
    return records;
}

Operations LobbyOperations() {
    return {{"reportmypos", ReportPosition}};
}

}  // namespace server
