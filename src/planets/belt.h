#pragma once

#include "core/records.h"

namespace orrinth {

// A belt is reported by its distance only; its other fields stay as they were.
inline void makebelt(Planet& slot) {
    slot.classno = kClassBelt;
    slot.pclass = classletter(kClassBelt);
    slot.present = false;
}

}  // namespace orrinth
