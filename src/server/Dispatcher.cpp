#include "server/Dispatcher.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "platform/Cipher.h"
#include "server/Session.h"
#include "server/areas/Areas.h"

namespace server {
namespace {

std::string Framed(std::string_view name, const Reply& reply) {
    return Format("{0}?{1}&", name, reply.result) + reply.payload;
}

// The name is repeated in the head of the reply and in the log, so it has to be a plain word.
bool IsOperationName(std::string_view name) {
    constexpr size_t Longest = 64;
    return !name.empty() && name.size() <= Longest &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

Dispatcher::Dispatcher(const Options& options)
    : m_Keys(options.keys), m_Clock(options.clock), m_Tables(Tables::Load()), m_Database(options.database) {
    if (!Cipher::Encrypt("", m_Keys.cipher)) throw std::runtime_error("the cipher key must be 32 characters long");
    for (const auto area : {AccountOperations, LobbyOperations, ChatOperations, MailOperations, ClanOperations,
                            MemberOperations, HideoutOperations, LadderOperations, RankingOperations, ShopOperations}) {
        m_Operations.merge(area());
    }
}

std::optional<std::string> Dispatcher::Answer(std::string_view sealed) {
    const auto json = Cipher::Decrypt(sealed, m_Keys.cipher);
    const auto request = json ? Request::FromJson(*json) : std::nullopt;
    if (!request || !IsOperationName(request->Optional("select"))) return std::nullopt;
    return Cipher::Encrypt(ReplyText(*request), m_Keys.cipher);
}

std::string Dispatcher::ReplyText(const Request& request) {
    const std::string_view name = request.Optional("select");
    try {
        return Framed(name, Run(name, request));
    } catch (const Refusal& refusal) {
        return Framed(name, {refusal.result});
    } catch (const Dismissal& dismissal) {
        return Framed(dismissal.notice, {Result::Refused, dismissal.detail});
    } catch (const StorageFailure& failure) {
        // The player is told, rather than given a refusal that would read as the operation's own.
        Log::Error("The server could not answer \"{0}\": {1}", name, failure.what());
        return Framed("error", {Result::Refused, Format("The server cannot save now: {0}", failure.what())});
    } catch (const std::exception& failure) {
        Log::Error("The server could not answer \"{0}\": {1}", name, failure.what());
        return Framed(name, {Result::Refused});
    }
}

Reply Dispatcher::Run(std::string_view name, const Request& request) {
    const double time = m_Clock();
    Call call{m_Database, m_Tables, m_Keys, m_Lobby, request, time, ToInt64(time)};
    Database::Transaction transaction(m_Database);
    if (name != "login") Authenticate(call);
    const auto operation = m_Operations.find(name);
    Require(operation != m_Operations.end());

    // Nothing runs on a timer: whatever has come to its end is settled before the next operation can see it.
    SettleHideouts(call);
    SettleRankings(call);

    Reply reply = operation->second(call);
    transaction.Commit();
    return reply;
}

}  // namespace server
