/*
 * Checks runinorder, which takes a count of items and jobs, a factory of ItemWriters and a
 * RunOutput, and must hand the header, each item and the footer to the output strictly in index
 * order. The tests compare the bytes from one job with those from many job counts, watch how far
 * writers get ahead of a stalled output, and stop runs in two ways: with a false from the output
 * or with an exception from a writer. Taken collects whatever the output receives, so each test
 * can inspect the order and the bytes afterwards.
 */
#include "flow/orderedrun.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace orrinth {
namespace {

// Items whose size varies a lot with the index, so threads finish out of order,
// between a header and a footer.
class Uneven final : public ItemWriter {
  public:
    void header(std::string& out) override { out += "header;"; }
    void item(std::uint64_t i, std::string& out) override {
        // The length is 7919·i modulo 5000, so item 1 is 2919 'b's and item 2 is 838 'c's, each
        // followed by its index and ';'. assign replaces whatever out held, so an item's bytes are
        // only its own.
        out.assign((i * 7919) % 5000, static_cast<char>('a' + i % 26));
        out += std::to_string(i) + ";";
    }
    void footer(std::string& out) override { out += "footer"; }
};

// A writer from a function of the index, and a header when one is given.
class Calls final : public ItemWriter {
  public:
    // The header defaults to empty, so a Calls built from an item function alone adds nothing
    // before its items.
    explicit Calls(std::function<void(std::uint64_t, std::string&)> item, std::string header = {})
        : item_(std::move(item)), header_(std::move(header)) {}
    void header(std::string& out) override { out += header_; }
    void item(std::uint64_t i, std::string& out) override { item_(i, out); }

  private:
    std::function<void(std::uint64_t, std::string&)> item_;
    std::string header_;
};

// Returns a factory that makes a fresh Uneven on each call; runinorder decides how many times it
// calls it.
NewItemWriter uneven() {
    return [] { return std::make_unique<Uneven>(); };
}

// Everything the output took, in the order it took it.
struct Taken {
    std::vector<std::uint64_t> order;
    std::string bytes;
    bool all = false;

    // Both callbacks capture this, so the Taken must stay in place and alive for as long as the
    // returned RunOutput is used. The first callback takes the header and the footer alike, and
    // the second takes each item with its index. Both always return true, so this output never
    // stops a run.
    RunOutput output() {
        return {[this](std::string_view ends) {
                    bytes += ends;
                    return true;
                },
                [this](std::string_view item, std::uint64_t i) {
                    order.push_back(i);
                    bytes += item;
                    return true;
                }};
    }
};

TEST(OrderedRun, SerialAndParallelDriversHandOverTheSameBytes) {
    // Zero and one item are the edge cases. With 0 items the bytes are just "header;footer", which
    // the prefix and suffix checks below still fit.
    for (const std::uint64_t items : {0U, 1U, 2U, 7U, 300U}) {
        Taken serial;
        serial.all = runinorder({items, 1}, uneven(), serial.output());
        ASSERT_TRUE(serial.all);
        EXPECT_EQ(serial.bytes.substr(0, 7), "header;");
        EXPECT_EQ(serial.bytes.substr(serial.bytes.size() - 6), "footer");
        for (const unsigned jobs : {2U, 3U, 8U, 64U}) {
            SCOPED_TRACE(testing::Message() << items << " items on " << jobs << " jobs");
            // Counts the factory's calls, so the test sees how many writers the driver made.
            std::atomic<unsigned> writers = 0;
            Taken parallel;
            parallel.all = runinorder(
                {items, jobs},
                [&] {
                    ++writers;
                    return std::make_unique<Uneven>();
                },
                parallel.output());
            EXPECT_TRUE(parallel.all);
            // No more threads than items: a run of one item is the serial driver.
            EXPECT_EQ(writers, std::min<std::uint64_t>(jobs, std::max<std::uint64_t>(items, 1)));
            ASSERT_EQ(parallel.order.size(), items);
            // Each index arrives once and in order, however out of order the threads finished.
            for (std::uint64_t i = 0; i < items; ++i) EXPECT_EQ(parallel.order[i], i);
            EXPECT_EQ(parallel.bytes, serial.bytes);
        }
    }
}

TEST(OrderedRun, NoWorkerRunsAheadOfTheWindow) {
    constexpr unsigned kJobs = 4;
    // The window is the number of items the driver may hold between making and delivering them:
    // kWindowPerJob for each of the 4 jobs.
    constexpr std::uint64_t kWindow = std::uint64_t{kWindowPerJob} * kJobs;
    std::atomic<std::uint64_t> delivered = 0;
    std::atomic<std::uint64_t> made = 0;
    std::atomic<std::uint64_t> furthest = 0;  // largest lead over delivery seen by a writer
    const auto item = [&](std::uint64_t i, std::string& out) {
        // The lead is how far this item is past the next undelivered one. delivered stays 0 until
        // item 0 has been handed over.
        const std::uint64_t lead = i - delivered.load();
        std::uint64_t seen = furthest.load();
        // A compare-exchange loop raises furthest to lead unless another writer has already
        // recorded more. A failed exchange reloads seen and tries again.
        while (lead > seen && !furthest.compare_exchange_weak(seen, lead)) {
        }
        out = std::to_string(i);
        ++made;
    };
    // The output holds item 0 until kWindow items are made. Meanwhile delivered is 0, so item j
    // sees a lead of j, and item kWindow-1 sees the largest allowed lead. A writer that began item
    // kWindow before delivery would record kWindow, and a driver that admitted fewer than kWindow
    // items would leave this wait unending.
    runinorder({2000, kJobs}, [&] { return std::make_unique<Calls>(item); },
               {{}, [&](std::string_view, std::uint64_t i) {
                    // A stalled output: the whole window fills while the first item waits.
                    while (i == 0 && made.load() < kWindow) std::this_thread::yield();
                    delivered = i + 1;
                    return true;
                }});
    EXPECT_EQ(delivered, 2000U);
    // Exactly kWindow-1: the window was filled but never exceeded.
    EXPECT_EQ(furthest, kWindow - 1);
}

TEST(OrderedRun, AFalseFromTheOutputStopsTheRunBeforeItsFooter) {
    for (const unsigned jobs : {1U, 3U}) {
        SCOPED_TRACE(jobs);
        Taken taken;
        RunOutput output = taken.output();
        // Keeps the original item callback, so the wrapper still records the order and the bytes
        // before deciding.
        const auto item = output.item;
        output.item = [&](std::string_view bytes, std::uint64_t i) {
            item(bytes, i);
            return i < 4;  // the output failed with item 4
        };
        // Item 4 is taken and recorded, and then its false ends the run. No later item and no
        // footer reach the output, with one job or with three.
        EXPECT_FALSE(runinorder({1000, jobs}, uneven(), output));
        EXPECT_EQ(taken.order, (std::vector<std::uint64_t>{0, 1, 2, 3, 4}));
        EXPECT_EQ(taken.bytes.find("footer"), std::string::npos);

        // A header the output refuses: no item is written at all.
        std::atomic<int> written = 0;
        const auto counted = [&](std::uint64_t, std::string& out) {
            ++written;
            out = "x";
        };
        // The header is refused before any writer produces an item, so the item function is never
        // called, even with three jobs.
        const bool all =
            runinorder({1000, jobs}, [&] { return std::make_unique<Calls>(counted, "header"); },
                       {[](std::string_view) { return false; },
                        [](std::string_view, std::uint64_t) { return true; }});
        EXPECT_FALSE(all);
        EXPECT_EQ(written, 0);
    }
}

TEST(OrderedRun, AnExceptionFromAWriterStopsTheRunAndIsRethrown) {
    for (const unsigned jobs : {1U, 3U}) {
        SCOPED_TRACE(jobs);
        Taken taken;
        const auto throwing = [](std::uint64_t i, std::string& out) {
            // Items 0 to 5 succeed. The throw at item 6 must come back out of runinorder on the
            // calling thread, even when a worker threw it.
            if (i == 6) throw std::runtime_error("out of memory");
            out = "x";
        };
        EXPECT_THROW(
            runinorder(
                {1000, jobs}, [&] { return std::make_unique<Calls>(throwing); }, taken.output()),
            std::runtime_error);
        // Only the items before the failing one are delivered.
        EXPECT_EQ(taken.order, (std::vector<std::uint64_t>{0, 1, 2, 3, 4, 5}));
    }
}

}  // namespace
}  // namespace orrinth
