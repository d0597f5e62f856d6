// Any byte string is a game: its bytes become the dice of a whole generation,
// which then goes through the readout, the results window's texts, RTF, JSON
// and the orbit diagram.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "flow/diagramof.h"
#include "flow/generation.h"
#include "readout/rtf.h"
#include "systemfile/systemjson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orrinth;
    if (size == 0) return 0;
    Dice dice = Dice::frombytes(std::vector<std::uint8_t>(data + 1, data + size));
    GenerationRequest request;  // the name rolled on the dice, as "Engage!" rolls it
    request.flags = {(data[0] & 1) != 0, (data[0] & 2) != 0, (data[0] & 4) != 0};
    const Generation g = generate(request, dice);
    const std::string text = combinedtext(g.texts);
    const std::string rtf = rtfdocument(text);
    const std::string json = jsonline(systemjson(g, g.texts));
    const std::string svg = systemsvg(g);
    if (rtf.empty() || json.empty() || svg.empty()) __builtin_trap();
    return 0;
}
