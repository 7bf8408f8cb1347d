/*
 * Feeds the markers of a game track to a handler as playback time advances. PrepareEvents must
 * come first: it fills the sorted list that SetTimePosition works through from _next onwards. In
 * each late frame the timeline's current time drives that step.
 */
#include "music/MusicLevelPlayer.h"

#include <algorithm>

#include "platform/animation/TimelinePlayer.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace MusicTool::Scripts {

void MusicLevelPlayer::Init() {
    TimelineDirector = Object().Get<Platform::TimelinePlayer>();
    LevelContainer = &Tf();
}

void MusicLevelPlayer::InstantiateLevel(const GameTrack& /*gameTrack*/) {
    Platform::Log::Info("Override this to instantiate your level");
}

void MusicLevelPlayer::ClearLevel() { Platform::Log::Info("Override this to clear your level"); }

void MusicLevelPlayer::PrepareEvents(const GameTrack& gameTrack, MarkerEventDelegate handler) {
    // Calling this again drops the markers still waiting and starts from the first one.
    _markerEventSender = std::move(handler);
    _sortedMarkers.clear();
    _next = 0;
    for (const auto& group : gameTrack.groups)
        for (const auto& line : group.trackList)
            _sortedMarkers.insert(_sortedMarkers.end(), line.markers.begin(), line.markers.end());
    // Stable: markers at one position keep the order of their lines.
    std::stable_sort(_sortedMarkers.begin(), _sortedMarkers.end(),
                     [](const TrackMarkerData& a, const TrackMarkerData& b) { return a.position < b.position; });
}

void MusicLevelPlayer::SetTimePosition(double timePos) {
    // Without a handler nothing is consumed, and calling an empty std::function would throw.
    if (!_markerEventSender) return;
    _dataListBuffer.clear();
    // With markers at 1, 2, 2 and 5, time 2 hands over three and leaves _next at 3. Moved-out
    // entries stay in the list but are not read again.
    while (_next < _sortedMarkers.size() && _sortedMarkers[_next].position <= timePos)
        _dataListBuffer.push_back(std::move(_sortedMarkers[_next++]));
    // The buffer is reused by the next call, so a handler must copy what it wants to keep.
    _markerEventSender(_dataListBuffer);
}

void MusicLevelPlayer::OnFirstFrame() {
    // A timeline player set beforehand is kept, and Init is then not run.
    if (!TimelineDirector) Init();
}

void MusicLevelPlayer::OnLateFrame() {
    if (TimelineDirector) SetTimePosition(TimelineDirector->CurrentTime());
}

}  // namespace MusicTool::Scripts
