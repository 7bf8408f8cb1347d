#pragma once
// A fresh headless engine per test, with the log captured.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Scenes.h"

namespace Platform::Testing {

class EngineFixture : public ::testing::Test {
protected:
    // Declared first so that it outlives the engine, whose teardown still writes callbacks here.
    std::vector<std::string> journal;
    Engine engine;
    ScopedLogCapture log;
};

// Writes "<name>.<callback>" into a shared journal for every callback it receives.
class Journal : public Component {
public:
    explicit Journal(std::vector<std::string>& out, std::string name = "j") : _out(out), _name(std::move(name)) {}
    int frames = 0;

protected:
    void OnCreate() override { Note("create"); }
    void OnActivate() override { Note("activate"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override {
        ++frames;
        Note("frame");
    }
    void OnLateFrame() override { Note("late"); }
    void OnDeactivate() override { Note("deactivate"); }
    void OnDestroyed() override { Note("destroyed"); }

private:
    void Note(const char* what) { _out.push_back(_name + "." + what); }
    std::vector<std::string>& _out;
    std::string _name;
};

}  // namespace Platform::Testing
