// A thread of a batch lends one system's storage to the next (planet slots past
// the count, gas and moon entries, passes of systems with more stars), and its
// writer keeps its caches. None of it may show through in what is written.
#include <gtest/gtest.h>

#include <string>

#include "cli/formats.h"
#include "cli/systemmaker.h"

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
        SystemMaker batch(request, info.writer(opts));
        for (std::uint64_t seed = 0; seed < 120; ++seed) {
            std::string alone, after;
            SystemMaker(request, info.writer(opts)).write(seed, 0, alone);
            batch.write(seed, 0, after);
            ASSERT_EQ(after, alone) << "seed " << seed;
        }
    }
}

}  // namespace
}  // namespace orrinth
