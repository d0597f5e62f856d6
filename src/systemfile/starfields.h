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
// the same visitors as the records of core/records.h (since-version first,
// default a fresh starrec's, StarPass's or empty text), with a star's own kinds:
//   v.whole(since, name, std::int64_t)     a whole number past int's range
//   v.real(since, name, double)            a real the stars keep as a double
//   v.reals(since, name, ZoneLimits, what) entries 1..5 of the zone limits
//   v.cloud(since, name, OortCloud)        written as its word
//   v.readout(since, name, std::string)    the star's readout: a text the
//                                          results window's boxes repeat
template <bool Const, typename Visitor>
void describe(const StarFieldsOf<Const>& s, Visitor& v) {
    v.text(1, "desc", s.star.desc);
    v.text(1, "colour", s.star.colour);
    v.whole(1, "startype", s.star.startype, kStarM, kMRedgiant);
    v.whole(1, "age", s.star.age);
    v.reals(1, "limits", s.star.limits, "5 zone limits");
    v.real(1, "mass", s.star.mass);
    v.real(1, "bright", s.star.bright);
    v.text(1, "details", s.star.details);
    v.flag(1, "noplanets", s.star.noplanets);
    v.whole(1, "numorbits", s.pass.numorbits, 0);
    v.whole(1, "planetmod", s.pass.planetmod);
    v.whole(1, "planetcount", s.pass.planetcount);
    v.cloud(1, "oortcloud", s.pass.oortcloud);
    v.readout(1, "planettext", s.planettext);
    v.list(1, "slots", s.pass.planetlist, "numorbits", s.pass.numorbits);
}

}  // namespace orrinth
