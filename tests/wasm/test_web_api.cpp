// The C functions a web page calls: input by name with its refusal, ticks, the driver's
// commands, and the shown objects as JSON.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bindings/SceneJson.h"
#include "bindings/WebApi.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"

namespace mafia {
namespace {

struct SessionDeleter {
    void operator()(MafiaSession* s) const { mafia_destroy(s); }
};

class WebApi : public ::testing::Test {
protected:
    WebApi() : session_(mafia_create()) { mafia_seed(s(), 3); }

    MafiaSession* s() { return session_.get(); }
    std::string Snapshot() { return mafia_snapshot(s()); }
    std::string Output() { return mafia_output(s()); }
    bool Shows(const std::string& name) {
        return Snapshot().find("{\"name\":\"" + name + "\"") != std::string::npos;
    }

private:
    std::unique_ptr<MafiaSession, SessionDeleter> session_;
};

TEST_F(WebApi, TheSnapshotHoldsWhatIsShownWithItsValues) {
    const std::string first = Snapshot();
    EXPECT_EQ(first.front(), '[');
    EXPECT_EQ(first.back(), ']');
    EXPECT_NE(first.find("{\"name\":\"mainTitle\",\"kind\":\"label\",\"text\":\"Mafia GM\"}"),
              std::string::npos)
        << first;
    EXPECT_NE(first.find("{\"name\":\"playButtonPressed\",\"kind\":\"button\",\"caption\":"
                         "\"Play\",\"enabled\":true}"),
              std::string::npos)
        << first;
    // The chooser is built but hidden until Play is pressed.
    EXPECT_FALSE(Shows("ClassicPlayButton"));
    ASSERT_EQ(mafia_click(s(), "GameUpdatesMenuClose"), 1);
    mafia_run(s(), 60);
    ASSERT_EQ(mafia_click(s(), "settingsButton"), 1);
    ASSERT_EQ(mafia_slide(s(), "voicesSlider", 0.5f), 1);
    const std::string settings = Snapshot();
    EXPECT_NE(settings.find("{\"name\":\"voicesSlider\",\"kind\":\"slider\",\"value\":0.5}"),
              std::string::npos)
        << settings;
    EXPECT_NE(settings.find("{\"name\":\"musicSlider\",\"kind\":\"slider\",\"value\":0.75}"),
              std::string::npos)
        << settings;
    EXPECT_TRUE(Shows("settingsMenu"));
    EXPECT_FALSE(Shows("gameUpdatesMenu"));
}

// The events of an input are the page's to take once: the music, the level, the clip.
TEST_F(WebApi, OutputGathersTheEventsUntilTaken) {
    Output();
    ASSERT_EQ(mafia_click(s(), "GameUpdatesMenuClose"), 1);
    mafia_run(s(), 60);
    ASSERT_EQ(mafia_click(s(), "settingsButton"), 1);
    ASSERT_EQ(mafia_slide(s(), "voicesSlider", 0.5f), 1);
    EXPECT_EQ(Output(), "music: on\nmixer: VolVoices -6.0206003\nplay: acTurningNightTime\n");
    EXPECT_EQ(Output(), "");
}

TEST_F(WebApi, TicksRunTheGameClock) {
    ASSERT_EQ(mafia_click(s(), "GameUpdatesMenuClose"), 1);
    // The notice slides away over 0.6 s: still there after a tick, gone after a second.
    mafia_run(s(), 1);
    EXPECT_TRUE(Shows("gameUpdatesMenu"));
    mafia_run(s(), 0);
    mafia_run(s(), -5);
    EXPECT_TRUE(Shows("gameUpdatesMenu"));
    mafia_run(s(), 60);
    EXPECT_FALSE(Shows("gameUpdatesMenu"));
}

// A page asks once a frame; it parses and draws only when the stamp moved, and stops asking
// while the game is settled.
TEST_F(WebApi, AFrameCarriesTheSnapshotOnlyWhenWhatIsShownChanged) {
    const std::string first = mafia_frame(s(), 0, 0);
    EXPECT_EQ(first.rfind("{\"stamp\":1,", 0), 0u) << first;
    EXPECT_NE(first.find(",\"shown\":[{\"name\":\"MainMenu\",\"kind\":\"panel\",\"children\":["),
              std::string::npos)
        << first;
    EXPECT_NE(first.find("{\"name\":\"mainTitle\",\"kind\":\"label\",\"text\":\"Mafia GM\"}"),
              std::string::npos)
        << first;
    // Drawn already: nothing to parse.
    const std::string again = mafia_frame(s(), 0, 1);
    EXPECT_EQ(again.find("shown"), std::string::npos) << again;
    EXPECT_EQ(again.rfind("{\"stamp\":1,", 0), 0u) << again;
    // A page that missed a frame is handed the snapshot again.
    EXPECT_NE(std::string(mafia_frame(s(), 0, 0)).find("\"shown\":["), std::string::npos);
    // A refused input changes nothing shown, so the stamp stays.
    EXPECT_EQ(mafia_click(s(), "noSuchButton"), 0);
    EXPECT_EQ(std::string(mafia_frame(s(), 0, 1)).find("shown"), std::string::npos);
    // A taken one that closes the notice: while it slides away nothing the snapshot holds has
    // changed yet, but the game is not settled; once it is gone the stamp moves.
    ASSERT_EQ(mafia_click(s(), "GameUpdatesMenuClose"), 1);
    const std::string closing = mafia_frame(s(), 1, 1);
    EXPECT_EQ(closing.rfind("{\"stamp\":1,\"settled\":false,\"next\":", 0), 0u) << closing;
    EXPECT_EQ(closing.find("shown"), std::string::npos) << closing;
    const std::string closed = mafia_frame(s(), 60, 1);
    EXPECT_EQ(closed.rfind("{\"stamp\":2,\"settled\":true,\"next\":-1,\"shown\":[", 0), 0u)
        << closed;
    EXPECT_EQ(closed.find("gameUpdatesMenu"), std::string::npos) << closed;
    EXPECT_NE(closed.find("playButtonPressed"), std::string::npos) << closed;
    // Settled: ticks change nothing shown.
    EXPECT_EQ(std::string(mafia_frame(s(), 600, 2)), "{\"stamp\":2,\"settled\":true,\"next\":-1}");
    // What the app did outside its screens comes with the frame, once.
    ASSERT_EQ(mafia_click(s(), "privacyPolicyButton"), 1);
    EXPECT_EQ(std::string(mafia_frame(s(), 0, 2)),
              "{\"stamp\":2,\"settled\":true,\"next\":-1,\"output\":\"open: "
              "privacy-policy.html\\u000a\"}");
    EXPECT_EQ(Output(), "");
    // A new screen moves it again.
    ASSERT_EQ(mafia_click(s(), "playButtonPressed"), 1);
    const std::string chooser = mafia_frame(s(), 0, 2);
    EXPECT_EQ(chooser.rfind("{\"stamp\":3,", 0), 0u) << chooser;
    EXPECT_NE(chooser.find("ClassicPlayButton"), std::string::npos) << chooser;
}

// A phone's session opens on the volume warning, and its button leads on to the main menu.
TEST(WebApiPhone, OpensOnTheVolumeWarning) {
    std::unique_ptr<MafiaSession, SessionDeleter> phone(mafia_create_phone());
    const std::string first = mafia_frame(phone.get(), 0, 0);
    EXPECT_NE(first.find("\"name\":\"volumeWarningButton\""), std::string::npos) << first;
    EXPECT_EQ(first.find("mainTitle"), std::string::npos) << first;
    ASSERT_EQ(mafia_click(phone.get(), "volumeWarningButton"), 1) << mafia_refusal(phone.get());
    mafia_run(phone.get(), 600);
    const std::string menu = mafia_snapshot(phone.get());
    EXPECT_NE(menu.find("\"name\":\"mainTitle\""), std::string::npos) << menu;
    EXPECT_EQ(menu.find("volumeWarningButton"), std::string::npos) << menu;
}

// The tree keeps each shown object under its parent, in layout order, and leaves out the
// hidden with all they hold.
TEST(SceneTree, NestsTheShownUnderTheirParents) {
    Scene scene;
    auto& menu = scene.Add<SceneObject>("menu");
    auto& title = menu.Add<Label>("title");
    title.text = "Hi";
    title.tag = "Heading";
    auto& hidden = menu.Add<SceneObject>("hidden");
    hidden.Add<Label>("inside").text = "no";
    hidden.SetActive(false);
    menu.Add<SceneObject>("empty");
    menu.Add<Slider>("level").caption = "Voices";
    scene.Add<Label>("after").text = "a\"b";
    EXPECT_EQ(ShownAsTree(scene),
              "[{\"name\":\"menu\",\"kind\":\"panel\",\"children\":["
              "{\"name\":\"title\",\"kind\":\"label\",\"text\":\"Hi\",\"tag\":\"Heading\"},"
              "{\"name\":\"empty\",\"kind\":\"panel\"},"
              "{\"name\":\"level\",\"kind\":\"slider\",\"value\":0,\"caption\":\"Voices\","
              "\"min\":0,\"max\":1}]},"
              "{\"name\":\"after\",\"kind\":\"label\",\"text\":\"a\\\"b\"}]");
    EXPECT_EQ(ShownAsJson(scene),
              "[{\"name\":\"menu\",\"kind\":\"panel\"},"
              "{\"name\":\"title\",\"kind\":\"label\",\"text\":\"Hi\"},"
              "{\"name\":\"empty\",\"kind\":\"panel\"},"
              "{\"name\":\"level\",\"kind\":\"slider\",\"value\":0},"
              "{\"name\":\"after\",\"kind\":\"label\",\"text\":\"a\\\"b\"}]");
    scene.SetActive(false);
    EXPECT_EQ(ShownAsTree(scene), "[]");
}

struct Refused {
    const char* name;
    int (*send)(MafiaSession*);
    const char* because;
};

class WebApiRefusals : public WebApi, public ::testing::WithParamInterface<Refused> {};

TEST_P(WebApiRefusals, ARefusedInputSaysWhyAndChangesNothing) {
    const std::string before = Snapshot();
    EXPECT_EQ(GetParam().send(s()), 0);
    EXPECT_NE(std::string(mafia_refusal(s())).find(GetParam().because), std::string::npos)
        << mafia_refusal(s());
    EXPECT_EQ(Snapshot(), before);
    // A taken input clears the last refusal.
    EXPECT_EQ(mafia_click(s(), "GameUpdatesMenuClose"), 1);
    EXPECT_STREQ(mafia_refusal(s()), "");
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, WebApiRefusals,
    ::testing::Values(
        Refused{"ClickOfNoObject", [](MafiaSession* s) { return mafia_click(s, "noSuchButton"); },
                "no object named 'noSuchButton'"},
        Refused{"ClickOfAHiddenButton",
                [](MafiaSession* s) { return mafia_click(s, "ClassicPlayButton"); }, "not shown"},
        Refused{"TypeIntoALabel", [](MafiaSession* s) { return mafia_type(s, "mainTitle", "x"); },
                "mainTitle"},
        Refused{"ToggleOfAHiddenToggle",
                [](MafiaSession* s) { return mafia_toggle(s, "doctorToggle", 1); }, "not shown"},
        Refused{"PickWithNoList", [](MafiaSession* s) { return mafia_pick(s, 0); }, ""},
        Refused{"SlideOfAHiddenSlider",
                [](MafiaSession* s) { return mafia_slide(s, "voicesSlider", 0.2f); }, "not shown"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebApi, CommandsAreTheDriversLanguage) {
    Output();
    EXPECT_EQ(mafia_command(s(), "dump"), 1);
    const std::string dump = Output();
    EXPECT_EQ(dump.rfind("MainMenu\nmainTitle: Mafia GM\n", 0), 0u) << dump;
    EXPECT_EQ(dump.substr(dump.size() - 4), "end\n");
    EXPECT_EQ(mafia_command(s(), "click noSuchButton"), 0);
    EXPECT_EQ(mafia_command(s(), "jump"), 0);
    // Numbered on from the seed, the session's first command.
    EXPECT_EQ(Output(),
              "error: line 3: no object named 'noSuchButton'\n"
              "error: line 4: unknown command 'jump'\n");
}

struct Escape {
    const char* name;
    std::string text;
    std::string json;
};

class JsonStrings : public ::testing::TestWithParam<Escape> {};

TEST_P(JsonStrings, EscapeWhatJsonMust) {
    EXPECT_EQ(JsonString(GetParam().text), GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonStrings,
    ::testing::Values(Escape{"Empty", "", "\"\""}, Escape{"Plain", "Mafia GM", "\"Mafia GM\""},
                      Escape{"Quote", "say \"hi\"", "\"say \\\"hi\\\"\""},
                      Escape{"Backslash", "a\\b", "\"a\\\\b\""},
                      Escape{"Controls", "a\nb\tc\x01\x1f", "\"a\\u000ab\\u0009c\\u0001\\u001f\""},
                      Escape{"Delete", "\x7f", "\"\x7f\""},
                      Escape{"Letters", "Zoë 🕵️ دانا", "\"Zoë 🕵️ دانا\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mafia
