// The window back end inside a test, on SDL's stand-in devices: no display (the dummy video driver), the
// audio as the environment given asks. The tests around it go on with the headless back end afterwards.
#pragma once

#include "platform/platform.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

class SdlBackend {
public:
    using Environment = std::vector<std::pair<std::string, std::string>>;

    explicit SdlBackend(const Environment& environment) : environment_(environment) {
        environment_.insert(environment_.begin(), {"SDL_VIDEODRIVER", "dummy"});
        for (const auto& [name, value] : environment_) setenv(name.c_str(), value.c_str(), 1);
        platform_stop();
        started_ = platform_start(Backend::Window);
    }
    ~SdlBackend() {
        platform_stop();
        for (const auto& [name, value] : environment_) unsetenv(name.c_str());
        platform_start(Backend::Headless);
    }
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool started() const { return started_; }

private:
    Environment environment_;
    bool started_ = false;
};
