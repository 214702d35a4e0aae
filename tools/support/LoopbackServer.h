#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gobble {

/// An HTTP server on a free port of 127.0.0.1 that gives canned answers and remembers what it was asked.
/// A path that ends in `*` stands for every path that begins so; the longest match wins, and no match gives 404.
class LoopbackServer {
public:
    /// A request as it arrived.
    struct Request {
        std::string path;
        std::map<std::string, std::string> query;
        std::map<std::string, std::string> headers;
        std::string target;  // the path and the query, still encoded
    };

    /// Accepts connections as soon as it is constructed.
    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT" followed by `path`.
    std::string Url(const std::string& path = {}) const;

    void Answer(const std::string& path, int status, std::string body);
    /// Promises the whole body with status 200, sends half of it and hangs up.
    void CutOff(const std::string& path, std::string body);
    /// Takes the request and stays silent for as long as the server lives.
    void NeverAnswer(const std::string& path);

    std::vector<Request> Requests() const;

    /// Runs the action while no thread of the server is at work, as a fork needs.
    void WhileIdle(const std::function<void()>& action);

private:
    struct State;

    std::unique_ptr<State> _state;
};

}  // namespace gobble
