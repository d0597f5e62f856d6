#pragma once

#include <functional>
#include <set>
#include <string>

namespace orrinth {

// Removes the leftover temporaries of killed runs (files/tempfiles.h) from
// each folder a run writes into, once per folder: looking through a folder
// costs in proportion to its size, so a run writing thousands of pictures into
// one folder must not look again for each of them.
class LeftoverSweep {
  public:
    using Observer = std::function<void(const std::string& folder)>;
    explicit LeftoverSweep(Observer swept = {}) : swept_(std::move(swept)) {}

    void sweep(const std::string& folder);
    // The open folder `at`, known to the observer as `shown`.
    void sweep(int at, const std::string& shown);

  private:
    std::set<std::string> done_;
    Observer swept_;  // told of each folder looked through
};

}  // namespace orrinth
