/*
 * Tests runinorder. It is given an item count and a job count, a factory that the tests expect to
 * be called once per job for a maker writing item i into a string, and a delivery callback taking
 * each item's bytes and index. The tests check three things. Delivery must come in index order
 * with the same bytes for every job count. No maker may get more than kWindowPerJob items per job
 * ahead of delivery. A false return from delivery, or an exception from a maker, must stop the run
 * after the items already delivered.
 */
#include "cli/orderedbatch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace orrinth {
namespace {

// What one run delivered: the indices in arrival order and all the bytes joined together.
struct Delivered {
    std::vector<std::uint64_t> order;
    std::string bytes;
};

// Items whose cost varies a lot with the index, so workers finish out of order.
MakeItem uneven() {
    return [](std::uint64_t i, std::string& out) {
        // Sizes jump between neighbouring indices. Item 1 is 2919 bytes and item 2 is 838, because
        // 15838 % 5000 = 838. Items therefore take uneven time to make.
        const std::size_t size = (i * 7919) % 5000;
        out.assign(size, static_cast<char>('a' + i % 26));
        // The index and ';' suffix make each item's bytes unique, so a swapped or repeated item
        // changes the joined string.
        out += std::to_string(i) + ";";
    };
}

TEST(OrderedBatch, DeliversInOrderForEveryJobCount) {
    Delivered one;
    // jobs 1 comes first, so `one` holds the single-worker result before any other job count is
    // compared with it.
    for (const unsigned jobs : {1U, 2U, 3U, 8U, 64U}) {
        SCOPED_TRACE(jobs);
        std::atomic<unsigned> makers = 0;
        Delivered got;
        runinorder(
            {300, jobs},
            [&] {
                ++makers;
                return uneven();
            },
            [&](std::string_view bytes, std::uint64_t i) {
                got.order.push_back(i);
                got.bytes += bytes;
                return true;
            });
        // The factory must be called exactly once per job.
        EXPECT_EQ(makers, jobs);
        ASSERT_EQ(got.order.size(), 300U);
        for (std::uint64_t i = 0; i < 300; ++i) EXPECT_EQ(got.order[i], i);
        if (jobs == 1) one = got;
        // Output bytes must not depend on how many workers made them.
        EXPECT_EQ(got.bytes, one.bytes);
    }
}

TEST(OrderedBatch, NoWorkerRunsAheadOfTheWindow) {
    constexpr unsigned kJobs = 4;
    // Items a maker may produce ahead of the next delivery.
    constexpr std::uint64_t kWindow = std::uint64_t{kWindowPerJob} * kJobs;
    std::atomic<std::uint64_t> delivered = 0;
    std::atomic<std::uint64_t> made = 0;
    std::atomic<std::uint64_t> furthest = 0;  // largest lead over delivery seen by a maker
    runinorder(
        {2000, kJobs},
        [&]() -> MakeItem {
            return [&](std::uint64_t i, std::string& out) {
                // delivered holds the last delivered index plus one, so the next item due for
                // delivery has lead 0.
                const std::uint64_t lead = i - delivered.load();
                std::uint64_t seen = furthest.load();
                // compare_exchange_weak reloads seen on failure, so the loop stops once furthest
                // is at least lead, or once it has stored lead.
                while (lead > seen && !furthest.compare_exchange_weak(seen, lead)) {
                }
                out = std::to_string(i);
                ++made;
            };
        },
        [&](std::string_view, std::uint64_t i) {
            // A stalled output: the whole window fills while the first item waits.
            while (i == 0 && made.load() < kWindow) std::this_thread::yield();
            // Delivery holds item 0 until kWindow items are made. If the window were smaller than
            // this, the run would never finish.
            delivered = i + 1;
            return true;
        });
    EXPECT_EQ(delivered, 2000U);
    // With item 0 held, items 0 to kWindow-1 are made while delivered is 0, so the largest lead
    // must be exactly kWindow-1: the window is filled but never passed.
    EXPECT_EQ(furthest, kWindow - 1);
}

TEST(OrderedBatch, StopsWhenDeliveryFailsOrAMakerThrows) {
    for (const unsigned jobs : {1U, 3U}) {
        SCOPED_TRACE(jobs);
        std::vector<std::uint64_t> order;
        runinorder({1000, jobs}, uneven, [&](std::string_view, std::uint64_t i) {
            order.push_back(i);
            return i < 4;  // the output failed after item 4
        });
        // Item 4 is pushed and then returns false, and nothing after it is delivered, for one job
        // and for three.
        EXPECT_EQ(order, (std::vector<std::uint64_t>{0, 1, 2, 3, 4}));

        order.clear();
        const auto throwing = [] {
            return [](std::uint64_t i, std::string& out) {
                // The maker of item 6 throws. The exception must leave runinorder, and items 0 to
                // 5 must still be delivered first.
                if (i == 6) throw std::runtime_error("out of memory");
                out = "x";
            };
        };
        const auto deliver = [&](std::string_view, std::uint64_t i) {
            order.push_back(i);
            return true;
        };
        EXPECT_THROW(runinorder({1000, jobs}, throwing, deliver), std::runtime_error);
        EXPECT_EQ(order, (std::vector<std::uint64_t>{0, 1, 2, 3, 4, 5}));
    }
}

}  // namespace
}  // namespace orrinth
