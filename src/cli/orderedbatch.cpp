#include "cli/orderedbatch.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace orrinth {

namespace {

void runalone(std::uint64_t count, const MakeItem& make, const DeliverItem& deliver) {
    std::string bytes;
    for (std::uint64_t i = 0; i < count; ++i) {
        bytes.clear();
        make(i, bytes);
        if (!deliver(bytes, i)) return;
    }
}

// Item i waits in slot i % window. A slot that is ready belongs to the
// delivering thread until `delivered` passes it; workers claim an index only
// inside the window after `delivered`.
class Batch {
  public:
    Batch(std::uint64_t count, std::size_t window) : count_(count), slots_(window) {}

    void work(const MakeItem& make) {
        Storage bytes;
        for (;;) {
            std::uint64_t index = 0;
            {
                std::unique_lock lock(mutex_);
                roomy_.wait(lock, [&] { return stop_ || next_ >= count_ || next_ < windowend(); });
                if (stop_ || next_ >= count_) return;
                index = next_++;
            }
            if (!makeone(make, index, bytes)) return;
        }
    }

    // The calling thread delivers and, while the next item is not ready,
    // makes items itself: one thread fewer than makers, so the deliveries do
    // not take a core from the workers.
    void deliverall(const DeliverItem& deliver, const MakeItem& make) {
        Storage bytes;
        for (std::uint64_t i = 0; i < count_; ++i) {
            Slot& slot = slots_[i % slots_.size()];
            for (;;) {
                std::uint64_t index = 0;
                {
                    std::unique_lock lock(mutex_);
                    ready_.wait(lock, [&] {
                        return stop_ || slot.ready || (next_ < count_ && next_ < windowend());
                    });
                    if (slot.ready) break;
                    if (stop_) return;
                    index = next_++;
                }
                if (!makeone(make, index, bytes)) break;
            }
            {
                std::lock_guard lock(mutex_);
                if (!slot.ready) return;
            }
            const bool more = deliver(slot.bytes, i);
            {
                std::lock_guard lock(mutex_);
                slot.ready = false;
                delivered_ = i + 1;
                stop_ = stop_ || !more;
            }
            roomy_.notify_all();
            if (!more) return;
        }
    }

    void stop() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        roomy_.notify_all();
        ready_.notify_all();
    }

    void rethrow() const {
        if (failure_) std::rethrow_exception(failure_);
    }

  private:
    // A maker's string and the largest item it has made.
    struct Storage {
        std::string bytes;
        std::size_t largest = 0;
    };

    // Item `index` into its slot; false when the maker threw (the batch stops).
    bool makeone(const MakeItem& make, std::uint64_t index, Storage& storage) {
        std::string& bytes = storage.bytes;
        bytes.clear();
        // The storage comes from whichever slot it was swapped with: room for the
        // largest item yet spares copying it over each time it grows.
        bytes.reserve(storage.largest);
        try {
            make(index, bytes);
        } catch (...) {
            fail(std::current_exception());
            return false;
        }
        storage.largest = std::max(storage.largest, bytes.size());
        {
            std::lock_guard lock(mutex_);
            Slot& slot = slots_[index % slots_.size()];
            slot.bytes.swap(bytes);  // the slot's old storage is reused for the next item
            slot.ready = true;
        }
        ready_.notify_one();
        return true;
    }

    struct Slot {
        std::string bytes;
        bool ready = false;
    };

    std::uint64_t windowend() const { return delivered_ + slots_.size(); }

    void fail(std::exception_ptr failure) {
        {
            std::lock_guard lock(mutex_);
            if (!failure_) failure_ = std::move(failure);
        }
        stop();
    }

    const std::uint64_t count_;
    std::vector<Slot> slots_;
    std::mutex mutex_;
    std::condition_variable roomy_;  // a worker may claim the next index
    std::condition_variable ready_;  // the next item to deliver may be there
    std::uint64_t next_ = 0;
    std::uint64_t delivered_ = 0;
    bool stop_ = false;
    std::exception_ptr failure_;
};

// Stops the batch however the delivering loop ends, before the workers are joined.
struct StopOnExit {
    Batch& batch;
    ~StopOnExit() { batch.stop(); }
};

}  // namespace

void runinorder(const BatchPlan& plan, const NewMaker& newmaker, const DeliverItem& deliver) {
    const auto jobs = static_cast<unsigned>(
        std::min<std::uint64_t>(std::max(plan.jobs, 1U), std::max<std::uint64_t>(plan.count, 1)));
    if (jobs == 1) {
        runalone(plan.count, newmaker(), deliver);
        return;
    }
    Batch batch(plan.count, std::size_t{kWindowPerJob} * jobs);
    {
        std::vector<MakeItem> makers;
        for (unsigned j = 0; j < jobs; ++j) makers.push_back(newmaker());
        std::vector<std::jthread> workers;
        StopOnExit stopper{batch};
        // The last maker is the calling thread's.
        for (unsigned j = 0; j + 1 < jobs; ++j) {
            try {
                workers.emplace_back([&batch, &make = makers[j]] { batch.work(make); });
            } catch (const std::system_error& e) {
                throw std::runtime_error("cannot start " + std::to_string(jobs) +
                                         " threads for --jobs: " + e.code().message());
            }
        }
        batch.deliverall(deliver, makers.back());
    }
    batch.rethrow();
}

}  // namespace orrinth
