#pragma once

#include <optional>
#include <type_traits>

#include "flow/generation.h"
#include "planets/regionflags.h"

namespace orrinth {

// A whole system as its JSON object holds it: the generation, and the results
// window's texts as shown (the generation's own `texts` are the ones it made).
template <bool Const>
struct SystemFieldsOf {
    template <typename T>
    using Ref = std::conditional_t<Const, const T&, T&>;

    Ref<Generation> generation;
    Ref<ResultsTexts> shown;
};
using SystemFields = SystemFieldsOf<false>;
using ConstSystemFields = SystemFieldsOf<true>;

// The system's own members, written down once in the order of their JSON
// members, for the visitors of core/records.h and systemfile/starfields.h
// (since-version first, default the value of a fresh Generation), with the
// shell's own kinds:
//   v.format(since, name)                  the saved file's version; a line of
//                                          orrinth-gen has none
//   v.seed(since, name, origin)            the seed: 0 on a line and null in a
//                                          saved file for a generation without
//                                          one; none read means no origin
//   v.again(since, name, origin)           the "Continue" count, only above 0
//   v.name(since, name, std::string)       a text with the name's own checks
//   v.regionflags(since, RegionFlags)      true or false, one member a row of
//                                          kRegionFlags, named by its key
//   v.geometry(since, name, StarSystem)    the geometry, agreeing with the
//                                          star and system counts before it
//   v.separations(since, name, StarSystem) an object keyed "AB".."CD" by the
//                                          pairs the star count has
//   v.texts(since, name, array, what)      a fixed list of texts
//   v.stars(since, name, stars, passes, planettexts, countname, count)
//                                          stars 1..count, each as starfields.h
//                                          describes it
//   v.box(since, name, label, text)        {"label", "text"}
//   v.boxes(since, name, labels, texts)    the four planet boxes
//   v.generated(since, name, ResultsTexts) in a saved file, the texts as
//                                          generated, edited or not since
template <bool Const, typename Visitor>
void describe(const SystemFieldsOf<Const>& s, Visitor& v) {
    auto& g = s.generation;
    auto& sys = g.sys;
    v.format(1, "format");
    v.seed(1, "seed", g.origin);
    v.again(1, "continue", g.origin);
    v.name(1, "starname", g.starname);
    v.regionflags(1, g.flags);
    v.whole(1, "numstars", sys.numstars, 1, 4);
    v.whole(1, "numsystems", sys.numsystems, 1, 4);
    v.geometry(1, "geometry", sys);
    v.separations(1, "separations", sys);
    v.flag(1, "nebula", sys.nebula);
    v.cloud(1, "oortcloud", sys.oortcloud);
    v.text(1, "systemtype", sys.systemtype);
    v.text(1, "systypebox", g.summary.systype);
    v.texts(1, "sysboxes", g.summary.sys, "4 texts");
    v.stars(1, "stars", sys.stars, g.passes, g.planettexts, "numstars", sys.numstars);
    v.box(1, "stellar", s.shown.label1, s.shown.systemdetails);
    v.boxes(1, "boxes", s.shown.labels, s.shown.boxes);
    v.generated(1, "generated", g.texts);
}

}  // namespace orrinth
