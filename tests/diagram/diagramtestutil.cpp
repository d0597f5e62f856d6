/*
 * Builds the extreme systems and the body counts that diagram tests compare. Each case starts from
 * a generated system, edits its records directly, then runs rereadout so the readout and results
 * texts match the edited records. recordcount counts from the records the bodies a diagram should
 * show, and scenecount counts the groups a scene actually holds, so a test can compare the two.
 */
#include "diagramtestutil.h"

#include "readout/planettext.h"
#include "readout/stardetails.h"
#include "stars/geometry.h"

namespace orrinth::test {

namespace {

void rename(Generation& g, std::string name) {
    g.starname = std::move(name);
    // The summary is rebuilt for the new name and its system type is copied back, so the records
    // agree with it.
    g.summary = systemsummary(g.starname, g.sys);
    g.sys.systemtype = g.summary.systype;
}

// The readout and the results window's texts again, after the records were
// bent, written as a generation writes them.
Generation rereadout(Generation g) {
    // describestars runs before buildreadouts, and the planettexts that buildreadouts fills are
    // then passed to fillup.
    describestars(g.sys);
    ReadoutState state;
    state.starname = g.starname;
    buildreadouts(g.sys, g.passes, state, g.planettexts);
    fillup(g.starname, g.planettexts, g.sys, g.texts);
    return g;
}

// A seeded system whose first star has planets.
Generation withplanets(const std::string& name = "Kalora") {
    // Tries seeds from 7 upward and returns the first whose first pass has at least three planets,
    // counting on until one does.
    for (std::uint64_t seed = 7;; ++seed) {
        Generation s = generated(seed, name);
        if (!s.passes.empty() && s.passes[0].planetcount >= 3) return s;
    }
}

Planet& firstplanet(Generation& s) {
    for (Planet& p : s.passes[0].planetlist) {
        if (p.present) return p;
    }
    // Thrown only when no slot of the first pass holds a present planet.
    throw std::logic_error("no planet");
}

// Moon i cycles through eight classes and gets orbit radius 3 + i and mass 0.01 × (i + 1), so moon
// 1 has radius 4 and mass 0.02. Moons with i a multiple of 5 get unicellular life.
moon makemoon(int i) {
    static constexpr const char* kClasses[] = {"D", "F", "G", "K", "L", "H", "M", "Y"};
    moon m;
    m.mclass = kClasses[i % 8];
    m.present = true;
    m.orbradii = 3 + i;
    m.mass = 0.01L * (i + 1);
    m.life = i % 5 == 0 ? "Unicellular life" : "None";
    return m;
}

Generation nothing() {
    Generation s = withplanets();
    // Emptying every pass leaves the stars without any planets.
    for (StarPass& p : s.passes) p = StarPass{};
    return rereadout(std::move(s));
}

Generation fourapart() {
    Generation s = withplanets();
    // Stars 2 to 4 copy star 1 and then take their own description and type; noplanets is false
    // only for star 4.
    s.sys.numstars = 4, s.sys.numsystems = 4, s.sys.geometry = 22;
    const char* descs[] = {"", "", "Type D white dwarf",
                           "Stellar Phenomenon: Black Hole! Severe subspace turbulence",
                           "Type B supergiant"};
    const int types[] = {0, 0, kDWhiteDwarf, kStarG, kBSupergiant};
    for (std::size_t k = 2; k <= 4; ++k) {
        s.sys.stars[k] = s.sys.stars[1];
        s.sys.stars[k].desc = descs[k];
        s.sys.stars[k].startype = types[k];
        s.sys.stars[k].noplanets = k != 4;
    }
    s.sys.stars[4].limits = {0, 5, 200, 300, 4500, 12960};
    // The passes grow to four copies of the first, then the second and third are emptied, so only
    // the first and fourth carry planets.
    s.passes.resize(4, s.passes[0]);
    s.passes[1] = s.passes[2] = StarPass{};
    // rename recomputes the summary and system type for the changed star layout.
    rename(s, "Kalora");
    return rereadout(std::move(s));
}

Generation moongiant() {
    Generation s = withplanets();
    Planet& p = firstplanet(s);
    // The first planet becomes a ringed class J giant with 36 moons; moons gets 37 entries because
    // slots count from 1 and slot 0 stays empty.
    p.classno = kClassJ, p.pclass = "J", p.mass = 3000, p.diameter = 40, p.ringed = true;
    p.nummoons = 36;
    p.moons.assign(37, moon{});
    for (int i = 1; i <= 36; ++i) p.moons[static_cast<std::size_t>(i)] = makemoon(i);
    return rereadout(std::move(s));
}

Generation crowded() {
    Generation s = withplanets();
    StarPass& pass = s.passes[0];
    const Planet model = firstplanet(s);
    // 24 orbits, 0.35 apart from 1.25 outward. Diameter, rings and moon count vary with i, and
    // every fifth slot becomes an asteroid belt marked as not present.
    pass.numorbits = 24;
    pass.planetlist.assign(25, Planet{});
    for (int i = 1; i <= 24; ++i) {
        Planet p = model;
        p.orbdist = 0.9L + i * 0.35L;
        p.diameter = 3 + i % 4 * 10;
        p.ringed = i % 3 == 0;
        p.nummoons = i % 14;
        // Sized nummoons + 1 for the unused slot 0; i = 14 gets no moons, since 14 % 14 is 0.
        p.moons.assign(static_cast<std::size_t>(p.nummoons + 1), moon{});
        for (int j = 1; j <= p.nummoons; ++j) p.moons[static_cast<std::size_t>(j)] = makemoon(j);
        if (i % 5 == 0) p.present = false, p.classno = kClassBelt, p.pclass = "Asteroid Belt";
        pass.planetlist[static_cast<std::size_t>(i)] = p;
    }
    return rereadout(std::move(s));
}

Generation longname() {
    std::string name;
    while (name.size() < 300) name += "Kalorabrantheum";
    name.resize(300);
    return withplanets(name);
}

Generation markupname() {
    return generated(20, "<b>&amp; \"Ka'lora\"</b> \xC3\x86r\xC3\xB8 \xE6\x98\x9F \xFF\x07 ]]> --");
}

}  // namespace

// Only the first member of each group from geometryinfo is looked up, and its pass is at that
// member's number minus one. A member with no pass is skipped, including 0, whose k - 1 wraps to
// the largest size_t.
BodyCount recordcount(const Generation& s) {
    BodyCount c;
    c.stars = s.sys.numstars;
    const GeometryInfo& info = geometryinfo(s.sys.geometry);
    for (int n = 0; n < info.numsystems; ++n) {
        const auto k =
            static_cast<std::size_t>(info.groups[static_cast<std::size_t>(n)].members[0]);
        if (k - 1 >= s.passes.size()) continue;
        const StarPass& pass = s.passes[k - 1];
        const int slots = lastslot(pass.numorbits, pass.planetlist);
        for (int i = 1; i <= slots; ++i) {
            const Planet& p = pass.planetlist[static_cast<std::size_t>(i)];
            if (p.present) {
                ++c.planets;
                const int moons = lastslot(p.nummoons, p.moons);
                // A planet adds at most one to moons: the loop stops at its first present moon,
                // matching one moon group per planet.
                for (int j = 1; j <= moons; ++j) {
                    if (p.moons[static_cast<std::size_t>(j)].present) {
                        ++c.moons;
                        break;
                    }
                }
            } else if (p.classno == kClassBelt) {
                ++c.belts;
            }
        }
    }
    return c;
}

BodyCount scenecount(const Scene& scene) {
    BodyCount c;
    // The depth-first walk counts each group, nested ones included, under its own kind.
    eachgroup(scene.groups, [&](const Group& g) {
        c.stars += g.kind == GroupKind::star;
        c.planets += g.kind == GroupKind::planet;
        c.belts += g.kind == GroupKind::belt;
        c.moons += g.kind == GroupKind::moons;
    });
    return c;
}

std::vector<ExtremeCase> extremecases() {
    return {
        {"no planets at all", nothing},
        {"four stars, four separate systems", fourapart},
        {"a 36-moon giant", moongiant},
        {"24 crowded slots", crowded},
        {"a 300-character name", longname},
        {"markup, quotes, non-ASCII and bad bytes in the name", markupname},
    };
}

}  // namespace orrinth::test
