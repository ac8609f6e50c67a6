// The installed game: started through its launcher from any folder, it plays and saves in the
// player's own game folder; the menu entry, the metadata and the icons are what desktops expect,
// and the .deb holds the same in Debian's layout.
#include "platform/platform.h"
#include "res/embedded_resources.h"
#include "support/walker.h"

#include <gtest/gtest.h>
#include <png.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Finished {
    int status;
    std::string output, errors;
};

std::string read_all(int descriptor) {
    std::string text;
    char chunk[4096];
    for (ssize_t got; (got = read(descriptor, chunk, sizeof chunk)) > 0;) text.append(chunk, size_t(got));
    close(descriptor);
    return text;
}

// Runs a program (found on the path) to its end with no input, the environment changed as a
// GameProgram's is.
Finished run_program(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    int output[2], errors[2];
    if (pipe(output) != 0 || pipe(errors) != 0) return {-1, "", "pipe"};
    pid_t pid = fork();
    if (pid == 0) {
        int nothing = open("/dev/null", O_RDONLY);
        dup2(nothing, STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        dup2(errors[1], STDERR_FILENO);
        close(output[0]);
        close(errors[0]);
        change_environment(environment);
        std::vector<std::string> copies = arguments;
        std::vector<char*> argv;
        for (std::string& argument : copies) argv.push_back(argument.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(output[1]);
    close(errors[1]);
    Finished finished{0, read_all(output[0]), read_all(errors[0])};
    int status = 0;
    waitpid(pid, &status, 0);
    finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return finished;
}

// The player's folders, under /tmp and removed afterwards. fontconfig leaks what it reads from its
// configuration when the home folder's path is long (past a hundred bytes or so), and the sanitizer
// build would count that against the game: a build folder can be that deep.
struct PlayerFolders {
    fs::path path;
    PlayerFolders() {
        char name[] = "/tmp/rozal player XXXXXX";
        if (mkdtemp(name) != nullptr) path = name;
    }
    ~PlayerFolders() {
        if (!path.empty()) fs::remove_all(path);
    }
};

// The game installed by its own install rules under a staging root (as a package build stages it),
// with a home folder and a folder to start from. Every path holds characters a shell would act on.
class InstalledGame : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(players.path.empty());
        root = fresh_folder(std::string("install ") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        home = players.path / "home of 'a' player";
        start_folder = root / "started here";
        Finished install = run_program({ROZAL_CMAKE_COMMAND, "--install", ROZAL_BUILD_FOLDER, "--prefix", prefix},
                                       {"DESTDIR=" + (root / "staged").string()});
        ASSERT_EQ(install.status, 0) << install.output << install.errors;
        fs::create_directories(home);
        fs::create_directories(start_folder);
    }

    GameProgram launcher(const std::string& data_home_setting) const {
        return launcher(data_home_setting, installed("bin/rozal"));
    }
    GameProgram launcher(const std::string& data_home_setting, const fs::path& path) const {
        return {path.string(), {"HOME=" + home.string(), data_home_setting}};
    }
    fs::path installed(const std::string& path) const { return root / "staged" / prefix.substr(1) / path; }

    const std::string prefix = "/opt/rozal $(game) *";
    PlayerFolders players;
    fs::path root, home, start_folder;
};

TEST_F(InstalledGame, PlaysWithMusicAndSavesInThePlayersOwnFolder) {
    // The launcher as a player may reach it: through a link of their own, relative to where it stands.
    fs::create_directories(root / "links");
    fs::create_symlink(fs::relative(installed("bin/rozal"), root / "links"), root / "links/rozal");
    struct Case {
        std::string data_home_setting;
        fs::path game_folder;
        fs::path program;
    } cases[] = {
        {"XDG_DATA_HOME", home / ".local/share/rozal", installed("bin/rozal")},
        {"XDG_DATA_HOME=" + (players.path / "data $HOME").string(), players.path / "data $HOME/rozal",
         installed("bin/rozal")},
        // Only an absolute base counts.
        {"XDG_DATA_HOME=relative/data", home / ".local/share/rozal", installed("bin/rozal")},
        {"XDG_DATA_HOME", home / ".local/share/rozal", root / "links/rozal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data_home_setting + " " + c.program.string());
        fs::remove_all(c.game_folder);
        {
            DriverProcess game(start_folder, {"--seed", "1"}, launcher(c.data_home_setting, c.program));
            start_walking(game);
            nlohmann::json music = game.state()["music"];
            EXPECT_NE(music["track"], "");
            EXPECT_NE(music["state"], "Stopped");  // the tunes were found through the links
            EXPECT_EQ(game.send("save 1 0"), "ok");
            EXPECT_EQ(game.send("quit"), "ok");
            EXPECT_EQ(game.wait(), 0);
        }
        EXPECT_EQ(fs::file_size(c.game_folder / "SAVE000001/000"), 2500u);
        for (const char* part : {"Sound", "SE"}) {
            EXPECT_TRUE(fs::is_symlink(c.game_folder / part)) << part;
            EXPECT_TRUE(fs::equivalent(c.game_folder / part, installed(std::string("share/rozal/") + part))) << part;
        }
        EXPECT_TRUE(fs::is_empty(start_folder));
    }
}

TEST_F(InstalledGame, ALinkLeadingNowhereIsMadeAgainAndThePlayersOwnFolderStays) {
    fs::path game_folder = home / ".local/share/rozal";
    fs::create_directories(game_folder / "SE");
    std::ofstream(game_folder / "SE/Kettei.wav") << "the player's own";
    fs::create_directory_symlink(root / "an old installation/Sound", game_folder / "Sound");
    {
        DriverProcess game(start_folder, {"--seed", "1"}, launcher("XDG_DATA_HOME"));
        EXPECT_EQ(game.send("quit"), "ok");
        EXPECT_EQ(game.wait(), 0);
    }
    EXPECT_TRUE(fs::equivalent(game_folder / "Sound", installed("share/rozal/Sound")));
    EXPECT_FALSE(fs::is_symlink(game_folder / "SE"));
    EXPECT_EQ(fs::file_size(game_folder / "SE/Kettei.wav"), 16u);
}

TEST_F(InstalledGame, AGameFolderThatCannotBeMadeStopsTheLauncherWithOneLine) {
    std::ofstream(root / "a file") << "not a folder";
    Finished run = run_program({installed("bin/rozal").string(), "--headless"},
                               {"HOME=" + home.string(), "XDG_DATA_HOME=" + (root / "a file/data").string()});
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.output, "");  // no game started
    EXPECT_EQ(run.errors, "rozal: cannot make the game folder " + (root / "a file/data/rozal").string() + "\n");
}

TEST_F(InstalledGame, AGameFolderTooDeepForTheGameStopsTheLauncherWithOneLine) {
    fs::path deep = root;
    for (int level = 0; level < 3; ++level) deep /= std::string(200, 'd');
    Finished run = run_program({installed("bin/rozal").string(), "--headless"}, {"HOME=" + home.string(), "XDG_DATA_HOME=" + deep.string()});
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.output, "");  // no game started
    EXPECT_EQ(run.errors, "rozal: the game folder " + (deep / "rozal").string() + " is too deep for the game (at most 494 bytes)\n");
}

TEST_F(InstalledGame, TheMenuEntryAndTheMetadataPassTheirValidators) {
    for (const std::vector<std::string>& check : {
             std::vector<std::string>{"desktop-file-validate", installed("share/applications/" ROZAL_APP_ID ".desktop")},
             std::vector<std::string>{"appstreamcli", "validate-tree", "--no-net", installed("").string()},
         }) {
        Finished run = run_program(check, {});
        EXPECT_EQ(run.status, 0) << check[0] << ": " << run.output << run.errors;
    }
}

// Every icon is the window's icon scaled by a whole step: each block of pixels is one of its pixels.
TEST_F(InstalledGame, TheIconsAreTheWindowIconScaledByWholeSteps) {
    use_resources(embedded_resources, embedded_resource_count);
    BitmapHandle icon = load_bitmap_resource("ICON_KUMO");
    ASSERT_NE(icon, nullptr);
    ContextHandle context = create_memory_context();
    select_bitmap(context, icon);
    int32_t width = 0, height = 0;
    const uint32_t* pixels = context_pixels(context, &width, &height);
    for (int size : {32, 64, 128, 256}) {
        std::string path = installed("share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) +
                                     "/apps/" ROZAL_APP_ID ".png");
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << path;
        EXPECT_EQ(image.width, png_uint_32(size));
        EXPECT_EQ(image.height, png_uint_32(size));
        image.format = PNG_FORMAT_RGB;
        std::vector<png_byte> picture(PNG_IMAGE_SIZE(image));
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, picture.data(), 0, nullptr)) << path;
        int wrong = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                uint32_t expected = pixels[(y * height / size) * width + x * width / size];
                const png_byte* got = &picture[(size_t(y) * size + x) * 3];
                wrong += (uint32_t(got[0]) << 16 | uint32_t(got[1]) << 8 | got[2]) != (expected & 0xFFFFFFu);
            }
        EXPECT_EQ(wrong, 0) << size;
    }
    select_bitmap(context, nullptr);
    delete_context(context);
    delete_bitmap(icon);
    use_resources(nullptr, 0);
}

// The package made from the same rules, unpacked as dpkg would lay it out, starts from /usr/games.
TEST(DebianPackage, LintianFindsNoErrorAndTheGameStartsFromDebiansLayout) {
    fs::path folder = fresh_folder("debian package");
    Finished pack = run_program({ROZAL_CPACK_COMMAND, "--config", ROZAL_BUILD_FOLDER "/CPackConfig.cmake", "-G", "DEB",
                                 "-B", folder.string()},
                                {});
    ASSERT_EQ(pack.status, 0) << pack.output << pack.errors;
    fs::path package;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".deb") package = entry.path();
    ASSERT_FALSE(package.empty());
    Finished lint = run_program({"lintian", "--fail-on", "error", package.string()}, {});
    EXPECT_EQ(lint.status, 0) << lint.output << lint.errors;

    PlayerFolders players;
    ASSERT_FALSE(players.path.empty());
    fs::path unpacked = folder / "unpacked", home = players.path / "home";
    ASSERT_EQ(run_program({"dpkg-deb", "--extract", package.string(), unpacked.string()}, {}).status, 0);
    {
        DriverProcess game(folder / "started here", {"--seed", "1"},
                           {(unpacked / "usr/games/rozal").string(), {"HOME=" + home.string(), "XDG_DATA_HOME"}});
        EXPECT_EQ(game.send("quit"), "ok");
        EXPECT_EQ(game.wait(), 0);
    }
    EXPECT_TRUE(fs::equivalent(home / ".local/share/rozal/Sound", unpacked / "usr/share/rozal/Sound"));
}

}  // namespace
