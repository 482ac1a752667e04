#ifdef HOMESTEAD_HAVE_WINDOW

#include "TableCase.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/IconTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDrawList.h"
#include "backend/draw/FontAtlas.h"
#include "backend/draw/UiIcons.h"
#include "backend/draw/UiPainter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {
// The game's table picks a picture by the sprite's exact name; any other sprite is a plain shape.
TEST(UiIconsTest, SpriteNamesPickTheIcon) {
    const struct {
        const char* sprite;
        bool drawn;
        BuiltInIcon builtIn;
    } cases[] = {
        {"", false, BuiltInIcon::None},
        {"button", false, BuiltInIcon::None},
        {"circle_full", false, BuiltInIcon::None},
        {"my_icon_coin", false, BuiltInIcon::None},
        {"icon_coin", true, BuiltInIcon::Coin},
        {"circle_coin", true, BuiltInIcon::Coin},
        {"icon_pause", true, BuiltInIcon::Pause},
        {"icon_settings", true, BuiltInIcon::Settings},
        {"icon_sound", true, BuiltInIcon::Sound},
        {"panel_card", true, BuiltInIcon::Card},
        {"icon_axe", true, BuiltInIcon::None},
        {"icon_sheep", true, BuiltInIcon::None},
        {"icon_fruit", true, BuiltInIcon::None},
    };
    for (const auto& c : cases) {
        const IconDrawing* icon = FindIcon(c.sprite);
        ASSERT_EQ(icon != nullptr, c.drawn) << c.sprite;
        if (icon != nullptr) {
            EXPECT_EQ(icon->builtIn, c.builtIn) << c.sprite;
            EXPECT_EQ(icon->parts.empty(), c.builtIn != BuiltInIcon::None) << c.sprite;
        }
    }
}

TEST(UiIconsTest, ASpriteNameKeepsItsFirstPicture) {
    EXPECT_FALSE(RegisterIcon("icon_coin", {BuiltInIcon::Pause, {}}));
    EXPECT_FALSE(RegisterIcon("", {BuiltInIcon::Pause, {}}));
    EXPECT_EQ(FindIcon("icon_coin")->builtIn, BuiltInIcon::Coin);
}

// Every icon is drawn inside its image's rectangle (a coin's shadow may spill a little), so what
// the player sees is where a press lands.
struct IconCase : TableCase {
    const char* sprite;
};

class IconBoundsTest : public ::testing::TestWithParam<IconCase> {};

TEST_P(IconBoundsTest, TheIconStaysInsideItsRectangle) {
    UiQuad quad;
    quad.centre = {300.0f, 500.0f};
    quad.halfWidth = 60.0f;
    quad.halfHeight = 60.0f;
    UiGeometry out;
    const IconDrawing* icon = FindIcon(GetParam().sprite);
    ASSERT_NE(icon, nullptr);
    PaintIcon(*icon, quad, Color{0.9f, 0.7f, 0.2f, 1.0f}, out);
    ASSERT_GT(out.QuadCount(), 1);
    const float margin = 60.0f * 0.08f;
    for (const UiVertex& v : out.vertices) {
        EXPECT_GE(v.position[0], 240.0f - margin);
        EXPECT_LE(v.position[0], 360.0f + margin);
        EXPECT_GE(v.position[1], 440.0f - margin);
        EXPECT_LE(v.position[1], 560.0f + margin);
    }
}

INSTANTIATE_TEST_SUITE_P(Icons, IconBoundsTest,
                         ::testing::Values(IconCase{{"Coin"}, "icon_coin"}, IconCase{{"Pause"}, "icon_pause"},
                                           IconCase{{"Settings"}, "icon_settings"}, IconCase{{"Sound"}, "icon_sound"},
                                           IconCase{{"Axe"}, "icon_axe"}, IconCase{{"Sheep"}, "icon_sheep"},
                                           IconCase{{"Fruit"}, "icon_fruit"}),
                         CaseNames());

class StyledButtonTest : public UiTestScene {
protected:
    Button& AddButton(const std::string& sprite) {
        GameObject& canvas = Ui::CreateCanvas(scene(), "Canvas");
        GameObject& g = Ui::CreateAnchored(scene(), "Button", canvas.transform(), {0.5f, 0.5f}, {0, 0}, {400, 160});
        Image& image = g.AddComponent<Image>();
        image.sprite = sprite;
        image.color = Color{0.3f, 0.8f, 0.3f, 1.0f};
        Button& button = g.AddComponent<Button>();
        button.targetGraphic = image;
        return button;
    }

    UiGeometry Painted() {
        std::string error;
        if (!font) {
            font = FontAtlas::LoadDefault(error);
        }
        std::vector<UiDrawItem> items;
        CollectUiDrawList(scene(), items);
        UiPainter painter(*font);
        UiGeometry out;
        painter.Paint(items, 0.5f, out);
        return out;
    }

    // The quad of the button's face: the one drawn in the button's own colour.
    static const UiVertex* Face(const UiGeometry& g) {
        for (size_t i = 0; i < g.vertices.size(); i += 4) {
            if (g.vertices[i].color[1] == 0.8f && g.vertices[i].fill[0] == 0.0f) {
                return &g.vertices[i];
            }
        }
        return nullptr;
    }

    std::unique_ptr<FontAtlas> font;
};

TEST_F(StyledButtonTest, APlainButtonGetsAShadowALipAndARoundFaceOnItsOwnRectangle) {
    AddButton("");
    const UiGeometry up = Painted();
    ASSERT_GE(up.QuadCount(), 3);
    EXPECT_FLOAT_EQ(up.vertices[0].shape[0], static_cast<float>(UiShape::SoftRect));  // the shadow, under all
    const UiVertex* face = Face(up);
    ASSERT_NE(face, nullptr);
    EXPECT_FLOAT_EQ(face->shape[0], static_cast<float>(UiShape::RoundedRect));
    EXPECT_GT(face->shape[1], 0.0f);  // rounded
    // The face is the button's rectangle: bottom-left corner at the centre minus half the size.
    EXPECT_FLOAT_EQ(face->position[0], 540.0f - 200.0f);
    EXPECT_FLOAT_EQ(face->position[1], 960.0f - 80.0f);
}

TEST_F(StyledButtonTest, PressedTheFaceSinksOntoItsLip) {
    Button& button = AddButton("");
    const UiGeometry up = Painted();
    engine.input().PointerDown(540.0f, 960.0f);
    engine.Step();
    ASSERT_TRUE(button.isPressed());
    const UiGeometry down = Painted();
    ASSERT_EQ(up.QuadCount(), down.QuadCount());
    // The third quad is the face, after the shadow and the lip.
    const UiVertex& faceUp = up.vertices[8];
    const UiVertex& faceDown = down.vertices[8];
    EXPECT_LT(faceDown.position[1], faceUp.position[1]);
    EXPECT_FLOAT_EQ(faceDown.halfSize[0], faceUp.halfSize[0]);
}

TEST_F(StyledButtonTest, TheHitAreaIsTheRectangleNotTheShadowOrTheRoundedCorners) {
    int clicks = 0;
    Button& button = AddButton("");
    button.AddListener([&] { ++clicks; });
    // Near a corner, inside the rectangle, where the rounding has cut the drawing: a press.
    Tap(540.0f - 198.0f, 960.0f + 78.0f);
    EXPECT_EQ(clicks, 1);
    // Just under the rectangle, on the drawn lip and shadow: no press.
    Tap(540.0f, 960.0f - 86.0f);
    EXPECT_EQ(clicks, 1);
}

// A panel's shade that takes taps (the level-end panels: a tap ends the coin count) is drawn as the
// shade it is, one plain rectangle in its own colour, pressed or not: never a giant button face.
TEST_F(StyledButtonTest, ASurfaceThatOnlyTakesTapsIsDrawnAsItsImage) {
    Button& button = AddButton("");
    button.looksLikeAButton = false;
    for (const bool press : {false, true}) {
        if (press) {
            engine.input().PointerDown(540.0f, 960.0f);
            engine.Step();
            ASSERT_TRUE(button.isPressed());
        }
        const UiGeometry g = Painted();
        ASSERT_EQ(g.QuadCount(), 1);
        EXPECT_FLOAT_EQ(g.vertices[0].shape[0], static_cast<float>(UiShape::Rect));
        EXPECT_FLOAT_EQ(g.vertices[0].color[1], 0.8f) << "no pressed tint";
    }
}

TEST_F(StyledButtonTest, AButtonWithAPictureOfItsOwnKeepsIt) {
    AddButton("button");
    EXPECT_EQ(Painted().QuadCount(), 1);
}
}  // namespace

#endif
