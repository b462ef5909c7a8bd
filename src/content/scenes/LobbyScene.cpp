/*
 * Builds the lobby in which a player picks a look and a nickname, then hosts a race or joins one.
 * The `LANPrepareUI` on the canvas is the centre: each builder takes it by reference, binds its
 * buttons to it and gives it the fields it has to update, so it must exist before them. The list
 * of hosts starts empty, with a searching animation behind it, and its entries come from a
 * template registered together with the scene.
 */
#include "content/scenes/LobbyScene.h"

#include <cmath>

#include "content/Sounds.h"
#include "content/menu/Scenery.h"
#include "content/panels/Chooser.h"
#include "content/race/RaceManager.h"
#include "content/ui/Kit.h"
#include "content/ui/Shell.h"
#include "engine/core/Resources.h"
#include "engine/scene/World.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/VerticalLayout.h"
#include "lan/RaceLimits.h"
#include "lan/lobby/HostListButton.h"
#include "lan/lobby/HostListPanelPerfectHeight.h"
#include "lan/lobby/LANPrepareUI.h"
#include "progress/Archive.h"
#include "progress/CoinSave.h"
#include "utility/SceneNames.h"

namespace brimblet::content {

using namespace ui;

namespace {

constexpr float kMargin = 24.0f;
constexpr float kPanelBottom = 28.0f;
constexpr float kPanelHeight = 972.0f;
constexpr float kEntryGap = 10.0f;
constexpr float kListHeight = HostListPanelPerfectHeight::kLeastHeight;

void BuildHostEntry(SceneObject& entry) {
    const float width = PanelWidth() - 2 * (kMargin + kEntryGap);
    // Narrower than the panel by the margin and half a gap's room on both sides, 68 in all. The
    // height leaves out the gap, which the list's layout puts back between entries.
    Put(entry, Center({width, HostListPanelPerfectHeight::kEntryHeight - kEntryGap}));
    const ButtonParts parts = AddPillButton(entry, theme::Paper, "play", 28);
    parts.button.Bind<&HostListButton::Click>(entry.Add<HostListButton>());
}

void AddTitleBar(SceneObject& canvas, LANPrepareUI& lobby) {
    SceneObject& bar = Node(canvas, "TopBar", Top({PanelWidth(), kTouchSize}, {0, -70}));
    RoundButton(bar, "BackButton", Left({76, 76}, {44, 0}), "back")
        .button.Bind<&LANPrepareUI::ClickBack>(lobby);
    Localized(Outlined(Label(bar, "Title", Fill(96, 0, 96, 0), 50), 5), "lanGame");
}

void AddNickName(SceneObject& panel, LANPrepareUI& lobby) {
    // Ends at 174 + 40 = 214, right where the field begins; the double margin indents it a little.
    lobby.nameText = Label(panel, "NameLabel", Row(174, 40, 2 * kMargin), 23, theme::Muted, TextAlign::Left);
    InputField& field = Field(panel, "NickName", Row(214, kTouchSize, kMargin), race::kMaxNickNameLength);
    // Connected before the field is handed over, so the lobby hears of each change from the start.
    field.changed.Connect(lobby, &LANPrepareUI::OnNickNameChange);
    lobby.nickNameInputField = field;
}

/// Rings that spread from the icon, for as long as nobody has been heard.
SceneObject& AddSearching(SceneObject& well) {
    constexpr int kRings = 3;
    constexpr float kSeconds = 2.4f;
    constexpr Vec2 kCentre{0, 44};
    SceneObject& searching = Node(well, "Searching");
    for (int i = 0; i < kRings; ++i) {
        Image& ring = Box(searching, "Ring", Center({250, 250}, kCentre), theme::Accent);
        // `ring` is captured by reference, which holds because the animator sits on the ring's own
        // object; `i` is copied, as the loop variable is gone by the time this runs.
        const auto pose = [&ring, i](float seconds) {
            // The rings are a third of a cycle apart. At 0.6 seconds ring 1 is at 0.25 + 0.33 =
            // 0.58, so its scale is about 0.73 and its alpha about 0.08.
            const float spread = std::fmod(seconds / kSeconds + static_cast<float>(i) / kRings, 1.0f);
            // A ring starts at 0.36 * 250 = 90 units, less than the badge's 96, so its jump back
            // to the start is hidden behind the badge.
            ring.Object().GetTransform().SetLocalScale(Vec3{0.36f + 0.64f * spread});
            ring.SetAlpha(0.2f * (1.0f - spread));
        };
        // The length equals the period used in the pose, so the loop closes without a jump;
        // another length would break the rhythm.
        ring.Object().Add<Animator>().AddState(
            {.name = "Spread", .length = kSeconds, .loops = true, .pose = pose});
    }
    Icon(Box(searching, "Badge", Center({96, 96}, kCentre), theme::Raised).Object(), "people",
         Center({54, 54}), theme::Accent);
    Localized(Label(searching, "Text", BottomRow(44, 56, kMargin), 26, theme::Muted), "searchingHosts");
    return searching;
}

void AddHostList(SceneObject& panel, LANPrepareUI& lobby) {
    // Taller than the list by one gap, which the view below takes off again.
    SceneObject& well =
        Box(panel, "Hosts", BottomRow(kMargin, kListHeight + kEntryGap, kMargin), theme::Sunken, 34).Object();
    lobby.searching = AddSearching(well);

    // Half a gap off the top and the bottom leaves a view exactly `kListHeight` high, the same as
    // the list at its least, so a short list has nothing to scroll.
    SceneObject& view = Node(well, "View", Fill(0, kEntryGap / 2, 0, kEntryGap / 2));
    // Hangs from the view's top edge and spans its width, so extra height goes downwards and the
    // first entry stays in place.
    SceneObject& list =
        Node(view, "List",
             {.size = {0, kListHeight}, .anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}});
    list.Add<HostListPanelPerfectHeight>();
    auto& layout = list.Add<VerticalLayout>();
    // Half a gap at each end and a whole one between entries make n entries take exactly n times
    // `kEntryHeight`.
    layout.padding = kEntryGap / 2;
    layout.spacing = kEntryGap;
    auto& scroll = view.Add<ScrollView>();
    scroll.axis = ScrollView::Axis::Vertical;
    scroll.content = RectTransform::Of(list);
    // Entries are added under this transform, where the layout stacks them.
    lobby.hostList = list.GetTransform();
}

void BuildLobby() {
    AddRaceManager();
    AddBackKey();
    AddButtonClickPool();
    AddMusic();
    World::Create("Record").Add<CoinSave>();

    SceneObject& canvas = NewCanvas("Lobby", order::Hud);
    auto& lobby = canvas.Add<LANPrepareUI>();
    AddScenery(canvas, Archive::HeroSkin());
    AddTitleBar(canvas, lobby);

    // `Bottom` takes the centre's height, so half the panel is added: 28 + 486 = 514.
    SceneObject& panel =
        Panel(canvas, "Panel", Bottom({PanelWidth(), kPanelHeight}, {0, kPanelBottom + kPanelHeight / 2}), 52)
            .Object();
    // The rows of the panel are placed by hand from its top: name at 174, field at 214, info at
    // 318 and host button at 416, while the host list is measured from the bottom. Changing one
    // height means moving those after it.
    AddChooser(panel, Row(kMargin + 4, kChooserButtonsHeight, kMargin));
    AddNickName(panel, lobby);
    lobby.lanGameInfo = Paragraph(panel, "Info", Row(318, 88, kMargin), 23, theme::Muted);
    const ButtonParts host =
        PillButton(panel, "HostButton", Row(416, 104, kMargin), theme::Accent, "people", 34);
    lobby.hostButton = host.button.Bind<&LANPrepareUI::ClickCreateHost>(lobby);
    AddHostList(panel, lobby);
}

}  // namespace

void RegisterLobbyScene() {
    // The template is stored under the path that `HostListButton` itself names, so a lookup by
    // that constant finds it.
    Resources<Template>::Register(HostListButton::kTemplatePath,
                                  Template{HostListButton::kTemplatePath, BuildHostEntry});
    World::RegisterScene(std::string(scenes::Lobby), BuildLobby);
}

}  // namespace brimblet::content
