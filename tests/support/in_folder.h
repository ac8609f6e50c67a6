// Runs a test inside a fresh folder of its own under the working directory, and goes back afterwards:
// the game reads rozal.ini, its saves and its sounds from the current directory.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class InFolder {
public:
    explicit InFolder(const std::filesystem::path& name) : saved_(std::filesystem::current_path()) {
        folder_ = saved_ / name;
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
    }
    ~InFolder() { std::filesystem::current_path(saved_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

    const std::filesystem::path& path() const { return folder_; }

private:
    std::filesystem::path saved_;
    std::filesystem::path folder_;
};

// A folder name of its own for each test of a fixture: the prefix and the test's name.
inline std::string this_test_folder(const std::string& prefix) {
    return prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name();
}
