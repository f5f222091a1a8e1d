/*
 * Builds a whole test run and records what it does. The constructor sets the platform, subscribes
 * to the trace and the log, starts the backend, loads the settings and installs the phone, in that
 * order. Tests then run frames or wait for a condition, and read back copies of the trace and log
 * or the recorded host calls.
 */
#pragma once

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/core/Application.h"
#include "runtime/core/Debug.h"
#include "runtime/core/Time.h"
#include "runtime/core/Trace.h"
#include "runtime/platform/DevicePanel.h"
#include "runtime/platform/Settings.h"
#include "sim/BackendService.h"
#include "sim/CallLog.h"
#include "sim/Phone.h"
#include "support/TestWorld.h"

namespace testing_support {

// A world on the simulated phone (or in desktop mode) with the real
// loopback backend and the shipped settings pointing at it. Records the
// trace and every platform log line of the test.
class PhoneSession {
public:
    enum class Mode { Phone, Desktop };

    // Desktop mode changes only the platform that is set; the backend and the phone are set up
    // either way.
    explicit PhoneSession(Mode mode = Mode::Phone) {
        rt::Application::SetPlatform(mode == Mode::Phone ? rt::RuntimePlatform::Android
                                                         : rt::RuntimePlatform::Desktop);
        rt::Trace::SetSink([this](const nlohmann::ordered_json& event) {
            std::lock_guard lock(m_mutex);
            m_trace.push_back(event.dump());
        });
        rt::Debug::LogReceived() += m_logHandler;
        backend.Start();
        backend.RegisterSwitches(rt::DevicePanel::Instance());
        // Comes after Start because the settings need the address of the running backend, and
        // before the phone is installed.
        LoadSettings(backend.BaseUrl());
        phone = sim::Phone::Install();
        phone->AttachScreen();
    }
    ~PhoneSession() {
        // Both callbacks capture `this`, so they are taken off before the lists they fill are
        // destroyed.
        rt::Debug::LogReceived() -= m_logHandler;
        rt::Trace::SetSink(nullptr);
    }

    // The shipped settings with the backend's base address replaced.
    static void LoadSettings(const std::string& baseUrl,
                             const nlohmann::json& patch = nlohmann::json::object()) {
        std::ifstream in(VELMORA_CONFIG_DIR "/settings.json");
        nlohmann::json settings = nlohmann::json::parse(in);
        settings["backend"]["baseUrl"] = baseUrl;
        // Merged after the address, so a patch can replace that too; a null in the patch removes
        // its key.
        settings.merge_patch(patch);
        rt::Settings::Instance().LoadText(settings.dump(), "test settings");
    }

    void Advance(double seconds) { test.Advance(seconds); }
    void Frames(int count) { test.Frames(count); }

    // Runs frames until the condition holds or the virtual time is up.
    // Between frames it gives loopback answers a moment to arrive.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 15.0) {
        // The limit is in virtual time. The condition is checked before the limit, so it is tried
        // at least once, even with zero seconds.
        const double end = rt::Time::RunningTimeExact() + seconds;
        while (!condition()) {
            if (rt::Time::RunningTimeExact() >= end)
                return false;
            test.Frames(1);
            // Frames move only the virtual clock, while the backend's answers need real time to
            // arrive.
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return true;
    }

    std::vector<std::string> TraceLines() const {
        std::lock_guard lock(m_mutex);
        return m_trace;
    }
    std::vector<std::string> LogLines() const {
        std::lock_guard lock(m_mutex);
        return m_log;
    }
    int CountLog(const std::string& text) const {
        int count = 0;
        // Counts lines equal to the whole text, not lines that contain it.
        for (const auto& line : LogLines())
            count += line == text ? 1 : 0;
        return count;
    }
    std::vector<sim::HostCall> HostCalls(const std::string& target,
                                         const std::string& method) const {
        return sim::CallLog::Instance().CallsTo(target, method);
    }

    // Members are destroyed in reverse order: the phone pointer goes before the world, and the
    // backend last.
    sim::BackendService backend;
    TestWorld test;
    std::shared_ptr<sim::Phone> phone;

private:
    // Guards both lists below; mutable so that the const readers can lock it.
    mutable std::mutex m_mutex;
    std::vector<std::string> m_trace;
    std::vector<std::string> m_log;
    rt::Handler<rt::LogLevel, const std::string&> m_logHandler{
        [this](rt::LogLevel, const std::string& text) {
            std::lock_guard lock(m_mutex);
            m_log.push_back(text);
        }};
};

}  // namespace testing_support
