// Hand-drawn pieces: eyes, mouths, marks. Eyes are drawn for the left eye on the picture (outer
// corner on the left) and mirrored for the right one: o lash, w white, d/i/l iris dark/body/light,
// p pupil, h glint.
#pragma once

#include "art/canvas.h"

#include <string>
#include <vector>

namespace face_art {

// Holds the details of a face as rows of letters, one character per pixel and '.' for a pixel left
// alone, with the enums that name the eye and mouth pictures. The letters carry no colour
// themselves: a legend given at drawing time does that, so one picture can be recoloured. eye_rows
// and mouth_rows turn an enum value into its rows; the marks at the end have no enum and are
// reached by name.
enum class Eyes { Open, Lashes, Sharp, Smug, Adult, Wide, Blank, Closed, Happy, Pain, Wink };

inline const std::vector<std::string> eye_open = {
    "...oooooo.",
    ".ooooooooo",
    "oowdddddwo",
    "o.wdhhpddw",
    "..wdhppddw",
    "..wiipppiw",
    "..wiiiiiiw",
    "..wliiiilw",
    "..wwllllww",
    "...wwwwwo.",
    "....ooo...",
};

inline const std::vector<std::string> eye_lashes = {
    "o...oooooo.",
    ".ooooooooooo",
    "..oowdddddwo",
    "..o.wdhhpddw",
    "....wdhppddw",
    "....wiipppiw",
    "....wiiiiiiw",
    "....wliiiilw",
    "....wwllllww",
    "....owwwwwo.",
    ".....oooo...",
};

inline const std::vector<std::string> eye_sharp = {
    "oooo......",
    ".ooooooo..",
    "..oooooooo",
    "..wdhpddwo",
    "..wihppiw.",
    "..wiiiiiw.",
    "...wllllw.",
    "....oooo..",
};

// The blank first row is an offset: it lowers the heavy lid by one pixel against the picture's
// top, as the longer blank runs do for the closed, happy and pain eyes.
inline const std::vector<std::string> eye_smug = {
    "..........",
    ".oooooooo.",
    "oooooooooo",
    "o.wdhpddwo",
    "..wiippiw.",
    "..wllllww.",
    "...oooo...",
};

inline const std::vector<std::string> eye_adult = {
    "..ooooo.",
    ".ooooooo",
    "o.wdhpdw",
    "..wippiw",
    "..wwllw.",
    "...ooo..",
};

inline const std::vector<std::string> eye_wide = {
    "..oooooo..",
    ".oowwwwoo.",
    "owwwwwwwwo",
    "owwwwwwwwo",
    "owwwppwwwo",
    "owwwppwwwo",
    "owwwwwwwwo",
    ".owwwwwwo.",
    "..oooooo..",
};

inline const std::vector<std::string> eye_blank = {
    "...oooo...",
    ".oowwwwoo.",
    ".owwwwwwo.",
    "owwwwwwwwo",
    "owwwwwwwwo",
    ".owwwwwwo.",
    ".oowwwwoo.",
    "...oooo...",
};

// A downward curve: corners on row 4, lowest part on row 6, lashes under it. eye_happy bends the
// other way, with its middle above the corners.
inline const std::vector<std::string> eye_closed = {
    "..........",
    "..........",
    "..........",
    "..........",
    "o........o",
    ".oo....oo.",
    "...oooo...",
    "..o..o....",
};

inline const std::vector<std::string> eye_happy = {
    "..........",
    "..........",
    "..........",
    "...oooo...",
    ".oo....oo.",
    "o........o",
};

// A point aimed at the nose: '>' for the left eye, which mirroring turns into '<' for the right
// one.
inline const std::vector<std::string> eye_pain = {
    "..........",
    "..........",
    "ooo.......",
    "..ooo.....",
    "....oooo..",
    "..ooo.....",
    "ooo.......",
};

const std::vector<std::string>& eye_rows(Eyes e);
// The order here is free, since mouth_rows matches by name, but a new value also needs a case
// there, or it gets the sleeping mouth.
enum class Mouth { Smile, Talk, Grin, Shout, Flat, Frown, Smirk, Oh, Wavy, Sleep, Gentle };
const std::vector<std::string>& mouth_rows(Mouth m);

inline const std::vector<std::string> sparkle_rows = {
    "...o...",
    "...y...",
    "..yhy..",
    "oyhhhyo",
    "..yhy..",
    "...y...",
    "...o...",
};

inline const std::vector<std::string> sleep_rows = {
    "oooooo...........",
    "....o............",
    "...o.............",
    "..o......ooooo...",
    ".o..........o....",
    "oooooo.....o.....",
    "..........o......",
    ".........ooooo...",
    "...............oo",
    "...............o.",
    "..............oo.",
};

inline const std::vector<std::string> sweat_rows = {
    "..o...",
    "..oo..",
    ".osso.",
    ".osso.",
    "osshso",
    "osssso",
    ".oooo.",
};

inline const std::vector<std::string> vein_rows = {
    "..oo.oo..",
    ".oo...oo.",
    "oo.....oo",
    "o.......o",
    ".........",
    "o.......o",
    "oo.....oo",
    ".oo...oo.",
    "..oo.oo..",
};

inline const std::vector<std::string> tear_rows = {
    ".t.",
    "tht",
    "ttt",
    ".t.",
};

}  // namespace face_art
