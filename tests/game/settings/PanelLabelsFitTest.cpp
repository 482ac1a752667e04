// Every word of the settings panel, its reset question and the consent question fits what it is
// written on, at every value the panel can show: measured with the font the window draws with.

#ifdef HOMESTEAD_HAVE_WINDOW

#include "game/ads/AdConsent.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "backend/draw/FontAtlas.h"
#include "backend/draw/TextLayout.h"
#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "scenes/AdsBuilder.h"
#include "scenes/LevelFlowBuilder.h"
#include "scenes/SettingsPanelBuilder.h"
#include "game/settings/SettingsKeys.h"
#include "game/settings/SettingsPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>
#include <memory>
#include <string>

namespace {
// Loads a menu holding the settings panel and the consent question, and lays each shown label out
// again with the default font to measure its ink. The tests only bring the panels into a state;
// the measuring is shared by ExpectEveryLabelFits.
class PanelLabelsFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogSinks::SetStderr(false);
        std::string error;
        font = FontAtlas::LoadDefault(error);
        ASSERT_TRUE(font) << error;
        // Stored before the scene loads, so the menu starts with the consent question already
        // answered.
        PlayerPrefs::SetInt("AdConsent", 2);
        engine.AddScene("Menu", [](Scene& s) {
            AddSettingsPanel(s);
            AddConsentQuestion(s);
        });
        engine.LoadSceneNow("Menu");
        engine.Step();
    }

    // Every shown label: its ink stays inside its rectangle (and the button it names), and a
    // label of one word stays on one line.
    // Returns how many labels it measured.
    int ExpectEveryLabelFits(const std::string& state, const std::string& under = "") {
        int measured = 0;
        for (const Text* text : engine.scene().FindObjectsOfType<Text>()) {
            // Hidden and empty labels are passed over, as an empty one would have no glyphs and be
            // reported below as missing ink.
            if (!text->isActiveAndEnabled() || text->text.empty() || !Under(*text, under)) {
                continue;
            }
            ++measured;
            const RectTransform& rect = *text->GetComponent<RectTransform>();
            const Rect area = rect.GetCanvasRect();
            float width = area.width;
            const Transform* parent = text->transform().parent();
            if (parent != nullptr && parent->gameObject().GetComponent<Button>() != nullptr) {
                // A label's rectangle may be wider than the button it stands on, so the narrower
                // of the two is the limit. Only the direct parent is looked at.
                width = std::min(width, parent->gameObject().GetComponent<RectTransform>()->GetCanvasRect().width);
            }
            // Each label is laid out at two pixel densities. The box and the measured ink stay in
            // canvas units, so the same limits hold for both.
            for (const float pixelsPerUnit : {0.5f, 1.0f}) {
                TextBox box;
                box.width = area.width;
                box.height = area.height;
                box.alignment = text->alignment;
                box.pixelsPerUnit = pixelsPerUnit;
                EXPECT_TRUE(LayoutText(text->Runs(), box, *font, glyphs));
                // Without glyphs there is no first one to start the bounds from, so the failure is
                // recorded and the other density is still tried.
                if (glyphs.empty()) {
                    ADD_FAILURE() << "no ink for '" << text->text << "'";
                    continue;
                }
                float left = glyphs.front().x;
                float right = left;
                float low = glyphs.front().y;
                float high = low;
                for (const PlacedGlyph& g : glyphs) {
                    left = std::min(left, g.x);
                    right = std::max(right, g.x + g.width);
                    low = std::min(low, g.y);
                    high = std::max(high, g.y + g.height);
                }
                // Half of what the rectangle has beyond the allowed width, which takes the label
                // as centred on its button. A 300 wide label on a 200 wide button gives 50, so the
                // ink must lie between 49.5 and 250.5 with the half unit of tolerance.
                const float slack = (area.width - width) * 0.5f;
                EXPECT_GE(left, slack - 0.5f) << "'" << text->text << "' (" << text->gameObject().name << ") with "
                                              << state << " at " << pixelsPerUnit << " px a unit";
                EXPECT_LE(right, area.width - slack + 0.5f)
                    << "'" << text->text << "' (" << text->gameObject().name << ") with " << state << " at "
                    << pixelsPerUnit << " px a unit";
                if (text->text.find_first_of(" \n") == std::string::npos) {
                    // Ink of one line stays below 1.1 times the font size, for example 61.6 at
                    // size 56. A word broken over two lines would be taller.
                    EXPECT_LT(high - low, text->fontSize * 1.1f) << "'" << text->text << "' is on one line";
                }
            }
        }
        return measured;
    }

    // Walks from the label's own object up to the root, so the named object itself counts as well.
    // An empty name matches at the first step and lets every label through.
    static bool Under(const Text& text, const std::string& name) {
        for (const Transform* t = &text.transform(); t != nullptr; t = t->parent()) {
            if (name.empty() || t->gameObject().name == name) {
                return true;
            }
        }
        return false;
    }

    // Looked up on each call, because loading a scene replaces the panel and a kept reference
    // would dangle. The scene must hold one, as front() on an empty list is undefined.
    SettingsPanel& Panel() { return *engine.scene().FindObjectsOfType<SettingsPanel>().front(); }

    // Declared before the engine, so it is destroyed after it and the scene is gone by the time
    // the preferences scope ends.
    ScopedPlayerPrefs prefs;
    Engine engine;
    std::unique_ptr<FontAtlas> font;
    std::vector<PlacedGlyph> glyphs;
};

TEST_F(PanelLabelsFitTest, TheSettingsLabelsFitAtEveryValue) {
    for (int volume = 0; volume <= 100; volume += 10) {
        for (const int muted : {0, 1}) {
            PlayerPrefs::SetInt(SettingsKeys::SoundVolume, volume);
            // Music runs opposite to sound, so that one pass covers both: sound 30 comes with
            // music 70, and sound 0 with music 100. The mute flags are opposite too, which shows a
            // number and the muted word side by side.
            PlayerPrefs::SetInt(SettingsKeys::MusicVolume, 100 - volume);
            PlayerPrefs::SetInt(SettingsKeys::SoundMuted, muted);
            PlayerPrefs::SetInt(SettingsKeys::MusicMuted, 1 - muted);
            PlayerPrefs::SetInt(SettingsKeys::Fullscreen, muted);
            // The values were written straight to the store, so the panel is closed and opened
            // again to make it show them.
            Panel().Close();
            Panel().Open();
            engine.Step();
            ExpectEveryLabelFits("volume " + std::to_string(volume) + (muted != 0 ? ", sound muted" : ", music muted"));
        }
    }
}

TEST_F(PanelLabelsFitTest, TheResetQuestionAndTheConsentQuestionFit) {
    Panel().Open();
    Panel().AskReset();
    engine.Step();
    ExpectEveryLabelFits("the reset question");
    Panel().Close();
    // The question shows the standing answer, whose wording differs between the two values, so
    // both are measured.
    for (const int answer : {1, 2}) {
        PlayerPrefs::SetInt("AdConsent", answer);
        ASSERT_TRUE(OpenConsentDialog(engine.scene()));
        engine.Step();
        ExpectEveryLabelFits("the consent question, answer " + std::to_string(answer));
    }
}

// The level-end panels' words, the "+N" of the biggest pay included.
TEST_F(PanelLabelsFitTest, TheLevelEndPanelsFitWhateverTheyPay) {
    engine.AddScene("Level", [](Scene& s) {
        LevelFlowOptions options;
        options.ads = false;  // no interstitial holding the panel after the third level's end
        AddLevelFlow(s, options);
    });
    // Ordinary values are mixed with very large levels and bonuses, which give the longest numbers
    // the labels have to hold.
    const struct {
        bool won;
        int level;
        float bonus;
    } cases[] = {{true, 1, 0.0f}, {true, 400, 1.0f}, {true, 1, 1e9f}, {false, 1, 0.0f}, {false, 100000, 1e9f}};
    for (const auto& c : cases) {
        // The level, bonus and money are set before the load, so the scene starts with them.
        PlayerPrefs::SetInt("currentLevel", c.level);
        PlayerPrefs::SetFloat("Bonus", c.bonus);
        PlayerPrefs::SetFloat("Money", 0.0f);
        engine.LoadSceneNow("Level");
        engine.RunFor(2.0);
        if (c.won) {
            // The outcome is published as an event instead of being played out, and the run that
            // follows gives the panel time to appear.
            EventAggregation::EventAggregator::Publish<OnFinish>();
        } else {
            EventAggregation::EventAggregator::Publish<OnPlayerDie>();
        }
        engine.RunFor(2.0);
        const std::string panel = c.won ? "WinPanel" : "LosePanel";
        // At least three labels must have been measured. A panel that never came up would measure
        // none and otherwise pass unnoticed.
        EXPECT_GE(ExpectEveryLabelFits(panel + " of level " + std::to_string(c.level), panel), 3);
        const Transform* reward = engine.scene().Find(panel)->transform().Find("Content")->Find("RewardText");
        EXPECT_NE(reward->gameObject().GetComponent<Text>()->text, "+0") << panel << " of level " << c.level;
    }
}

// The reset's question and the consent question are wrapped so that no line is one word alone.
TEST_F(PanelLabelsFitTest, WrappedDialogTextLeavesNoWordAlone) {
    TextBox box;
    box.width = 900.0f;
    box.height = 140.0f;
    box.pixelsPerUnit = 1.0f;
    for (const char* words : {"May we show you ads picked for you?", "Levels, coins and upgrades go."}) {
        std::vector<RichTextRun> runs = ParseRichText(words, Color::white(), 56.0f);
        // A width that leaves the last word alone when broken greedily.
        for (float width = 500.0f; width < 1000.0f; width += 20.0f) {
            box.width = width;
            ASSERT_TRUE(LayoutText(runs, box, *font, glyphs));
            std::vector<float> lineTops;
            for (const PlacedGlyph& g : glyphs) {
                // Glyphs of one line differ a little in y because of their shapes, so a y within
                // 20 units of a known one belongs to the same line.
                if (std::none_of(lineTops.begin(), lineTops.end(), [&](float y) { return std::abs(y - g.y) < 20.0f; })) {
                    lineTops.push_back(g.y);
                }
            }
            // Text that fits on one line has no last line to judge.
            if (lineTops.size() < 2) {
                continue;
            }
            // Here y grows upwards, so the last line is the one with the smallest y.
            const float lowest = *std::min_element(lineTops.begin(), lineTops.end());
            std::vector<std::pair<float, float>> last;  // the last line's glyph boxes, left to right
            for (const PlacedGlyph& g : glyphs) {
                if (std::abs(g.y - lowest) < 20.0f) {
                    last.emplace_back(g.x, g.x + g.width);
                }
            }
            std::sort(last.begin(), last.end());
            int words = 1;
            for (size_t i = 1; i < last.size(); ++i) {
                // A gap above 10 units between neighbouring boxes starts a new word: a box ending
                // at 200 and the next starting at 218 are two words, while one starting at 203 is
                // still the same word.
                words += last[i].first - last[i - 1].second > 10.0f ? 1 : 0;  // a space is ~18 units
            }
            EXPECT_GE(words, 2) << "'" << words << "' at width " << width;
        }
    }
}
}  // namespace

#endif
