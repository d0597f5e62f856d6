#pragma once

#include <string>
#include <type_traits>

#include "planets/starpass.h"
#include "stars/starsystem.h"

namespace orrinth {

// A star as its JSON object holds it: the stellar roll, its pass through the
// planet loop and its readout, which live in three places of a Generation.
template <bool Const>
struct StarFieldsOf {
    template <typename T>
    using Ref = std::conditional_t<Const, const T&, T&>;

    Ref<starrec> star;
    Ref<StarPass> pass;
    Ref<std::string> planettext;
};
using StarFields = StarFieldsOf<false>;
using ConstStarFields = StarFieldsOf<true>;

// A star's fields, written down once in the order of their JSON members, for
// the same visitors as the records of core/records.h, with a star's own kinds:
//   v.whole(name, std::int64_t)         a whole number past int's range
//   v.real(name, double)                a real the stars keep as a double
//   v.reals(name, ZoneLimits, what)     entries 1..5 of the star's zone limits
//   v.cloud(name, OortCloud)            written as its word
//   v.readout(name, std::string)        the star's readout: a text the results
//                                       window's boxes repeat
template <bool Const, typename Visitor>
void describe(const StarFieldsOf<Const>& s, Visitor& v) {
    v.text("desc", s.star.desc);
    v.text("colour", s.star.colour);
    v.whole("startype", s.star.startype, kStarM, kMRedgiant);
    v.whole("age", s.star.age);
    v.reals("limits", s.star.limits, "5 zone limits");
    v.real("mass", s.star.mass);
    v.real("bright", s.star.bright);
    v.text("details", s.star.details);
    v.flag("noplanets", s.star.noplanets);
    v.whole("numorbits", s.pass.numorbits, 0);
    v.whole("planetmod", s.pass.planetmod);
    v.whole("planetcount", s.pass.planetcount);
    v.cloud("oortcloud", s.pass.oortcloud);
    v.readout("planettext", s.planettext);
    v.list("slots", s.pass.planetlist, "numorbits", s.pass.numorbits);
}

}  // namespace orrinth
