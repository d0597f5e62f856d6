#include "readout/fillup.h"

namespace orrinth {
// Placeholder until the readout lands.
void fillup(const ReadoutState& state, const StarSystem& sys, ResultsTexts& out) {
    out.label1 = state.starname + " Stellar Data and Geometry";
    out.systemdetails = sys.systemtype;
}
std::string combinedtext(const ResultsTexts& texts) { return texts.systemdetails; }
}  // namespace orrinth
