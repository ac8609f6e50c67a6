// Flags, the party and the new-game reset over the saved blocks.
#include "app/scene.h"
#include "data/saved_state.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Checks flags, party and new-game reset directly on the global saved blocks. These outlive a
// test, so the flag and party tests first put what they look at into a known state, such as zeroed
// flags or an emptied party. The reset test does the reverse: it changes the state, resets, and
// checks both what goes back and what stays.
void empty_party() {
    for (int16_t& slot : world_state.party) slot = empty_slot;
}

TEST(Flags, AgreeWithTheirByteAndMask) {
    struct Case {
        int16_t flag;
        int byte;
        uint8_t mask;
    };
    // Flag n is bit n % 8 of byte n / 8: 11 is byte 1, bit 3, mask 0x08, and 1023 is byte 127, bit
    // 7, mask 0x80.
    const Case cases[] = {{11, 1, 0x08}, {56, 7, 0x01}, {61, 7, 0x20}, {71, 8, 0x80}, {1023, 127, 0x80}};
    for (const Case& c : cases) {
        std::memset(&event_flags, 0, sizeof event_flags);
        set_flag(c.flag);
        EXPECT_EQ(event_flags.bytes[c.byte], c.mask) << "flag " << c.flag;
        EXPECT_TRUE(flag_is_set(c.flag));
        // For 56 the neighbour 55 lies in the byte before, so the byte border is tried too.
        EXPECT_FALSE(flag_is_set(int16_t(c.flag - 1)));
    }
}

TEST(Flags, NumbersOutsideTheBlockAreNeitherReadNorWritten) {
    std::memset(&event_flags, 0, sizeof event_flags);
    set_flag(-1);
    set_flag(1024);
    EXPECT_FALSE(flag_is_set(-8));
    EXPECT_FALSE(flag_is_set(1024));
    const EventFlags zero{};
    // The whole block is compared, so a number that wrapped round to a flag inside it would show.
    EXPECT_EQ(std::memcmp(&event_flags, &zero, sizeof zero), 0);
}

TEST(Party, JoinsFillTheLowestFreeSlotAndSetTheJoinedFlag) {
    std::memset(&event_flags, 0, sizeof event_flags);
    empty_party();
    // Slots 0 and 2 are taken, which leaves 1 as the lowest free one.
    world_state.party[0] = 0;
    world_state.party[2] = 0;
    world_state.check_pending = 0;
    add_party_member(2);
    EXPECT_EQ(world_state.party[1], 2);
    // The joined flag is 10 plus the member's number.
    EXPECT_TRUE(flag_is_set(12));
    EXPECT_EQ(roster[2].joined, 1);
    EXPECT_EQ(roster[2].hp, roster[2].max_hp);
    EXPECT_EQ(world_state.check_pending, 1);
}

TEST(Party, AFullPartyTakesNobody) {
    for (int16_t& slot : world_state.party) slot = 0;
    std::memset(&event_flags, 0, sizeof event_flags);
    add_party_member(1);
    for (int16_t slot : world_state.party) EXPECT_EQ(slot, 0);
    EXPECT_FALSE(flag_is_set(11));
}

TEST(Party, SlotsNamingNoRosterRecordReadAsEmpty) {
    empty_party();
    world_state.party[0] = 3;
    world_state.party[1] = 24;
    world_state.party[2] = -7;
    EXPECT_EQ(party_character(0), 3);
    EXPECT_EQ(party_character(1), empty_slot);
    EXPECT_EQ(party_character(2), empty_slot);
    // One past the last of the eight slots.
    EXPECT_EQ(party_character(8), empty_slot);
}

TEST(NewGame, ResetsTheStoryButKeepsOtherCharactersRecords) {
    add_party_member(1);
    roster[1].level = 7;
    world_state.previous_x = 33;
    set_flag(500);
    world_state.gold = 999;
    new_game_reset();
    EXPECT_EQ(world_state.map_number, 1);
    EXPECT_EQ(world_state.gold, 20);
    EXPECT_FALSE(flag_is_set(500));
    EXPECT_EQ(world_state.party[0], 0);
    for (int slot = 1; slot < party_slots; ++slot) EXPECT_EQ(world_state.party[slot], empty_slot);
    for (int i = 0; i < trail_length; ++i) {
        EXPECT_EQ(world_state.trail_x[i], 14);
        EXPECT_EQ(world_state.trail_y[i], 20);
    }
    EXPECT_EQ(roster[0].level, 0);
    EXPECT_EQ(roster[0].hp, 15);
    EXPECT_EQ(roster[1].level, 7);
    EXPECT_EQ(world_state.previous_x, 33);
    EXPECT_EQ(current_scene, Scene::Title);
}

}  // namespace
