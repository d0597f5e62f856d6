// A maker lends one system's storage to the next (planet slots past the count,
// gas and moon entries, passes of systems with more stars, the last hex's
// name), and a writer keeps its caches. None of it may show through in what
// is written.
#include "flow/systemmaker.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/formats.h"

namespace orrinth {
namespace {

TEST(SystemMaker, ASystemAfterOthersIsWrittenAsOnItsOwn) {
    GenerationRequest request;
    request.flags = {true, false, true};  // more slots and moons to leave behind
    for (const OutputFormat format :
         {OutputFormat::text, OutputFormat::rtf, OutputFormat::json, OutputFormat::svg}) {
        const FormatInfo& info = formatinfo(format);
        SCOPED_TRACE(fileformat(format).name);
        GenOptions opts;
        opts.format = format;
        SystemMaker batch(request);
        const std::unique_ptr<SystemWriter> writer = info.writer(opts);
        for (std::uint64_t seed = 0; seed < 120; ++seed) {
            // Every third system a hex's, named, between systems that roll their names.
            const bool hex = seed % 3 == 1;
            const std::string name = "Hex " + std::to_string(seed);
            std::string alone, after;
            SystemMaker fresh(request);
            info.writer(opts)->system(hex ? fresh.make(seed, name) : fresh.make(seed), 0, alone);
            writer->system(hex ? batch.make(seed, name) : batch.make(seed), 0, after);
            ASSERT_EQ(after, alone) << "seed " << seed;
        }
    }
}

}  // namespace
}  // namespace orrinth
