#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orrinth {

// Makes item `index` of a batch, appending its bytes to `out`.
using MakeItem = std::function<void(std::uint64_t index, std::string& out)>;
// One maker per worker thread, so each may keep scratch space of its own.
using NewMaker = std::function<MakeItem()>;
// Takes the finished items in index order; false stops the batch.
using DeliverItem = std::function<bool(std::string_view bytes, std::uint64_t index)>;

struct BatchPlan {
    std::uint64_t count = 0;
    unsigned jobs = 1;  // makers: the calling thread and jobs - 1 more threads
};

// Items 0..count-1 made on `jobs` threads and delivered strictly in order on
// the calling thread, which makes items too while the next one is not ready,
// so the bytes delivered are the same for every `jobs`.
// At most kWindowPerJob * jobs finished items wait for delivery, so memory
// stays bounded however long the batch. An exception from a maker stops the
// batch and is rethrown here once every worker has ended.
inline constexpr unsigned kWindowPerJob = 2;
void runinorder(const BatchPlan& plan, const NewMaker& newmaker, const DeliverItem& deliver);

}  // namespace orrinth
