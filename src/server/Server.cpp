/*
 * Joins a listener to a dispatcher: each sealed request that the listener receives goes to
 * Dispatcher::Answer, and an exception while either is built becomes the error text of Start.
 */
#include "server/Server.h"

#include "server/Dispatcher.h"
#include "server/Listener.h"

namespace server {

struct Server::Parts {
    // The callback keeps the address of this object, so Parts must not move once it is built.
    explicit Parts(const Options& options)
        : dispatcher(options),
          listener(options.listen, [this](std::string_view sealed) { return dispatcher.Answer(sealed); }) {}

    Dispatcher dispatcher;
    Listener listener;  // Last, so that its thread has ended before the dispatcher goes.
};

std::unique_ptr<Server> Server::Start(const Options& options, std::string& error) {
    try {
        return std::unique_ptr<Server>(new Server(options));
    } catch (const std::exception& failure) {
        error = failure.what();
        return nullptr;
    }
}

Server::Server(const Options& options) : m_Parts(std::make_unique<Parts>(options)) {}

// Defined here because unique_ptr needs the complete Parts to destroy it.
Server::~Server() = default;

const std::string& Server::Url() const {
    return m_Parts->listener.Url();
}

}  // namespace server
