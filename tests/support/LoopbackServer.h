#pragma once

#include "device/desktop/Descriptor.h"

#include <list>
#include <map>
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
    /// What requests for `path`, the part of the address after the port, get in place of that.
    void AnswerPath(const std::string& path, int status, const std::string& body = {});
    /// Requests for `path` are never answered.
    void IgnorePath(const std::string& path);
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
        /// What the client has not taken yet: a large answer goes out over several steps.
        std::string unsent;
    };

    void Serve(Connection& connection);

    device::Descriptor listener;
    int port = 0;
    std::list<Connection> connections;
    std::string answer;
    std::map<std::string, std::string, std::less<>> answersByPath;
};

} // namespace vetora
