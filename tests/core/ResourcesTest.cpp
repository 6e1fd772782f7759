// Every picture, model state, effect and sound that the game can ask for exists. The layouts' own names are checked
// by starting the game, whose loading is strict, and the names in the tables' cells by tests/data.

#include <regex>

#include "battle/actors/Fighter.h"
#include "battle/actors/HeroModel.h"
#include "battle/actors/MonsterCharManager.h"
#include "battle/effects/EffectPack.h"
#include "engine/base/Resources.h"
#include "engine/draw/Picture.h"
#include "lobby/field/RaidBossManager.h"
#include "lobby/field/WorldBossManager.h"
#include "playtest/Inspector.h"
#include "support/GameTest.h"

namespace {

using Resources = GameTest;
namespace fs = std::filesystem;

void ExpectSprite(std::string_view name) {
    EXPECT_TRUE(Picture::FindSprite(name)) << "there is no sprite " << name;
}

// A default-constructed list of states asks only that the model loads. The ASSERT leaves this
// helper and not the calling test, so a missing model is reported once, its states are not looked
// for in a null pointer, and the loop that called goes on to the next name.
void ExpectModel(std::string_view name, const std::vector<std::string>& states = {}) {
    std::string error;
    const ModelData* model = FindModel(name, error);
    ASSERT_TRUE(model) << name << ": " << error;
    for (const std::string& state : states) EXPECT_TRUE(Animator(*model).HasState(state)) << name << " lacks " << state;
}

// What the pattern's group captures anywhere in the game's source.
std::set<std::string> QuotedInTheCode(const std::regex& pattern) {
    std::set<std::string> names;
    // The source tree is expected beside the resource folder, so the test has to run from a
    // checkout and not from an installed game.
    for (const fs::path& file : fs::recursive_directory_iterator(ResourceFolder() / ".." / "src")) {
        // Directories come out of the walk as well and are passed over. So are the files that lie
        // directly in a folder called platform.
        if (!fs::is_regular_file(file) || file.parent_path().filename() == "platform") continue;
        const std::string source = ReadFile(file).value_or("");
        for (const std::string_view line : Split(source, '\n')) {
            // Both patterns in use contain a quotation mark, so a line without one cannot match
            // and is spared the slow regex. A line that starts with # is an include or another
            // directive, whose quoted text is no name of a resource.
            if (line.find('"') == line.npos || line.starts_with('#')) continue;
            using Captures = std::regex_token_iterator<std::string_view::iterator>;
            // The 1 asks the iterator for the group alone and not for the whole match, and the
            // default-constructed iterator marks the end. The set stores strings of its own, which
            // matters because the source that the views point into is gone after each file.
            names.insert(Captures(line.begin(), line.end(), pattern, 1), Captures());
        }
    }
    return names;
}

TEST_F(Resources, EveryModelLoadsAndHasTheStatesThatItsRowsNeed) {
    const fs::path folder = ResourceFolder() / "models";
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        // The name is the path below the folder without its extension and with forward slashes, as
        // callers write it: models/effect/Hit.xml becomes effect/Hit.
        const std::string name = file.lexically_relative(folder).replace_extension().generic_string();
        if (file.extension() == ".xml" && !name.starts_with("plan/")) ExpectModel(name);
    }
    // The walk above can only load what is there and would not notice a file that is gone. A model
    // that is needed by name has to be asked for by name.
    ExpectModel("EatMask");

    // These are the states for pets; a model that loads but lacks one of them has passed the walk
    // above and fails only here.
    for (const PetTable& pet : Tables().m_PET) {
        ExpectModel(pet.m_ModelingFileName, {"appear", "idle", "attack", "attacked", "die"});
    }
    for (const AngelTable& angel : Tables().m_ANG) ExpectModel(angel.ModelingFileName, {"idle", "idle2", "run"});
    for (const TalkTable& talk : Tables().m_TKT) {
        // The flag decides what kind of resource the same cell names: a background is a flat
        // sprite and everything else a model.
        talk.m_isBG ? ExpectSprite(talk.ImageFileName) : ExpectModel(talk.ImageFileName);
    }

    // The bosses' figures are read from the running managers and not from a table, so this follows
    // whatever model the scene gives them. The field must be set, since its model is used without
    // a check.
    const auto figureOf = [](Behaviour& boss) {
        return Inspector::FieldOf(boss, "m_Animator")->Get<Model>()->ModelName();
    };
    ExpectModel(figureOf(*Main::m_WorldBossManager), {"idle", "attacked"});
    for (RaidBossManager* boss : Main::m_RaidBossManager) {
        ExpectModel(figureOf(*boss), {"idle", "attack1", "attack2", "attack3", "die"});
    }
}

// All heroes and skins share one model, in which a state's name is put together from the
// character, the action and the skin. The names are gathered first and then looked up in a single
// loaded model, so one run lists every missing state.
TEST_F(Resources, EveryHeroHasEveryMoveInEverySkin) {
    std::vector<std::string> states;
    for (const SkinTable& skin : Tables().m_SKN) {
        for (const char* action : {"appear", "disappear", "idle", "run", "attack1", "attack2", "attack3"}) {
            states.push_back(HeroState(skin.CharType, action, skin.SubType));
        }
        for (const SkillTable& skill : Tables().m_SKT) {
            // A skill belongs to the character in its slot column, so only the skins of that
            // character need its animation.
            if (skill.m_SlotIndex != skin.CharType) continue;
            states.push_back(HeroSkillState(skin.CharType, skill.m_AniName, skin.SubType));
        }
    }
    ExpectModel(HeroModelName, states);
}

// A pack passes over a name that it does not have without a word.
TEST_F(Resources, EveryEffectIsInThePackThatPlaysIt) {
    const auto expectEffect = [](const Node& pack, std::string_view name) {
        EXPECT_TRUE(pack.FindChild(name)) << "a pack lacks the effect " << name;
    };
    MonsterCharManager& enemy = *Main::m_MonsterCharManager;
    // Each skill's casting and hit effects must be in both packs, the shared one and the one that
    // the enemies' manager keeps for itself, since each is searched on its own.
    for (const Node* pack : {&Main::m_EffectPack->GetNode(), Inspector::FieldOf(enemy, "m_SkillEffectPack")}) {
        for (const SkillTable& skill : Tables().m_SKT) {
            expectEffect(*pack, skill.m_CastingEffectName);
            expectEffect(*pack, skill.m_HitEffectName);
        }
    }
    // Plain blows are played from a third pack, so their three names are looked for there and
    // nowhere else.
    for (const std::string_view effect : {Blow::Effect, Blow::CriticalEffect, Blow::PetEffect}) {
        expectEffect(*Inspector::FieldOf(enemy, "m_HitEffectPack"), effect);
    }
}

TEST_F(Resources, EverySpriteThatTheCodeNamesIsDrawn) {
    // A quoted name counts as a sprite's when some sprite begins with the same word, and the store sells no such thing.
    std::set<std::string_view> families;
    // The family is what stands before the first underscore: ui_main_chr0 puts "ui" into the set.
    // The views point into the sprites' own names, which outlive this test's use of them.
    for (const Picture* sprite : Picture::AllSprites()) families.insert(Split(sprite->name, '_').front());
    // The pattern wants the whole literal to be one word with an underscore. A literal with a
    // brace, such as slot_on{0}, does not match, which is why the numbered names are listed
    // separately below.
    const std::set<std::string> quoted = QuotedInTheCode(std::regex(R"re("([a-z0-9]+_\w+)")re"));
    // Without this name the search would have found nothing or the wrong thing, and the loop below
    // would pass without checking much.
    EXPECT_TRUE(quoted.contains("ui_main_chr0")) << "the search has lost track of the code";
    for (const std::string& name : quoted) {
        const bool isProduct = Tables().m_SHT.FindIf([&](const ShopTable& offer) { return offer.googlecode == name; });
        if (!isProduct && families.contains(Split(name, '_').front())) ExpectSprite(name);
    }

    // These names are made at run time from a number. Both bounds are included, so stage{0}_off
    // with 1 and 15 asks for stage1_off up to stage15_off. The first series takes its end from the
    // game's own limit, so raising that limit demands more pictures here.
    const std::tuple<const char*, int, int> series[] = {{"slot_on{0}", 0, UserData::MaxBattlePoints},
                                                        {"digit_{0}", 0, 9},
                                                        {"icon_place{0}", 1, 3},
                                                        {"bg{0}", 1, 15},
                                                        {"stage{0}", 1, 15},
                                                        {"stage{0}_off", 1, 15},
                                                        {"bossstage{0}", 1, 15}};
    for (const auto& [pattern, first, last] : series) {
        for (int number = first; number <= last; ++number) ExpectSprite(Format(pattern, number));
    }
    // The loop counts through the elements as numbers, so an element placed outside Dark to Wind
    // in the enumeration would go unchecked.
    for (int element = ElementType::Dark; element <= ElementType::Wind; ++element) {
        ExpectSprite(CommonFuctions::GetElementSpriteFileName(element));
        ExpectSprite(CommonFuctions::GetElementPetFrameFileName(element));
        ExpectSprite(CommonFuctions::GetElementWeaponFrameFileName(element));
    }
}

// A sound that is missing plays nothing, and music that the table does not call music plays once, as an effect.
TEST_F(Resources, EverySoundIsInTheTableAndEveryRowHasItsFile) {
    // The name is taken from a call or an assignment whose left side ends in Sound, as in
    // PlaySound("SwordHit_1"). The first bracket does not capture, so group 1 is the name.
    const std::set<std::string> quoted = QuotedInTheCode(std::regex(R"re(Sound(?:\(| = )"([^"]+)")re"));
    EXPECT_TRUE(quoted.contains("SwordHit_1") && quoted.contains("DM-CGS-01"))
        << "the search has lost track of the code";
    for (const std::string& name : quoted) {
        // Battle is no row of the table: asking for it plays one of Battle01 to Battle05, which
        // the next loop checks as music.
        EXPECT_TRUE(name == "Battle" || Tables().Find_SDT_Table(name)) << "the sound table lacks " << name;
    }
    for (const char* name : {"Casual Theme #3", "Battle01", "Battle02", "Battle03", "Battle04", "Battle05"}) {
        const SoundDataTable* track = Tables().Find_SDT_Table(name);
        EXPECT_TRUE(track && track->m_isBGM == 1) << name << " is no music";
    }
    for (const SoundDataTable& sound : Tables().m_SDT) {
        // Every Ogg stream begins with the four bytes OggS, so a file of another format that
        // merely has the right extension fails as well as a missing one.
        const std::optional<std::string> file = ReadFile(ResourceFolder() / "sound" / (sound.m_SoundFileName + ".ogg"));
        EXPECT_TRUE(file && file->starts_with("OggS")) << "there is no sound " << sound.m_SoundFileName;
    }
}

}  // namespace
