/*
 * Serves prepared HTTP answers on a loopback port, on the thread of whoever calls the step. Each
 * step accepts the waiting clients, reads at most one chunk from each and sends on what is left of
 * its answer. A complete request is recorded and answered by its path, or else with the general
 * answer; an empty answer sends nothing.
 */
#include "support/LoopbackServer.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace vetora {

LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    // Clients that heed this variable, such as curl, would otherwise send these requests to a
    // configured proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    // The port stays 0, so the system picks a free one, and `getsockname` then reads it back into
    // the same address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* general = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof(address);
    if (bind(listener.Number(), general, size) != 0 || listen(listener.Number(), SOMAXCONN) != 0 ||
        getsockname(listener.Number(), general, &size) != 0)
        throw std::runtime_error("cannot listen on the loopback address");
    port = ntohs(address.sin_port);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

namespace {

std::string Answer(int status, const std::string& body, const std::string& extraHeaderLines) {
    // The blank line comes right after the extra header lines, so each of those must bring its own
    // "\r\n".
    return fmt::format("HTTP/1.1 {} Test\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}", status, body.size(),
                       extraHeaderLines, body);
}

/// Of a request line such as "GET /a?b HTTP/1.1".
std::string_view PathOf(std::string_view head) {
    // In the example the path starts at 4 and the next space is at 8, which gives "/a?b": the
    // query is part of the key.
    const std::size_t start = head.find(' ') + 1;
    return head.substr(start, head.find(' ', start) - start);
}

} // namespace

void LoopbackServer::AnswerWith(int status, const std::string& body, const std::string& extraHeaderLines) {
    answer = Answer(status, body, extraHeaderLines);
}

void LoopbackServer::AnswerPath(const std::string& path, int status, const std::string& body) {
    answersByPath.insert_or_assign(path, Answer(status, body, {}));
}

void LoopbackServer::IgnorePath(const std::string& path) {
    // The empty entry is still found by its path, so it hides the general answer.
    answersByPath.insert_or_assign(path, std::string());
}

void LoopbackServer::Step() {
    usleep(1000);
    // The listener does not block, so `accept` fails once nobody is waiting, and the loop ends.
    for (int client = 0; (client = accept(listener.Number(), nullptr, nullptr)) >= 0;)
        connections.emplace_back(client);
    for (auto connection = connections.begin(); connection != connections.end();) {
        std::array<char, 4096> buffer{};
        const ssize_t size = recv(connection->socket.Number(), buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (size > 0) {
            connection->received.append(buffer.data(), static_cast<std::size_t>(size));
            Serve(*connection);
        }
        if (!connection->unsent.empty()) {
            const ssize_t sent = send(connection->socket.Number(), connection->unsent.data(), connection->unsent.size(),
                                      MSG_NOSIGNAL | MSG_DONTWAIT);
            // After a failed send nothing is erased, and the next step tries again.
            connection->unsent.erase(0, sent > 0 ? static_cast<std::size_t>(sent) : 0);
        }
        // Zero bytes mean that the client closed its side; a negative size, as when nothing has
        // arrived yet, keeps the connection.
        hangUps += size == 0 ? 1 : 0;
        connection = size == 0 ? connections.erase(connection) : std::next(connection);
    }
}

void LoopbackServer::Serve(Connection& connection) {
    constexpr std::string_view lengthHeader = "Content-Length: ";
    const std::size_t blankLine = connection.received.find("\r\n\r\n");
    if (blankLine == std::string::npos)
        return;
    // The head keeps the "\r\n" of its last header line; the body starts after all four
    // characters.
    Request request{connection.received.substr(0, blankLine + 2), connection.received.substr(blankLine + 4)};
    const std::size_t length = request.head.find(lengthHeader);
    // Until the whole body is there, the received text stays as it is and is parsed anew when more
    // arrives.
    if (length != std::string::npos &&
        request.body.size() < std::stoul(request.head.substr(length + lengthHeader.size())))
        return;
    const auto byPath = answersByPath.find(PathOf(request.head));
    connection.unsent = byPath == answersByPath.end() ? answer : byPath->second;
    requests.push_back(std::move(request));
    connection.received.clear();
}

} // namespace vetora
