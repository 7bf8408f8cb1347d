#pragma once
// Mixer groups in a tree, each with a level in decibels; some levels are exposed under a name.
#include <string>
#include <unordered_map>
#include <vector>

namespace Platform {

class AudioMixer {
public:
    AudioMixer();  // a "Master" group with "SFX" and "Music" under it
    void AddGroup(std::string name, std::string parent);
    void Expose(std::string parameter, std::string group);
    // False when no group exposes `parameter`: the caller decides how to report it.
    bool SetFloat(const std::string& parameter, float decibels);
    bool GetFloat(const std::string& parameter, float& decibels) const;
    // Linear gain of a group, through its parents; unknown groups play through "Master".
    float Gain(const std::string& group) const;

private:
    struct Group {
        std::string parent;
        float decibels = 0;
    };
    std::unordered_map<std::string, Group> _groups;
    std::unordered_map<std::string, std::string> _exposed;
};

}  // namespace Platform
