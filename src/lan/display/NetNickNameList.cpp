/*
 * Keeps one entry for each player that GameNetManager announces and gives it a bar once its
 * nickname has arrived. Places and scores on the bars are updated every frame, but the entries are
 * sorted again only when the half-second countdown runs out.
 */
#include "lan/display/NetNickNameList.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "lan/GameNetManager.h"
#include "lan/NetSync.h"
#include "utility/Functional.h"

namespace brimblet {
namespace {

constexpr std::size_t kMaxBars = 10;

}  // namespace

void NetNickNameList::OnNetSyncAdd(NetSync& sync) {
    netSyncList.push_back({.sync = sync});
}

void NetNickNameList::OnNetSyncRemove(NetSync& sync) {
    const auto player = std::find_if(netSyncList.begin(), netSyncList.end(),
                                     [&sync](const Player& each) { return each.sync == &sync; });
    if (player == netSyncList.end()) return;
    if (player->bar) player->bar->Destroy();
    netSyncList.erase(player);
}

void NetNickNameList::OnStart() {
    nameBarPrefab = Resources<Template>::Load(kTemplatePath);
    GameNetManager::Ins->onNetSyncAdd.Connect(*this, &NetNickNameList::OnNetSyncAdd);
    GameNetManager::Ins->onNetSyncRemove.Connect(*this, &NetNickNameList::OnNetSyncRemove);
}

void NetNickNameList::OnFrame() {
    if (sortCountdown.IfCountdownOverThenFlush()) {
        Functional::StableSort(netSyncList, [](const Player& a, const Player& b) {
            // Negative when a goes first: 500 for a and 300 for b give -200. IsScore allows no
            // negative score, so the difference cannot overflow, and equal scores keep their
            // order.
            return b.sync->score.Get() - a.sync->score.Get();
        });
    }
    int place = 0;
    for (std::size_t i = 0; i < std::min(netSyncList.size(), kMaxBars); ++i) {
        Player& player = netSyncList[i];
        // NetSync::Ins is awaited too, because AddBar compares with it to choose the colour.
        if (!player.bar && NetSync::Ins && !player.sync->nickNameOnAuthor.Get().empty()) AddBar(player);
        if (!player.bar) continue;
        // Counts bars and not entries, so a player still without a name leaves no gap.
        player.bar->SetSiblingIndex(place++);
        player.score->SetText(std::to_string(player.sync->score.Get()));
    }
}

void NetNickNameList::AddBar(Player& player) {
    SceneObject& bar = Spawn(*nameBarPrefab, {.parent = &Object()});
    const std::string_view marked = player.sync->nickNameOnAuthor.Get();
    // OnFrame has made sure that the name is not empty, so there is a mark to drop.
    bar.FindChild("nickName")->Get<Text>()->SetText(marked.substr(0, marked.size() - 1));
    if (player.sync != NetSync::Ins) bar.FindChild("backgroundImage")->Get<Image>()->SetColor(Color::White());
    player.bar = bar;
    player.score = bar.FindChild("score")->Get<Text>();
}

}  // namespace brimblet
