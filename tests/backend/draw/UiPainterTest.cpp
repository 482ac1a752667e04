/*
 * Follows UI drawing from its inputs to the numbers in the vertices. Sprite names go through
 * LookForSprite to a shape, tagged text goes through ParseRichText and LayoutText to placed
 * glyphs, and a scene goes through CollectUiDrawList and UiPainter to quads. A quad is four
 * consecutive vertices in draw order, so the scene tests find quad n at vertex 4 * n. The tests
 * that lay out text or paint load a font first, and the painter is built on it.
 */
#ifdef HOMESTEAD_HAVE_WINDOW

#include "engine/ui/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "backend/draw/FontAtlas.h"
#include "backend/draw/TextLayout.h"
#include "backend/draw/UiPainter.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {
// The check here only records a failure, with the loader's message, and still returns the pointer.
// Callers must therefore assert on the result before they dereference it.
std::unique_ptr<FontAtlas> LoadFont() {
    std::string error;
    auto font = FontAtlas::LoadDefault(error);
    EXPECT_TRUE(font) << error;
    return font;
}

TEST(UiPainterTest, SpriteNamesPickTheShape) {
    const struct {
        const char* sprite;
        UiShape shape;
    } cases[] = {
        {"", UiShape::Rect},
        {"circle_full", UiShape::Ellipse},
        {"Circle", UiShape::Ellipse},
        {"circle_empty", UiShape::Ring},
        {"circle_outline", UiShape::Ring},
        {"circle_current", UiShape::Ring},
        {"button", UiShape::RoundedRect},
        {"panel_background", UiShape::RoundedRect},
    };
    // The sprite name is streamed into the failure, since the line number alone would not tell
    // which row broke.
    for (const auto& c : cases) {
        EXPECT_EQ(LookForSprite(c.sprite).shape, c.shape) << c.sprite;
    }
    // The three stage circles read apart: thin ring, thick ring, disc.
    EXPECT_LT(LookForSprite("circle_empty").ringShare, LookForSprite("circle_current").ringShare);
}

TEST(UiPainterTest, ColourTagsColourTheGlyphsAndAreNeverShown) {
    auto font = LoadFont();
    ASSERT_TRUE(font);
    // Spaces produce no glyph, so the indices below count letters only: "Coins:" is 0 to 5, "12"
    // is 6 and 7, and "hot" is 8 to 10.
    const std::vector<RichTextRun> runs =
        ParseRichText("Coins: <color=yellow>12</color> <b><color=#FF0000>hot</color></b>", Color::white(), 40.0f);
    TextBox box;
    box.width = 1000.0f;
    box.height = 100.0f;
    std::vector<PlacedGlyph> glyphs;
    ASSERT_TRUE(LayoutText(runs, box, *font, glyphs));
    // "Coins:12hot" without spaces: one glyph per letter the player reads, none for the tags.
    ASSERT_EQ(glyphs.size(), 11u);
    // The set folds equal colours together, so its size is the number of distinct colours: white
    // for the plain text, yellow and red for the tagged parts. A tag that leaked onto its
    // neighbours, or was dropped, shows up here or in the index checks.
    std::set<std::tuple<float, float, float>> colours;
    for (const PlacedGlyph& g : glyphs) {
        colours.insert({g.color.r, g.color.g, g.color.b});
    }
    EXPECT_EQ(colours.size(), 3u);
    EXPECT_EQ(glyphs[6].color, ParseRichTextColor("yellow").value());
    EXPECT_EQ(glyphs[8].color, Color::red());
    EXPECT_EQ(glyphs[0].color, Color::white());
}

TEST(UiPainterTest, WordsWrapToTheBoxAndLinesFollowTheAlignment) {
    auto font = LoadFont();
    ASSERT_TRUE(font);
    const std::vector<RichTextRun> runs = ParseRichText("one two three four", Color::white(), 40.0f);
    TextBox box;
    box.width = 160.0f;  // room for about one word per line
    box.height = 400.0f;
    box.alignment = TextAlignment::TopLeft;
    std::vector<PlacedGlyph> glyphs;
    ASSERT_TRUE(LayoutText(runs, box, *font, glyphs));
    std::set<int> lines;
    for (const PlacedGlyph& g : glyphs) {
        // Bands of 10 units are much finer than the 40 unit text, so glyphs on different lines
        // fall into different bands.
        lines.insert(static_cast<int>(g.y / 10.0f));
        EXPECT_LE(g.x + g.width, box.width + 1.0f);
        EXPECT_GE(g.x, 0.0f - 2.0f);
        EXPECT_LE(g.y + g.height, box.height + 1.0f);
    }
    EXPECT_GE(lines.size(), 3u);
    // Left aligned: the first glyph of the first line starts at the left edge, near the top.
    EXPECT_LT(glyphs.front().x, 5.0f);
    // y grows upwards from the bottom of the box, so the top line has the largest values: above
    // 340 in this box of 400.
    EXPECT_GT(glyphs.front().y, box.height - 60.0f);

    // The same text centred in a wide box: one line, in the middle.
    box.width = 1000.0f;
    box.alignment = TextAlignment::Center;
    // The vector still holds the wrapped layout when it is passed in again. LayoutText has to
    // replace its contents, or front() would still be the old glyph at the left edge.
    ASSERT_TRUE(LayoutText(runs, box, *font, glyphs));
    const float left = glyphs.front().x;
    const float right = glyphs.back().x + glyphs.back().width;
    // The midpoint of the first glyph's left edge and the last glyph's right edge is the middle of
    // the line, which holds only while the text fits on one line. It should be half the width of
    // 1000; the height is still 400, hence 200 below.
    EXPECT_NEAR((left + right) * 0.5f, 500.0f, 5.0f);
    const float middle = glyphs.front().y + glyphs.front().height * 0.5f;
    EXPECT_NEAR(middle, 200.0f, 20.0f);
}

class UiPainterSceneTest : public UiTestScene {};

TEST_F(UiPainterSceneTest, WidgetsBecomeQuadsInDrawOrderAndInactiveOnesDoNot) {
    auto font = LoadFont();
    ASSERT_TRUE(font);
    GameObject& canvas = Ui::CreateCanvas(scene(), "Canvas");
    GameObject& panel = Ui::CreateAnchored(scene(), "Panel", canvas.transform(), {0.5f, 0.5f}, {0, 0}, {400, 200});
    panel.AddComponent<Image>().color = Color{0.1f, 0.2f, 0.3f, 1.0f};
    GameObject& bar = Ui::CreateAnchored(scene(), "Bar", panel.transform(), {0.5f, 0.5f}, {0, 0}, {300, 40});
    bar.AddComponent<Slider>().SetValue(0.5f);
    GameObject& label = Ui::CreateAnchored(scene(), "Label", panel.transform(), {0.5f, 0.5f}, {0, 60}, {300, 60});
    label.AddComponent<Text>().text = "<color=red>Hi</color>";
    GameObject& hidden = Ui::CreateAnchored(scene(), "Hidden", canvas.transform(), {0.5f, 0.5f}, {0, 0}, {50, 50});
    hidden.AddComponent<Image>();
    // Had it stayed active, this image would add a sixth quad and break the count below.
    hidden.SetActive(false);

    std::vector<UiDrawItem> items;
    CollectUiDrawList(scene(), items);
    UiPainter painter(*font);
    UiGeometry geometry;
    ASSERT_TRUE(painter.Paint(items, 0.5f, geometry));
    // The panel, the slider's background and fill, then two glyphs with their shadows behind.
    ASSERT_EQ(geometry.QuadCount(), 1 + 2 + 2 + 0);
    const UiVertex& panelCorner = geometry.vertices[0];
    EXPECT_FLOAT_EQ(panelCorner.position[0], 340.0f);  // 540 - 200
    EXPECT_FLOAT_EQ(panelCorner.position[1], 860.0f);  // 960 - 100
    // Panel, slider background, slider fill and first glyph begin at vertices 0, 4, 8 and 12. The
    // fill's second value is the share set by SetValue, 0.5. Adding a widget before one of these
    // shifts the indices after it.
    const UiVertex& fill = geometry.vertices[8];
    EXPECT_FLOAT_EQ(fill.fill[0], 1.0f);  // horizontal
    EXPECT_FLOAT_EQ(fill.fill[1], 0.5f);
    const UiVertex& glyph = geometry.vertices[12];
    EXPECT_FLOAT_EQ(glyph.shape[0], static_cast<float>(UiShape::Glyph));
    EXPECT_FLOAT_EQ(glyph.color[0], 1.0f);
    EXPECT_FLOAT_EQ(glyph.color[1], 0.0f);
}

TEST_F(UiPainterSceneTest, APressedButtonIsTintedAndSinks) {
    auto font = LoadFont();
    ASSERT_TRUE(font);
    GameObject& canvas = Ui::CreateCanvas(scene(), "Canvas");
    GameObject& g = Ui::CreateAnchored(scene(), "Button", canvas.transform(), {0.5f, 0.5f}, {0, 0}, {200, 100});
    g.AddComponent<Image>().sprite = "button";
    Button& button = g.AddComponent<Button>();
    button.targetGraphic = g.GetComponent<Image>();

    std::vector<UiDrawItem> items;
    // One painter and one item list serve both pictures, while each picture has its own geometry
    // to compare. The second count of one quad also relies on CollectUiDrawList starting the list
    // afresh.
    UiPainter painter(*font);
    UiGeometry up;
    CollectUiDrawList(scene(), items);
    painter.Paint(items, 0.5f, up);
    // The point is the button's centre. The press is taken up during Step, so the step has to come
    // before the second list is gathered.
    engine.input().PointerDown(540.0f, 960.0f);
    engine.Step();
    ASSERT_TRUE(button.isPressed());
    UiGeometry down;
    CollectUiDrawList(scene(), items);
    painter.Paint(items, 0.5f, down);
    ASSERT_EQ(up.QuadCount(), 1);
    ASSERT_EQ(down.QuadCount(), 1);
    EXPECT_FLOAT_EQ(up.vertices[0].color[0], 1.0f);
    // The image keeps its default colour, whose red is 1 at rest, so the pressed red is the tint's
    // own red.
    EXPECT_FLOAT_EQ(down.vertices[0].color[0], button.colors.pressed.r);
    EXPECT_LT(down.vertices[0].halfSize[0], up.vertices[0].halfSize[0]);
}
}  // namespace

#endif
