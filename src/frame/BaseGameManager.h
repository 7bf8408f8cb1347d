#pragma once
// The framework knows the game only through this base: the game derives its own manager, places
// it in the main scene, and the core manager calls it at fixed moments of the start-up, the tick
// and the level life cycle.
#include "platform/math/Vec.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace Platform {
class SceneObject;
}

namespace Core {

class CoreGameManager;
class BaseData;
class BaseUIManager;
class BaseCameraManager;
class ColliderLink;
class InfoTutorial;

class BaseGameManager : public Platform::Component {
public:
    // Empty until the base load-at-start has run.
    CoreGameManager* GameCore() const { return _gameCore; }

    virtual bool IsGameRunning() { return true; }
    virtual BaseData* GetDatas() = 0;
    virtual BaseUIManager* GetUIManager() = 0;
    virtual BaseCameraManager* GetCameraManager() = 0;
    // An override runs this first, then does its own work.
    virtual Platform::Routine coroutineLoadAtStart(CoreGameManager& gameCore_);
    virtual Platform::Routine ctrn_NewGame() = 0;
    virtual void InitOffline() {}
    virtual int GetNbMaxLevel() = 0;
    virtual int GetNbMaxObstacleForLevel(int level) = 0;
    virtual int GetNbMaxBonusForLevel(int level) = 0;
    virtual void DoUpdate() = 0;
    virtual void DoFixedUpdate() {}
    // Before the pause flag changes.
    virtual void TogglePause(bool /*isPaused*/) {}
    // Unpauses the game; an override that skips the base must unpause itself.
    virtual void OnTutorialHide(InfoTutorial& iTutoShown_, bool isChain_);
    virtual void CompletedLevel() {}
    virtual void FailedLevel() {}
    // Contact routing: true when the contact counts, that is while the game runs. A game's
    // override calls the base first and does nothing more on false.
    virtual bool OnFinalTriggerEnter2D(ColliderLink& colLinkTrigger_, Platform::Collider2D& colOther);
    virtual bool OnFinalTriggerEnter(ColliderLink& colLinkTrigger_, Platform::Collider& colOther);
    virtual bool OnFinalTriggerStay(ColliderLink& colLinkTrigger_, Platform::Collider& colOther);
    virtual bool OnFinalCollisionEnter(ColliderLink& colLink_, const Platform::Collision& collisionOther_);
    virtual void OnRealGameStarts() {}
    virtual bool IsShowQuest() { return true; }
    virtual bool IsInGameTutoActive() { return false; }
    virtual bool IsPlayerPlaying() { return true; }
    virtual void SetIsPlayerPlaying(bool /*value*/) {}
    virtual Platform::Vec3 PosChar() { return Platform::Vec3::Zero(); }

    int LayerToDebug() const { return _layerToDebug; }

    static constexpr const char* kMsgLoadAtStart = "[BaseGameManager] ***** LOAD AT START ***** FRAME: ";

protected:
    // The routing shared by the four contact operations, on the objects in contact. `header`
    // opens the trace line, `otherLabel` names the other side ("\n->Other:").
    bool RouteContact(const char* header, const char* otherLabel, ColliderLink& link, const Platform::SceneObject* other);

    int _layerToDebug = -1;

private:
    CoreGameManager* _gameCore = nullptr;
};

}  // namespace Core
