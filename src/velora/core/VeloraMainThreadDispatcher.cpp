/*
 * Carries work from any thread to the main thread. Producers wrap an action in a routine, or pass
 * their own, and put it in the queue with a ticket; `OnFrame` takes out batches, sorts them by
 * ticket and starts the routines. The queue object is shared with the producers and can outlive
 * the component.
 */
#include "velora/core/VeloraMainThreadDispatcher.h"

#include <algorithm>
#include <atomic>
#include <vector>

// The queue uses fences, which g++ warns about when it builds for ThreadSanitizer.
#pragma GCC diagnostic push
#ifdef __SANITIZE_THREAD__
#pragma GCC diagnostic ignored "-Wtsan"
#endif
#include <concurrentqueue/concurrentqueue.h>
#pragma GCC diagnostic pop

namespace gobble::velora {
namespace {

Routine ActionWrapper(std::function<void()> action, float delay) {
    // The delay counts from the frame that starts the routine, not from the call that queued it.
    // Zero or less runs the action without waiting first.
    if (delay > 0.0f) co_await RealSeconds(delay);
    action();
    co_await NextFrame();
}

}  // namespace

/// A lock-free queue of routines that have yet to start.
class VeloraMainThreadDispatcher::ExecutionQueue final : public IThreadingService {
public:
    struct Entry {
        std::uint64_t ticket = 0;
        Routine routine;
    };

    void ExecuteOnMainThread(std::function<void()> action, float delay) override { Enqueue(std::move(action), delay); }
    void ExecuteOnMainThread(Routine routine) override { Enqueue(std::move(routine)); }

    std::future<void> ExecuteOnMainThreadAsync(std::function<void()> action, float delay) override {
        // `std::function` must be copyable and a packaged task is not, so the lambda holds it by
        // shared pointer. What the action throws ends up in the future.
        const auto task = std::make_shared<std::packaged_task<void()>>(std::move(action));
        std::future<void> result = task->get_future();
        Enqueue([task] { (*task)(); }, delay);
        return result;
    }

    /// Everything queued so far. The queue keeps order per thread only; the tickets restore it across threads.
    std::vector<Entry> TakeAll() {
        std::vector<Entry> entries;
        for (Entry entry; _entries.try_dequeue(entry);) entries.push_back(std::move(entry));
        // Entries from two threads may come out as tickets 5, 4; sorting starts 4 first.
        std::ranges::sort(entries, {}, &Entry::ticket);
        return entries;
    }

private:
    void Enqueue(std::function<void()> action, float delay) { Enqueue(ActionWrapper(std::move(action), delay)); }
    void Enqueue(Routine routine) { _entries.enqueue(Entry{_nextTicket++, std::move(routine)}); }

    moodycamel::ConcurrentQueue<Entry> _entries;
    std::atomic<std::uint64_t> _nextTicket = 0;
};

VeloraMainThreadDispatcher::VeloraMainThreadDispatcher() : _executionQueue(std::make_shared<ExecutionQueue>()) {}

std::shared_ptr<IThreadingService> VeloraMainThreadDispatcher::Service() const {
    return _executionQueue;
}

void VeloraMainThreadDispatcher::OnCreate() {
    GetObject().KeepAcrossScenes();
}

void VeloraMainThreadDispatcher::OnFrame() {
    // Takes batches until none is left, so work queued while a batch is being started still starts
    // in this frame.
    for (auto entries = _executionQueue->TakeAll(); !entries.empty(); entries = _executionQueue->TakeAll()) {
        for (ExecutionQueue::Entry& entry : entries) StartRoutine(std::move(entry.routine));
    }
}

}  // namespace gobble::velora
