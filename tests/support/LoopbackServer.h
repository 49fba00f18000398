#pragma once

#include "device/desktop/Descriptor.h"

#include <list>
#include <string>
#include <vector>

namespace vetora {

/// A web server on this machine. It has no thread: it works only inside `Step`, so a client that waited for it would
/// hang the test.
class LoopbackServer {
public:
    struct Request {
        /// The request line and the headers, each ending in "\r\n".
        std::string head;
        std::string body;
    };

    LoopbackServer();

    std::string Url(const std::string& path = "/") const;
    /// What every request gets from now on. Until this is called, the server never answers.
    void AnswerWith(int status, const std::string& body = {}, const std::string& extraHeaderLines = {});
    /// Takes a millisecond.
    void Step();

    std::vector<Request> requests;
    /// How many clients have hung up.
    int hangUps = 0;

private:
    struct Connection {
        explicit Connection(int socket) : socket(socket) {}

        device::Descriptor socket;
        std::string received;
    };

    void Serve(Connection& connection);

    device::Descriptor listener;
    int port = 0;
    std::list<Connection> connections;
    std::string answer;
};

} // namespace vetora
