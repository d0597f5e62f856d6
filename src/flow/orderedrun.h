#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace orrinth {

// What one thread of a run writes: each item it is handed, appended to the
// run's bytes. Every thread owns one, so a writer may keep storage and caches
// from item to item; the calling thread's also writes the header and footer.
class ItemWriter {
  public:
    virtual ~ItemWriter() = default;
    virtual void header(std::string& out) { (void)out; }
    // Item `index` (from 0) of the run, appended to `out`.
    virtual void item(std::uint64_t index, std::string& out) = 0;
    virtual void footer(std::string& out) { (void)out; }
};

// One writer for each thread, all made on the calling thread.
using NewItemWriter = std::function<std::unique_ptr<ItemWriter>()>;

// Takes the run's bytes strictly in order, on the calling thread: the header,
// each item, the footer. A false stops the run (its output failed): no later
// item is handed over and no footer written.
struct RunOutput {
    std::function<bool(std::string_view bytes)> ends;  // header, footer; never empty
    std::function<bool(std::string_view bytes, std::uint64_t index)> item;
};

struct RunPlan {
    std::uint64_t items = 0;
    unsigned jobs = 1;  // writers: the calling thread's and jobs - 1 threads more
};

// Items 0..items-1 of `plan`, handed to `output` in order between the header
// and the footer. One job is the serial driver, the calling thread alone; more
// is the parallel one, whose calling thread hands over the items in order and
// writes items itself while the next one is not ready, so the bytes are the
// same for every `jobs`. At most kWindowPerJob * jobs finished items wait,
// so memory stays bounded however long the run. True when the output took
// everything. An exception from a writer stops the run and is rethrown here
// once every thread has ended.
inline constexpr unsigned kWindowPerJob = 2;
bool runinorder(const RunPlan& plan, const NewItemWriter& newwriter, const RunOutput& output);

}  // namespace orrinth
