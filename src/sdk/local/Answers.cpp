#include "sdk/local/Answers.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace gobble::sdk {
namespace {

/// A thread that runs jobs in the order they were posted.
class Worker {
public:
    /// A held worker runs jobs only during `RunToCompletion`.
    void Start(bool isHeld) {
        _isHeld = isHeld;
        _thread = std::thread(&Worker::Work, this);
    }

    void Post(Action job) {
        const std::scoped_lock lock(_mutex);
        _jobs.push_back(std::move(job));
        _changed.notify_all();
    }

    /// Includes the jobs that are posted meanwhile.
    void RunToCompletion() {
        std::unique_lock lock(_mutex);
        if (_jobs.empty() || _isStopped) return;
        _isHeld = false;
        _changed.notify_all();
        _changed.wait(lock, [this] { return _jobs.empty() && !_isBusy; });
        _isHeld = true;
    }

    void Stop() {
        {
            const std::scoped_lock lock(_mutex);
            _isStopped = true;
            _changed.notify_all();
        }
        if (_thread.joinable()) _thread.join();
    }

private:
    void Work() {
        std::unique_lock lock(_mutex);
        while (true) {
            _changed.wait(lock, [this] { return _isStopped || (!_isHeld && !_jobs.empty()); });
            if (_isStopped) return;
            RunNext(lock);
            _changed.notify_all();
        }
    }

    void RunNext(std::unique_lock<std::mutex>& lock) {
        Action job = std::move(_jobs.front());
        _jobs.pop_front();
        _isBusy = true;
        lock.unlock();
        Guarded(std::exchange(job, nullptr));
        lock.lock();
        _isBusy = false;
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Action> _jobs;
    bool _isHeld = false;
    bool _isBusy = false;
    bool _isStopped = false;
    std::thread _thread;
};

/// Jobs that wait for their time on the main thread.
class Timetable {
public:
    void Post(Action job, double dueTime) {
        const std::scoped_lock lock(_mutex);
        _jobs.emplace(dueTime, std::move(job));
    }

    /// What these jobs post waits for the next call.
    void RunDue(double now) {
        for (const Action& job : TakeDue(now)) Guarded(job);
    }

private:
    std::vector<Action> TakeDue(double now) {
        const std::scoped_lock lock(_mutex);
        std::vector<Action> due;
        while (!_jobs.empty() && _jobs.begin()->first <= now) {
            due.push_back(std::move(_jobs.extract(_jobs.begin()).mapped()));
        }
        return due;
    }

    std::mutex _mutex;
    std::multimap<double, Action> _jobs;  // equal times keep the order of posting
};

// Neither is ever destroyed, so that the process can also exit without the engine's shutdown.
Worker& TheWorker() {
    static Worker& worker = *new Worker();
    return worker;
}

Timetable& TheTimetable() {
    static Timetable& timetable = *new Timetable();
    return timetable;
}

}  // namespace

void Answers::Install() {
    TheWorker().Start(Engine::IsSimulated());
    Engine::On(FramePhase::Input, [] { TheTimetable().RunDue(Time::RealtimeSinceStartup()); });
    if (Engine::IsSimulated()) Engine::On(FramePhase::Present, [] { TheWorker().RunToCompletion(); });
    Engine::On(FramePhase::Shutdown, [] { TheWorker().Stop(); });
}

void Answers::PostToWorker(std::function<void()> answer) {
    TheWorker().Post(std::move(answer));
}

void Answers::PostToMainThread(std::function<void()> answer, float delay) {
    TheTimetable().Post(std::move(answer), Time::RealtimeSinceStartup() + delay);
}

}  // namespace gobble::sdk
