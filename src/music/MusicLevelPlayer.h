#pragma once
// Plays a music level: hands the game every marker of a game track once, as the time position
// of the music passes it. Follows the timeline player on its own object after every frame.
#include <functional>
#include <vector>

#include "music/GameTrack.h"
#include "platform/scene/Component.h"

namespace Platform {
class TimelinePlayer;
}

namespace MusicTool::Scripts {

using Data::GameTrack;
using Data::TrackMarkerData;

using MarkerEventDelegate = std::function<void(const std::vector<TrackMarkerData>&)>;

class ILevelTimeline {
public:
    virtual ~ILevelTimeline() = default;
    virtual void InstantiateLevel(const GameTrack& gameTrack) = 0;
    virtual void ClearLevel() = 0;
    virtual void SetTimePosition(double timePos) = 0;
};

class MusicLevelPlayer : public Platform::Component, public ILevelTimeline {
public:
    Platform::TimelinePlayer* TimelineDirector = nullptr;
    Platform::Transform* LevelContainer = nullptr;

    // Takes the timeline player of its own object and its own transform.
    void Init();

    // A game derives the player and builds and clears its level here.
    void InstantiateLevel(const GameTrack& gameTrack) override;
    void ClearLevel() override;

    // Every marker of every line, sorted by position, waits to be handed to `handler`.
    void PrepareEvents(const GameTrack& gameTrack, MarkerEventDelegate handler);
    // Hands `handler` the waiting markers at or before `timePos`, in position order, and forgets
    // them: a list on every call, empty when none was due. Going back brings none back.
    void SetTimePosition(double timePos) override;

    size_t WaitingMarkers() const { return _sortedMarkers.size() - _next; }

protected:
    void OnFirstFrame() override;
    // After the timeline player has advanced in the frame.
    void OnLateFrame() override;

private:
    MarkerEventDelegate _markerEventSender;
    std::vector<TrackMarkerData> _sortedMarkers;
    size_t _next = 0;  // markers before this one were handed over
    std::vector<TrackMarkerData> _dataListBuffer;
};

}  // namespace MusicTool::Scripts
