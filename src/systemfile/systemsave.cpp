/*
 * Builds a saved system's JSON document through systemjson with its third argument true, and a
 * saved file's bytes as one appended JSON line ending in a newline.
 */
#include "systemfile/systemsave.h"

#include "systemfile/systemjson.h"

namespace orrinth {

nlohmann::ordered_json savedsystemjson(const Generation& g, const ResultsTexts& edited) {
    return systemjson(g, edited, true);
}

std::string savedsystemfile(const Generation& g, const ResultsTexts& edited) {
    std::string file;
    appendsavedsystemjson(file, g, edited);
    file += '\n';
    return file;
}

}  // namespace orrinth
