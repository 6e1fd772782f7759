/*
 * Loads a small model from text held in memory, plays it, and compares where its pictures land.
 * Load hands LoadModel two lookups, one into m_Files and one into m_Pictures, so a test changes
 * the model by changing those before it loads. Drawn sends one frame to a Spy canvas, which notes
 * each picture's name, area and alpha in drawing order.
 */
#include "engine/model/Animator.h"

#include <gmock/gmock.h>

#include <map>

#include "engine/model/ModelData.h"

namespace {

// The error test expects line numbers counted from the first line of this text and replaces the
// first match in it, so moving or adding a line here means going through its cases.
constexpr std::string_view Plan = R"(<model default="idle" folder="red">
<rig name="main">
<part name="root" x="10"/>
<part name="head" parent="root" picture="head" pivot="0 20" y="50" order="2"/>
<part name="hat" parent="head" picture="hat" optional="true" order="1" alpha="0.5"/>
</rig>
<clip name="idle" length="2" loop="true"><track part="root" x="0:0 2:200:linear"/></clip>
<clip name="hit" length="1"><track part="root" sx="0:1 1:3:linear" alpha="0:1 1:0.5"/></clip>
<state name="idle" clip="idle"/>
<state name="hit" clip="hit" next="idle"/>
<state name="die" clip="hit"/>
</model>)";

// Notes the pictures that are drawn.
struct Spy : Canvas {
    struct Drawn {
        std::string name;
        Rect area;
        float alpha;
    };

    void DrawPicture(const Picture& picture, const Affine& transform, const Rect& box, Fill,
                     const Paint& paint) override {
        drawn.push_back({picture.name, transform.Apply(box), paint.color.a});
    }
    void DrawImage(const std::shared_ptr<const Image>&, const Affine&, const Rect&, const Paint&) override {}
    void DrawRect(const Affine&, const Rect&, Color) override {}
    void DrawText(const TextBlock&, const Affine&, Color) override {}
    void SetClip(const Rect&) override {}
    void DrawBlurred(const std::function<void()>&, uint64_t) override {}

    std::vector<Drawn> drawn;
};

// The head has the higher order, so it is drawn last and stands at the back of the list, with the
// hat at the front.
std::vector<Spy::Drawn> Drawn(const Animator& animator) {
    Spy spy;
    animator.Draw(spy, {}, {});
    return spy.drawn;
}

class AnimatorTest : public testing::Test {
protected:
    std::optional<ModelData> Load(std::string_view name) {
        const auto readFile = [&](std::string_view model) {
            const auto file = m_Files.find(model);
            return file == m_Files.end() ? std::nullopt : std::optional(file->second);
        };
        const auto findPicture = [&](std::string_view path) {
            const auto picture = std::ranges::find(m_Pictures, path, &Picture::name);
            return picture == m_Pictures.end() ? nullptr : &*picture;
        };
        return LoadModel(name, {readFile, findPicture}, m_Error);
    }

    std::map<std::string_view, std::string> m_Files{{"plan", std::string(Plan)}};
    // There is no blue hat, which the variant test relies on: the part is optional and is left
    // out.
    std::vector<Picture> m_Pictures{{"red/head", {}, {40, 20}}, {"red/hat", {}, {8, 8}}, {"blue/head", {}, {40, 20}}};
    std::string m_Error;
};

TEST_F(AnimatorTest, PlaysStatesByTheirRules) {
    const ModelData model = Load("plan").value();
    Animator animator(model);
    const auto headX = [&] { return Drawn(animator).back().area.left; };

    animator.Advance(2.5f);
    // The clip moves the root by 200 in 2 seconds from its own x of 10. After 2.5 seconds it is
    // 0.5 into the second round: 10 + 50 = 60.
    EXPECT_FLOAT_EQ(headX(), 60) << "loops";
    EXPECT_TRUE(animator.Play("idle"));
    EXPECT_FALSE(animator.Play("fly", 0));
    EXPECT_FLOAT_EQ(headX(), 60) << "neither restarts";
    // The number is a share of the clip: half of 2 seconds gives 10 + 100 = 110.
    animator.Play("idle", 0.5f);
    EXPECT_FLOAT_EQ(headX(), 110);

    animator.Play("hit");
    animator.Advance(1.25f);
    EXPECT_EQ(animator.State(), "idle");
    // The hit clip lasts 1 second, so 0.25 is left for idle: 10 + 25 = 35.
    EXPECT_FLOAT_EQ(headX(), 35) << "the next state gets the time left over";

    animator.Play("die");
    animator.Advance(9);
    EXPECT_EQ(animator.State(), "die");
    // The final scale of 3 makes the head, 40 wide, reach from 10 to 130.
    EXPECT_EQ(Drawn(animator).back().area, (Rect{10, 50, 130, 70})) << "holds its last pose";
    EXPECT_EQ(Drawn(animator).front().name, "red/hat");
    // This is the hat's own 0.5 times the root's final 0.5.
    EXPECT_FLOAT_EQ(Drawn(animator).front().alpha, 0.25f);

    animator.Restart();
    EXPECT_FLOAT_EQ(headX(), 10);
    // Bounds takes in the idle clip's whole movement: the hat reaches 4 beyond 10 and 50 on the
    // left and top, and the head ends at 210 + 40 = 250.
    EXPECT_EQ(animator.Bounds(), (Rect{6, 46, 250, 70}));
}

TEST_F(AnimatorTest, AVariantTakesWhatItDoesNotReplace) {
    m_Files["blue"] = R"(<model like="plan" folder="blue"><clip name="idle" length="1"/></model>)";
    const ModelData model = Load("blue").value();
    Animator animator(model);
    animator.Advance(0.5f);
    EXPECT_TRUE(animator.HasState("die"));
    // The variant's own idle clip has no track, so the root stays at 10.
    EXPECT_THAT(Drawn(animator), testing::ElementsAre(testing::FieldsAre("blue/head", Rect{10, 50, 50, 70}, 1)));
}

TEST_F(AnimatorTest, ErrorsNameFileLineAndName) {
    const struct {
        std::string_view good, bad, error;
    } cases[] = {
        {R"(default="idle")", R"(default="rest")", R"(1: unknown state "rest")"},
        {R"(folder="red")", R"(like="plan")", R"(1: circular likeness to "plan")"},
        {R"(folder="red")", R"(like="gone")", R"(1: unknown model "gone")"},
        {R"(x="10")", R"(z="10")", R"(3: unknown attribute "z")"},
        {R"(x="10")", R"(x="ten")", R"(3: bad number "ten")"},
        {R"(parent="root")", R"(parent="hat")", R"(4: unknown parent "hat")"},
        {R"(picture="head")", R"(picture="/face")", R"(4: unknown picture "face")"},
        {R"(name="hat")", R"(name="head")", R"(5: repeated part "head")"},
        {"</rig>", "</rug>", "6: Start-end tags mismatch"},
        {R"(length="2")", R"(length="0")", R"(7: bad length "0")"},
        {R"(part="root")", R"(part="tail")", R"(7: unknown part "tail")"},
        {"200:linear", "200:wobbly", R"(7: unknown ease "wobbly")"},
        {"0:0 2:", "3:0 2:", R"(7: key out of order "2:200:linear")"},
        {R"(clip="idle")", R"(clip="nap")", R"(9: unknown clip "nap")"},
        {R"(next="idle")", R"(next="nap")", R"(10: unknown state "nap")"},
        {R"(name="die")", R"(name="hit")", R"(11: repeated state "hit")"},
    };
    for (const auto& [good, bad, error] : cases) {
        // Each case starts from the whole Plan again and breaks one thing.
        m_Files["plan"] = std::string(Plan).replace(Plan.find(good), good.size(), bad);
        EXPECT_FALSE(Load("plan")) << bad;
        EXPECT_EQ(m_Error, "models/plan.xml:" + std::string(error));
    }
}

}  // namespace
