#include "flow/orderedrun.h"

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

bool runalone(std::uint64_t items, ItemWriter& writer, const RunOutput& output) {
    std::string bytes;
    for (std::uint64_t i = 0; i < items; ++i) {
        bytes.clear();
        writer.item(i, bytes);
        if (!output.item(bytes, i)) return false;
    }
    return true;
}

// The header or the footer, when the writer has one.
bool writeend(ItemWriter& writer, void (ItemWriter::*end)(std::string&), const RunOutput& output) {
    std::string bytes;
    (writer.*end)(bytes);
    return bytes.empty() || output.ends(bytes);
}

// Item i waits in slot i % window. A slot that is ready belongs to the
// delivering thread until `delivered` passes it; workers claim an index only
// inside the window after `delivered`.
class Batch {
  public:
    Batch(std::uint64_t count, std::size_t window) : count_(count), slots_(window) {}

    void work(ItemWriter& writer) {
        Storage bytes;
        for (;;) {
            std::uint64_t index = 0;
            {
                std::unique_lock lock(mutex_);
                roomy_.wait(lock, [&] { return stop_ || next_ >= count_ || next_ < windowend(); });
                if (stop_ || next_ >= count_) return;
                index = next_++;
            }
            if (!makeone(writer, index, bytes)) return;
        }
    }

    // The calling thread hands over and, while the next item is not ready,
    // writes items itself: one thread fewer than writers, so the hand-overs do
    // not take a core from the workers. True when the output took every item.
    bool deliverall(const RunOutput& output, ItemWriter& writer) {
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
                    if (stop_) return false;
                    index = next_++;
                }
                if (!makeone(writer, index, bytes)) break;
            }
            {
                std::lock_guard lock(mutex_);
                if (!slot.ready) return false;
            }
            const bool more = output.item(slot.bytes, i);
            {
                std::lock_guard lock(mutex_);
                slot.ready = false;
                delivered_ = i + 1;
                stop_ = stop_ || !more;
            }
            roomy_.notify_all();
            if (!more) return false;
        }
        return true;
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
    // A writer's string and the largest item it has written.
    struct Storage {
        std::string bytes;
        std::size_t largest = 0;
    };

    // Item `index` into its slot; false when the writer threw (the run stops).
    bool makeone(ItemWriter& writer, std::uint64_t index, Storage& storage) {
        std::string& bytes = storage.bytes;
        bytes.clear();
        // The storage comes from whichever slot it was swapped with: room for the
        // largest item yet spares copying it over each time it grows.
        bytes.reserve(storage.largest);
        try {
            writer.item(index, bytes);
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

// Stops the run however the delivering loop ends, before the workers are joined.
struct StopOnExit {
    Batch& batch;
    ~StopOnExit() { batch.stop(); }
};

bool runparallel(std::uint64_t items, const std::vector<std::unique_ptr<ItemWriter>>& writers,
                 const RunOutput& output) {
    Batch batch(items, std::size_t{kWindowPerJob} * writers.size());
    bool all = false;
    {
        std::vector<std::jthread> workers;
        StopOnExit stopper{batch};
        // The last writer is the calling thread's.
        for (std::size_t j = 0; j + 1 < writers.size(); ++j) {
            try {
                workers.emplace_back([&batch, &writer = *writers[j]] { batch.work(writer); });
            } catch (const std::system_error& e) {
                throw std::runtime_error("cannot start " + std::to_string(writers.size()) +
                                         " threads for --jobs: " + e.code().message());
            }
        }
        all = batch.deliverall(output, *writers.back());
    }
    batch.rethrow();
    return all;
}

}  // namespace

bool runinorder(const RunPlan& plan, const NewItemWriter& newwriter, const RunOutput& output) {
    const auto jobs = static_cast<unsigned>(
        std::min<std::uint64_t>(std::max(plan.jobs, 1U), std::max<std::uint64_t>(plan.items, 1)));
    std::vector<std::unique_ptr<ItemWriter>> writers;
    for (unsigned j = 0; j < jobs; ++j) writers.push_back(newwriter());
    ItemWriter& own = *writers.back();
    if (!writeend(own, &ItemWriter::header, output)) return false;
    const bool all =
        jobs == 1 ? runalone(plan.items, own, output) : runparallel(plan.items, writers, output);
    // Every thread has ended: the footer sees all that the items left behind.
    return all && writeend(own, &ItemWriter::footer, output);
}

}  // namespace orrinth
