#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Runtime;
class SceneObject;
class Text;
}  // namespace engine

// The tomb scenes: many copies on trigger boxes, each playing the role its `Items` number gives
// when the player character (tag "Animal") enters: 1, 2 the green items, 3, 4 the red ones, 5 the
// map, 6..9 the four tombs of the colour puzzle, 10, 11, 12 the end points that store "GameSaves"
// 2, 4, 7 and open the loading scene. Once the four items are collected a tomb shows the colour
// panel, whose buttons colour the tomb entered last; green, red, green, red at the tombs 6..9
// shows the success effect.
class Mission2 : public engine::Component {
public:
    // Shared by every copy; each copy's start resets the first three. DamboItem, the tomb
    // entered last, keeps its value from scene to scene.
    struct Shared {
        int button_active = 0;  // items collected in this visit
        int numb = 1;           // the next green count to show
        int Pinknumb = 1;       // the next red count to show
        int DamboItem = 1;
    };
    static Shared& shared(engine::Runtime& runtime);

    static constexpr int kTombs = 4;
    static constexpr int kFirstTomb = 6;

    engine::Handle<engine::SceneObject> GreenItem1;
    engine::Handle<engine::SceneObject> GreenItem2;
    engine::Handle<engine::SceneObject> RedItem3;
    engine::Handle<engine::SceneObject> RedItem4;
    engine::Handle<engine::SceneObject> Other_GreenItem;
    engine::Handle<engine::SceneObject> Other_RedItem;
    engine::Handle<engine::SceneObject> Other_Map;
    engine::Handle<engine::SceneObject> Dambaran_Green1;
    engine::Handle<engine::SceneObject> Dambaran_Green2;
    engine::Handle<engine::SceneObject> Dambaran_Green3;
    engine::Handle<engine::SceneObject> Dambaran_Green4;
    engine::Handle<engine::SceneObject> Dambaran_Red1;
    engine::Handle<engine::SceneObject> Dambaran_Red2;
    engine::Handle<engine::SceneObject> Dambaran_Red3;
    engine::Handle<engine::SceneObject> Dambaran_Red4;
    engine::Handle<engine::SceneObject> Player;
    engine::Handle<engine::Text> TextGreen;
    engine::Handle<engine::Text> TextRed;
    engine::Handle<engine::SceneObject> Map;
    engine::Handle<engine::SceneObject> MapButton;
    engine::Handle<engine::SceneObject> Health;
    engine::Handle<engine::SceneObject> ItemsGroupe;
    // Whether tomb 6, 7, 8, 9 shows its right colour; kept on the copy the colour buttons call.
    int TrueTiv = 0;
    int TrueTiv2 = 0;
    int TrueTiv3 = 0;
    int TrueTiv4 = 0;
    engine::Handle<engine::SceneObject> KaxardEffect;
    int Items = 0;  // the role

    // Bound in the scene.
    void ButtonItem_Green();
    void ButtonItem_Red();
    void HealthFunc();
    void RestartGame();
    void MainMenu();

    // Its own delayed call.
    void HealthFalse();

    void onTriggerEnter(engine::Collider& other) override;

protected:
    void start() override;

private:
    enum class Colour { Green, Red };
    void takeItem(bool green);
    void takeMap();
    void enterTomb();
    void leave(int checkpoint);
    void colourTomb(Colour colour);
    bool showFirstChild(const engine::Handle<engine::SceneObject>& holder, const char* field);
    bool disableTrigger();
};
