// Every in-process test runs against the headless devices.
#include "platform/platform.h"

#include <gtest/gtest.h>

namespace {

class HeadlessEnvironment : public ::testing::Environment {
public:
    void SetUp() override { platform_start(Backend::Headless); }
    void TearDown() override { platform_stop(); }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new HeadlessEnvironment);

}  // namespace
