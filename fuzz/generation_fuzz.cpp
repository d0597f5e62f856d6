// Any byte string is a game: its bytes become the dice of a whole generation,
// which then goes through the readout, the results window's texts, RTF, JSON
// and the orbit diagram.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "flow/diagramof.h"
#include "flow/session.h"
#include "readout/rtf.h"
#include "systemfile/systemjson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orrinth;
    if (size == 0) return 0;
    Session s(Dice::frombytes(std::vector<std::uint8_t>(data + 1, data + size)));
    engage(s);
    newgeneration(s);
    s.flags = {(data[0] & 1) != 0, (data[0] & 2) != 0, (data[0] & 4) != 0};
    generateplanets(s);
    const ResultsTexts texts = resultstexts(s);
    const std::string text = combinedtext(texts);
    const std::string rtf = rtfdocument(text);
    const std::string json = jsonline(systemjson(0, s, texts));
    const std::string svg = systemsvg(s);
    if (rtf.empty() || json.empty() || svg.empty()) __builtin_trap();
    return 0;
}
