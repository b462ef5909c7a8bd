#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Template.h"
#include "utility/Countdown.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

class NetSync;

/// The scoreboard: a child bar for each player whose nickname has arrived, best score first. It must start
/// before any player does.
class NetNickNameList final : public QyvBehaviour {
public:
    /// With the children "backgroundImage", "nickName" and "score", in the colour of the player's own bar.
    static constexpr const char* kTemplatePath = "Nick name bar";

    void OnNetSyncAdd(NetSync& sync);
    void OnNetSyncRemove(NetSync& sync);

private:
    struct Player {
        Handle<NetSync> sync;
        Handle<SceneObject> bar;
        Handle<Text> score;
    };

    void OnStart() override;
    void OnFrame() override;
    void AddBar(Player& player);

    std::shared_ptr<Template> nameBarPrefab;
    std::vector<Player> netSyncList;
    Countdown sortCountdown{0.5f};
};

}  // namespace brimblet
