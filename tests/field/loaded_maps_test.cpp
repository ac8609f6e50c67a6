// Every map as a map load builds it, pinned by fingerprint: the tile grid (and so what may be walked), the
// object table with no flag set, the encounter table and the header. A map changed on purpose takes the
// new fingerprints from the failure message.
#include "data/saved_state.h"
#include "events/event_command.h"
#include "field/field_scene.h"
#include "field/map_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iomanip>
#include <sstream>
#include <string>

namespace {

// One hash for each of the four global records that load_map fills, kept apart so that a failure
// tells which part of the map changed.
struct LoadedMap {
    uint64_t tiles, objects, encounters, header;
};

const LoadedMap pinned[map_count] = {
    {0x4a1f8bb1994a8876, 0x1f20f0f796adad8a, 0x09a8b17440b0380c, 0x1e8708dc41e683cc},  //  0
    {0x2c9e5cdf40773a51, 0xfd4c3cca99ad040b, 0x4d9b366695c072f9, 0xcaa7919f7f2f113c},  //  1
    {0xdf06313dce55afac, 0x7cbb2cebb4756e6e, 0xf6aab7109f065bf9, 0x98aad913f3668c43},  //  2
    {0x4db8ad4cbc5607d1, 0x98d1020d43dcfc3a, 0xf6aab7109f065bf9, 0x2f21ce995ab9394a},  //  3
    {0x4bfca0fe006e1c47, 0x1405e100fa20eaf6, 0xf6aab7109f065bf9, 0xe5c0153b0cb376ab},  //  4
    {0xf6b4a63df8f3f8bb, 0x05f222c11f737735, 0xf6aab7109f065bf9, 0x0cfcaed2b80731dd},  //  5
    {0x24c32218627be48c, 0x63a70833a3445d62, 0xf6aab7109f065bf9, 0xc6c38ebaec03ee4f},  //  6
    {0x9ad1de25367a1929, 0x3dd594fdf6950b6d, 0x4a7d4c11986c3d4d, 0xa4688052359da336},  //  7
    {0x94a7f4762f164c99, 0x1e0592dc22233bba, 0x4be26fc39883bb4d, 0x70e24f49023a00ca},  //  8
    {0x93bb53b36bf049fd, 0xe5197cf28b372e8e, 0x9531e5634c9470bc, 0xdbacbc188fc9ad86},  //  9
    {0xb2fa85cfb6fc7668, 0x2c33c6fb41aa1617, 0x76d17bd70ea91993, 0x55f175d887aa6d5e},  // 10
    {0x530f673eba1ad9f4, 0x90ca355aff903686, 0xaf2de48274e334bc, 0x3c94b9bdb3aa8205},  // 11
    {0x42f906b428248774, 0xade765398a7dd926, 0xd4f2dcd2291ac93f, 0x1637b011ff7d0fd6},  // 12
    {0xf92b47f3b6409745, 0x271204a46db4da85, 0x8d7af4d8070209c7, 0x91d458330124a982},  // 13
    {0x009dcaf80a7f5e76, 0x62853c874a53a196, 0xf6aab7109f065bf9, 0x2d8e434e62dbdfac},  // 14
    {0x4acc289a434f6103, 0xf12f7856f99d40e3, 0xf6aab7109f065bf9, 0xc69637211feb1437},  // 15
    {0xc6471e9db46fa61b, 0x161cd8953cad954a, 0x0660890a92202135, 0x42d89342fc311344},  // 16
    {0xee4c3d36496f98b7, 0x00b567337c0eeca6, 0xf77bb67c145d6b7c, 0x833a1500e9f9885b},  // 17
    {0xe8d9da1337a89624, 0x853e3558a4dc4ea5, 0xa16dcb678f26544d, 0xdc58313c007815cd},  // 18
    {0x0f8abe340cbc267b, 0xb8b0a88c90e105e5, 0x6d8d38375e9970ed, 0x56829824b8d21ee1},  // 19
};

// FNV-1a over the record's bytes; the records hold only integers, so there is no padding to read.
template <class Record>
uint64_t fingerprint(const Record& record) {
    // The hash covers the record's raw memory. Changing a field's type, its order or an array's
    // length therefore changes the fingerprints even when the map content is the same, and the
    // byte order of the machine counts too.
    unsigned char bytes[sizeof record];
    std::memcpy(bytes, &record, sizeof record);
    uint64_t hash = 14695981039346656037ull;
    // The byte is mixed in before the multiplication, which is what makes this the 1a variant.
    // Unsigned overflow wraps modulo 2^64, as the algorithm expects.
    for (unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

std::string hex(uint64_t value) {
    std::ostringstream text;
    // The width applies just to the next item written, so it must follow the "0x" prefix. It keeps
    // leading zeros: map 14's tile hash prints as 0x009dcaf80a7f5e76, ready to paste into the
    // table.
    text << "0x" << std::hex << std::setw(16) << std::setfill('0') << value;
    return text.str();
}

LoadedMap load_fresh(int map) {
    // Flags and a pending command left by earlier tests could alter what gets loaded, so they are
    // cleared first. The map number is set after world_state is reset, since the reset would wipe
    // it, and before load_map, which depends on it.
    event_flags = EventFlags{};
    clear_command();
    world_state = WorldState{};
    world_state.map_number = int16_t(map);
    load_map();
    // The records are globals that the next load overwrites, so they are hashed at once and just
    // the hashes are kept.
    return {fingerprint(tile_grid), fingerprint(object_table), fingerprint(encounter_table), fingerprint(map_header)};
}

TEST(LoadedMaps, BuildTheSameRecordsAsWhenPinned) {
    for (int map = 0; map < map_count; ++map) {
        LoadedMap loaded = load_fresh(map);
        // This has the layout of a row in the pinned table, so the text from a failure can replace
        // that row whole.
        std::string now = "{" + hex(loaded.tiles) + ", " + hex(loaded.objects) + ", " + hex(loaded.encounters) + ", " +
                          hex(loaded.header) + "}";
        // These are expectations rather than assertions, so one run reports every changed map and
        // record instead of stopping at the first.
        EXPECT_EQ(loaded.tiles, pinned[map].tiles) << "map " << map << " tiles; now " << now;
        EXPECT_EQ(loaded.objects, pinned[map].objects) << "map " << map << " objects; now " << now;
        EXPECT_EQ(loaded.encounters, pinned[map].encounters) << "map " << map << " encounters; now " << now;
        EXPECT_EQ(loaded.header, pinned[map].header) << "map " << map << " header; now " << now;
    }
}

}  // namespace
