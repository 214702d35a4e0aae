#include "support/LoopbackServer.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <latch>
#include <mutex>
#include <shared_mutex>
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

/// The threads that serve the connections. A thread that forks must not find one of them inside the allocator, whose
/// locks the child would inherit taken; so they are all running before the server opens, and each holds `activity`
/// while it works.
class Workers final : public httplib::TaskQueue {
public:
    explicit Workers(std::size_t count) : _started(static_cast<std::ptrdiff_t>(count)) {
        for (std::size_t i = 0; i < count; ++i) {
            _threads.emplace_back([this] {
                _started.count_down();
                Work();
            });
        }
        _started.wait();
    }

    ~Workers() override { shutdown(); }

    void enqueue(std::function<void()> job) override {
        {
            const std::shared_lock working(activity);
            const std::lock_guard lock(_mutex);
            _jobs.push_back(std::move(job));
        }
        _wake.notify_one();
    }

    void shutdown() override {
        {
            const std::lock_guard lock(_mutex);
            _isShutDown = true;
        }
        _wake.notify_all();
        for (std::thread& thread : _threads) {
            if (thread.joinable()) thread.join();
        }
    }

    /// Lets a job wait for something without holding off a fork.
    static void WaitIdly(std::unique_lock<std::mutex>& lock, std::condition_variable& condition,
                         const std::function<bool()>& isDone) {
        if (current) current->unlock();
        condition.wait(lock, isDone);
        if (current) {
            // Never take `activity` while holding another lock that its owner may want.
            lock.unlock();
            current->lock();
            lock.lock();
        }
    }

    std::shared_mutex activity;

private:
    void Work() {
        while (true) {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _isShutDown || !_jobs.empty(); });
            if (_jobs.empty()) return;
            lock.unlock();

            std::shared_lock working(activity);
            lock.lock();
            if (_jobs.empty()) continue;  // another thread took it meanwhile
            std::function<void()> job = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();
            current = &working;
            job();
            job = nullptr;
            current = nullptr;
        }
    }

    static inline thread_local std::shared_lock<std::shared_mutex>* current = nullptr;

    std::latch _started;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _isShutDown = false;
    std::vector<std::thread> _threads;
};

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

    std::unique_ptr<Workers> workers = std::make_unique<Workers>(kWorkerCount);
    Workers& pool = *workers;  // the server owns it once it listens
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
    // The server asks for its task queue once, and releases it when it stops listening.
    state.server.new_task_queue = [&state] { return state.workers.release(); };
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
        Workers::WaitIdly(lock, state.closing, [&state] { return state.isClosing; });
        response.status = kNotFound;
    });
}

void LoopbackServer::WhileIdle(const std::function<void()>& action) {
    const std::lock_guard idle(_state->pool.activity);
    action();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(_state->mutex);
    return _state->requests;
}

}  // namespace gobble
