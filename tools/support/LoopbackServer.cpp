#include "support/LoopbackServer.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include <httplib.h>

namespace gobble {
namespace {

constexpr const char* kHost = "127.0.0.1";
/// A text type would be compressed, and a large body then takes long enough to pass for a stall.
constexpr const char* kContentType = "application/octet-stream";
constexpr int kNotFound = 404;
/// Each request that is never answered holds one of these.
constexpr std::size_t kWorkerCount = 8;

using Reply = std::function<void(httplib::Response&)>;

}  // namespace

/// What the server's threads share with its owner.
struct LoopbackServer::State {
    void SetReply(const std::string& path, Reply reply) {
        const std::lock_guard lock(mutex);
        replies[path] = std::move(reply);
    }

    Reply FindReply(const std::string& path) const {
        auto found = replies.find(path);
        for (std::size_t cut = 0; found == replies.end() && cut <= path.size(); ++cut) {
            found = replies.find(path.substr(0, path.size() - cut) + "*");
        }
        if (found != replies.end()) return found->second;
        return [](httplib::Response& response) { response.status = kNotFound; };
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back({request.path,
                            {request.params.begin(), request.params.end()},
                            {request.headers.begin(), request.headers.end()},
                            request.target});
        const Reply reply = FindReply(request.path);
        lock.unlock();
        reply(response);
    }

    httplib::Server server;
    std::thread listener;
    int port = 0;

    std::mutex mutex;
    std::condition_variable closing;
    bool isClosing = false;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    State& state = *_state;
    state.server.new_task_queue = [] { return new httplib::ThreadPool(kWorkerCount); };
    state.server.set_tcp_nodelay(true);
    state.server.set_keep_alive_max_count(1);
    state.server.Get(".*", [&state](const auto& request, auto& response) { state.Serve(request, response); });

    state.port = state.server.bind_to_any_port(kHost);
    if (state.port < 0) throw std::runtime_error("Cannot open a port on the loopback interface");
    state.listener = std::thread([&state] { state.server.listen_after_bind(); });
    // A stop that came before the listener is running would be lost.
    while (!state.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock(_state->mutex);
        _state->isClosing = true;
    }
    _state->closing.notify_all();
    _state->server.stop();
    _state->listener.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return std::string("http://") + kHost + ":" + std::to_string(_state->port) + path;
}

void LoopbackServer::Answer(const std::string& path, int status, std::string body) {
    _state->SetReply(path, [status, body = std::move(body)](httplib::Response& response) {
        response.status = status;
        response.set_content(body, kContentType);
    });
}

void LoopbackServer::CutOff(const std::string& path, std::string body) {
    _state->SetReply(path, [body = std::move(body)](httplib::Response& response) {
        response.set_content_provider(body.size(), kContentType,
                                      [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          return false;
                                      });
    });
}

void LoopbackServer::NeverAnswer(const std::string& path) {
    _state->SetReply(path, [&state = *_state](httplib::Response& response) {
        std::unique_lock lock(state.mutex);
        state.closing.wait(lock, [&state] { return state.isClosing; });
        response.status = kNotFound;
    });
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(_state->mutex);
    return _state->requests;
}

}  // namespace gobble
