// Hand-drawn pieces; see pieces.h.
#include "art/faces/pieces.h"

#include <string>
#include <vector>

namespace face_art {

// Turns an expression into pixel rows: eye_rows picks among the eye pictures held in the header,
// mouth_rows among pictures it owns itself. Both return references to vectors that live until the
// program ends, so callers can use them without copying. Open and Wink leave the switch by break
// and share the open eye; Wink has no picture of its own.
const std::vector<std::string>& eye_rows(Eyes e) {
    switch (e) {
    case Eyes::Lashes: return eye_lashes;
    case Eyes::Sharp: return eye_sharp;
    case Eyes::Smug: return eye_smug;
    case Eyes::Adult: return eye_adult;
    case Eyes::Wide: return eye_wide;
    case Eyes::Blank: return eye_blank;
    case Eyes::Closed: return eye_closed;
    case Eyes::Happy: return eye_happy;
    case Eyes::Pain: return eye_pain;
    case Eyes::Open:
    case Eyes::Wink: break;
    }
    return eye_open;
}

const std::vector<std::string>& mouth_rows(Mouth m) {
    // Static, so each picture is built once, on the first call, and the returned reference
    // outlives the call. The moods differ in height, from one row for flat to seven for shout.
    static const std::vector<std::string> smile = {"o.....o", ".ooooo."};
    static const std::vector<std::string> gentle = {"o...o", ".ooo."};
    static const std::vector<std::string> talk = {".ooooo.", "ommmmmo", ".ottto.", "..ooo.."};
    static const std::vector<std::string> grin = {"ooooooooo", "owwwwwwwo", ".ommmmmo.", "..ottto..", "...ooo..."};
    static const std::vector<std::string> shout = {"..oooooo..", ".owwwwwwo.", "ommmmmmmmo", "ommmmmmmmo",
                                                   "ommmttmmmo", ".omttttmo.", "..oooooo.."};
    static const std::vector<std::string> flat = {"ooooo"};
    static const std::vector<std::string> frown = {".oooo.", "o....o"};
    static const std::vector<std::string> smirk = {"......o", "o....o.", ".oooo.."};
    static const std::vector<std::string> oh = {".ooo.", "ommmo", "ommmo", ".ooo."};
    static const std::vector<std::string> wavy = {".o...o...", "o.o.o.o.o", "...o...o."};
    static const std::vector<std::string> sleep = {".oo.", "omto", ".oo."};
    switch (m) {
    case Mouth::Smile: return smile;
    case Mouth::Gentle: return gentle;
    case Mouth::Talk: return talk;
    case Mouth::Grin: return grin;
    case Mouth::Shout: return shout;
    case Mouth::Flat: return flat;
    case Mouth::Frown: return frown;
    case Mouth::Smirk: return smirk;
    case Mouth::Oh: return oh;
    case Mouth::Wavy: return wavy;
    // Leaves the switch for the return below, which also serves a value outside the enum.
    case Mouth::Sleep: break;
    }
    return sleep;
}

}  // namespace face_art
