#pragma once

#include <filesystem>
#include <random>
#include <string>

#include "runtime/core/Application.h"
#include "runtime/core/Debug.h"
#include "runtime/core/VirtualClockSource.h"
#include "runtime/core/World.h"

namespace testing_support {

// A fresh world for one test: the virtual clock, a temporary data folder
// (removed afterwards) and the app's data path pointing at it.
class TestWorld {
public:
    TestWorld() : m_dataDir(MakeDataDir()) {
        rt::Application::SetPersistentDataPath(m_dataDir.string());
        rt::Debug::SetEchoToStderr(false);
    }
    ~TestWorld() {
        std::error_code ignored;
        std::filesystem::remove_all(m_dataDir, ignored);
    }

    rt::World& World() { return m_world; }
    rt::VirtualClockSource& Clock() { return *m_world.VirtualClock(); }
    const std::filesystem::path& DataDir() const { return m_dataDir; }
    void Advance(double seconds) { m_world.Advance(seconds); }
    void Frames(int count) { m_world.RunFrames(count); }
    // As the front end does: each frame's picture takes the redraw request.
    void PresentEachFrame() {
        m_world.SetDrawStep([this] { m_world.ConsumeRedraw(); });
    }

private:
    static std::filesystem::path MakeDataDir() {
        std::random_device random;
        auto dir =
            std::filesystem::temp_directory_path() / ("velmora-test-" + std::to_string(random()));
        std::filesystem::create_directories(dir);
        return dir;
    }

    std::filesystem::path m_dataDir;
    rt::World m_world;
};

}  // namespace testing_support
