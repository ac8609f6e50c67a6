// Files under a folder named in Japanese, as a Japanese user name puts the game: the game's paths are
// the current directory's bytes with its own parts after them.
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Moves the process into a newly made folder, builds paths from what current_directory reports,
// and takes a file through create, write, read and free. This helper gives the folder's name as
// UTF-8 bytes for comparison with that report.
std::string utf8(const std::filesystem::path& path) {
    std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

TEST(Files, AFolderNamedInJapaneseWorksAsTheCurrentDirectory) {
    const std::filesystem::path saved = std::filesystem::current_path();
    const std::filesystem::path folder = saved / std::filesystem::path(u8"ゆうしゃ");
    // Clears what a run that stopped at a failed ASSERT may have left; otherwise the page would
    // already exist.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);

    char directory[1024];
    ASSERT_GT(current_directory(directory, sizeof directory), 0u);
    EXPECT_EQ(std::string(directory), utf8(folder));
    const std::string page = std::string(directory) + "\\SAVE000001";
    EXPECT_FALSE(path_exists(page.c_str()));
    ASSERT_TRUE(create_directory(page.c_str()));
    EXPECT_TRUE(path_exists(page.c_str()));
    const std::string slot = page + "\\000";
    const char bytes[] = "セーブ";
    // The size includes the closing zero byte, so the comparison after reading covers a zero in
    // the data too.
    ASSERT_TRUE(write_whole_file(slot.c_str(), bytes, sizeof bytes));
    size_t size = 0;
    unsigned char* read = read_whole_file(slot.c_str(), &size);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(read), size), std::string(bytes, sizeof bytes));
    free_file_data(read);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "SAVE000001" / "000"));

    // Leaves the folder before removing it, as Windows will not delete a current directory.
    std::filesystem::current_path(saved);
    std::filesystem::remove_all(folder);
}

TEST(Files, ACurrentDirectoryLongerThanTheBufferGivesNothing) {
    // Filled beforehand, so an empty string afterwards proves that the call wrote a terminator.
    char directory[4] = "xyz";
    EXPECT_EQ(current_directory(directory, sizeof directory), 0u);
    EXPECT_STREQ(directory, "");
}

}  // namespace
