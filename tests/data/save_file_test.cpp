// Save files: the byte image, short and missing files, the slot list line, failed and fallback writes.
#include "data/save_file.h"
#include "data/saved_state.h"

#include "support/in_folder.h"
#include "support/read_only_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

// Gives each test its own folder and cleared game state. write_save and read_save take just a path
// and work on the globals roster, world_state and event_flags, so values left by an earlier test
// would otherwise end up in the next one's file.
class SaveFile : public ::testing::Test {
protected:
    void SetUp() override {
        in_folder.emplace(this_test_folder("save_fixture_"));
        folder = in_folder->path();
        std::memset(roster, 0, sizeof roster);
        world_state = WorldState{};
        event_flags = EventFlags{};
    }
    void TearDown() override { in_folder.reset(); }
    // Page and number count from 0 here, while the folder name counts from 1: slot(0, 0) is
    // SAVE000001/000 and slot(499, 9) is SAVE000500/009. The folder is made at once because one
    // test writes its file there directly, without write_save.
    SavePath slot(int page, int number) {
        SavePath path;
        save_path(page, number, path);
        ensure_save_directory(path);
        return path;
    }
    std::optional<InFolder> in_folder;
    std::filesystem::path folder;
};

TEST_F(SaveFile, IsTheByteImageOfTheThreeBlocksInTheirFolder) {
    roster[0].level = 4;
    roster[23].experience = 123456;
    world_state.gold = 987654;
    world_state.party[7] = 3;
    set_flag(500);
    SavePath path = slot(0, 0);
    write_save(path.file);
    std::filesystem::path file = folder / "SAVE000001" / "000";
    // The blocks follow each other without gaps: 2208 bytes of roster, 164 of world state from
    // offset 2208, and 128 of flags from 2372, which makes 2500. ASSERT stops here on another
    // size, since the offsets below would then mean nothing.
    ASSERT_EQ(std::filesystem::file_size(file), 2500u);
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes(2500);
    in.read(bytes.data(), 2500);
    EXPECT_EQ(std::memcmp(bytes.data(), roster, 2208), 0);
    EXPECT_EQ(std::memcmp(bytes.data() + 2208, &world_state, 164), 0);
    EXPECT_EQ(std::memcmp(bytes.data() + 2372, &event_flags, 128), 0);
    EXPECT_EQ(bytes[10], 4);
    int32_t gold = 0;
    // Offset 2284 is 76 bytes into the world state. Copying the bytes out avoids reading an
    // int32_t through a char pointer.
    std::memcpy(&gold, bytes.data() + 2284, 4);
    EXPECT_EQ(gold, 987654);
    // The temporary file beside the slot must be gone once the save has succeeded.
    EXPECT_FALSE(std::filesystem::exists(folder / "SAVE000001" / "000.new"));
}

TEST_F(SaveFile, LoadingRestoresEveryByteAndSavingTwiceKeepsTheSecond) {
    SavePath path = slot(499, 9);
    world_state.gold = 1;
    write_save(path.file);
    world_state.gold = 2;
    roster[1].hp = 77;
    write_save(path.file);
    // The expected roster is copied before the globals are wiped; after that, matching values can
    // have come just from the file.
    CharacterRecord expected_roster[roster_size];
    std::memcpy(expected_roster, roster, sizeof roster);
    std::memset(roster, 0, sizeof roster);
    world_state.gold = 0;
    read_save(path.file);
    EXPECT_EQ(world_state.gold, 2);
    EXPECT_EQ(std::memcmp(expected_roster, roster, sizeof roster), 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "SAVE000500" / "009"));
}

TEST_F(SaveFile, AShortFileFillsOnlyAsFarAsItReachesAndAMissingOneChangesNothing) {
    SavePath path = slot(0, 1);
    // 2210 bytes hold the whole roster and the first two bytes of the world state, so the file
    // ends right after the map number and before gold.
    std::vector<char> bytes(2210, 0);
    bytes[12] = 9;                        // character 0's hp
    bytes[2208] = 5;                      // the low byte of the map number
    std::ofstream(folder / "SAVE000001" / "001", std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    world_state.gold = 55;
    // The high byte starts as 1 to show that it gets replaced: had just the low byte been read,
    // the result would be 0x0105, or 261, instead of 5.
    world_state.map_number = 0x0100;
    read_save(path.file);
    EXPECT_EQ(roster[0].hp, 9);
    EXPECT_EQ(world_state.map_number, 5);  // both bytes of the word came from the file
    EXPECT_EQ(world_state.gold, 55);
    read_save(slot(0, 2).file);
    EXPECT_EQ(world_state.gold, 55);
}

TEST_F(SaveFile, SlotLinesShowCharacterZerosLevelAndHitPoints) {
    char line[slot_summary_capacity];
    SavePath empty = slot(0, 3);
    read_slot_summary(empty.file, line, sizeof line);
    EXPECT_STREQ(line, "データなし");
    roster[0].level = 0;
    roster[0].hp = 15;
    roster[0].max_hp = 22;
    write_save(empty.file);
    read_slot_summary(empty.file, line, sizeof line);
    EXPECT_STREQ(line, "LV   1  HP    15/  22");
    roster[0].level = 49;
    roster[0].hp = 550;
    roster[0].max_hp = 550;
    write_save(empty.file);
    read_slot_summary(empty.file, line, sizeof line);
    EXPECT_STREQ(line, "LV  50  HP   550/ 550");
}

#ifndef _WIN32  // Windows has no limit on a file's size that would stop a write partway
// Saves with gold 222 under a file size limit that stops the write at 1000 bytes, as a full disk would.
bool save_stopped_partway(const char* file) {
    rlimit saved_limit{};
    getrlimit(RLIMIT_FSIZE, &saved_limit);
    rlimit small = saved_limit;
    small.rlim_cur = 1000;
    sighandler_t saved_signal = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    world_state.gold = 222;
    bool written = write_save(file);
    setrlimit(RLIMIT_FSIZE, &saved_limit);
    std::signal(SIGXFSZ, saved_signal);
    return written;
}

TEST_F(SaveFile, AWriteThatFailsHalfwayKeepsThePreviousSave) {
    SavePath path = slot(0, 4);
    world_state.gold = 111;
    write_save(path.file);
    EXPECT_FALSE(save_stopped_partway(path.file));
    world_state.gold = 0;
    read_save(path.file);
    EXPECT_EQ(world_state.gold, 111);
    EXPECT_FALSE(std::filesystem::exists(folder / "SAVE000001" / "004.new"));
}

// Where the slot must be written over in place, a write stopped partway (a kill, a full disk) still
// leaves a whole save: the old bytes are written over, never emptied first.
TEST_F(SaveFile, AnInPlaceWriteStoppedPartwayLeavesAWholeSave) {
    SavePath path = slot(0, 7);
    world_state.gold = 111;
    write_save(path.file);
    std::filesystem::create_directories(folder / "SAVE000001" / "007.new");  // no file can be made beside it
    EXPECT_FALSE(save_stopped_partway(path.file));
    EXPECT_EQ(std::filesystem::file_size(folder / "SAVE000001" / "007"), uintmax_t(save_file_size));
    world_state.gold = 0;
    read_save(path.file);
    EXPECT_EQ(world_state.gold, 111);  // the part past the stop is the old save's
}
#endif

TEST_F(SaveFile, WhereNoFileCanBeMadeBesideTheSlotItIsOverwrittenInPlace) {
    SavePath path = slot(0, 5);
    world_state.gold = 111;
    write_save(path.file);
    // A folder in the way of the temporary file, as a page folder that may not be written is.
    std::filesystem::path in_the_way = folder / "SAVE000001" / "005.new";
    std::filesystem::create_directories(in_the_way);
    world_state.gold = 222;
    // With the temporary file impossible to create, the save still has to report success by
    // writing straight into the slot.
    EXPECT_TRUE(write_save(path.file));
    world_state.gold = 0;
    read_save(path.file);
    EXPECT_EQ(world_state.gold, 222);
    EXPECT_TRUE(std::filesystem::is_directory(in_the_way));  // not ours to remove
}

TEST_F(SaveFile, AWritableSlotInAReadOnlyPageFolderIsSaved) {
    SavePath path = slot(0, 6);
    world_state.gold = 111;
    write_save(path.file);
    std::filesystem::path page = folder / "SAVE000001";
    // Some users, such as root, can write despite the folder's permissions, and the test would
    // then prove nothing.
    if (!forbid_writing(page)) GTEST_SKIP() << "this user may write in any folder; run as another user to see this";
    world_state.gold = 222;
    write_save(path.file);
    // Write permission comes back before the checks, so the folder can be changed again whatever
    // they find.
    allow_writing(page);
    world_state.gold = 0;
    read_save(path.file);
    EXPECT_EQ(world_state.gold, 222);
}

}  // namespace
